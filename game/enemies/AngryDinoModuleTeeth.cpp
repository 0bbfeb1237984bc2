/*
 * Turns the part's health into a number of visible teeth. Init binds triggers, renderers and the
 * blink and leaves the teeth hidden; Prepare then sets the health, shows the teeth and arms the
 * triggers. Highlight stores the damage share that HitHighlighted multiplies into the damage,
 * after which ApplyTeethRule hides teeth to match the health left. At zero health TossAway closes
 * the part to further hits until the next Prepare. The health, the tossed and highlighted flags
 * and teethPartsList are the state these steps share.
 */
#include "game/enemies/AngryDinoModuleTeeth.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/SceneFields.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryDinoModuleTeeth", engine::Prefabs::AddAs<AngryDinoModuleTeeth>};
}  // namespace

void AngryDinoModuleTeeth::Init(float enemyHealthTotalArg, std::function<void()> onTossedArg,
                                EnemyModule* /*parentModule*/) {
    smr = GetComponent<engine::SkinnedMeshRenderer>();
    skinnedRenderer = static_cast<bool>(smr);
    // Splash from a neighbour would take teeth out of a mouth that was not aimed at.
    ignoredBySpashDamage = true;
    for (const engine::Ref<EnemyModuleTrigger>& t : triggers)
        if (t) t->Init(this);
    onTossed = std::move(onTossedArg);
    enemyHealthTotal = enemyHealthTotalArg;
    maxHealth = maxHealthPercent * enemyHealthTotal;

    // A missing tooth still adds a null entry here, which keeps smrs index for index with
    // teethParts.
    smrs.clear();
    for (const engine::Ref<engine::GameObject>& tooth : teethParts)
        smrs.emplace_back(tooth ? tooth->GetComponent<engine::SkinnedMeshRenderer>() : nullptr);

    mpb.Clear();
    colorDiff = emissionColorStd - colorBlinkRed;
    const Easing* blinkEasing =
        EnemyController::inst ? EnemyController::inst->tweenModuleBlinkEasing : nullptr;
    // At v = 0 the colour is the blink red and at v = 1 it is the standard emission colour again,
    // so a blink that finishes leaves no tint behind.
    tweenBlink = TweenValue(
        0.8f, [this](float v) { SetEmissionColor(colorBlinkRed + colorDiff * v); }, blinkEasing);
    SetEmissionColor(emissionColorStd);

    // Missing teeth are left out of this list, unlike smrs, because its count is the number of
    // teeth the health is spread over.
    teethPartsList = MyList<engine::GameObject*>(static_cast<int>(teethParts.size()));
    for (const engine::Ref<engine::GameObject>& tooth : teethParts)
        if (tooth) teethPartsList.Add(tooth.Get());
    ShowAllTeeth(false);
}

void AngryDinoModuleTeeth::Prepare(float enemyHealthTotalArg, bool isWeaken, bool isCoreBoostedArg) {
    isCoreBoosted = isCoreBoostedArg;
    float p = maxHealthPercent;
    // A boost doubles the health share but stops at 0.8: 0.3 becomes 0.6 and 0.5 becomes 0.8. A
    // share already at 0.8 or above stays as authored.
    if (isCoreBoosted && p < 0.8f) p = std::min(p * 2.0f, 0.8f);
    enemyHealthTotal = enemyHealthTotalArg;
    maxHealth = p * enemyHealthTotal;
    // ApplyTeethRule can hide teeth but not show them, so the full row has to be back before it
    // runs.
    ShowAllTeeth(true);
    SetTriggersEnabled(true);
    if (isWeaken) {
        // The rule divides the current health by maxHealth, so both must be set before the call.
        health(maxHealth * 0.5f);
        ApplyTeethRule();
    } else {
        health(maxHealth);
    }
    teethPartsList.Shuffle();
    UnHighlight();
    tossed = false;
}

bool AngryDinoModuleTeeth::ApplyTeethRule() {
    const int count = teethPartsList.Count();
    if (count == 0 || maxHealth <= 0.0f) return false;
    // With 8 teeth at half health n is ceil(4 - 1) = 3. Positions 3 to 6 are hidden, and 0 to 2
    // and 7 stay, which makes 4. At full health n is 7 and the loop does not run; at zero n is -1,
    // raised to 0 below.
    const int n = static_cast<int>(std::ceil(health_ / maxHealth * static_cast<float>(count) - 1.0f));
    if (n >= count) return false;
    bool hid = false;
    for (int k = std::max(n, 0); k < count - 1; ++k) {
        engine::GameObject* tooth = teethPartsList[k];
        // Teeth already gone are passed over, so the result reports a new loss and a hit that
        // takes no tooth plays no tooth particles.
        if (!tooth || !tooth->ActiveSelf()) continue;
        tooth->SetActive(false);
        hid = true;
    }
    return hid;
}

void AngryDinoModuleTeeth::ShowAllTeeth(bool shown) {
    for (const engine::Ref<engine::GameObject>& tooth : teethParts)
        if (tooth) tooth->SetActive(shown);
}

void AngryDinoModuleTeeth::Highlight(float damagePercentArg) {
    // A second call while highlighted keeps the first damage share; UnHighlight must come before a
    // new one is accepted.
    if (tossed || highlighted) return;
    highlighted = true;
    damagePercent(damagePercentArg);
}

void AngryDinoModuleTeeth::UnHighlight() {
    highlighted = false;
}

uint8_t AngryDinoModuleTeeth::HitHighlighted(float damage) {
    if (!highlighted) return HIT_NONE;
    // The clamp makes a fatal hit land on exactly 0, which the equality test below relies on.
    // Health 50 with a share of 0.5 and damage 120 would give -10 and becomes 0.
    health(std::max(health_ - damagePercent() * damage, 0.0f));
    if (ApplyTeethRule()) {
        if (peTeethUpper) peTeethUpper->Play();
        if (peTeethLower) peTeethLower->Play();
    }
    if (health_ == 0.0f) {
        // The part is marked tossed and its triggers are off before the callback runs, so the
        // callback sees it already broken. Returning from this branch skips the blink and the hit
        // cross.
        TossAway(false);
        if (onTossed) onTossed();
        TryCollectCore();
        return HIT_SOFT_BROKE;
    }
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(breakSound, 1.5f, uint8_t{2}, 1.1f);
    BlinkColor(false);
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(1);
    return HIT_SOFT;
}

void AngryDinoModuleTeeth::BlinkColor(bool moduleTossed) {
    if (moduleTossed) return;
    tweenBlink.SetTime(0.8f);
    tweenBlink.Start();
}

void AngryDinoModuleTeeth::SetEmissionColor(engine::Color color) {
    // One property block serves the part's own renderer and the teeth, so they change colour
    // together.
    mpb.SetColor("_EmissionColor", color);
    if (smr) smr->SetPropertyBlock(mpb);
    for (const engine::Ref<engine::SkinnedMeshRenderer>& r : smrs)
        if (r) r->SetPropertyBlock(mpb);
}

void AngryDinoModuleTeeth::TossAway(bool silent) {
    tossed = true;
    UnHighlight();
    SetTriggersEnabled(false);
    // A silent toss changes the same state and leaves out just the sound.
    if (silent) return;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(breakSound, 1.5f, uint8_t{0}, 1.0f);
}

engine::Vector3 AngryDinoModuleTeeth::GetCoreSpawnPos() const {
    // Without the upper effect the core starts from the part's own position.
    return peTeethUpper ? peTeethUpper->GetTransform().Position() : GetTransform().Position();
}

void AngryDinoModuleTeeth::Disable() {
    // The tossed flag and the health are left as they are; Prepare resets both before the part is
    // used again.
    SetTriggersEnabled(false);
    UnHighlight();
    ShowAllTeeth(false);
}

// The teeth, authored in the order the renderers follow; read before Init collects them.
void AngryDinoModuleTeeth::SetPieces(const std::vector<engine::GameObject*>& pieces) {
    teethParts.clear();
    for (engine::GameObject* tooth : pieces) teethParts.emplace_back(tooth);
}

const SceneFields<EnemyModule>* AngryDinoModuleTeeth::Fields() const {
    static const SceneFields<EnemyModule> fields =
        SceneFields<EnemyModule>::Of(SceneFields<AngryDinoModuleTeeth>{
            .sounds = {{"break", &AngryDinoModuleTeeth::breakSound}},
            .effects = {{"peTeethUpper", &AngryDinoModuleTeeth::peTeethUpper},
                        {"peTeethLower", &AngryDinoModuleTeeth::peTeethLower}},
        });
    return &fields;
}

}  // namespace game
