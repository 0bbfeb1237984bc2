/*
 * Sells the single box of a tutorial stage. PrepareForTutorial picks the picture, description and
 * click handler for the stage; a click then grants the loot the tutorial names, takes the price
 * and hides the panel. The show and hide states come from the base class, but the loot bypasses
 * its stock, rolls and piles. Init must come before PrepareForTutorial, and that before ShowUp, or
 * the panel would show without the stage's description and handler.
 */
#include "game/lootboxes/LootBoxSM_buyTutorial.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/TutorialController.h"

namespace game {

void LootBoxSM_buyTutorial::ResetStatics() {
    inst = nullptr;
}

void LootBoxSM_buyTutorial::Init() {
    inst = this;
    flowChecker = FlowChecker();
    lootBoxesOfType = 0;
    BuildButtonTween(tween_showHide, rt_btn, hiddenY, deltaY);
    // Replaces the handler that BuildButtonTween has just set, so it must stay after that call.
    // The state turns ON before the tutorial is told, so the panel already counts as shown if the
    // tutorial looks at it.
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) {
            flowChecker.currState = FlowChecker::FlowState::ON;
            if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckLootBoxMenuIsOpened();
        } else {
            Deact();
        }
    };
    BuildShakeTween(tween_shake_fx, rt_btn);
    // InitShop builds this delay for the shops; this panel does not call it and needs its own.
    tween_showUpDelay = TweenValue(SHOW_UP_DELAY, nullptr);
    tween_showUpDelay.onComplete = [this] {
        // During the wait the state is FLOW_TO_ON, which BeginShowUp refuses. Going back to OFF
        // lets the ShowUp(true) below through.
        flowChecker.currState = FlowChecker::FlowState::OFF;
        ShowUp(true);
    };
    Deact();
}

// Call again when the stage changes, as the type, handler, picture and description are chosen only
// here. Any type other than ADVANCED, or a missing tutorial controller, ends in the simple
// variant.
void LootBoxSM_buyTutorial::PrepareForTutorial() {
    const TutorialController* tut = TutorialController::inst.Get();
    lootBoxType = tut ? tut->GetLootBoxTypeForStage() : LootBoxType::SIMPLE;
    const bool advanced = lootBoxType == LootBoxType::ADVANCED;
    onRelease = advanced ? std::function<void()>([this] { OnClick_advanced(); })
                         : std::function<void()>([this] { OnClick_simple(); });
    if (go_varAdvanced) go_varAdvanced->SetActive(advanced);
    if (go_varSimple) go_varSimple->SetActive(!advanced);
    lootboxDescription = advanced ? desc_advanced : desc_simple;
    // PrepareDescription shows only the chosen description, so the other one, perhaps still up
    // from an earlier stage, is switched off here.
    if (LootBoxDescription* other = (advanced ? desc_simple : desc_advanced).Get()) other->GetGameObject().SetActive(false);
}

bool LootBoxSM_buyTutorial::CanStartSimpleShieldTutorial() const {
    // The exact price is enough: at a price of 100, 100 coins pass and 99 do not.
    return PrefsCurrencies::golda >= tutorial_coins_price;
}

bool LootBoxSM_buyTutorial::CanAct() const {
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    return menu && menu->CanClick() && IsOn();
}

void LootBoxSM_buyTutorial::OnClick_simple() {
    if (!CanAct()) return;
    const engine::PlayerPrefs::SaveBatch batch;  // the lesson's box and its price land together
    Purchase();
    PrefsCurrencies::AddGolda(-tutorial_coins_price, true, true);
    HideDown();
}

void LootBoxSM_buyTutorial::OnClick_advanced() {
    if (!CanAct()) return;
    // Stage 1 can be reached without the cores; nothing may be granted unpaid.
    if (PrefsCurrencies::cores < tutorial_coires_price) {
        engine::Log::Info("LootBoxSM_buyTutorial: not enough cores for the lesson's box");
        return;
    }
    // Opened only after the cores check, so a refused click changes nothing and starts no batch.
    const engine::PlayerPrefs::SaveBatch batch;
    Purchase();
    PrefsCurrencies::AddCores(-tutorial_coires_price, true, true);
    HideDown();
}

// PrepareLoot goes first because it fills the loot holders before the box starts to open. The
// price is not taken here: each caller charges its own currency and holds the save batch around
// both steps.
void LootBoxSM_buyTutorial::Purchase() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCoinsSplashSound(1.0f);
    PrepareLoot(false);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OpenCurrentLootBox();
}

// Serves both as the last step of Init and as the end of the hide tween.
void LootBoxSM_buyTutorial::Deact() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tween_shake_fx.Break();
    GetGameObject().SetActive(false);
}

void LootBoxSM_buyTutorial::ShowUp(bool ignoreDelay) {
    if (!BeginShowUp(ignoreDelay)) return;
    if (engine::RectTransform* rt = rt_btn.Get()) rt->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    PrepareDescription();
    RunForward(tween_showHide, LootBoxesMenuController::btns_showHide_time, &Easing::OutBack::inst);
}

void LootBoxSM_buyTutorial::HideDown() {
    if (!BeginHideDown()) return;
    RunBackward(tween_showHide, 0.7f * LootBoxesMenuController::btns_showHide_time, &Easing::OutQuad::inst);
}

void LootBoxSM_buyTutorial::PrepareLoot(bool /*openAll*/) {
    TutorialController* tut = TutorialController::inst.Get();
    // Read before the stage advances below.
    MyList<Loot*>* loot = tut ? tut->GetLootBoxDesiredItem() : nullptr;
    // The tutorial is told of the purchase even when it named no loot; in that case the holders
    // keep what they had.
    if (tut) tut->CheckLootBoxButtonBuyClicked(true);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get(); menu && loot)
        menu->PrepareLootHolders(*loot);
    if (MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get()) tab->CheckAndStartNotif();
}

void LootBoxSM_buyTutorial::OnLootBoxTouchesFloor() {
    // An OFF panel is inactive, so a box landing then has no button to shake.
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    RunForward(tween_shake_fx, LootBoxesMenuController::btnsShake_fx_time, nullptr);
}

void LootBoxSM_buyTutorial::PrepareDescription() {
    if (LootBoxDescription* d = lootboxDescription.Get()) d->ShowUp();
}

}  // namespace game
