#pragma once
// The aiming reticle in the middle of the view. Prepared attacks show it in their weapon's
// mode and hide it when released or broken; the minigun counts its bullets on it; every hit an
// enemy takes flashes its hit cross in the colour of the best hit of the moment. Its show and
// hide run on unscaled time, so slow motion does not drag them.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/ScopeMode.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Scope : public engine::Behaviour {
public:
    void Awake() override;

    // Spins the reticle in from half a turn while it grows, over `time` seconds.
    void Show(ScopeMode scopeMode, float time);
    // Fades the reticle out over `time`, then Disable; nothing when it is not up.
    void Hide(float time);
    void Disable();
    // A negative count does nothing; animateRotator turns the ring once, or queues one turn.
    void SetBullets(int bullets, bool animateRotator);
    void SetSwordRotation(engine::Quaternion rot);
    // mode: 0 plain hit, 1 body part, 2 part broken or core, 3 knock-out.
    void ShowHitCross(int mode);

    static inline engine::Ref<Scope> inst;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::RectTransform> swordTransform;
    engine::Ref<engine::SpriteRenderer> swordRenderer;
    std::string spriteStd;
    std::string spriteSharp;
    ScopeMode scopeMode = ScopeMode::DEFAULT;
    engine::Vector3 scaleStd = engine::Vector3::One();
    bool showing = false;
    TweenValue tweenShow;
    bool active = false;
    engine::Ref<engine::GameObject> roundGameObject;
    engine::Ref<engine::Transform> rotatorTransform;
    engine::Ref<engine::Text> roundsTmp;
    TweenValue tweenRotator;
    bool rotateOneMoreTime = false;
    engine::Ref<engine::GameObject> hitAim_go;
    engine::Ref<engine::SpriteRenderer> hitAim_sprite;
    engine::Color hitSimpleColor{1.0f, 1.0f, 1.0f, 0.654902f};
    engine::Color hitModuleColor{1.0f, 1.0f, 0.21568628f, 1.0f};
    engine::Color hitModuleBreakColor{1.0f, 0.50980395f, 0.0f, 1.0f};
    engine::Color hitKnockoutColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color hitColorCurr;
    bool hitAimActive = false;
    int8_t currMode = -1;
    TweenValue tweenHitAim;

private:
    void ShowStep(float v);
    void OnShowComplete();
    void OnRotatorComplete();
    void HitAimStep(float alpha);
    void OnHitAimComplete();
};

}  // namespace game
