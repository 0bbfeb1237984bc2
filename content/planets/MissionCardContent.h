#pragma once
// The planet map's own interface beside the planets: the flat mission buttons with the map's
// weaken projectile, the mission card with its trail and weaken offer, the weaken button with
// its cooldown, the weaken sights and darkening over the pointers, and the core-boosted
// mission's mark. Its numbers and colours come from the "missionCard" block of planets.json.
#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class JsonObjectReader;
class Transform;
class World;
}  // namespace engine

namespace game {
class PlanetsMenu;
class PlanetsSceneController;
}  // namespace game

namespace content {

struct MissionCardLayout {
    float cardAnchorY = 0.3f;  // of the screen's height: where the card's lower edge sits
    float cardWidth = 760.0f;
    float cardHeight = 600.0f;
    float trailWidth = 150.0f;
    engine::Color cardBgColor{0.13f, 0.15f, 0.24f, 0.96f};
    engine::Color trailColor{0.13f, 0.15f, 0.24f, 0.9f};
    engine::Color trailTipColor{0.13f, 0.15f, 0.24f, 0.0f};
    engine::Color coresBgColor{0.33f, 0.1f, 0.62f, 0.97f};
    engine::Color coresEnemyBgMaskColor{0.51f, 0.0f, 1.0f, 1.0f};
    engine::Color coresEnemyBgColor{0.78f, 0.55f, 1.0f, 0.63f};
    float weakenLaunchY = -700.0f;  // the map's projectile starts at the weaken button
    float coreTimerHeight = 1.3f;   // the countdown above the pointer, in the pointer's units
    std::string weakenCooldownTimeID = "enemy_weaken";
    // The map's place, so that the front planet stands in the planets pose of the camera, and
    // the globes' diameter.
    engine::Vector3 mapPosition{0.0f, 75.4f, 17.5f};
    engine::Vector3 mapRotation{0.0f, 0.0f, 0.0f};
    float globeDiameter = 9.0f;
};

// The "missionCard" object, when present; fails the reader on a bad value.
void ReadMissionCardLayout(engine::JsonObjectReader& r, MissionCardLayout& out);

// A planet's globe on its model, in the colour of its place on the ring.
void BuildGlobe(engine::Transform& model, size_t planetIndex, const MissionCardLayout& l);

// After the planets; `canvas` is the interface root.
void BuildMissionCard(engine::World& world, game::PlanetsSceneController& map, game::PlanetsMenu& menu,
                      engine::Transform* canvas, const MissionCardLayout& layout);

}  // namespace content
