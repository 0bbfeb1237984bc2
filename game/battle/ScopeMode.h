#pragma once
// The reticle's look while an attack is prepared: a standard or a sharp reticle, or the sword
// mark; the melee weapons name theirs.
namespace game {

enum class ScopeMode { DEFAULT = 0, SHARP = 1, SWORD = 2 };

}  // namespace game
