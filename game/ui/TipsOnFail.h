#pragma once
// The tip panel after a lost fight, from level 3 on a retry: a sign slides in, one authored tip
// chosen at random is typed out a letter a frame behind a blinking cursor with a soft blip per
// letter, and a got-it button, usable once the tip is whole, closes it. The panel only picks and
// types the tips; their texts are authored. It runs on the scaled game clock.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace game {

class MyButton;

class TipsOnFail : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void ShowUp();
    // While the panel still slides in, the close waits for the slide's end.
    void HideDown();
    // Off at once; the current tip gets its whole text back.
    void Deact();

    static inline engine::Ref<TipsOnFail> inst;

    engine::Ref<engine::RectTransform> rt;
    float posY_hidden = 1500.0f;
    float posY_delta = 0.0f;  // shown y minus hidden y, read from the authored position
    engine::Ref<engine::RectTransform> rt_sign;
    engine::AnimationCurve curve_signShowUp;
    std::vector<engine::Ref<engine::Text>> tips;
    engine::Ref<engine::Text> currTip;
    std::string currTipStr;
    std::string currTipStr_toShow;
    int charID = 0;  // byte offset of the next letter in currTipStr
    bool underscore = false;
    engine::Ref<engine::Text> text_gotIt;
    engine::Color color_gotIt;
    engine::Ref<MyButton> button;
    int showStartingFromLvl = 3;
    FlowChecker flowChecker;
    bool toggleOffNotInTime = false;
    TweenValue tween_showHide;
    TweenValue tween_showTip;
    TweenValue tween_showSign;
    TweenValue tween_underscore;
    TweenValue tween_showGotIt;

private:
    void OnSlideComplete();
    void TypeNextLetter();
    void OnTipTyped();
    void ToggleCursor();
    void BreakTipTweens();
    void SetTipText(const std::string& typed, bool cursor);
    std::string shown;  // what the tip control shows, reused so typing does not allocate
};

}  // namespace game
