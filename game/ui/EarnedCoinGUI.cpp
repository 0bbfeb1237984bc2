/*
 * Sets up one flying coin or core with a random spin and turns it each frame while it is active.
 * Play chooses the model and the spin before starting the flight; the owning effect clears the
 * active flag on landing.
 */
#include "game/ui/EarnedCoinGUI.h"

#include "engine/time/Time.h"
#include "game/core/Tween.h"

namespace game {

void EarnedCoinGUI::Play(bool asCoin, const Flight& flight) {
    coin = asCoin;
    if (coinGO) coinGO->SetActive(coin);
    if (coreGO) coreGO->SetActive(!coin);
    active = true;
    angSpeed = Tween::RandomRange(300.0f, 470.0f);
    rotAxis = {Tween::RandomRange(-1.0f, 1.0f), Tween::RandomRange(-1.0f, 1.0f), 0.0f};
    GetTransform().localRotation = engine::Quaternion::AngleAxis(Tween::RandomRange(0.0f, 360.0f), rotAxis);
    Fly(flight);
}

void EarnedCoinGUI::OnStageStep(float v) {
    // The factor falls from 1.0 to 0.7 in the first stage and climbs back in the second, so the
    // two meet at 0.7 without a jerk.
    rotSpeedModifier = tweenStageFirst ? 1.0f - 0.3f * v : 0.7f + 0.3f * v;
}

void EarnedCoinGUI::Update() {
    if (!active) return;
    const float angle =
        angSpeed * engine::Time::DeltaTime() * rotSpeedModifier * (posCurveDir ? 1.0f : -1.0f);
    GetTransform().localRotation =
        GetTransform().localRotation * engine::Quaternion::AngleAxis(angle, rotAxis);
}

}  // namespace game
