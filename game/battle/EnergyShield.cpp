/*
 * Runs the shield as an energy pool: Update drains it while a block is held and refills it
 * otherwise, hits take their full damage from it, and an empty pool refuses blocks until it is
 * half full again. Init builds the tweens and OnLevelStart loads the fight's numbers and sets
 * onStage, without which Update does nothing. One alpha tween serves the selection flash, the
 * block's fades and the hit flash; the showing flag decides whether the mesh stays on when it
 * ends.
 */
#include "game/battle/EnergyShield.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/EnergyShieldPart.h"
#include "game/battle/PlayerController.h"
#include "game/core/SoundPlayer.h"

namespace game {

using CT = EquipmentSpecCompareType;

namespace {
constexpr float kSelectFlashTime = 1.25f;
constexpr float kDefaultRestoreSpeed = 0.075f;
}  // namespace

void EnergyShield::Init() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (meshRenderer) material = meshRenderer->GetSharedMaterial();
    particleSystem = GetComponentInChildren<engine::ParticleSystem>(true);
    easingOnHit = std::make_unique<Easing::Curve>(curveOnHit);
    easingOnSelect = std::make_unique<Easing::Curve>(curveOnSelect);
    tweenAlpha = TweenValue(timeShow, [this](float v) {
        if (material) material->color.a = alphaFrom + alphaDiff * v;
    });
    // SelectThisEquip and OnBlockEnd clear showing, so their fades end with the mesh off; a block
    // start or a hit sets it, and the end of the tween leaves the mesh alone.
    tweenAlpha.onComplete = [this] {
        if (!showing && meshRenderer) meshRenderer->SetEnabled(false);
    };
    engine::Transform& t = GetTransform();
    partsParent = t.ChildCount() > 0 ? &t.GetChild(0)->GetGameObject() : nullptr;
    parts.clear();
    debrisPart.WhenBuilt([this] { SetUpParts(); });
    tweenParts = TweenValue(
        1.0f, 0.0f, 1.0f,
        [this](float v) {
            for (const auto& part : parts)
                if (part) part->SetScale(v);
        },
        &Easing::InQuad::inst);
    // The holder is switched on before the toss and off when the tween completes, so the debris is
    // active only while it plays.
    tweenParts.onStart = [this] {
        if (partsParent) partsParent->SetActive(true);
        for (const auto& part : parts)
            if (part) part->Toss();
    };
    tweenParts.onComplete = [this] {
        for (const auto& part : parts)
            if (part) part->Disable();
        if (partsParent) partsParent->SetActive(false);
    };
    CoolDownTween(1.0f);
    GetGameObject().SetActive(false);
}

void EnergyShield::SetUpParts() {
    engine::GameObject* holder = partsParent.Get();
    if (!holder) return;
    std::vector<EnergyShieldPart*> found;
    holder->GetComponentsInChildren(found, true);
    for (EnergyShieldPart* part : found) {
        part->Init();
        parts.emplace_back(part);
    }
}

void EnergyShield::CoolDownTween(float time) {
    tweenCoolDown = TweenValue(time, nullptr);
    tweenCoolDown.onStart = [this] { coolingDown = true; };
    tweenCoolDown.onComplete = [this] { coolingDown = false; };
}

void EnergyShield::SelectThisEquip() {
    if (PlayerController* player = PlayerController::inst.Get()) player->SetShield(this);
    debrisPart.Ensure();
    GetGameObject().SetActive(true);
    showing = false;
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (material) material->color = prepareColor;
    AnimateAlpha(0.0f, 1.0f, kSelectFlashTime, easingOnSelect.get());
}

void EnergyShield::Unselect() {
    if (PlayerController* player = PlayerController::inst.Get()) player->SetShield(nullptr);
}

void EnergyShield::Disable() {
    GetGameObject().SetActive(false);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    tweenAlpha.Break();
}

// With a Regeneration of 5 and energyMax 2 the rate is 1 / 5 * 2 = 0.4 energy per second, a full
// refill in 5 seconds. A missing spec arrives as -1 and takes the fallback.
float EnergyShield::RestoreSpeedFor(float regeneration) const {
    // The spec is the time to refill from empty; without a positive time the rate would be
    // infinite or negative, so the shield keeps its built-in pace.
    if (regeneration > 0.0f) return 1.0f / regeneration * energyMax;
    engine::Log::Warning("energy shield without a positive Regeneration; refills at the default pace");
    return kDefaultRestoreSpeed;
}

// Energy and Defense are divided by 100, so a stored 150 becomes 1.5; Regeneration and Cool_down
// are used as stored. energyMax must be set before RestoreSpeedFor, which multiplies by it.
void EnergyShield::ReadFightNumbers() {
    energyMax = Spec(CT::Energy) / DAMAGE_DISPLAY_SCALE;
    energyMaxHalf = energyMax * 0.5f;
    energyRestoreSpeed = RestoreSpeedFor(Spec(CT::Regeneration));
    defense = Spec(CT::Defense) / DAMAGE_DISPLAY_SCALE;
    tweenCoolDown.SetTime(Spec(CT::Cool_down));
    onStage = true;
    depleted = false;
    active = false;
    energyCurr = energyMax;
}

void EnergyShield::OnLevelStart() {
    debrisPart.Ensure();
    GetGameObject().SetActive(true);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (material) material->color = energyGradient.Evaluate(1.0f);
    ReadFightNumbers();
}

void EnergyShield::OnLevelFinish() {
    onStage = false;
    if (meshRenderer) meshRenderer->SetEnabled(false);
    tweenAlpha.Break();
}

void EnergyShield::OnKnockout() {
    onStage = false;
    if (active) Break();
}

bool EnergyShield::CheckBlockStart() {
    if (depleted) return false;
    active = true;
    showing = true;
    if (meshRenderer) meshRenderer->SetEnabled(true);
    AnimateAlpha(0.0f, alphaShown, timeShow, nullptr);
    if (particleSystem) particleSystem->Play();
    return true;
}

void EnergyShield::OnBlockEnd() {
    active = false;
    showing = false;
    // Starts from the alpha of the moment, so a release during a flash or the fade-in causes no
    // jump.
    AnimateAlpha(material ? material->color.a : 0.0f, 0.0f, timeShow, nullptr);
    if (particleSystem) {
        particleSystem->Stop();
        particleSystem->Clear();
    }
}

void EnergyShield::AnimateAlpha(float from, float to, float time, const Easing* easing) {
    alphaFrom = from;
    alphaDiff = to - from;
    tweenAlpha.easing = easing;
    tweenAlpha.SetTime(time);
    tweenAlpha.Start();
}

// A perfect block multiplies the defense by the kind of damage: 0.2 becomes 0.35 for ENEMY_PLAYER
// and DONT_ANIMATE, 0.5 for SIMPLE and 0.3 for the rest.
float EnergyShield::FightDefense(bool perfect, DamageType damageType) const {
    if (!perfect) return defense;
    switch (damageType) {
        case DamageType::ENEMY_PLAYER:
        case DamageType::DONT_ANIMATE:
            return defense * 1.75f;
        case DamageType::SIMPLE:
            return defense * 2.5f;
        default:
            return defense * 1.5f;
    }
}

// Returns the damage that gets past the shield. With defense 0.2 and no perfect block, a hit of
// 0.5 lets 0.3 through, yet the pool loses the whole 0.5. The defense still counts for the hit
// that empties the pool; blocking then comes back false and the shield breaks.
float EnergyShield::OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) {
    const float through = damage - FightDefense(perfect, damageType);
    // Remainders under 0.01 count as nothing, which also keeps a defense above the damage from
    // giving a negative result.
    const float result = through < 0.01f ? 0.0f : through;
    ReduceEnergy(damage, true);
    blocking = !depleted;
    if (depleted) Break();
    FlashOnHit();
    return result;
}

void EnergyShield::FlashOnHit() {
    showing = true;
    AnimateAlpha(alphaShown, 1.0f, timeFlash, easingOnHit.get());
}

void EnergyShield::ShowEnergy() {
    SetColorKeepingAlpha(energyGradient.Evaluate(energyMax > 0.0f ? energyCurr / energyMax : 0.0f));
    ShowEnergyOnButton();
}

void EnergyShield::TryPlayEnergyBlockedSound(bool perfect) {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayEnergyShieldBlocked(perfect);
}

void EnergyShield::SetColorKeepingAlpha(engine::Color color) {
    if (!material) return;
    // The alpha belongs to tweenAlpha; taking the gradient's would disturb a running fade.
    color.a = material->color.a;
    material->color = color;
}

void EnergyShield::ShowEnergyOnButton() const {
    const ControlButtonsController* buttons = ControlButtonsController::inst.Get();
    if (!buttons || !buttons->buttonBlock) return;
    buttons->buttonBlock->OnPartialReady(energyMax > 0.0f ? energyCurr / energyMax : 0.0f, !depleted);
}

void EnergyShield::ReduceEnergy(float val, bool byDamage) {
    if (energyCurr <= 0.0f) return;
    energyCurr -= val;
    if (energyCurr <= 0.0f) {
        energyCurr = 0.0f;
        depleted = true;
        active = false;
        // When holding the block used up the energy, the player has to be asked to let go; after a
        // hit, OnTakeDamage reports the end through blocking instead.
        if (!byDamage)
            if (PlayerController* player = PlayerController::inst.Get()) player->RequestReleaseAction();
    }
    ShowEnergy();
}

void EnergyShield::AddEnergy(float val) {
    if (energyCurr >= energyMax) return;
    energyCurr += val;
    if (energyCurr > energyMax) energyCurr = energyMax;
    // Half the pool lifts the lock: with energyMax 1, a shield emptied to 0 refuses blocks until
    // it reaches 0.5, so it can't flicker on and off near empty.
    if (energyCurr >= energyMaxHalf && depleted) depleted = false;
    ShowEnergy();
}

void EnergyShield::Break() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    debrisPart.Ensure();
    tweenParts.Start();
    if (particleSystem) {
        particleSystem->Stop();
        particleSystem->Clear();
    }
    // Holds back the refill: Update adds no energy while coolingDown is set.
    tweenCoolDown.Start();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayEnergyShieldBroken(false);
}

void EnergyShield::Update() {
    if (!onStage) return;
    const float dt = engine::Time::DeltaTime();
    if (active) {
        ReduceEnergy(energyReduceSpeed * dt, false);
    } else if (!coolingDown) {
        AddEnergy(energyRestoreSpeed * dt);
    }
}

}  // namespace game
