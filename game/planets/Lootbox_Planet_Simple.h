#pragma once
// The reward box at the end of a planet's mission sequence. It waits with an idle swing, or
// teases with a tilt once it can be claimed; when claimed it grants one SIMPLE loot box at once
// (before any animation, so a closed game loses nothing), rises towards the pattern's centre,
// then flies to the camera's loot-box target and hands over to the menu. The sequence decides
// when it shows, teases, hides or is collected; the box only animates and grants.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Lootbox_Planet_Simple : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void Update() override;

    void Init(Callback onFlyboxComplete);
    void Deact();
    void ActivateAndSetPosition(engine::Vector3 position);
    // Pops in after delay seconds; a claimable box starts teasing 1 s after it shows.
    void ShowUp(float delay, bool claimTease);
    void SetClaimTease(bool claimTease);
    void HideDown();
    // Grants the box, then flies: first towards posCenter, then to the camera's box target.
    void Collect(engine::Vector3 posCenter);
    bool BoxAnimActive() const { return tween_showHide.IsActive() || collectFXActive; }

    Callback onFlyboxComplete;
    engine::Ref<engine::Transform> trans_box_wrapper;
    engine::Ref<engine::Transform> trans_box;
    engine::Vector3 box_rotationStd;
    float boxScaleStd = 1.0f;
    engine::Ref<engine::ParticleSystem> pe_item_await;
    engine::Ref<engine::ParticleSystem> pe_item_claimTease;
    engine::Ref<engine::ParticleSystem> pe_trails;
    engine::Ref<engine::ParticleSystem> pe_fireworks;
    engine::AudioClipRef sfx_start;
    engine::AudioClipRef sfx_end;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    TweenValue tween_showHide;
    TweenValue tween_claimTeaser;
    TweenValue tween_idleFX;
    TweenValue tween_flyUp;
    TweenValue tween_flyDown;
    bool isActive = false;
    // Placed and shown (or showing), until hidden or collected.
    bool shown = false;
    bool claimTease = false;
    bool collectFXActive = false;
    float delay = 0.0f;
    float rotationY = 0.0f;  // degrees
    float rotYspeed_start = 500.0f;        // degrees per second at the claim
    float rotYspeed_min = 120.0f;          // degrees per second
    float rotYspeed_reduceSpeed = 360.0f;  // degrees per second squared
    float rotYspeed_curr = 0.0f;

private:
    void SetWrapperActive(bool on);
    void StopParticles(engine::ParticleSystem* pe, bool clear);
    engine::Ref<engine::Transform> trans;
};

}  // namespace game
