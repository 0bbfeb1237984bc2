#pragma once
// The five planets of the map; the values index the planet arrays and are part of saved keys.
namespace game {

enum class PlanetType { EARTH = 0, MOON = 1, ALIEN_1 = 2, ALIEN_2 = 3, ALIEN_3 = 4 };

}  // namespace game
