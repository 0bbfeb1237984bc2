#pragma once
// The authored parts of the reward flights that land on tabs: the flying loot box (a prefab, one
// model per box kind, halo and trail) and its controller with the two- and three-item layouts,
// the upgrade-card icons, and the reward catcher with its slot.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class RewardCatcher;
}

namespace content {

// Registers the box prefab and builds the catcher, the box controller and the card effect on
// the canvas, in that order; returns the catcher for the game manager's start-up.
game::RewardCatcher& BuildRewardFlights(engine::World& world, engine::Transform* canvas);

}  // namespace content
