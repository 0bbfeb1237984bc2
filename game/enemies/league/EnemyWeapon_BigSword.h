#pragma once
// The league robot's two-handed sword, held alone in the right hand. Its taunt is its own: the
// blade swings three times with trails on, and the robot's finger-swing sound stays silent.
#include "engine/routine/Routine.h"
#include "game/enemies/league/EnemyPlayerMeleeWeapon.h"

namespace game {

class EnemyWeapon_BigSword : public EnemyPlayerMeleeWeapon {
public:
    void OnTease(bool& dontDoDefaultTeaseSound) override;

    static constexpr float kTeaseTrailTime = 2.0f;

protected:
    bool bladeSound() const override { return true; }

private:
    engine::Routine TeaseSwings();
};

}  // namespace game
