/*
 * Applies a hit to the highlighted horns, either as a composite that loses pieces or as a single
 * part that is knocked off. A part that is not highlighted answers HIT_NONE and keeps its health.
 */
#include "game/enemies/BlackKnightHorns.h"

#include <algorithm>

#include "engine/resources/Prefabs.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"BlackKnightHorns", engine::Prefabs::AddAs<BlackKnightHorns>};
}  // namespace

uint8_t BlackKnightHorns::HitHighlighted(float damage) {
    if (!highlighted) return HIT_NONE;
    health(std::max(health_ - damagePercent() * damage, 0.0f));
    if (multipleModule) {
        // Runs before the zero test, so the pieces match the new health on the breaking hit too.
        ApplyPieceRule(false, false);
        if (health_ == 0.0f) {
            SetTriggersEnabled(false);
            if (onTossed) onTossed();
            if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayBonesBreak(true);
            // The composite collects its core through its first component, and nothing is
            // collected when that is absent.
            if (componentModulesList.Count() > 0 && componentModulesList[0])
                componentModulesList[0]->TryCollectCore();
            StopCoreBoostedIfTopLevel();
            return HIT_ON;
        }
    } else if (health_ == 0.0f) {
        KnockOff();
        return HIT_ON;
    }
    UpdateOutlineColor(-1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayBonesBreak(false);
    BlinkColor(false);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    return HIT_ON;
}

}  // namespace game
