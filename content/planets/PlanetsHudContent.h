#pragma once
// The flat parts of the planets screen laid over the map: the medal panel under the carousel
// with its planet-complete banner, and the area-cleared and new-enemy banners. Layout values are
// this builder's own; the area-cleared colours come from data/planets.json.
#include <vector>

#include "engine/math/Color.h"
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class PlanetsMenu;
}

namespace content {

void BuildPlanetsHud(engine::World& world, game::PlanetsMenu& menu, engine::Transform* canvas,
                     const std::vector<engine::Color>& areaClearedColors);

}  // namespace content
