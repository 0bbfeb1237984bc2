/*
 * Runs one breakable part of an enemy from hidden to shown, damaged, knocked off and, if
 * reloadable, regrown. Init must come first: it finds the renderers, builds the tweens and hides
 * the part; Prepare then shows it with fresh health. Highlight stores a damage factor that
 * HitHighlighted applies to the hit, and at zero health a lone part goes through KnockOff,
 * TossAway and ThrowOff, while a composite loses its pieces through ApplyPieceRule. Pieces mirror
 * the health and outline colour of their parent. Disable hides the part and puts a detached one
 * back in its place.
 */
#include "game/enemies/EnemyModule.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GameManager.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/Outline.h"
#include "game/enemies/SceneFields.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"EnemyModule", engine::Prefabs::AddAs<EnemyModule>};
}  // namespace

namespace {
constexpr const char* kEmissionColor = "_EmissionColor";

// At v = 0.5 a channel of 0.2 becomes 0.6, and alpha moves toward 1 in the same way.
engine::Color LightenedTowardWhite(engine::Color c, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return {c.r + (1.0f - c.r) * v, c.g + (1.0f - c.g) * v, c.b + (1.0f - c.b) * v, c.a + (1.0f - c.a) * v};
}
}  // namespace

void EnemyModule::Init(float enemyHealthTotalArg, std::function<void()> onTossedArg, EnemyModule* parent) {
    if (!invisible) {
        smr = GetComponent<engine::SkinnedMeshRenderer>();
        skinnedRenderer = static_cast<bool>(smr);
        if (!skinnedRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
        outline = GetComponent<Outline>();
    }

    otlineBlinkVal = 0.0f;
    tweenOutlineBlink = TweenValue(
        1.0f, [this](float v) { OnOutlineBlinkStep(v); }, &Easing::InOutQuad::inst);
    tweenOutlineBlink.looping = Tween::Looping::PING_PONG;

    if (!partTossed && tossedPartItself) partTossed = GetComponent<EnemyModuleTossed>();

    parentModule = parent;
    // IsTopLevel reads this flag, so it has to be set before the triggers are bound; pieces leave
    // their triggers alone.
    componentModule = parent != nullptr;
    if (IsTopLevel())
        for (const engine::Ref<EnemyModuleTrigger>& t : triggers)
            if (t) t->Init(this);

    multipleModule = !componentModules.empty();
    if (multipleModule) {
        for (EnemyModule* piece : componentModules) {
            if (!piece) continue;
            // With the same share a piece gets the same maxHealth as its parent, so the health
            // value copied down by health(value) gives the same ratio on both.
            piece->maxHealthPercent = maxHealthPercent;
            piece->Init(enemyHealthTotalArg, nullptr, this);
        }
        componentModulesList = MyList<EnemyModule*>(std::span<EnemyModule*>(componentModules), true);
    } else if (partTossed) {
        partTossed->Init();
    }

    onTossed = std::move(onTossedArg);
    if (tossedPartItself) {
        const engine::Transform& t = GetTransform();
        posStd = t.localPosition;
        rotStd = t.LocalEulerAngles();
        scaleStd = t.localScale;
        parentStd = t.Parent();
    }

    enemyHealthTotal = enemyHealthTotalArg;
    maxHealth = maxHealthPercent * enemyHealthTotal;

    mpb.Clear();
    colorDiff = emissionColorStd - colorBlinkRed;
    const Easing* blinkEasing =
        EnemyController::inst ? EnemyController::inst->tweenModuleBlinkEasing : nullptr;
    tweenBlink = TweenValue(
        0.7f, [this](float v) { OnBlinkStep(v); }, blinkEasing);

    SetEmissionColor(emissionColorStd);
    if (!multipleModule && partTossed) partTossed->SetEmissionColor(emissionColorStd);

    reloadEasing.reset();
    // The tween receives only a raw pointer, so the module owns the curve and must keep it alive
    // as long as the tween can run.
    if (reloadCurve.Length() > 0) reloadEasing = std::make_unique<Easing::Curve>(reloadCurve);
    tweenReloadTransform = TweenValue(
        reloadTime, [this](float v) { reloadScale(scaleReloadTransformMax * v); },
        reloadEasing ? static_cast<const Easing*>(reloadEasing.get()) : &Easing::InOutQuad::inst);
    tweenReloadTransform.lateUpdate = true;
    tweenReloadTransform.onStartDelayComplete = [this] { OnReloadStart(); };
    tweenReloadTransform.onComplete = [this] {
        if (onReloadComplete) onReloadComplete();
    };

    GetGameObject().SetActive(false);
}

void EnemyModule::LateUpdate() {
    // The flag lets the scale through once after a reloadScale call; without it the last regrowth
    // scale would be forced on the transform every frame.
    if (!setReloadScale) return;
    setReloadScale = false;
    if (reloadScaleTransform) reloadScaleTransform->localScale = reloadScale_;
}

void EnemyModule::health(float value) {
    health_ = value;
    for (EnemyModule* piece : componentModules)
        if (piece) piece->health(value);
}

void EnemyModule::SetTriggersEnabled(bool enabled) {
    for (const engine::Ref<EnemyModuleTrigger>& t : triggers) {
        if (!t) continue;
        if (enabled)
            t->Enable();
        else
            t->Disable();
    }
}

void EnemyModule::StopCoreBoostedIfTopLevel() {
    if (isCoreBoosted && IsTopLevel() && EnemyController::inst) EnemyController::inst->StopCoreBoostedPE();
}

void EnemyModule::Prepare(float enemyHealthTotalArg, bool isWeaken, bool isCoreBoostedArg) {
    GetGameObject().SetActive(true);
    // When the part is its own copy, the copy's Init or Disable has switched off its renderer, so
    // activating the object is not enough to show it.
    if (tossedPartItself && partTossed) partTossed->SetVisible(true);

    isCoreBoosted = isCoreBoostedArg;
    // Starting from maxHealthPercent, not from the last maxHealth, keeps repeated preparations
    // from stacking the boost.
    float p = maxHealthPercent;
    if (isCoreBoosted && p < 0.75f) {
        // A share of 0.4 becomes 0.7; 0.5 becomes 0.875 and is cut to 0.75. Shares of 0.75 and
        // more skip the boost.
        p *= 1.75f;
        if (p > 0.8f) p = 0.75f;
    }
    enemyHealthTotal = enemyHealthTotalArg;
    maxHealth = p * enemyHealthTotal;

    if (isCoreBoosted && !invisible && outline) {
        outline->OutlineWidth = coreBoostedOutlineWidth;
        UpdateOutlineColor(-1.0f);
    } else if (outline) {
        outline->OutlineWidth = 0.0f;
    }
    if (isCoreBoosted && IsTopLevel()) {
        tweenOutlineBlink.direction = Tween::Direction::FORWARD;
        tweenOutlineBlink.Start();
        if (coreBoostedFX_parent && EnemyController::inst)
            EnemyController::inst->PlayCoreBoostedPE(coreBoostedFX_parent.Get());
    }

    if (IsTopLevel()) SetTriggersEnabled(true);

    if (multipleModule) {
        // An invisible composite has no whole object to show, so its pieces are prepared at once;
        // otherwise they wait until ApplyPieceRule breaks the part up.
        intact = !invisible;
        // Pieces break off from the end of this list, so a new shuffle changes their order each
        // time the part is prepared.
        componentModulesList.Shuffle();
        if (invisible)
            for (EnemyModule* piece : componentModules)
                if (piece) piece->Prepare(enemyHealthTotal, false, isCoreBoosted);
    }

    if (isWeaken) {
        health(maxHealth * 0.5f);
        // At half health, five pieces leave ceil(2.5) = 3, so two are already gone when the part
        // appears, without a toss sound.
        if (multipleModule) ApplyPieceRule(true);
    } else {
        health(maxHealth);
    }

    UpdateOutlineColor(-1.0f);
    UnHighlight();
    SetEmissionColor(emissionColorStd);
    if (!multipleModule && partTossed) partTossed->SetEmissionColor(emissionColorStd);
    tossed = false;
}

void EnemyModule::ApplyPieceRule(bool silent, bool showNotIntactBase) {
    const int count = componentModulesList.Count();
    if (count == 0 || maxHealth <= 0.0f) return;
    // Rounding up keeps a piece until its whole share is lost: with 4 pieces, 80 of 100 health
    // gives 4 and nothing breaks, 70 gives 3, and only 0 gives none.
    const int n = static_cast<int>(std::ceil(health_ / maxHealth * static_cast<float>(count)));
    if (n >= count) return;
    // On the first loss the whole object is swapped for its pieces. They must be prepared before
    // the loop below, since Prepare shows them and clears tossed.
    if (intact && !invisible) {
        intact = false;
        GetGameObject().SetActive(false);
        if (showNotIntactBase && notIntactBaseObject) notIntactBaseObject->SetActive(true);
        for (EnemyModule* piece : componentModules)
            if (piece) piece->Prepare(enemyHealthTotal, false, isCoreBoosted);
    }
    for (int k = count - 1; k >= 0; --k) {
        EnemyModule* piece = componentModulesList[k];
        if (piece && k >= n && !piece->tossed) piece->TossAway(silent);
    }
}

void EnemyModule::Highlight(float damagePercentArg) {
    // A part already highlighted keeps its first damage factor until UnHighlight, so a later
    // splash call cannot replace a direct aim, nor the reverse.
    if (tossed || highlighted) return;
    highlighted = true;
    damagePercent(damagePercentArg);
    if (multipleModule) {
        if (!isCoreBoosted && intact && outline) {
            outline->OutlineWidth = HIGHLIGHT_OUTLINE_WIDTH;
        } else {
            for (EnemyModule* piece : componentModules)
                if (piece) piece->Highlight(1.0f);
        }
    }
    if (!invisible && outline)
        outline->OutlineWidth = isCoreBoosted ? coreBoostedOutlineWidth : HIGHLIGHT_OUTLINE_WIDTH;
}

void EnemyModule::UnHighlight() {
    highlighted = false;
    // A boosted part keeps its outline without being aimed at; ThrowOff sets tossed before calling
    // here so that the outline goes out at last.
    if (!invisible && outline && (!isCoreBoosted || tossed)) outline->OutlineWidth = 0.0f;
    if (!multipleModule) return;
    if (!isCoreBoosted && intact && outline) {
        outline->OutlineWidth = 0.0f;
        return;
    }
    for (EnemyModule* piece : componentModules)
        if (piece) piece->UnHighlight();
}

uint8_t EnemyModule::HitHighlighted(float damage) {
    if (!highlighted) return HIT_NONE;
    // The clamp makes the exact comparisons with zero below valid. A splash factor of 0.5 with a
    // multiplier of 0.8 turns 50 damage into 20.
    health(std::max(health_ - damagePercent() * damage, 0.0f));
    if (multipleModule) {
        ApplyPieceRule(false);
        if (health_ == 0.0f) {
            SetTriggersEnabled(false);
            if (onTossed) onTossed();
            // One piece asks for cores on behalf of the whole part, so a composite asks once, from
            // the place of the piece at the front of the shuffled list.
            if (componentModulesList.Count() > 0 && componentModulesList[0])
                componentModulesList[0]->TryCollectCore();
            tossed = true;
            StopCoreBoostedIfTopLevel();
            return HIT_BROKE;
        }
    } else if (health_ == 0.0f) {
        KnockOff();
        return HIT_BROKE;
    }
    UpdateOutlineColor(-1.0f);
    PlayDamagedSound();
    BlinkColor(false);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    return HIT_ON;
}

void EnemyModule::UpdateOutlineColor(float percent) {
    if (percent < 0.0f) percent = maxHealth > 0.0f ? health_ / maxHealth : 0.0f;
    if (isCoreBoosted && outline && outline->OutlineWidth < coreBoostedOutlineWidth)
        outline->OutlineWidth = coreBoostedOutlineWidth;
    // Only a top-level part reads the gradient; it stores the colour before the loop below because
    // its pieces copy it from the parent.
    if (IsTopLevel() && EnemyController::inst)
        outlineColor = EnemyController::inst->GetBodypartConditionGradient(isCoreBoosted).Evaluate(percent);
    if (!invisible && outline) {
        if (componentModule) {
            if (const EnemyModule* parent = parentModule.Get())
                outline->OutlineColor = LightenedTowardWhite(parent->outlineColor, parent->otlineBlinkVal);
        } else if (!tweenOutlineBlink.IsActive()) {
            // While the outline blink runs, OnOutlineBlinkStep paints the outline, so here the new
            // base colour is only stored.
            outline->OutlineColor = outlineColor;
        }
    }
    if (multipleModule)
        for (EnemyModule* piece : componentModules)
            if (piece) piece->UpdateOutlineColor(percent);
}

void EnemyModule::OnOutlineBlinkStep(float v) {
    if (outline) outline->OutlineColor = LightenedTowardWhite(outlineColor, v);
    if (!multipleModule) return;
    otlineBlinkVal = v;
    for (EnemyModule* piece : componentModules)
        if (piece) piece->UpdateOutlineColor(-1.0f);
}

void EnemyModule::BlinkColor(bool moduleTossed) {
    // One tween serves both the part and its thrown copy; this flag tells OnBlinkStep which to
    // colour, so a new blink redirects one still running.
    blinkPartTossed = moduleTossed;
    tweenBlink.SetTime(moduleTossed ? 1.5f : 0.8f);
    tweenBlink.Start();
}

void EnemyModule::OnBlinkStep(float v) {
    // At v = 0 the colour is the full blink red, at 0.5 its red channel is about 1.06 with the
    // default emission, and at 1 the standard colour is back.
    const engine::Color c = colorBlinkRed + colorDiff * v;
    if (blinkPartTossed && partTossed)
        partTossed->SetEmissionColor(c);
    else
        SetEmissionColor(c);
}

void EnemyModule::SetEmissionColor(engine::Color color) {
    mpb.SetColor(kEmissionColor, color);
    if (!invisible) {
        if (smr)
            smr->SetPropertyBlock(mpb);
        else if (meshRenderer)
            meshRenderer->SetPropertyBlock(mpb);
    }
    if (multipleModule && !intact)
        for (EnemyModule* piece : componentModules)
            if (piece && !piece->tossed) piece->SetEmissionColor(color);
}

void EnemyModule::PlayDamagedSound() {
    if (silence) return;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayModuleHit(moduleMaterial, false);
}

void EnemyModule::TossAway(bool silent) {
    if (tossed) return;
    ThrowOff(8.0f);
    if (!silence && !silent)
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayModuleHit(moduleMaterial, true);
    BlinkColor(true);
    // The tween's start delay is the time the part stays missing; OnReloadStart runs when it ends
    // and the growth follows.
    if (reloadable) tweenReloadTransform.Start(engine::Random::Range(reloadDelayMin, reloadDelayMax));
}

void EnemyModule::KnockOff() {
    TossAway(false);
    if (onTossed) onTossed();
    StopCoreBoostedIfTopLevel();
    TryCollectCore();
}

bool EnemyModule::TakeSoftHit(float damage) {
    health(std::max(health_ - damagePercent() * damage, 0.0f));
    if (multipleModule) {
        ApplyPieceRule(false, false);
        if (health_ > 0.0f) return false;
        SetTriggersEnabled(false);
        if (onTossed) onTossed();
        StopCoreBoostedIfTopLevel();
        return true;
    }
    if (health_ > 0.0f) return false;
    KnockOff();
    return true;
}

void EnemyModule::ThrowOff(float upwardForce) {
    tossed = true;
    UnHighlight();
    if (tossedPartItself)
        GetTransform().SetParent(nullptr, true);
    else if (IsTopLevel())
        SetTriggersEnabled(false);
    // Taken before the copy is thrown, because a part that is its own copy can be moved by
    // TossAway.
    const engine::Vector3 d = TossDirection();
    // The direction's y is dropped: (0.6, 0.8, 0) with an upward force of 8 gives an impulse of
    // (4.8, 8, 0).
    if (partTossed) partTossed->TossAway({8.0f * d.x, upwardForce, 8.0f * d.z});
    if (relatedWeapon) relatedWeapon->Disable();
    if (!tossedPartItself) GetGameObject().SetActive(false);
}

engine::Vector3 EnemyModule::TossDirection() const {
    const engine::Renderer* r = smr ? static_cast<const engine::Renderer*>(smr.Get())
                                    : static_cast<const engine::Renderer*>(meshRenderer.Get());
    if (!r) return engine::Vector3::Zero();
    const engine::Vector3 v = r->GetBounds().center - GetTransform().Position();
    return v.Magnitude() > 0.00001f ? v.Normalized() : engine::Vector3::Zero();
}

void EnemyModule::OnReloadStart() {
    // The battle may have ended during the delay; the growth is then cancelled and the part is not
    // prepared.
    if (!GameManager::inst || GameManager::inst->GetGameState() != GameStateType::ACTIVE) {
        tweenReloadTransform.Break();
        return;
    }
    // A regrown part comes back at full health and unboosted, even if the broken one was boosted.
    Prepare(enemyHealthTotal, false, false);
    // Read before the first growth step overwrites localScale, since each step multiplies this
    // full size.
    if (reloadScaleTransform) scaleReloadTransformMax = reloadScaleTransform->localScale;
    if (onReloadStarted) onReloadStarted();
}

engine::Vector3 EnemyModule::GetCoreSpawnPos() const {
    if (smr) return smr->GetBounds().center;
    if (meshRenderer) return meshRenderer->GetBounds().center;
    return GetTransform().Position();
}

void EnemyModule::TryCollectCore() {
    if (CoreItemsController* cores = CoreItemsController::inst.Get())
        cores->TryCollectCore(GetCoreSpawnPos(), coreCollectChanceMultiplier, isCoreBoosted);
}

void EnemyModule::Disable() {
    if (multipleModule) {
        for (EnemyModule* piece : componentModules)
            if (piece) piece->Disable();
    } else if (partTossed) {
        partTossed->Disable();
    }
    if (IsTopLevel()) SetTriggersEnabled(false);
    UnHighlight();
    if (tossedPartItself) {
        engine::Transform& t = GetTransform();
        // The parent goes first, as the stored position, angles and scale are local to it.
        t.SetParent(parentStd.Get(), false);
        t.localPosition = posStd;
        t.SetLocalEulerAngles(rotStd);
        t.localScale = scaleStd;
    }
    StopCoreBoostedIfTopLevel();
    tweenOutlineBlink.Break();
    if (multipleModule && !intact && notIntactBaseObject) notIntactBaseObject->SetActive(false);
    GetGameObject().SetActive(false);
}

bool EnemyModule::SetSound(std::string_view name, const engine::AudioClipRef& clip) {
    using F = SceneFields<EnemyModule>;
    return F::Store(Fields(), &F::sounds, &F::soundLists, *this, name, clip);
}

bool EnemyModule::SetEffect(std::string_view name, engine::ParticleSystem* effect) {
    using F = SceneFields<EnemyModule>;
    return F::Store(Fields(), &F::effects, &F::effectLists, *this, name, effect);
}

}  // namespace game
