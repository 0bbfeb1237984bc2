/*
 * Lets the aim mark a mask and shots wear it down until it comes off. Highlight sets the mark that
 * HitHighlighted requires, and a hit that the mask survives gives a sound and a hit cross.
 * TossAway throws the mask off.
 */
#include "game/enemies/EyeballCovidMask.h"

#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"EyeballCovidMask", engine::Prefabs::AddAs<EyeballCovidMask>};
}  // namespace

void EyeballCovidMask::Highlight(float damagePercentArg) {
    // While the mark is set, further calls return here, so damagePercent is called once per
    // marking.
    if (tossed || highlighted) return;
    highlighted = true;
    damagePercent(damagePercentArg);
}

void EyeballCovidMask::UnHighlight() {
    highlighted = false;
}

uint8_t EyeballCovidMask::HitHighlighted(float damage) {
    if (!highlighted) return HIT_NONE;
    // A breaking hit returns before the sound and the hit cross below.
    if (TakeSoftHit(damage)) return HIT_SOFT_BROKE;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(dmgClip, 0.8f, uint8_t{0}, 1.0f);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    return HIT_SOFT;
}

void EyeballCovidMask::TossAway(bool silent) {
    ThrowOff(0.0f);
    // Silent only drops the sound; the mask is thrown off either way.
    if (silent) return;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(dmgClip, 1.7f, uint8_t{0}, 1.0f);
}

}  // namespace game
