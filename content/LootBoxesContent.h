#pragma once
// The loot-box screen's authored panels: the three shops with their buttons and guarantees,
// the lesson's panel, the descriptions, the guarantee banner and the reveal's holders.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class LootBoxesMenuController;
}

namespace content {

void BuildLootBoxPanels(engine::World& world, engine::Transform* canvas, game::LootBoxesMenuController& menu);

}  // namespace content
