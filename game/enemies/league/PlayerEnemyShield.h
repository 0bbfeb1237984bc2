#pragma once
// The league robot's visible energy shield: raised and lowered by fading its opacity, flashed
// when it takes a blocked blow, coloured by the energy left, and thrown apart as debris when a
// blow empties it. The robot owns the energy; the shield only shows it.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class EnergyShieldPart;

class PlayerEnemyShield : public engine::Behaviour {
public:
    void Update() override;

    void Init();
    void Enable();
    void Disable();
    void Show();
    void Hide();
    void OnBlocked();
    void Break();
    // percent: the energy fraction, read on the gradient; the opacity is kept.
    void UpdateColor(float percent);

    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> material;
    engine::Gradient energyGradient;
    float alphaShown = 0.5f;
    engine::AnimationCurve curveOnHit;
    std::unique_ptr<Easing::Curve> easingOnHit;
    bool showing = false;
    float alphaFrom = 0.0f;
    float alphaDiff = 0.0f;
    float timeShow = 0.15f;
    float timeFlash = 0.3f;
    TweenValue tweenAlpha;
    engine::Ref<engine::GameObject> partsParent;
    std::vector<EnergyShieldPart*> parts;
    TweenValue tweenParts;
    bool slideTexture = false;
    float textureSlideOffsetSpeed = 0.25f;
    engine::Vector2 offsetVal;

private:
    void FadeTo(float time, const Easing* easing);
    void SetAlpha(float alpha);
};

}  // namespace game
