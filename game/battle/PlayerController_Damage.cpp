// How a hit on the robot becomes lost health: tutorial, dodge and game state first, then the
// block (plain or energy shield, with the perfect-block window), the armour, the hit's feedback
// and the knock-out; and the fight's health, armour and attack numbers from the armour pieces.
#include <algorithm>
#include <cstdint>

#include "engine/time/Time.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/Equip_Shield.h"
#include "game/battle/GSt_levelLost.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/WhiteNoise.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Also stands in for both reactions when there is no robot.
constexpr int kNoReaction = 0;

bool ShieldIsEnergy(const Equip_Shield* shield) {
    return shield && shield->shieldType == ShieldType::ENERGY;
}
}  // namespace

void PlayerController::DealDamage(float damage, float damageMin, DamageType damageType) {
    // The minimum is scaled by the share of the hit that the block let through, which a hit of
    // nothing has no share of: it is no hit at all.
    if (damage == 0.0f) return;
    if (const TutorialController* tutorial = TutorialController::inst.Get())
        if (tutorial->dodgeTutorialActive || tutorial->blockTutorialActive) return;
    // A dodge avoids the whole hit and counts towards the daily mission. An unavoidable projectile
    // goes through it and is handled below as an ordinary projectile.
    if (dodge && damageType != DamageType::UNAVOIDABLE_PROJECTILE) {
        if (DailyMissionsController* missions = DailyMissionsController::inst.Get())
            missions->dm_dodgeHit.AddProgress(1, true);
        return;
    }
    if (!GameManager::inst || GameManager::inst->GetGameState() != GameStateType::ACTIVE) return;

    const DamageType t =
        damageType == DamageType::UNAVOIDABLE_PROJECTILE ? DamageType::PROJECTILE : damageType;
    const int punched = playerRobot ? playerRobot->punchedCondition : kNoReaction;
    const int blocked = playerRobot ? playerRobot->blockedCondition : kNoReaction;
    // These defaults hold when no block changes them: the full damage with the punched reaction,
    // or none for DONT_ANIMATE.
    int reaction = t == DamageType::DONT_ANIMATE ? kNoReaction : punched;
    bool hasReaction = t != DamageType::DONT_ANIMATE;
    float shake = -1.0f;  // below 0: from the damage
    bool perfect = false;
    float a = damage;
    const float def = shieldDefaultDefense;

    if (blocking) {
        // True from the start of the block up to and including superBlockTimeGap, measured in real
        // time.
        const bool window = engine::Time::RealtimeSinceStartup() - blockStartTime <= superBlockTimeGap;
        Equip_Shield* shield = shieldSelected.Get();
        if (ShieldIsEnergy(shield)) {
            a = shield->OnTakeDamage(damage, window, t, blocking);
            if (window) {
                // A simple hit inside the window is a perfect block and stuns the enemy; other
                // types inside it get no stun, and shake by the damage that is left, at least 1.
                if (t == DamageType::SIMPLE) {
                    if (EnemyController::inst) EnemyController::inst->Stun();
                    perfect = true;
                    shake = 1.0f;
                } else {
                    shake = std::max(a * 25.0f, 1.0f);
                }
            } else {
                shake = 1.0f;
            }
            // Tested again because the shield may have given way under this hit. In that case the
            // block's action is broken and the robot reacts as if it had not blocked.
            if (blocking) {
                reaction = blocked;
            } else {
                BreakAction();
                reaction = punched;
            }
            hasReaction = true;
        } else if (window) {
            if (t == DamageType::SIMPLE) {
                a = damage - 2.5f * def;
                reaction = blocked;
                hasReaction = true;
                shake = 1.0f;
                perfect = true;
                if (EnemyController::inst) EnemyController::inst->Stun();
            } else if (t == DamageType::HARD || t == DamageType::PROJECTILE) {
                a = damage - def;
                reaction = blocked;
                hasReaction = true;
                shake = 3.0f;
            }
        } else if (t == DamageType::SIMPLE) {
            a = damage - def;
            reaction = blocked;
            hasReaction = true;
            shake = 1.5f;
        } else if (t == DamageType::HARD || t == DamageType::PROJECTILE) {
            a = damage - 0.8f * def;
            reaction = punched;
            hasReaction = true;
            // A hard hit or projectile outside the window breaks a plain block. Clearing the flag
            // here sends the feedback further down to the unblocked branch, and the shield starts
            // reloading.
            blocking = false;
            tweenBlockReload.Start();
            BreakAction();
            OnBlockReady(0.0f);
        }
    }

    // The minimum shrinks with the block: damage 10 cut to 5 turns a minimum of 4 into 2. If the
    // block took off more than the hit, both numbers are negative, and the outer limit of 0 keeps
    // the hit from healing.
    const float force = std::max(ModulateDamageWithArmor(a, damageMin * a / damage), 0.0f);
    // A DONT_ANIMATE hit lets a prepared attack go on unless it is about to knock the robot out.
    // Health is not reduced yet, hence the subtraction.
    if (t != DamageType::DONT_ANIMATE || health - force <= 0.0f) CheckCancelAttack();
    if (ControlButtonsController* buttons = ControlButtonsController::inst.Get())
        buttons->ShakeButtons(force);

    health -= force;
    if (health <= 0.0f) {
        KnockOut();
        return;
    }
    const float fraction = health / healthMax;
    if (force > 0.0f && HUD_HealthBar_new::inst) HUD_HealthBar_new::inst->GoHealthPercent(fraction, force);

    SoundPlayer* sound = SoundPlayer::inst;
    if (blocking) {
        // Holds the block for blockedTime from this hit, unless its release was already allowed.
        UpdatePrepareActionTime(blockedTime);
        if (force != 0.0f && WhiteNoise::inst) WhiteNoise::inst->EnableEffect(false, fraction);
        if (sound) sound->PlayBlocked(perfect);
        if (Equip_Shield* shield = shieldSelected.Get()) shield->TryPlayEnergyBlockedSound(perfect);
        VibrationUnit::Vibrate(20);
        if (DailyMissionsController* missions = DailyMissionsController::inst.Get())
            missions->dm_blockHit.AddProgress(1, true);
    } else {
        // A hit that staggers the robot also locks all actions for 0.2; the end of that lock
        // enables the buttons again.
        if (hasReaction && reaction == punched) CommonUnavailable(0.2f);
        if (WhiteNoise::inst) WhiteNoise::inst->EnableEffect(true, fraction);
        if (sound) sound->PlaySoundFX(dmgClip, 1.5f, uint8_t{0}, 1.0f);
        VibrationUnit::Vibrate(50);
    }
    if (hasReaction && playerRobot) playerRobot->Animate(reaction);
    // A shake still at -1 was set by no block, so it follows the final damage: a force of 0.2
    // gives 5.
    if (MainCamera::inst) MainCamera::inst->EnableShaking(shake >= 0.0f ? shake : force * 25.0f, true, -1.0f);
}

float PlayerController::ModulateDamageWithArmor(float damage, float damageMin) {
    float reduction = 0.7f * armorDefense;
    if (armorCurr > 0.0f) {
        // armorMax cannot be zero here, since armorCurr starts equal to it and is above zero.
        const float p = Easing::OutQuad::inst.Evaluate(armorCurr / armorMax);
        // A hit that the block more than stopped takes no armour points; it does not give any.
        armorCurr = std::max(armorCurr - std::max(damage, 0.0f), 0.0f);
        if (HUD_HealthBar_new::inst)
            HUD_HealthBar_new::inst->GoArmorPercent(armorCurr / armorMax * armorShowPercentMultiplier);
        reduction += 0.8f * armorDefense * p;
    }
    return std::max(damage - reduction, damageMin);
}

void PlayerController::KnockOut() {
    // Health may have gone below zero; it is set to exactly 0 for those who read it afterwards.
    health = 0.0f;
    if (playerRobot) playerRobot->KnockOut();
    if (ObservableParent::inst) ObservableParent::inst->OnKnockOut();
    // No time is given, so the controls are not opened again.
    CommonUnavailable(-1.0f);
    if (GameManager::inst) GameManager::inst->SetGameState(GSt_levelLost::inst);
    if (WhiteNoise::inst) WhiteNoise::inst->EnableEffect(true, 0.0f);
    if (HUD_HealthBar_new::inst) HUD_HealthBar_new::inst->GoHealthPercent(0.0f, 1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(dmgNaydenClip, 1.7f, uint8_t{2}, 1.0f);
    if (shieldSelected) shieldSelected->OnKnockout();
}

void PlayerController::CalculateHealthArmorParams() {
    PlayerArmourComponent* top = armorTop.Get();
    PlayerArmourComponent* bottom = armorBottom.Get();
    // Called before the fields are read, so whatever a piece sets there is counted in the sums.
    if (top) top->OnGoActive();
    if (bottom) bottom->OnGoActive();
    // Reads one field of a piece, with a missing piece counting as zero.
    const auto of = [](const PlayerArmourComponent* piece, float PlayerArmourComponent::*field) {
        return piece ? piece->*field : 0.0f;
    };
    healthMax = health =
        healthMaxStd + of(top, &PlayerArmourComponent::addHp) + of(bottom, &PlayerArmourComponent::addHp);
    armorDefense = of(top, &PlayerArmourComponent::defense) + of(bottom, &PlayerArmourComponent::defense);
    armorMax = armorCurr = of(top, &PlayerArmourComponent::armor) + of(bottom, &PlayerArmourComponent::armor);
    // With a single piece the armour bar is full at one half.
    armorShowPercentMultiplier = top && bottom ? 1.0f : 0.5f;
    // The bonuses add up and do not multiply: 0.1 and 0.15 give 1.25.
    weaponDamageMultiplier =
        1.0f + of(top, &PlayerArmourComponent::addAttack) + of(bottom, &PlayerArmourComponent::addAttack);
}

}  // namespace game
