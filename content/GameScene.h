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

void BuildGameScene(engine::World& world);

}  // namespace content
