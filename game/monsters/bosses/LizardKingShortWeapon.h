#pragma once
// The poison of the lizard king's short attack: most of its way early (OutQuart).
#include "game/monsters/bosses/LizardKingMissileWeapon.h"

namespace engine {
class AudioSource;
}

namespace game {

class LizardKingShortWeapon : public LizardKingMissileWeapon {
public:
    engine::Ref<engine::AudioSource> _explosionSound;  // authored, not played

    static constexpr engine::Vector3 TARGET{0.0f, 2.75f, 0.0f};

protected:
    engine::Vector3 Target() const override { return TARGET; }
    const Easing* FlightEasing() const override;
    void OnArrived(BossMissile& missile) override;
};

}  // namespace game
