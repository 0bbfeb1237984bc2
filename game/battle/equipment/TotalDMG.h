#pragma once
// The inventory's total-damage badge: slides in with the slots and, when the total changes,
// rolls nine random numbers before it settles on the new value, coloured and pitched by
// whether the total rose or fell. The total itself is the slots controller's to compute.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class TotalDMG : public engine::Behaviour {
public:
    void Update() override;

    // From the slots controller's start-up; the badge ends hidden.
    void Init();
    void ShowUp(int totalVisualDamage, float delay);
    void HideDown();
    void Deact();
    // Rounds half to even; an unchanged value does nothing.
    void SetTotalVisualDamage(float totalVisualDamage);
    void UpdateTxt(bool randTxt, bool withSFX);

    static constexpr int UPDATE_TXT_CYCLED = 9;
    static constexpr float UPDATE_TXT_CYCLE_TIME = 0.05f;

    engine::Ref<engine::Image> img;
    engine::Color colorStd = engine::Color::White();
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    float fromX = 0.0f;
    float deltaX = 0.0f;
    engine::Ref<engine::RectTransform> rt_sword;
    engine::Ref<engine::Text> txt_quant;
    engine::Ref<engine::RectTransform> rt_txtQuant;
    engine::AnimationCurve curve_easedIn_easedOut;
    engine::Color color_better = engine::Color::White();
    engine::Color color_worse = engine::Color::White();
    engine::AudioClipRef blip;
    float blipVolume = 1.0f;
    float blipPitch_better = 1.0f;
    float blipPitch_worse = 1.0f;
    float blipPitch = 1.0f;
    std::string unitLabel = "DMG";  // after the number
    int totalVisualDMG = 0;
    bool isActive = false;
    TweenValue tween_showHide;
    TweenValue tween_swordFX;
    TweenValue tween_txtQuantFX;
    int updateTxtCyclesLeft = -1;
    float updateTxtCycleTimeCapacitor = 0.0f;

private:
    void ShowStep(float v);
    void HideStep(float v);
    void SetBadgeAlpha(float v);
};

}  // namespace game
