#pragma once
// The shared flow of the league robot's melee weapons: Fire starts the reload, shows the swing
// (trails, sparks) and lands the hit a fixed moment later, whatever happens to the robot in
// between; the kinds only say what they show and which sound they make. The strike and trail
// timers run on the weapon's own object, so hiding the weapon ends them.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class EnemyPlayerMeleeWeapon : public EnemyWeaponAbstract {
public:
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;

    // Seconds the swing trails stay on after a Fire.
    static constexpr float kTrailTime = 1.3333f;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    engine::Ref<engine::ParticleSystem> sparksFX;  // none: no sparks

protected:
    // The heavy blade sound rather than the swing.
    virtual bool bladeSound() const { return false; }
    void SetTrails(bool on);
    engine::Routine TrailsOffAfter(float seconds);

private:
    engine::Routine StrikeAfterDelay();
};

}  // namespace game
