#pragma once
// One arena location: its sky, fog, water and gravity, and the props on its own object. The
// controller prepares the current location for a fight; the camera reads its sky and fog for
// its moves. Subclasses add what a location does beyond that (props that depend on the enemy,
// turning sky objects). Every location starts from the same defaults; the scene sets its own.
#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/core/save/PlanetType.h"

namespace engine {
class Material;
}

namespace game {

class Background : public engine::Behaviour {
public:
    // Same location: both parts of tupleID match. None never equals.
    virtual bool Equals(const Background* other) const;
    // For a planet's location: its identity, then out of sight until it is prepared.
    virtual void Init(PlanetType planetType, int id);
    // setSkyboxParamsImmediately: sky and fog at once; otherwise the camera's move fades them.
    virtual void Prepare(bool setSkyboxParamsImmediately);
    virtual void Disable();

    bool alienEnvironment = false;  // the crowd wears space helmets here
    std::shared_ptr<engine::Material> skyBoxMaterial;
    bool doTweenFog = false;  // the first-person move also tweens the fog to fogOnActive
    engine::Color fogColor{0.42352942f, 0.88235295f, 0.8862745f, 1.0f};
    float fogOnPrepare = 0.015f;  // density in the menu views and when prepared
    float fogOnActive = 0.015f;   // density in the fight view
    bool enableWater = true;
    float gravityY = -12.81f;
    int stickmanPosesID = 0;  // index into each crowd member's hiding places
    std::pair<PlanetType, int> tupleID{PlanetType::EARTH, 0};
};

}  // namespace game
