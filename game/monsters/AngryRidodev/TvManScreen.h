#pragma once
// The Ridodev theme's screen face: it keeps the picture it must show on its screen (whoever
// else sets that material's texture), and each time its object is activated the smile fades in
// after a short delay. No code calls it; it acts on its object's creation, activation and
// frames.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/TweenValue.h"

namespace engine {
class Material;
}

namespace game {

class TvManScreen : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    std::shared_ptr<engine::Material> screenMaterial;
    std::string currTexture;
    std::shared_ptr<engine::Material> smileMaterial;
    engine::Color colorSmileStd = engine::Color::White();
    float smileShowDelay = 0.7f;
    float smileShowTime = 0.5f;
    TweenValue tweenSmileShow;
};

}  // namespace game
