/*
 * Answers a taunt with two separate timers, one for the trails and one for the sounds; the trails
 * last 2 s and so outlive the third swing by about a second.
 */
#include "game/enemies/league/EnemyWeapon_BigSword.h"

#include "game/core/SoundPlayer.h"

namespace game {

void EnemyWeapon_BigSword::OnTease(bool& dontDoDefaultTeaseSound) {
    dontDoDefaultTeaseSound = true;
    SetTrails(true);
    StartRoutine(TrailsOffAfter(kTeaseTrailTime));
    StartRoutine(TeaseSwings());
}

engine::Routine EnemyWeapon_BigSword::TeaseSwings() {
    // Swings at 0.33, 0.66 and 0.99 s of the taunt.
    for (int i = 0; i < 3; ++i) {
        co_await engine::WaitSeconds{0.33f};
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
    }
}

}  // namespace game
