/*
 * Slides a panel in, types one random tip into its own text control and slides out again. ShowUp
 * picks the tip and starts the slide, OnSlideComplete starts the typing, and OnTipTyped hands over
 * to the cursor blink and the button. Because the chosen control is both the source and the
 * display of its text, currTipStr holds the whole text while the control shows a part. flowChecker
 * decides what HideDown and the slide's end do.
 */
#include "game/ui/TipsOnFail.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MyButton.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsProgress.h"

namespace game {

using FS = FlowChecker::FlowState;

namespace {
// The length of the UTF-8 sequence that starts with `lead`, so a letter is never cut in half.
size_t SequenceLength(unsigned char lead) {
    // Tested from the highest down, since a lead such as 0xE2 also passes the 0xC0 test; here it
    // gives 3.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

void TipsOnFail::Init() {
    inst = this;
    flowChecker = FlowChecker{};
    if (!rt) rt = GetComponent<engine::RectTransform>();
    // The authored position is the shown one, so it is read before ShowUp moves the panel to
    // posY_hidden.
    if (rt) posY_delta = rt->anchoredPosition.y - posY_hidden;
    tween_showHide = TweenValue(
        0.22f,
        [this](float p) {
            if (rt) rt->anchoredPosition = {0.0f, posY_hidden + posY_delta * p};
        },
        &Easing::InOutQuad::inst);
    tween_showHide.onComplete = [this] { OnSlideComplete(); };
    tween_showTip = TweenValue(0.01f, nullptr);
    tween_showTip.looping = Tween::Looping::REPEAT;
    tween_showTip.onRepeat = [this] { TypeNextLetter(); };
    tween_showSign = TweenValue(0.65f, [this](float p) {
        if (rt_sign) rt_sign->GetTransform().localScale = {1.0f, curve_signShowUp.Evaluate(p), 1.0f};
    });
    tween_underscore = TweenValue(0.47f, nullptr);
    tween_underscore.looping = Tween::Looping::REPEAT;
    tween_underscore.onRepeat = [this] { ToggleCursor(); };
    tween_showGotIt = TweenValue(0.25f, [this](float p) {
        if (text_gotIt) text_gotIt->color = {color_gotIt.r, color_gotIt.g, color_gotIt.b, p};
    });
    if (text_gotIt) color_gotIt = text_gotIt->color;
    if (button) {
        button->onClick = [this] {
            if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
            HideDown();
        };
    }
    shown.reserve(256);
    currTipStr_toShow.reserve(256);
    GetGameObject().SetActive(false);
}

void TipsOnFail::BreakTipTweens() {
    tween_showTip.Break();
    tween_showGotIt.Break();
    tween_underscore.Break();
    tween_showSign.Break();
}

void TipsOnFail::ShowUp() {
    if (PrefsProgress::level < showStartingFromLvl) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    BreakTipTweens();
    toggleOffNotInTime = false;
    if (rt) rt->anchoredPosition = {0.0f, posY_hidden};
    if (rt_sign) rt_sign->GetTransform().localScale = {0.0f, 0.0f, 0.0f};
    // A tip cut short by a new ShowUp gets its whole text back before a tip is drawn; the same one
    // may come up again and would be read half typed.
    if (currTip) currTip->text = currTipStr;
    for (auto& tip : tips)
        if (tip) tip->SetEnabled(false);
    currTip = nullptr;
    currTipStr.clear();
    if (!tips.empty()) {
        currTip = tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
        if (currTip) currTipStr = currTip->text;
    }
    if (text_gotIt) text_gotIt->color = {color_gotIt.r, color_gotIt.g, color_gotIt.b, 0.0f};
    if (button) button->interactable = false;
    tween_showHide.direction = Tween::Direction::FORWARD;
    // HideDown leaves the shared tween running backward at 0.16 s, so direction and time are both
    // set anew.
    tween_showHide.SetTime(0.22f);
    tween_showHide.Start(0.3f);
}

void TipsOnFail::OnSlideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::ON;
    // A close asked for during the slide is done now: the state is already ON, so HideDown starts
    // the way out and no letter is typed.
    if (toggleOffNotInTime) {
        HideDown();
        return;
    }
    charID = 0;
    currTipStr_toShow.clear();
    SetTipText(currTipStr_toShow, true);
    if (currTip) currTip->SetEnabled(true);
    tween_showTip.Start();
    tween_showSign.Start(0.15f);
}

void TipsOnFail::SetTipText(const std::string& typed, bool cursor) {
    if (!currTip) return;
    shown.assign(typed);
    if (cursor) shown.push_back('_');
    currTip->text.assign(shown);
}

void TipsOnFail::TypeNextLetter() {
    const size_t at = static_cast<size_t>(charID);
    // An empty or already whole tip has no letter left to type: it is done.
    if (at >= currTipStr.size()) {
        OnTipTyped();
        return;
    }
    // The length is capped at the bytes left: a three-byte lead with two bytes remaining takes 2,
    // so charID never passes the end.
    const size_t n = std::min(SequenceLength(static_cast<unsigned char>(currTipStr[at])), currTipStr.size() - at);
    currTipStr_toShow.append(currTipStr, at, n);
    charID += static_cast<int>(n);
    SetTipText(currTipStr_toShow, true);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(5.0f, 0.25f);
    if (static_cast<size_t>(charID) >= currTipStr.size()) OnTipTyped();
}

void TipsOnFail::OnTipTyped() {
    // Typing leaves the cursor visible, so the first toggle draws it again and the second takes it
    // away.
    underscore = true;
    if (button) button->interactable = true;
    tween_underscore.Start();
    tween_showGotIt.SetTime(0.25f);
    tween_showGotIt.Start();
    // The typing tween repeats without end, so it is stopped here or the tip would be reported as
    // typed again.
    tween_showTip.Break();
}

void TipsOnFail::ToggleCursor() {
    SetTipText(currTipStr, underscore);
    underscore = !underscore;
}

void TipsOnFail::HideDown() {
    switch (flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return;
        case FS::FLOW_TO_ON:
            // Only noted here; OnSlideComplete reads the flag once the panel has arrived.
            toggleOffNotInTime = true;
            return;
        case FS::ON:
            toggleOffNotInTime = false;
            flowChecker.currState = FS::FLOW_TO_OFF;
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(0.16f);
            tween_showHide.Start();
            return;
    }
}

void TipsOnFail::Deact() {
    BreakTipTweens();
    // This must come before currTip and currTipStr are cleared, as they hold the control and its
    // only whole text.
    if (currTip) currTip->text = currTipStr;
    currTip = nullptr;
    currTipStr.clear();
    currTipStr_toShow.clear();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

}  // namespace game
