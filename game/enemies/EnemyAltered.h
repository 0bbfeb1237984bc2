#pragma once
// The alternative stat set an enemy can be prepared with (its "altered" look). While a fight
// uses it, the enemy's behaviour timings, weapon use, texture and hit colours come from here;
// the base's total health ignores healthTotal, which only monsters with their own total read.
#include <string>

#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"

namespace game {

class EnemyAltered : public engine::Behaviour {
public:
    float healthTotal = 1.0f;
    float blockTimeLong = 1.5f;
    int blockActionUnderDangerFrequency = 5;
    float playerPrepareAttackTimeToBlock = 1.25f;
    float delayBetweenActionsMin = 2.5f;
    float delayBetweenActionsMax = 3.0f;
    bool useWeapon = true;
    std::string texture;  // empty: none
    engine::Gradient damageParticlesGradient;
};

}  // namespace game
