#pragma once
// An arena background (location). So far only its id: (planet, background id).
#include <utility>

#include "engine/scene/Behaviour.h"
#include "game/planets/PlanetType.h"

namespace game {

class Background : public engine::Behaviour {
public:
    std::pair<PlanetType, int> tupleID{PlanetType::EARTH, 0};
};

}  // namespace game
