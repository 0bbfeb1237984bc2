#pragma once
// The robot-side equipment components, registered in the prefab registry under the class names
// that equipment.json names in each item's "equipment" entry. Their per-weapon values (grips,
// splash radii, socket offsets, poses, curves, colours) come from data/weapons.json.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class ObservableParent;
}

namespace content {

void RegisterEquipmentPrefabs();
// The pool that parks weapons not in a hand and flying projectiles.
engine::Transform& BuildWeaponPool(engine::World& world);
// The aim's authored splash curve.
void ApplyAimTable(game::ObservableParent& aim);

}  // namespace content
