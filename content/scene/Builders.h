#pragma once
// The scene's builders, one per subsystem, each assembling its part of the scene and wiring it to
// the game manager. BuildGameScene calls them in a fixed order because the world runs its
// behaviours in creation order: a part's objects keep their place in the scene. Components placed
// on the canvas (the fight's controls, the HUD) are built with the canvas, where they stand.
#include <string>

#include "engine/scene/World.h"

namespace engine {
class Transform;
}

namespace game {
class GameManager;
class HealthBar;
class HUD_HealthBar_new;
class Scope;
class PlayerController;
}  // namespace game

namespace content {

// The save resolver, the game manager's object (authored inactive; the caller switches it on
// once the scene is complete) with the tween host, and the sound player.
game::GameManager& BuildCore(engine::World& world);
// The canvas with the menu, the HUD and the fight's controls, and the game-over menus.
void BuildUi(engine::World& world, game::GameManager& manager);
void BuildInventory(engine::World& world, game::GameManager& manager);
void BuildLootBoxes(engine::World& world, game::GameManager& manager);
// The arena: location, crowd, camera, the player robot and the enemy roster.
void BuildBattle(engine::World& world, game::GameManager& manager);
// The locations with their water and props, the ambient trails and the crowd, under `root`.
void BuildArena(engine::World& world, game::GameManager& manager, engine::Transform* root);
// The screen overlays (white noise, vignette; the flash on the canvas), the world effects, the
// win-pose double and the upgrade flash on the robot.
void BuildFightEffects(engine::World& world, engine::Transform* root, game::PlayerController& player);
// The meta screens and the planet map; returns their root, which also holds the shop side.
engine::Transform& BuildMeta(engine::World& world, game::GameManager& manager);
// The device services an earlier scene (the start scene) kept for this one: its pump and its
// kit of services.
struct KeptServices {
    bool pump = false;
    bool kit = false;
};
// Asked before this scene's own objects are built, so that the search walks only what was kept.
KeptServices FindKeptServices(engine::World& world);
// The shop-side controllers under the meta root, then the device services' pump and kit unless
// they were kept.
void BuildServices(engine::World& world, game::GameManager& manager, engine::Transform& metaRoot,
                   KeptServices kept);

// The player's bar and the reticle of the fight's head-up display, on the canvas; each is wired
// before it wakes.
game::HUD_HealthBar_new& BuildPlayerHealthBar(engine::World& world, engine::Transform* canvas);
game::Scope& BuildScope(engine::World& world, engine::Transform* canvas);
// The enemy's floating bar, in the arena.
game::HealthBar& BuildEnemyHealthBar(engine::World& world, engine::Transform* parent);

// A new object under `parent` carrying one component.
template <class T>
T& AddOn(engine::World& world, const std::string& name, engine::Transform* parent) {
    return world.CreateObject(name, parent).AddComponent<T>();
}

}  // namespace content
