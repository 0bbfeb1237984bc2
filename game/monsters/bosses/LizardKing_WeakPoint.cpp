/*
 * Recomputes the part's health from the boss's health fraction on a hit, then reports whether the
 * part held or broke. A part of several modules breaks differently from a single one.
 */
#include "game/monsters/bosses/LizardKing_WeakPoint.h"

#include <algorithm>

#include "engine/resources/Prefabs.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKing_WeakPoint", engine::Prefabs::AddAs<LizardKing_WeakPoint>};
}  // namespace

void LizardKing_WeakPoint::TossAway(bool silent) {
    if (tossed) return;
    BossWeakPoint::TossAway(silent);
}

uint8_t LizardKing_WeakPoint::AfterHit(float healthFractionBefore) {
    // With maxHealth 200 and a fraction of 0.25 the health becomes 50; a negative product becomes
    // 0.
    health(std::max(maxHealth * healthFractionBefore, 0.0f));
    if (multipleModule) {
        ApplyPieceRule(false);
        if (health_ > 0.0f) return HIT_ON;
        SetTriggersEnabled(false);
        if (componentModulesList.Count() > 0 && componentModulesList[0]) componentModulesList[0]->TryCollectCore();
        return HIT_BROKE;
    }
    if (health_ > 0.0f) return HIT_ON;
    TossAway(false);
    TryCollectCore();
    return HIT_BROKE;
}

}  // namespace game
