#pragma once
// The authored parts of the end of a fight: the reward fly-effects, the mission-complete banner, the small Next/Retry panel and the win
// screen with its earnings, video bonus and tap-to-close.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace content {

// The Next button's centre in screen pixels (origin bottom-left) on the headless screen, once
// the panel has slid in.
inline constexpr float kNextButtonX = 540.0f;
inline constexpr float kNextButtonY = 420.0f;

// The four fly-effects (coins and cores burst from the screen's middle).
void BuildFlyEffects(engine::World& world, engine::Transform* canvas);
void BuildMissionCompleteText(engine::World& world, engine::Transform* canvas);
// Under the game-over menus' root, authored inactive.
void BuildMenuGamover(engine::World& world, engine::Transform* parent);
// The win screen's root and controller; its parts are built on its first show.
void BuildWinScreen(engine::World& world, engine::Transform* parent);

}  // namespace content
