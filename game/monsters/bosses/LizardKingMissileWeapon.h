#pragma once
// What the lizard king's stone and poison weapons share: a missile made from a template and
// held at the shot point until the shot, then flown to a fixed point in the world, where it
// reports its hit to the boss and breaks. A missile readied for a broken attack stays at the
// shot point and is the one the next attack of that kind throws.
#include <string>

#include "engine/math/Vector3.h"
#include "game/core/TweenValue.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"

namespace game {

class BossMissile;
class Easing;

class LizardKingMissileWeapon : public EnemyBossWeaponAbstract {
public:
    void Start() override { SetUpFlight(); }
    void Shot() override;
    void SpawnMissile() override;
    void BreakAttack() override { PlayEffect(false); }

    // The registered prefab of the missile.
    std::string _missilePrefab;
    bool inited = false;
    engine::Vector3 posFrom;
    TweenValue tweenShot;
    engine::Ref<BossMissile> _currentStone;

protected:
    virtual engine::Vector3 Target() const = 0;
    virtual const Easing* FlightEasing() const = 0;
    // The arrival: the report to the boss, then the missile's break.
    virtual void OnArrived(BossMissile& missile) = 0;

private:
    void SetUpFlight();
    engine::Ref<BossMissile> flying;
    engine::Ref<BossMissile> spentMissile;
};

}  // namespace game
