#pragma once
// The flat parts of the planets screen laid over the map: the medal panel under the carousel
// with its planet-complete banner. Layout values are this builder's own.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class PlanetsMenu;
}

namespace content {

void BuildPlanetsHud(engine::World& world, game::PlanetsMenu& menu, engine::Transform* canvas);

}  // namespace content
