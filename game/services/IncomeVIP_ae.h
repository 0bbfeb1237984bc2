#pragma once
// One card of the VIP reward fly-in: it pops in, stays, and leaves, handing its goods to the
// game's reward effects on the way. The base runs the whole flow (fire, the three timed steps,
// close) and tells the sequencer when the card leaves and when it has gone; each kind fills in
// only how it scales or flies and what it hands over at each step.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class IAP_offerFX;

class IncomeVIP_ae : public engine::Behaviour {
public:
    void Init();
    void Fire(float startDelay);
    void Deact();

    float time_showUp = 0.35f;
    float time_stayOn = 1.5f;
    float time_hideDown = 0.25f;
    FlowChecker flowChecker;
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 stdPos;
    engine::Ref<engine::ParticleSystem> pe_stars;
    engine::Ref<engine::ParticleSystem> pe_ring;
    engine::Ref<engine::RectTransform> rt_light;
    TweenValue tween_showHide;
    TweenValue tween_lightFX;
    TweenValue tween_rotationFX;

protected:
    virtual void OnUpdate_showUp(float p) = 0;
    virtual void OnUpdate_hideDown(float p) = 0;
    virtual void ShowUpComplete() = 0;
    virtual void StayOnComplete() = 0;
    virtual void HideDownComplete() = 0;
    // The card's scale, as the kinds that only scale use it.
    void SetCardScale(float s);

private:
    void OnStepComplete();
};

}  // namespace game
