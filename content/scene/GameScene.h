#pragma once
// Assembles the game scene: the objects, their components and the authored references
// between them. The program and the tests build the same scene through this one function.
namespace engine {
class World;
}

namespace content {

// The Play button's centre in screen pixels (origin bottom-left) on the headless screen.
inline constexpr float kPlayButtonX = 540.0f;
inline constexpr float kPlayButtonY = 300.0f;
// The Play and Repair buttons' wrapper height without a banner, and the button's offset above
// it: the button's centre is their sum.
inline constexpr float kSlideButtonNoAdsY = -340.0f;
inline constexpr float kSlideButtonOffset = kPlayButtonY - kSlideButtonNoAdsY;
inline constexpr float kTabHeight = 150.0f;
// The revive offer's parts, from the screen's centre (1080 x 1920: y 960).
inline constexpr float kReviveTimerY = 300.0f;
inline constexpr float kReviveVideoButtonY = -150.0f;
inline constexpr float kReviveCoresButtonY = -350.0f;
inline constexpr float kReviveNoThanksY = -560.0f;

void BuildGameScene(engine::World& world);

}  // namespace content
