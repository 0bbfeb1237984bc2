#pragma once
// The league robot's spiked gauntlet: it dresses the hand it is worn on (its meshes shown, the
// robot's own hand and lower arm hidden, the hand bone scaled up) and undresses only that one.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/enemies/league/EnemyPlayerMeleeWeapon.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyWeapon_SpikesGauntlet : public EnemyPlayerMeleeWeapon {
public:
    void Enable(bool handRight) override;
    void Disable() override;

    engine::Vector3 manualHandScale{1.35f, 1.35f, 1.35f};
    std::vector<engine::Ref<engine::GameObject>> smrsR;
    std::vector<engine::Ref<engine::GameObject>> smrsL;

private:
    void Dress(bool on);
};

}  // namespace game
