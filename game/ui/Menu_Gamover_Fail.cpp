/*
 * One tween carries the offer's text both ways: forward after a delay to fade it in, backward
 * without one to fade it out and deactivate it. Showing the offer sets menuActive and starts the
 * countdown, which reports back through AgreeWithFail or Revive. Both end in HideDown, which
 * clears menuActive, so late taps and callbacks that test it drop out.
 */
#include "game/ui/Menu_Gamover_Fail.h"

#include "engine/scene/GameObject.h"
#include "game/battle/GSt_levelLost.h"
#include "game/battle/GameManager.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/ReviveTimer.h"

namespace game {

void Menu_Gamover_Fail::Awake() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
}

void Menu_Gamover_Fail::Start() {
    Create();
}

void Menu_Gamover_Fail::Create() {
    // ShowUp can come before the engine's Start. The later Start then returns here instead of
    // reaching Deact and closing an open offer.
    if (created) return;
    created = true;
    tween_dullShowUp = TweenValue(
        dull_showUpTime,
        [this](float p) {
            if (dull_txt) dull_txt->color = Tween::GetColorWithAlpha(dullColor, dull_alpha * p);
        },
        &Easing::InOutQuad::inst);
    tween_dullShowUp.SetDelay(dull_delay);
    // The pause before the first cycle ends in onRepeat: only then can the text be tapped.
    tween_dullShowUp.onRepeat = [this] {
        if (dull_txt) dull_txt->GetGameObject().SetActive(true);
    };
    tween_dullShowUp.onComplete = [this] {
        if (tween_dullShowUp.direction == Tween::Direction::BACKWARD) Deact();
    };
    if (dull_txt) {
        if (!dull_btn) dull_btn = dull_txt->GetComponent<engine::Button>();
        // The authored colour must be read before Deact, which writes dullColor back to the text
        // with alpha 0.
        dullColor = dull_txt->color;
    }
    Deact();
}

void Menu_Gamover_Fail::ShowUp() {
    Create();
    countdown.Ensure();
    menuActive = true;
    if (dull_btn) {
        dull_btn->interactable = true;
        dull_btn->onClick = [this] { DullOnClickAction(); };
    }
    if (dull_txt) dull_txt->text = "no, thanks";
    if (DarkenScreen::inst) DarkenScreen::inst->Show(0.55f);
    if (reviveTimer) reviveTimer->ShowUp();
    tween_dullShowUp.direction = Tween::Direction::FORWARD;
    tween_dullShowUp.startState = Tween::State::DELAY;
    tween_dullShowUp.Start();
}

void Menu_Gamover_Fail::CheckSkipitsIcon(bool hasSkipits) {
    if (menuActive && reviveTimer) reviveTimer->CheckSkipitsIcon(hasSkipits);
}

void Menu_Gamover_Fail::AgreeWithFail() {
    // Retry is handled while menuActive is still true; Revive closes the offer first and changes
    // the game state afterwards.
    GSt_levelLost::inst->OnButtonRetryPressed();
    HideDown();
}

void Menu_Gamover_Fail::Revive() {
    if (dull_btn) dull_btn->interactable = false;
    HideDown();
    if (GameManager::inst) GameManager::inst->SetGameState(GSt_revive::inst);
}

void Menu_Gamover_Fail::HideDown() {
    if (!menuActive) return;
    menuActive = false;
    if (reviveTimer) reviveTimer->HideDown();
    if (dull_btn) dull_btn->interactable = false;
    if (DarkenScreen::inst) DarkenScreen::inst->Hide(0.55f);
    if (dull_txt && dull_txt->GetGameObject().ActiveSelf()) {
        tween_dullShowUp.direction = Tween::Direction::BACKWARD;
        tween_dullShowUp.startState = Tween::State::INIT;
        tween_dullShowUp.Start();
    } else {
        // Closed before the text appeared: breaking the delayed tween keeps onRepeat from
        // activating the text after the offer is gone.
        tween_dullShowUp.Break();
    }
}

void Menu_Gamover_Fail::Deact() {
    if (dull_txt) {
        dull_txt->color = Tween::GetColorWithAlpha(dullColor, 0.0f);
        dull_txt->GetGameObject().SetActive(false);
    }
    menuActive = false;
}

void Menu_Gamover_Fail::DullOnClickAction() {
    if (!menuActive) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    AgreeWithFail();
}

}  // namespace game
