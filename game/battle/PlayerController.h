#pragma once
// The player's side of a fight. So far only the numbers the last-battle record reads.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerController : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    // The robot's strike damage; falls back to the punch damage.
    float GetOneStrikeDamage() const;

    static inline PlayerController* inst = nullptr;
    float healthMax = 1.0f;
    float punchDamage = 0.1f;
    float oneStrikeDamage = 0.0f;  // from the robot's weapons
};

}  // namespace game
