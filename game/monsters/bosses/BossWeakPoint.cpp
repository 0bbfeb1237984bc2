/*
 * Turns a hit on the highlighted weak point into the factor that the boss's ScaleHit applies to
 * the damage, with sound, blink and particles on the way. The outline follows the boss's health
 * during a hit. At the knock-out CheckBreak empties the part's own health and tosses it away.
 */
#include "game/monsters/bosses/BossWeakPoint.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Outline.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

void BossWeakPoint::UnHighlight() {
    highlighted = false;
    if (!invisible && outline) outline->OutlineWidth = 0.0f;
    if (multipleModule && !intact)
        for (EnemyModule* piece : componentModules)
            if (piece) piece->UnHighlight();
}

void BossWeakPoint::UpdateOutlineColor(float percent) {
    // A negative percent asks for the part's own health share; a part with no maximum counts as
    // empty.
    if (percent < 0.0f) percent = maxHealth > 0.0f ? health_ / maxHealth : 0.0f;
    if (!invisible && EnemyController::inst) {
        const engine::Color c = EnemyController::inst->GetBodypartConditionGradient(isCoreBoosted).Evaluate(percent);
        if (outline) outline->OutlineColor = c;
        if (keepsOutlineColor) outlineColor = c;
    }
    if (multipleModule)
        for (EnemyModule* piece : componentModules)
            if (piece) piece->UpdateOutlineColor(percent);
}

uint8_t BossWeakPoint::HitHighlighted(float /*damage*/) {
    if (!highlighted) return HIT_NONE;
    EnemyBossAbstract* owner = boss.Get();
    // Read before this hit reaches the boss's health, so AfterHit can compare with the state
    // before it.
    const float before = owner ? owner->healthFraction() : 0.0f;
    UpdateOutlineColor(before);
    PlayDamagedSound();
    BlinkColor(false);
    if (damagePE) damagePE->Play();
    const float factor = damagePercent();
    if (factor >= 0.5f)
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayGlassBreak(-1, 0.8f);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    // Squaring favours accurate hits: a factor of 0.5 gives 0.25, 0.9 gives 0.81. It must be
    // written during the hit, because OnHitArriving has just set it to zero.
    if (owner) owner->damageMultiplier = factor * factor;
    return AfterHit(before);
}

void BossWeakPoint::TossAway(bool /*silent*/) {
    tossed = true;
    UnHighlight();
    if (tossedPartItself)
        GetTransform().SetParent(nullptr, true);
    else if (!componentModule)
        SetTriggersEnabled(false);
    if (onTossed) onTossed();
    if (blinkPE) blinkPE->Stop();
    if (destroyPE) destroyPE->Play();
    // Its break is heard even from a silent toss: it is the knock-out's sound.
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayGlassBreak(0, 1.6f);
    GetGameObject().SetActive(false);
    BlinkColor(true);
}

void BossWeakPoint::CheckBreak() {
    // Health is emptied before the toss, so a second call ends here and the break plays once.
    if (health_ <= 0.0f) return;
    health(0.0f);
    TossAway(false);
}

}  // namespace game
