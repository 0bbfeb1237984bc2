#include "game/enemies/EyeballCovidMask.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace game {

void EyeballCovidMask::Highlight(float damagePercentArg) {
    if (tossed || highlighted) return;
    highlighted = true;
    damagePercent(damagePercentArg);
}

void EyeballCovidMask::UnHighlight() {
    highlighted = false;
}

uint8_t EyeballCovidMask::HitHighlighted(float damage) {
    if (!highlighted) return HIT_NONE;
    health(std::max(health_ - damagePercent() * damage, 0.0f));
    if (multipleModule) {
        ApplyPieceRule(false, false);
        if (health_ == 0.0f) {
            SetTriggersEnabled(false);
            if (onTossed) onTossed();
            StopCoreBoostedIfTopLevel();
            return HIT_SOFT_BROKE;
        }
    } else if (health_ == 0.0f) {
        TossAway(false);
        if (onTossed) onTossed();
        StopCoreBoostedIfTopLevel();
        TryCollectCore();
        return HIT_SOFT_BROKE;
    }
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(dmgClip, 0.8f, uint8_t{0}, 1.0f);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    return HIT_SOFT;
}

void EyeballCovidMask::TossAway(bool silent) {
    tossed = true;
    UnHighlight();
    if (tossedPartItself)
        GetTransform().SetParent(nullptr, true);
    else if (IsTopLevel())
        SetTriggersEnabled(false);
    const engine::Vector3 d = TossDirection();
    // Flat: the soft mask slides off the face rather than flying up.
    if (partTossed) partTossed->TossAway({8.0f * d.x, 0.0f, 8.0f * d.z});
    if (relatedWeapon) relatedWeapon->Disable();
    if (!tossedPartItself) GetGameObject().SetActive(false);
    if (silent) return;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(dmgClip, 1.7f, uint8_t{0}, 1.0f);
}

}  // namespace game
