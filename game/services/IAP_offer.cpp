/*
 * Sets up a shop tile and runs its pop-in and pop-out. Init does at once what a purchase needs
 * (product id, grant, the money offer's place in the shop's list) and leaves the button, texts and
 * shine to InitFace. ShowUp and HideDown share one scale tween, and flowChecker tells
 * OnTweenComplete which way the tile was going.
 */
#include "game/services/IAP_offer.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offerFX.h"

namespace game {

using FS = FlowChecker::FlowState;

void IAP_offer::Init(std::function<void()> onClick, std::function<bool()> onPurchase, bool embeddedInit) {
    productID = productID_GooglePlay;
    onPurchaseComplete = std::move(onPurchase);
    // The shop's inst must be set before this runs, or the offer is left out of the list without
    // notice. A second Init would add it twice.
    if (payType == PayType::MONEY)
        if (IAP_Controller* shop = IAP_Controller::inst.Get()) shop->offersForMoney.Add(this);
    if (!embeddedInit) {
        rt = GetComponent<engine::RectTransform>();
        // Read before any ShowUp, which sets the scale to zero; every later scale is a fraction of
        // this one.
        scaleStd = GetTransform().localScale;
        tween_showHide = TweenValue(1.0f, [this](float p) { SetScale(p); });
        tween_showHide.startState = Tween::State::DELAY;
        tween_showHide.unscaledDeltaTime = true;
        tween_showHide.onComplete = [this] { OnTweenComplete(); };
    }
    // The lambda is mutable because it moves the click out of its own capture, so it can hand the
    // click over only once.
    face.WhenBuilt([this, click = std::move(onClick), embeddedInit]() mutable {
        InitFace(std::move(click), embeddedInit);
    });
}

void IAP_offer::InitFace(std::function<void()> onClick, bool embeddedInit) {
    button = GetGameObject().GetComponentInChildren<MyButton>(true);
    if (MyButton* b = button.Get()) b->onClick = std::move(onClick);
    switch (payType) {
        case PayType::CORES:
            // Cores are shown whole, the fraction cut off, while money keeps two decimals: 4.99
            // gives "$ 4.99".
            if (engine::Text* t = text_price.Get()) t->text = std::to_string(static_cast<long long>(payPrice));
            break;
        case PayType::MONEY:
            if (engine::Text* t = text_price.Get()) t->text = fmt::format("$ {:.2f}", payPrice);
            break;
        case PayType::ADS:
            break;
    }
    if (embeddedInit) return;
    if (engine::Text* t = text_receiveAmount.Get(); t && receiveAmount >= 1)
        t->text = IAP_Controller::AmountText(receiveAmount);
    offerFXs.clear();
    for (IAP_offerFX* fx : GetGameObject().GetComponentsInChildren<IAP_offerFX>(true)) {
        fx->Init();
        offerFXs.emplace_back(fx);
    }
}

void IAP_offer::SetScale(float p) {
    GetTransform().localScale = scaleStd * p;
}

void IAP_offer::ShowUp(int delayIndex) {
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    // Keeps the tile invisible through its delay. With delayIndex 2 it waits 0.24 seconds, then
    // grows for 0.25.
    SetScale(0.0f);
    const float delay = DELAY_TIME_SHOW * static_cast<float>(delayIndex);
    tween_showHide.SetDelay(delay);
    tween_showHide.delayTimer = delay;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(Time_Show_Up);
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.Start();
    for (const auto& fx : offerFXs)
        if (fx) fx->StartFX();
}

void IAP_offer::HideDown(int delayIndex) {
    if (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    const float delay = DELAY_TIME_HIDE * static_cast<float>(delayIndex);
    tween_showHide.SetDelay(delay);
    tween_showHide.delayTimer = delay;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(Time_Hide_Down);
    tween_showHide.easing = &Easing::InOutQuad::inst;
    tween_showHide.Start();
}

void IAP_offer::OnTweenComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        flowChecker.currState = FS::OFF;
        // The shine runs until the tile has fully shrunk, so it does not freeze during the
        // pop-out.
        for (const auto& fx : offerFXs)
            if (fx) fx->StopFX();
        if (OnHideDownComplete) {
            // Called through a copy, so the callback may replace or clear OnHideDownComplete
            // without destroying the function that is running.
            const std::function<void()> done = OnHideDownComplete;
            done();
        }
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
    }
}

// Closes the tile at once, with no pop-out and without calling OnHideDownComplete itself. The
// state must become OFF here, or the next ShowUp would return early.
void IAP_offer::Deact() {
    for (const auto& fx : offerFXs)
        if (fx) fx->StopFX();
    tween_showHide.Break();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

}  // namespace game
