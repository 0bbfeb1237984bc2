#pragma once
// An energy shield whose texture scrolls while it is shown.
#include "engine/math/Vector3.h"
#include "game/battle/EnergyShield.h"

namespace game {

class EnergyShield_Deflector : public EnergyShield {
public:
    void Update() override;

    engine::Vector2 offsetVal;
    float speed = 0.075f;  // texture widths per second
};

}  // namespace game
