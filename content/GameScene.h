#pragma once
// Assembles the game scene: the objects, their components and the authored references
// between them. The program and the tests build the same scene through this one function.
namespace engine {
class World;
}

namespace content {

void BuildGameScene(engine::World& world);

}  // namespace content
