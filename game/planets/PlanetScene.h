#pragma once
// One planet of the map. So far its type, its unlock price and its backgrounds.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/planets/PlanetType.h"

namespace game {

class Background;

class PlanetScene : public engine::Behaviour {
public:
    // The background whose id matches, else the planet's first background.
    Background* GetBackgroundByID(int bgID) const;

    PlanetType planetType = PlanetType::EARTH;
    int costPlanetPointsToUnlock = 0;
    std::vector<engine::Ref<Background>> backgrounds;
};

}  // namespace game
