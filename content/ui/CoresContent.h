#pragma once
// The authored parts of the battle cores: the flying core (a glowing core in a spinning shell,
// with its shine and its pop), the pool made before any fight, the HUD icon the cores land on,
// and the hopping marker over a core-boosted body part with its one-time hint.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class CoreItemsController;
class CoresGUI;
class CoreTargetHint;
}  // namespace game

namespace content {

// The prefab every pooled core is copied from.
inline constexpr const char* kCoreItemPrefab = "CoreItem";
// Cores in the pool before the first fight: the largest drop (the boosted part's) with room for
// a second drop while it flies, so a fight's drops take nothing new.
inline constexpr int kPooledCores = 16;

// Registers the core prefab, then builds the controller with its pool under `root`; the cores
// fly to the HUD's `counter`, when there is one.
game::CoreItemsController& BuildCoreItems(engine::World& world, engine::Transform* root,
                                          const game::CoresGUI* counter);
// Built hidden; it sets itself up on first use.
game::CoreTargetHint& BuildCoreTargetHint(engine::World& world, engine::Transform* root);

}  // namespace content
