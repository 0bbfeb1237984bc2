#pragma once
// The planet map as authored in data/planets.json: the five planets on their ring with their
// globes, locks and unlock boxes, fight locations, enemy lists, mission pointers and pointer
// clocks, the generator's pack delays and the map's curves; and the map's flat buttons (one per
// mission slot, the lock's) and the mission card's Play button on the canvas.
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class BackgroundController;
class EnemyController;
class PlanetsMenu;
class PlanetsSceneController;
}  // namespace game

namespace content {

class TableCacheBase;

// Reads content/data/planets.json (or the one in `folder`) and keeps it when sound.
bool LoadPlanetsTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& PlanetsTableCache();
bool ParsePlanetsTable(const std::string& text, const std::string& what, std::string& error);

// After the arena (whose locations, `locations`, the planets take), the enemy roster of
// `director` and the canvas.
void BuildPlanets(engine::World& world, game::PlanetsSceneController& map, game::PlanetsMenu& menu,
                  engine::Transform* canvas, const game::EnemyController* director,
                  const game::BackgroundController* locations);

}  // namespace content
