#pragma once
// An arena background (location): its identity (planet, background id) and its sky and fog,
// which the camera rig blends towards when it moves into the location's views.
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/planets/PlanetType.h"

namespace engine {
class Material;
}

namespace game {

class Background : public engine::Behaviour {
public:
    // With the flag, the scene takes the location's sky and menu fog at once.
    void Prepare(bool setSkyboxParamsImmediately);

    std::shared_ptr<engine::Material> skyBoxMaterial;
    bool doTweenFog = false;  // the move into first person also tweens the fog density
    engine::Color fogColor{0.42352942f, 0.88235295f, 0.8862745f, 1.0f};
    float fogOnPrepare = 0.015f;  // fog density in the menu views
    float fogOnActive = 0.015f;   // fog density in the fight view
    std::pair<PlanetType, int> tupleID{PlanetType::EARTH, 0};
};

}  // namespace game
