#pragma once
// The dark full-screen overlay with a round hole that the menu tutorials lay over their
// target, so that everything else is dimmed. It fades on game time (menus run at scale 1),
// and a hide that comes before its start delay has passed keeps it from ever showing.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class RoundHoleInst : public engine::Behaviour {
public:
    void Awake() override;

    // delay 0 means none.
    void Show(engine::Transform* target, engine::Vector3 scale, float time, float delay, float alphaMax);
    void Hide(float time);
    void Enable();
    void Disable();

    static inline engine::Ref<RoundHoleInst> inst;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    TweenValue tweenShowHide;
    bool showing = false;
    bool assingTargetTrasnformPos = false;
    engine::Ref<engine::Transform> targetTransform;

private:
    void SetAlpha(float a);
    void OnStartDelayComplete();
    void OnFadeComplete();
};

}  // namespace game
