/*
 * Moves one shop section in and out and sets off its offers. ShowUp and HideDown only set the
 * state and start the tween; once that is prepared, OnCycleStart reads the state and staggers the
 * active offers. Step moves the section and fades its header, while each offer runs its own tween.
 * A closed section is parked far off screen rather than switched off.
 */
#include "game/services/IAP_subdivision.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/services/IAP_offer.h"

namespace game {

using FS = FlowChecker::FlowState;

void IAP_subdivision::Init() {
    rt = GetComponent<engine::RectTransform>();
    offers.clear();
    // Inactive offers are collected too, since whether an offer takes part is checked again at
    // each show and hide.
    for (IAP_offer* offer : GetGameObject().GetComponentsInChildren<IAP_offer>(true))
        offers.emplace_back(offer);
    // Init must find the section at its layout position, and this must come before Park, which
    // overwrites it. With y at -300 and deltaPosY 200, the slide starts at -500.
    if (engine::RectTransform* r = rt.Get()) stdPosY = r->anchoredPosition.y;
    startPosY = stdPosY - deltaPosY;
    InitHeader();
    easingShowHide = &Easing::OutBack::inst;
    tween_showHide = TweenValue(timeShowUp, [this](float p) { Step(p); });
    tween_showHide.startState = Tween::State::DELAY;
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onPrepared = [this] { OnCycleStart(); };
    tween_showHide.onComplete = [this] { OnTweenComplete(); };
    Park();
    flowChecker.currState = FS::OFF;
}

void IAP_subdivision::InitHeader() {
    header_imgColors.clear();
    for (const auto& img : header_imgs)
        header_imgColors.push_back(img ? img->color : engine::Color::White());
    header_txtColors.clear();
    for (const auto& txt : header_texts)
        header_txtColors.push_back(txt ? txt->color : engine::Color::White());
}

void IAP_subdivision::Step(float p) {
    for (size_t i = 0; i < header_imgs.size(); ++i)
        if (engine::Image* img = header_imgs[i].Get())
            img->color = Tween::GetColorWithAlphaMultiplied(header_imgColors[i], p);
    for (size_t i = 0; i < header_texts.size(); ++i)
        if (engine::Text* txt = header_texts[i].Get())
            txt->color = Tween::GetColorWithAlphaMultiplied(header_txtColors[i], p);
    // Only the position is eased: OutBack goes past 1 before settling, which suits a slide, while
    // the alpha follows the plain p.
    const float eased = easingShowHide ? easingShowHide->Evaluate(p) : p;
    if (engine::RectTransform* r = rt.Get()) r->anchoredPosition = {0.0f, startPosY + eased * deltaPosY};
}

void IAP_subdivision::ShowUp(int delayIndex) {
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    const float delay = delayTime_show * static_cast<float>(delayIndex);
    tween_showHide.SetDelay(delay);
    tween_showHide.delayTimer = delay;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(timeShowUp);
    easingShowHide = &Easing::OutBack::inst;
    tween_showHide.Start();
}

void IAP_subdivision::HideDown(int delayIndex) {
    if (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    const float delay = delayTime_hide * static_cast<float>(delayIndex);
    tween_showHide.SetDelay(delay);
    tween_showHide.delayTimer = delay;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(timeHideDown);
    easingShowHide = &Easing::InOutQuad::inst;
    tween_showHide.Start();
}

void IAP_subdivision::OnCycleStart() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        // Brings the section back from its parked place to the foot of the slide before its offers
        // start.
        if (engine::RectTransform* r = rt.Get()) r->anchoredPosition = {0.0f, startPosY};
        int k = 0;
        for (const auto& offer : offers)
            if (offer && offer->GetGameObject().ActiveSelf()) offer->ShowUp(k++);
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_OFF) return;
    int n = 0;
    for (const auto& offer : offers) {
        if (!offer) continue;
        // Clears the callback of an earlier hide: another offer may be the first active one now,
        // and a leftover callback would park the section too soon.
        offer->OnHideDownComplete = nullptr;
        if (offer->GetGameObject().ActiveSelf()) ++n;
    }
    // The first offer gets the longest stagger, so it finishes last and parks the section.
    bool first = true;
    // With three active offers the indices are 2, 1, 0: the first waits 0.16 seconds and ends at
    // 0.28, after the section's own 0.21.
    int index = n - 1;
    for (const auto& offer : offers) {
        if (!offer || !offer->GetGameObject().ActiveSelf()) continue;
        if (first) offer->OnHideDownComplete = [this] { Park(); };
        first = false;
        offer->HideDown(index--);
    }
}

// The state follows the section's own tween alone and does not wait for the offers.
void IAP_subdivision::OnTweenComplete() {
    if (flowChecker.currState == FS::FLOW_TO_ON)
        flowChecker.currState = FS::ON;
    else if (flowChecker.currState == FS::FLOW_TO_OFF)
        flowChecker.currState = FS::OFF;
}

void IAP_subdivision::SetOffersBtnsEnabled(bool enabled) {
    // An offer has no button until its face is built, so such offers are passed over and a call
    // made earlier does not reach them.
    for (const auto& offer : offers)
        if (offer && offer->button) offer->button->interactable = enabled;
}

void IAP_subdivision::Park() {
    if (engine::RectTransform* r = rt.Get()) r->anchoredPosition = {0.0f, POS_Y_OFF};
}

}  // namespace game
