/*
 * Keeps the player's health and fight flags and passes readiness values on to the battle buttons.
 * Damage counts only in the ACTIVE game state, and the blow that empties health moves the game to
 * the lost state. Other controllers are looked up at the time of the call and skipped when absent.
 */
#include "game/battle/PlayerController.h"

#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonAttack.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_levelLost.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/ui/TutorialController.h"

namespace game {

void PlayerController::Init() {
    // Set before the two Init calls below, so that they can already reach the controller through
    // inst.
    inst = this;
    inited = true;
    if (winPosDouble) winPosDouble->Init();
    if (playerCustomizer) playerCustomizer->Init();
}

// Resets the flags but not health, which CalculateHealthArmorParams, Revive and Repair fill.
void PlayerController::Prepare() {
    prepared = true;
    active = false;
    knockedOut = false;
    blocking = false;
    bodyHidden = false;
}

void PlayerController::GoActive() {
    active = true;
}

void PlayerController::HideBody() {
    bodyHidden = true;
}

void PlayerController::Tease() {
    ++teases;
}

// With health 0.3 a hit of 0.5 gives -0.2, which is stored as 0. The knockedOut test at the top
// keeps later hits from losing the level twice.
void PlayerController::DealDamage(float damage, float /*damageMin*/, DamageType /*damageType*/) {
    if (knockedOut || damage <= 0.0f) return;
    // The lessons' scripted blow never hurts.
    if (const TutorialController* t = TutorialController::inst.Get();
        t && (t->dodgeTutorialActive || t->blockTutorialActive))
        return;
    if (!GameManager::inst || GameManager::inst->GetGameState() != GameStateType::ACTIVE) return;
    health -= damage;
    if (health > 0.0f) return;
    health = 0.0f;
    // Both flags change before the state switch, so code run by the switch already sees the robot
    // knocked out.
    knockedOut = true;
    active = false;
    GameManager::inst->SetGameState(GSt_levelLost::inst);
}

void PlayerController::StartBlocking() {
    blocking = true;
    if (TutorialController* t = TutorialController::inst.Get()) t->CheckOnBlockPressed();
}

void PlayerController::RequestReleaseAction() {
    blocking = false;
}

void PlayerController::Dodge(bool /*left*/) {
    if (PlayerPrefsController::level == 1)
        if (TutorialController* t = TutorialController::inst.Get()) t->CheckOnDodgePressed();
}

void PlayerController::OnLvlComplete() {
    active = false;
}

// Does not set active again; GoActive does that.
void PlayerController::Revive() {
    health = healthMax;
    knockedOut = false;
}

void PlayerController::Repair() {
    health = healthMax;
    knockedOut = false;
    // Unlike Revive, a repair also clears the damage mark kept in the player's saved data.
    PlayerPrefsController::playerRobotIsDamaged(false);
}

void PlayerController::Disable() {
    active = false;
    blocking = false;
}

float PlayerController::getHealthPercent() const {
    // A maximum of 0 yields 0 instead of a division by zero.
    return healthMax > 0.0f ? health / healthMax : 0.0f;
}

float PlayerController::GetArmorPercent(bool /*fromTotal*/) const {
    return armorMax > 0.0f ? armor / armorMax : 0.0f;
}

float PlayerController::GetOneStrikeDamage() const {
    return oneStrikeDamage != 0.0f ? oneStrikeDamage : punchDamage;
}

// Fills health and armour to their maximum, so damage taken earlier is dropped.
void PlayerController::CalculateHealthArmorParams() {
    healthMax = health = healthMaxStd;
    armor = armorMax;
}

void PlayerController::PrepareAttackHandR() {}

void PlayerController::PrepareAttackHandL() {}

// Read from the equipped items until the robot's weapon sockets exist.
bool PlayerController::getBothControlAttackButtons() const {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    if (!slots) return false;
    bool hasWeapon = false;
    for (EquipSlotType hand : {EquipSlotType::HAND_R, EquipSlotType::HAND_L}) {
        const EquipSlot* slot = slots->Slot(hand);
        const EquipItem* item = slot ? slot->selectedItem.Get() : nullptr;
        // A two-handed weapon in either hand ends the search with false, even if the other hand
        // already counted. One ordinary weapon is enough for true, and an empty hand is passed
        // over.
        if (!item || !item->isWeapon()) continue;
        if (item->twoHandsWeapon) return false;
        hasWeapon = true;
    }
    return hasWeapon;
}

// Guns are known from the items; a sword look needs the robot's melee weapons, not yet built.
int PlayerController::HandDisplayType(bool handRight) const {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    const EquipSlot* slot =
        slots ? slots->Slot(handRight ? EquipSlotType::HAND_R : EquipSlotType::HAND_L) : nullptr;
    const EquipItem* item = slot ? slot->selectedItem.Get() : nullptr;
    // 1 stands for a gun; an empty hand, another item or absent slots give 0.
    return item && item->equipType == EquipType::WEAPON_GUN ? 1 : 0;
}

namespace {
void ShowReady(ControlButton* button, float val) {
    // A button that is not assigned is passed over.
    if (button) button->OnReady(val, 1.0f);
}
}  // namespace

void PlayerController::OnHandRightReady(float val) {
    if (const ControlButtonsController* c = ControlButtonsController::inst.Get())
        ShowReady(c->buttonAttackRight.Get(), val);
}

void PlayerController::OnDodgeLeftReady(float val) {
    if (const ControlButtonsController* c = ControlButtonsController::inst.Get())
        ShowReady(c->buttonDodgeLeft.Get(), val);
}

void PlayerController::OnDodgeRightReady(float val) {
    if (const ControlButtonsController* c = ControlButtonsController::inst.Get())
        ShowReady(c->buttonDodgeRight.Get(), val);
}

// The tutorial hears of a punch in two steps, prepared here and released in ReleasePunch, and only
// on level 1.
void PlayerController::PreparePunch(bool /*handR*/) {
    if (PlayerPrefsController::level == 1)
        if (TutorialController* t = TutorialController::inst.Get()) t->CheckOnPunchPrepared();
}

void PlayerController::ReleasePunch(bool /*dontReload*/) {
    if (PlayerPrefsController::level == 1)
        if (TutorialController* t = TutorialController::inst.Get()) t->CheckOnPunchReleased();
}

}  // namespace game
