#pragma once
// A mission slot on a planet. So far only its number and its planet.
#include "engine/scene/Behaviour.h"
#include "game/planets/PlanetScene.h"

namespace game {

class MissionPointer : public engine::Behaviour {
public:
    int pointerID = 0;
    engine::Ref<PlanetScene> parentPlanet;
};

}  // namespace game
