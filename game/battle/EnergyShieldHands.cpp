/*
 * An energy shield that exists only as a crackle on the robot's hands and a sound. Selecting it
 * hands it to the player controller and previews the effect for one second. In a fight, an
 * accepted block turns the effect on, and either the end of the block or a break turns it off.
 */
#include "game/battle/EnergyShieldHands.h"

#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"

namespace game {

namespace {
// Hosted on the tween controller, so it outlives the menu being hidden.
engine::Routine ElectroDemo() {
    // SelectThisEquip has already turned the effect on, so this wait is the length of the preview.
    // The robot is looked up only afterwards, because it may have changed in the meantime.
    co_await engine::WaitSeconds{1.0f};
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
        robot->StopHandsElectroFX();
    if (SoundPlayer::inst) SoundPlayer::inst->ElectrumDown();
}
}  // namespace

void EnergyShieldHands::Init() {
    CoolDownTween(1.0f);
    GetGameObject().SetActive(false);
}

void EnergyShieldHands::ElectroOn() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
        robot->PlayHandsElectroFX();
    if (SoundPlayer::inst) SoundPlayer::inst->ElectrumUp();
}

void EnergyShieldHands::ElectroOff() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
        robot->StopHandsElectroFX();
    if (SoundPlayer::inst) SoundPlayer::inst->ElectrumDown();
}

void EnergyShieldHands::SelectThisEquip() {
    if (PlayerController* player = PlayerController::inst.Get()) player->SetShield(this);
    GetGameObject().SetActive(true);
    ElectroOn();
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(ElectroDemo());
}

void EnergyShieldHands::Unselect() {
    // Clears the player's shield without checking that it is this one, so when swapping shields
    // the old one must be unselected before the new one is selected.
    if (PlayerController* player = PlayerController::inst.Get()) player->SetShield(nullptr);
}

void EnergyShieldHands::OnLevelStart() {
    GetGameObject().SetActive(true);
    ReadFightNumbers();
}

bool EnergyShieldHands::CheckBlockStart() {
    // A depleted shield refuses the block before active or the effect is touched, so a refusal
    // leaves nothing to undo.
    if (depleted) return false;
    active = true;
    ElectroOn();
    return true;
}

void EnergyShieldHands::OnBlockEnd() {
    active = false;
    ElectroOff();
}

void EnergyShieldHands::ShowEnergy() {
    ShowEnergyOnButton();
}

void EnergyShieldHands::Break() {
    tweenCoolDown.Start();
    // Only the effect stops here; active stays as it is until OnBlockEnd clears it.
    ElectroOff();
}

}  // namespace game
