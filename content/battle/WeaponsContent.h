#pragma once
// The robot-side equipment components, registered in the prefab registry under the class names
// that equipment.json names in each item's "equipment" entry. Their per-weapon values (grips,
// splash radii, socket offsets, poses, curves, colours) come from data/weapons.json.
#include <string>

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class ObservableParent;
}

namespace content {

class TableCacheBase;

// The shields' debris is built piece by piece, so its count is bounded.
constexpr int kMaxDebrisPieces = 64;

// Checks weapons.json's text whole and keeps it only when sound; `what` names it in `error`.
bool ParseWeaponsTable(const std::string& text, const std::string& what, std::string& error);
// Reads weapons.json from `folder` (empty: the content folder).
bool LoadWeaponsTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& WeaponsTableCache();

void RegisterEquipmentPrefabs();
// The pool that parks weapons not in a hand and flying projectiles.
engine::Transform& BuildWeaponPool(engine::World& world);
// The aim's authored splash curve.
void ApplyAimTable(game::ObservableParent& aim);

}  // namespace content
