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
    if (PlayerController* player = PlayerController::inst.Get()) player->SetShield(nullptr);
}

void EnergyShieldHands::Disable() {
    GetGameObject().SetActive(false);
}

void EnergyShieldHands::OnLevelStart() {
    GetGameObject().SetActive(true);
    ReadFightNumbers();
}

void EnergyShieldHands::OnLevelFinish() {
    onStage = false;
}

void EnergyShieldHands::OnKnockout() {
    onStage = false;
    if (active) Break();
}

bool EnergyShieldHands::CheckBlockStart() {
    if (depleted) return false;
    active = true;
    ElectroOn();
    return true;
}

void EnergyShieldHands::OnBlockEnd() {
    active = false;
    ElectroOff();
}

float EnergyShieldHands::OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) {
    const float through = damage - FightDefense(perfect, damageType);
    const float result = through < 0.01f ? 0.0f : through;
    ReduceEnergy(damage, true);
    blocking = !depleted;
    if (depleted) Break();
    return result;
}

void EnergyShieldHands::ReduceEnergy(float val, bool byDamage) {
    if (energyCurr <= 0.0f) return;
    energyCurr -= val;
    if (energyCurr <= 0.0f) {
        energyCurr = 0.0f;
        depleted = true;
        active = false;
        if (!byDamage)
            if (PlayerController* player = PlayerController::inst.Get()) player->RequestReleaseAction();
    }
    ShowEnergyOnButton();
}

void EnergyShieldHands::AddEnergy(float val) {
    if (energyCurr >= energyMax) return;
    energyCurr += val;
    if (energyCurr > energyMax) energyCurr = energyMax;
    if (energyCurr >= energyMaxHalf && depleted) depleted = false;
    ShowEnergyOnButton();
}

void EnergyShieldHands::Break() {
    tweenCoolDown.Start();
    ElectroOff();
}

}  // namespace game
