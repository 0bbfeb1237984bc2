#pragma once
// The stone of the lizard king's charged attack: a linear flight that hurts as a projectile.
#include "game/monsters/bosses/LizardKingMissileWeapon.h"

namespace engine {
class AudioSource;
}

namespace game {

class LizardKingChargeWeapon : public LizardKingMissileWeapon {
public:
    engine::Ref<engine::AudioSource> _explosionSound;

    static constexpr engine::Vector3 TARGET{0.0f, 3.8f, 2.2f};

protected:
    engine::Vector3 Target() const override { return TARGET; }
    const Easing* FlightEasing() const override;
    void OnArrived(BossMissile& missile) override;
};

}  // namespace game
