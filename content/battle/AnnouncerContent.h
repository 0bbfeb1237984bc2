#pragma once
// The authored parts of the fight's announcer and of the challenge bar: their places on the
// canvas, the announcer's two texts and wobble curve, and the bar's pointer slots.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class ChallengeLvlProgressBar;
class GUImessage;
class PlanetsSceneController;
}  // namespace game

namespace content {

// The announcer, anchored to the canvas centre; its text rectangle takes the canvas's size.
game::GUImessage& BuildGUImessage(engine::World& world, engine::Transform* canvas);
// The bar at the right edge with three pointer slots in a column, the current one on top.
game::ChallengeLvlProgressBar& BuildChallengeLvlProgressBar(engine::World& world, engine::Transform* canvas);
// The planet map's mission pointer colours, shared by the challenge bar.
void AuthorMissionPointerGradients(game::PlanetsSceneController& planets);

}  // namespace content
