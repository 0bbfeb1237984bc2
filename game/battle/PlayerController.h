#pragma once
// The player's side of a fight. So far only the numbers the last-battle record and the mission
// record read.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerController : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // The robot's strike damage; falls back to the punch damage.
    float GetOneStrikeDamage() const;
    // Fixes the fight's health and armour numbers. No armour pieces exist yet, so health is the
    // base health and armorDefense is left as it is.
    void CalculateHealthArmorParams();
    // The selected shield's defence, or 0.001 without a shield.
    float getShieldDefense() const { return shieldDefense > 0.0f ? shieldDefense : 0.001f; }

    static inline PlayerController* inst = nullptr;
    float healthMaxStd = 1.0f;  // base health before armour bonuses
    float healthMax = 1.0f;
    float health = 1.0f;
    float armorDefense = 0.0f;
    float shieldDefense = 0.0f;  // 0: no shield selected
    float punchDamage = 0.1f;
    float oneStrikeDamage = 0.0f;  // from the robot's weapons
};

}  // namespace game
