#pragma once
// The authored parts of the tip panel after a defeat and of the options gear: the panel, its
// sign, tips and got-it button; the gear, the unrolling background and the three toggles. The
// tips' texts and the panels' sizes come from content/data/menu.json.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class MenuOptions;
class TipsOnFail;
}  // namespace game

namespace content {

game::TipsOnFail& BuildTipsOnFail(engine::World& world, engine::Transform* canvas);
game::MenuOptions& BuildMenuOptions(engine::World& world, engine::Transform* canvas);

}  // namespace content
