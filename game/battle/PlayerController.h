#pragma once
// The player's side of a fight. So far the least fight: the robot's health and armour from
// its equipment, its entrance, the damage it takes until it is knocked out (which loses the
// level), its revive and the numbers the last-battle record reads.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerRobot.h"
#include "game/enemies/DamageType.h"

namespace game {

class PlayerCustomizer;
class PlayerWinPosDouble;

class PlayerController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // The robot back in the garage, whole or damaged, before the menu.
    void Prepare();
    void GoActive();
    // The camera has nearly reached the first-person view: the robot's own body leaves it.
    void HideBody();
    void Tease();
    // Ignored unless the game is ACTIVE and the robot still stands; at 0 health the level is lost.
    void DealDamage(float damage, float damageMin, DamageType damageType);
    void StartBlocking();
    void RequestReleaseAction();
    void Dodge(bool left);
    void OnLvlComplete();
    // Back on its feet with full health after a paid or watched revive.
    void Revive();
    // Whole again before the menu; clears the saved damaged flag, so the next PREPARE is no retry.
    void Repair();
    void Disable();

    float getHealthPercent() const;
    // fromTotal: the armour left as a fraction of the full armour.
    float GetArmorPercent(bool fromTotal) const;
    bool getShowArmor() const { return armorMax > 0.0f; }
    // The robot's strike damage; falls back to the punch damage.
    float GetOneStrikeDamage() const;
    // Fixes the fight's health and armour numbers. No armour pieces exist yet, so health is the
    // base health and armorDefense is left as it is.
    void CalculateHealthArmorParams();
    // The selected shield's defence, or 0.001 without a shield.
    float getShieldDefense() const { return shieldDefense > 0.0f ? shieldDefense : 0.001f; }
    // The bare-hand punch damage on the display scale (x 100).
    float PunchDamageStd() const { return punchDamage * 100.0f; }

    static inline engine::Ref<PlayerController> inst;
    engine::Ref<PlayerRobot> playerRobot;
    engine::Ref<PlayerArmourComponent> armorTop;  // the equipped pieces, or none
    engine::Ref<PlayerArmourComponent> armorBottom;
    engine::Ref<PlayerCustomizer> playerCustomizer;
    engine::Ref<PlayerWinPosDouble> winPosDouble;
    float healthMaxStd = 1.0f;  // base health before armour bonuses
    float healthMax = 1.0f;
    float health = 1.0f;
    float armorDefense = 0.0f;
    float shieldDefense = 0.0f;  // 0: no shield selected
    float armorMax = 0.0f;
    float armor = 0.0f;
    float punchDamage = 0.1f;
    float oneStrikeDamage = 0.0f;  // from the robot's weapons
    bool inited = false;
    bool prepared = false;
    bool active = false;
    bool knockedOut = false;
    bool bodyHidden = false;
    bool blocking = false;
    int teases = 0;

    // Called by the combat buttons; the attack protocol is not in this build yet.
    void PrepareAttackHandR();
    void PrepareAttackHandL();
    // The left attack button is shown: a hand holds a weapon and no weapon takes both hands.
    bool getBothControlAttackButtons() const;
    // The attack button's look for that hand: 1 gun, 2 sword, else 0.
    int HandDisplayType(bool handRight) const;

    // Readiness of the right hand and the dodge sides, shown on their buttons (0 or 1).
    void OnHandRightReady(float val);
    void OnDodgeLeftReady(float val);
    void OnDodgeRightReady(float val);
    // The punch of one hand begins and is let go; so far they only report to the tutorials.
    void PreparePunch(bool handR);
    void ReleasePunch(bool dontReload);
};

}  // namespace game
