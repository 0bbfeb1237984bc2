#pragma once
// The Ridodev theme's accessory of the player's robot: each time its object is activated its
// pieces pop in, a burst and the upgrade sound mark it, and the robot's material takes the
// theme's texture. No code calls it; it acts on its object's creation, activation and
// destruction, and what activates it is the scene's choice.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class RidodevPlayerAccessory : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static constexpr float POP_TIME = 0.3f;

    std::vector<engine::Ref<engine::Transform>> transforms;
    // One per piece of transforms, built at creation.
    std::vector<TweenValue> tweens;
    engine::Ref<engine::ParticleSystem> pe;
    std::shared_ptr<engine::Material> playerMaterial;
    std::string playerTexture;
};

}  // namespace game
