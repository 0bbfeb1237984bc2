#pragma once
// The authored parts of the tip panel after a defeat and of the options gear: the panel, its
// sign, tips and got-it button; the gear, the unrolling background and the three toggles. The
// tips' texts and the panels' sizes come from content/data/menu.json.
#include <string>

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class MenuOptions;
class TipsOnFail;
}  // namespace game

namespace content {

class TableCacheBase;

// Reads content/data/menu.json (or the one in `folder`) and keeps it when sound.
bool LoadMenuTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& MenuTableCache();
bool ParseMenuTable(const std::string& text, const std::string& what, std::string& error);

game::TipsOnFail& BuildTipsOnFail(engine::World& world, engine::Transform* canvas);
game::MenuOptions& BuildMenuOptions(engine::World& world, engine::Transform* canvas);

}  // namespace content
