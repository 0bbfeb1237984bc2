/*
 * Wires the five buttons to the player controller, lays them out by the robot's gear and turns the
 * panel in and out with a single tween. The button references can be empty until holders is built,
 * so Start registers the wiring for that moment and OnGoActive forces the build before it touches
 * a button. OnGoActive runs the tween forwards and Hide runs it backwards; its direction tells
 * OnShowComplete which of the two has finished.
 */
#include "game/battle/ControlButtonsController.h"

#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/EquipSlotType.h"

namespace game {

void ControlButtonsController::Awake() {
    inst = this;
    transform = GetComponent<engine::RectTransform>();
    // Needs the transform fetched just before; without it the panel would be skipped and keep its
    // old height.
    SetPosYOffset(posYOffsetAndroidAds);
    tweenShow = TweenValue(0.6f, [this](float v) { ShowStep(v); });
    tweenShow.onComplete = [this] { OnShowComplete(); };
}

void ControlButtonsController::Start() {
    holders.WhenBuilt([this] { InitButtons(); });
}

void ControlButtonsController::InitButtons() {
    // Looked up at each call instead of captured once, so the callbacks follow a replaced player
    // and do nothing while there is none.
    const auto player = [] { return PlayerController::inst.Get(); };
    const auto release = [player] {
        if (PlayerController* p = player()) p->RequestReleaseAction();
    };
    if (ControlButton* b = buttonAttackRight.Get())
        b->Init(
            [player] {
                if (PlayerController* p = player()) p->PrepareAttackHandR();
            },
            release);
    if (ControlButton* b = buttonAttackLeft.Get())
        b->Init(
            [player] {
                if (PlayerController* p = player()) p->PrepareAttackHandL();
            },
            release);
    if (ControlButton* b = buttonBlock.Get())
        b->Init(
            [player] {
                if (PlayerController* p = player()) p->StartBlocking();
            },
            release);
    if (ControlButton* b = buttonDodgeLeft.Get())
        b->Init(
            [player] {
                if (PlayerController* p = player()) p->Dodge(true);
            },
            nullptr);
    if (ControlButton* b = buttonDodgeRight.Get())
        b->Init(
            [player] {
                if (PlayerController* p = player()) p->Dodge(false);
            },
            nullptr);
}

void ControlButtonsController::SetPosYOffset(float value) {
    posYOffsetCurr = value;
    if (engine::RectTransform* panel = transform.Get()) panel->anchoredPosition = {0.0f, value};
    if (engine::RectTransform* selected = selectedTransform.Get()) selected->anchoredPosition = {0.0f, value};
}

void ControlButtonsController::OnGoActive() {
    using Mode = ControlButtonPresentationMode;
    // Must come before the button references are read: while they are empty, the blocks below skip
    // their buttons silently.
    holders.Ensure();
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    const bool hasShield = slots && slots->CheckSlotNotEmpty(EquipSlotType::SHIELD);
    const PlayerController* player = PlayerController::inst.Get();
    // Without a player this is false, which leaves only the right attack button, in the first
    // alternative pose.
    const bool bothAttacks = player && player->getBothControlAttackButtons();

    if (ControlButtonAttack* right = buttonAttackRight.Get()) {
        right->displayType = player ? player->HandDisplayType(true) : 0;
        right->Prepare(true, 0.0f, bothAttacks ? Mode::DEFAULT : Mode::ALTERNATIVE_1);
    }
    if (ControlButtonAttack* left = buttonAttackLeft.Get(); left && bothAttacks) {
        left->displayType = player ? player->HandDisplayType(false) : 0;
        left->Prepare(true, 0.05f, Mode::DEFAULT);
    }
    // The dodge pair follows the shield: beside a block button it uses the default poses,
    // otherwise the first alternative. The delays grow by 0.05 per button from 0 to 0.2, and a
    // button left out leaves its gap in that sequence.
    const Mode dodgeMode = hasShield ? Mode::DEFAULT : Mode::ALTERNATIVE_1;
    if (ControlButton* block = buttonBlock.Get(); block && hasShield)
        block->Prepare(true, 0.1f, Mode::DEFAULT);
    if (ControlButton* dodge = buttonDodgeLeft.Get()) dodge->Prepare(true, 0.15f, dodgeMode);
    if (ControlButton* dodge = buttonDodgeRight.Get()) dodge->Prepare(true, 0.2f, dodgeMode);

    // ShowStep adds rotDiff times v to rotHidden: with 180 degrees on x, v = 0 gives 180, 0.5
    // gives 90 and 1 gives 0.
    rotDiff = -rotHidden;
    tweenShow.direction = Tween::Direction::FORWARD;
    tweenShow.easing = &Easing::OutQuad::inst;
    easingShow = tweenShow.easing;
    tweenShow.Start();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayHudLoad();
}

void ControlButtonsController::OnActive() {
    for (ControlButton* b : Buttons())
        if (b) b->OnActivate();
}

void ControlButtonsController::Hide() {
    for (ControlButton* b :
         {static_cast<ControlButton*>(buttonAttackRight.Get()),
          static_cast<ControlButton*>(buttonAttackLeft.Get()), buttonDodgeLeft.Get(), buttonDodgeRight.Get()})
        if (b) b->Hide(0.0f);
    // Gets -1 where the others get 0; OnShowComplete disables it once the backward turn has ended.
    if (ControlButton* block = buttonBlock.Get()) block->Hide(-1.0f);
    tweenShow.direction = Tween::Direction::BACKWARD;
    tweenShow.easing = &Easing::InQuad::inst;
    easingShow = tweenShow.easing;
    tweenShow.Start();
}

void ControlButtonsController::SetButtonsEnable(bool enabled, bool disbaleAnyway) {
    for (ControlButton* b : Buttons())
        if (b) b->SetButtonEnabled(enabled, disbaleAnyway);
}

void ControlButtonsController::ShakeButtons(float force) {
    for (ControlButton* b : Buttons())
        if (b) b->EnableShaking(force);
}

std::array<ControlButton*, 5> ControlButtonsController::Buttons() const {
    return {buttonAttackRight.Get(), buttonAttackLeft.Get(), buttonBlock.Get(), buttonDodgeLeft.Get(),
            buttonDodgeRight.Get()};
}

void ControlButtonsController::ShowStep(float v) {
    if (engine::RectTransform* panel = transform.Get())
        panel->GetTransform().SetLocalEulerAngles(rotHidden + rotDiff * v);
}

void ControlButtonsController::OnShowComplete() {
    // The handler also runs after the turn in; disabling there would take away the block button
    // just shown.
    if (tweenShow.direction != Tween::Direction::BACKWARD) return;
    if (ControlButton* block = buttonBlock.Get()) block->Disable();
}

}  // namespace game
