#pragma once
// The one short-lived message strip through which failures (and a few notices) reach the
// player: a line of text on a bar that appears at the caller's height, drifts along an authored
// curve and fades out. A new message replaces the one on show at once; nothing is queued. It
// follows scaled game time, takes no input and reports nothing back.
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class OopsMsg : public engine::Behaviour {
public:
    void Awake() override;

    // Once, from the inventory's start-up: takes its parts and colours and starts hidden.
    void Init();
    // effectTime 0 or less: the default time; startY: the anchored height it starts from.
    void ShowUp(const std::string& msg, float effectTime, float startY);

    static inline engine::Ref<OopsMsg> inst;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> txt;
    float bg_fullAlpha = 1.0f;
    engine::Color color_bg;
    engine::Color color_txt;
    std::string ADS_OOPS = "广告未完成";
    std::string CORES_OOPS = "Not enough cores";
    std::string COINS_OOPS = "Not enough coins";
    std::string PURCHASE_CANCEL_OOPS = "Purchase cancelled";
    std::string INTERNET_OOPS = "No Internet\nconnection";
    float deltaY = -30.0f;  // travel, times curve_pos
    float time = 0.95f;     // seconds
    engine::AnimationCurve curve_pos;
    engine::AnimationCurve curve_alpha;  // reaches 0 by the end
    float startPosY = -520.0f;
    TweenValue tween;

private:
    void Step(float p);
    void Hide();
};

}  // namespace game
