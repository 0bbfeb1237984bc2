/*
 * Moves the texture offset on every update, even while hidden, but writes it to the material only
 * while shown.
 */
#include "game/battle/EnergyShield_Deflector.h"

#include "engine/time/Time.h"

namespace game {

void EnergyShield_Deflector::Update() {
    EnergyShield::Update();
    offsetVal.x += engine::Time::DeltaTime() * speed;
    if (meshRenderer && meshRenderer->Enabled() && material) material->mainTextureOffset = offsetVal;
}

}  // namespace game
