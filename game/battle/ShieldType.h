#pragma once

namespace game {

enum class ShieldType { DEFAULT = 0, ENERGY = 1 };

}  // namespace game
