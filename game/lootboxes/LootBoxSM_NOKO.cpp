/*
 * Takes one button through show, pulse, shake and hide, with flowChecker as the gate and tween
 * callbacks as the steps between states. ShowUp picks a variant, binds onRelease to match and
 * grows the block in; clicks count only once that tween has ended in ON. A click handler passes
 * CanAct, hands the work to the menu and calls HideDown, whose tween ends in Deact. When the menu
 * opens, ShowUp runs twice: once to arm a delay and again from the delay's callback.
 */
#include "game/lootboxes/LootBoxSM_NOKO.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/ui/TutorialController.h"

namespace game {

void LootBoxSM_NOKO::ResetStatics() {
    inst = nullptr;
}

void LootBoxSM_NOKO::Init() {
    inst = this;
    if (!rt) rt = GetComponent<engine::RectTransform>();
    // Scale and y are read as they stand, so Init must run while the block has its full size:
    // after a hide the scale is 0 and would become the standard.
    if (engine::RectTransform* r = rt.Get()) {
        stdScale = {r->GetTransform().localScale.x, r->GetTransform().localScale.y};
        stdPosY = r->anchoredPosition.y;
    }
    tween_showHide = TweenValue(LootBoxesMenuController::btns_showHide_time, [this](float v) {
        if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {stdScale.x * v, stdScale.y * v, 1.0f};
    });
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) {
            flowChecker.currState = FlowChecker::FlowState::ON;
            if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckLootBoxMenuIsOpened();
        } else {
            Deact();
        }
    };
    tween_shake_fx = TweenValue(LootBoxesMenuController::btnsShake_fx_time, [this](float v) {
        const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
        if (engine::RectTransform* r = rt.Get(); r && menu)
            r->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, menu->curve_btnsShake_fx.Evaluate(v)});
    });
    tween_textCurrScaleFX = TweenValue(TEXT_PULSE_TIME, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        engine::RectTransform* caption = rt_textCurr.Get();
        if (!slots || !caption) return;
        // Squash and stretch: x gains what y loses. With a standard of 1, a delta of 0.2 and c =
        // 0.5 the caption is 1.1 wide and 0.9 high. rt_textCurr is read on each step, so
        // PulseCaption can change the target while the tween runs.
        const float c = slots->curve_slotApplyItem.Evaluate(v);
        caption->GetTransform().localScale = {slots->slotScaleStd + slots->slotScaleDelta_applyItem * c,
                                              slots->slotScaleStd - slots->slotScaleDelta_applyItem * c, 1.0f};
    });
    tween_textCurrScaleFX.looping = Tween::Looping::REPEAT;
    tween_textCurrScaleFX.SetDelay(TEXT_PULSE_PAUSE);
    tween_textOpenAllScaleFX = TweenValue(OPEN_ALL_PULSE_TIME, [this](float v) {
        const float k = 0.95f + 0.1f * v;
        if (engine::RectTransform* caption = rt_txtOpenAll.Get()) caption->GetTransform().localScale = {k, k, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_textOpenAllScaleFX.looping = Tween::Looping::PING_PONG;
    tween_showUpDelay = TweenValue(LootBoxSubMenu::SHOW_UP_DELAY, nullptr);
    tween_showUpDelay.onComplete = [this] {
        // The first ShowUp call left FLOW_TO_ON, and ShowUp returns before its grow-in tween in
        // that state. Without this reset the block would be switched on but not animated in.
        flowChecker.currState = FlowChecker::FlowState::OFF;
        ShowUp(true, true, false);
    };
    if (go_openAll) go_openAll->SetActive(false);
    Deact();
}

// Refreshes the face and, if the block is not up yet, grows it in. A menu opening settles on OPEN
// and waits for the delay; the delayed call keeps that variant. Otherwise the count decides: 0
// gives OK, 1 or more gives NEXT, and a changed box type turns NEXT into OPEN. So 3 boxes after a
// type change show OPEN, and 3 without one show NEXT with open-all beside it.
void LootBoxSM_NOKO::ShowUp(bool onMenuOpened, bool afterDelay, bool onLootBoxTypeChanged) {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    const int q = menu ? menu->CurrBoxesQuantity() : 0;
    if (!afterDelay) {
        if (onMenuOpened) {
            variant = MenuVariant::OPEN;
            // Set before the wait, so that HideDown accepts a call during it and can cancel the
            // delay.
            flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
            tween_showUpDelay.Start();
            return;
        }
        variant = q < 1 ? MenuVariant::OK : MenuVariant::NEXT;
    }
    GetGameObject().SetActive(true);
    quantityText = "x" + std::to_string(q);
    if (engine::Text* t = text_Quantity.Get()) t->text = quantityText;
    if (q > 0 && onLootBoxTypeChanged) variant = MenuVariant::OPEN;
    if (module_Open) module_Open->SetActive(variant == MenuVariant::OPEN);
    if (module_Next) module_Next->SetActive(variant == MenuVariant::NEXT);
    if (module_Ok) module_Ok->SetActive(variant == MenuVariant::OK);
    if (go_Quantity) go_Quantity->SetActive(variant != MenuVariant::OK);

    bool openAll = false;
    switch (variant) {
        case MenuVariant::OK:
            onRelease = [this] { OnClick_ok(); };
            StopCaptionPulses();
            StopParticles();
            break;
        case MenuVariant::NEXT:
            if (engine::ParticleSystem* p = particles_open_next.Get()) p->Play();
            onRelease = [this] { OnClick_next(); };
            openAll = q > 1;
            if (!openAll) {
                tween_textOpenAllScaleFX.Break();
            } else if (!tween_textOpenAllScaleFX.IsActive()) {
                // A pulse that is already running is left alone, so refreshing the face does not
                // start it over.
                tween_textOpenAllScaleFX.direction = Tween::Direction::FORWARD;
                tween_textOpenAllScaleFX.Start();
            }
            PulseCaption(rt_txtNext.Get());
            break;
        case MenuVariant::OPEN:
            PulseCaption(rt_txtOpen.Get());
            tween_textOpenAllScaleFX.Break();
            onRelease = [this] { OnClick_open(); };
            if (engine::ParticleSystem* p = particles_open_next.Get()) p->Play();
            if (menu)
                if (LootBoxSubMenu* panel = menu->currBuyModule.Get()) panel->PrepareDescription();
            break;
    }
    if (go_openAll) go_openAll->SetActive(openAll);
    if (engine::RectTransform* r = rt.Get()) r->anchoredPosition = {openAll ? posX_openAll : 0.0f, stdPosY};

    // Everything above also serves a block that is up or growing: only its content changes. A
    // block on its way out passes this check, and the same tween is turned round to bring it back.
    if (flowChecker.currState == FlowChecker::FlowState::ON || flowChecker.currState == FlowChecker::FlowState::FLOW_TO_ON)
        return;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    // Deact can break the shake halfway and leave the block tilted.
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // HideDown puts its own easing, direction and half the time on this same tween, so each is set
    // again here.
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(LootBoxesMenuController::btns_showHide_time);
    tween_showHide.Start();
}

void LootBoxSM_NOKO::HideDown() {
    const auto s = flowChecker.currState;
    if (s != FlowChecker::FlowState::ON && s != FlowChecker::FlowState::FLOW_TO_ON) return;
    // A delay left running would call ShowUp after the hide and bring the block back.
    tween_showUpDelay.Break();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tween_showHide.easing = &Easing::OutQuad::inst;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.5f * LootBoxesMenuController::btns_showHide_time);
    tween_showHide.Start();
}

void LootBoxSM_NOKO::Deact() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tween_shake_fx.Break();
    StopCaptionPulses();
    // The pulses may have been broken mid-step, so the captions get their plain size back for the
    // next show.
    for (engine::RectTransform* caption : {rt_txtOpen.Get(), rt_txtNext.Get(), rt_txtOpenAll.Get()})
        if (caption) caption->GetTransform().localScale = engine::Vector3::One();
    StopParticles();
    GetGameObject().SetActive(false);
}

// Makes the given caption the pulsing one. If the tween is already running it just moves on to the
// new caption; if not, it starts after 0.7 s.
void LootBoxSM_NOKO::PulseCaption(engine::RectTransform* caption) {
    engine::RectTransform* previous = rt_textCurr.Get();
    // A caption that stops pulsing mid-squash would stay squashed.
    if (previous && previous != caption) previous->GetTransform().localScale = engine::Vector3::One();
    rt_textCurr = caption;
    if (tween_textCurrScaleFX.IsActive()) return;
    if (caption) caption->GetTransform().localScale = engine::Vector3::One();
    tween_textCurrScaleFX.Start(TEXT_PULSE_FIRST_DELAY);
}

void LootBoxSM_NOKO::StopCaptionPulses() {
    tween_textCurrScaleFX.Break();
    tween_textOpenAllScaleFX.Break();
}

void LootBoxSM_NOKO::StopParticles() {
    if (engine::ParticleSystem* p = particles_open_next.Get()) {
        p->Stop();
        p->Clear();
    }
}

void LootBoxSM_NOKO::OnLootBoxTouchesFloor() {
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    tween_shake_fx.Start();
}

engine::RectTransform* LootBoxSM_NOKO::GetOpenAllRT() const {
    return go_openAll ? go_openAll->GetComponent<engine::RectTransform>() : nullptr;
}

// A true result also proves that the menu exists, which is why the click handlers use the menu
// pointer without a check of their own. Only ON passes, so taps during the grow-in or the hide are
// dropped.
bool LootBoxSM_NOKO::CanAct(bool lessonBlocks) const {
    const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    if (!menu || !menu->CanClick() || flowChecker.currState != FlowChecker::FlowState::ON) return false;
    const TutorialController* tut = TutorialController::inst.Get();
    return !(lessonBlocks && tut && tut->lootboxTutorialActive);
}

void LootBoxSM_NOKO::OnClick_open() {
    if (!CanAct(false)) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->OpenBox();
    menu->boxesInAnimatoin = 1;
    if (LootBoxSubMenu* panel = menu->currBuyModule.Get()) {
        panel->PrepareLoot(false);
        if (LootBoxDescription* d = panel->lootboxDescription.Get()) d->HideDown();
    }
    menu->On_Next_Open_Pressed();
    // Leaving ON here makes CanAct refuse a second tap on the same face.
    HideDown();
}

void LootBoxSM_NOKO::Next(int openNextBoxes) {
    if (!CanAct(true)) return;
    if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStopLbox11Tutorial();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    menu->HideThisBoxAndShowNextBox(false);
    menu->openNextBoxes = openNextBoxes;
    menu->On_Next_Open_Pressed();
    HideDown();
}

void LootBoxSM_NOKO::OnClick_next() {
    Next(1);
}

void LootBoxSM_NOKO::OnClick_openAll() {
    // Passes a fixed 1000 instead of the held count; this class does not limit it to the boxes
    // held.
    Next(1000);
}

void LootBoxSM_NOKO::OnClick_ok() {
    if (!CanAct(true)) return;
    if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStopLbox11Tutorial();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    // Hiding comes first, so a ShowUp reached from the menu call below would find FLOW_TO_OFF and
    // could turn the tween round. In the opposite order this HideDown would undo it.
    HideDown();
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    menu->HideThisBoxAndShowNextBox(true);
    menu->openNextBoxes = -1;
}

}  // namespace game
