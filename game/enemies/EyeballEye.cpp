/*
 * Runs an eye that can be shot off. Init sets up the base part and then looks up the laser beam
 * among the children for the owner to use. HitHighlighted answers only while the eye is marked,
 * and TossAway throws it off, with a sound unless silent.
 */
#include "game/enemies/EyeballEye.h"

#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/monsters/EyeLaserBeam.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"EyeballEye", engine::Prefabs::AddAs<EyeballEye>};
}  // namespace

void EyeballEye::Init(float enemyHealthTotalArg, std::function<void()> onTossedArg, EnemyModule* parent) {
    EnemyModule::Init(enemyHealthTotalArg, std::move(onTossedArg), parent);
    // The beam is authored switched off until the owner fires it.
    laserBeam = GetComponentInChildren<EyeLaserBeam>(true);
}

uint8_t EyeballEye::HitHighlighted(float damage) {
    if (!highlighted) return HIT_NONE;
    if (TakeSoftHit(damage)) return HIT_SOFT_BROKE;
    // Only a hit that the eye survives refreshes the outline; a breaking hit has already returned.
    UpdateOutlineColor(-1.0f);
    // BlinkColor is an empty override in this class, so the call shows nothing unless a subclass
    // overrides it again.
    BlinkColor(false);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    return HIT_SOFT;
}

void EyeballEye::TossAway(bool silent) {
    ThrowOff(0.0f);
    if (silent) return;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(dmgClip, 3.3f, uint8_t{1}, 0.85f);
}

}  // namespace game
