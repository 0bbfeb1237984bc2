#pragma once
// A league robot gun worn over the forearm: while it is carried, the robot's hand on its side
// is hidden and the forearm bone squeezed so the gun's barrel takes its place.
#include "engine/math/Vector3.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace game {

class EnemyPlayerForearmGun : public EnemyWeaponAbstract {
public:
    void Enable(bool handRight) override;
    void Disable() override;

    engine::Vector3 forearmMinimizedBoneScale{1.0f, 0.45f, 1.0f};
};

}  // namespace game
