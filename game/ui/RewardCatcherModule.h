#pragma once
// One slot of the reward catcher: a panel that slides in from the side while a reward
// fly-effect aims at it, and squashes its icon and glows on each item received. It runs on the
// unscaled clock; the catcher places it above or without the banner.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class RewardCatcherModule : public engine::Behaviour {
public:
    // From RewardCatcher::Init: reads the hidden x and builds the tweens; the slot starts off.
    void Init();
    void ShowUp(float delay);
    void HideDown(float delay);
    // The receipt of one item: squash, glow and a light buzz.
    void PlayGlowPE();

    engine::Ref<engine::RectTransform> rt_locker;
    float hiddenX = 0.0f;
    engine::Ref<engine::RectTransform> rt_img;
    engine::Ref<engine::ParticleSystem> pe_glow;
    TweenValue tween_showHide;
    TweenValue tween_onReceivedFX;

private:
    void OnShowHideComplete();
};

}  // namespace game
