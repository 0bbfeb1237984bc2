#pragma once
// The loot-box screen's authored panels: the three shops with their buttons and guarantees,
// the lesson's panel, the descriptions, the guarantee banner and the reveal's holders.
#include <string>

#include "engine/animation/AnimationCurve.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class LootBoxesMenuController;
}

namespace content {

class TableCacheBase;

// Reads content/data/lootboxes.json (or the one in `folder`) and keeps it when sound.
bool LoadLootBoxTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& LootBoxTableCache();
bool ParseLootBoxTable(const std::string& text, const std::string& what, std::string& error);
// The boxes' open animation: the lid's angle in degrees over the seconds since the opening.
engine::AnimationCurve LootBoxLidOpenCurve();

void BuildLootBoxPanels(engine::World& world, engine::Transform* canvas, game::LootBoxesMenuController& menu);

}  // namespace content
