#pragma once
// A shield with an energy store: it drains while raised, takes the full damage of every blocked
// hit, breaks into debris when a hit empties it, cannot be raised again until half refilled, and
// refills by itself after a cool-down. Drain and refill run only during a fight.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/DeferredPart.h"
#include "game/battle/Equip_Shield.h"
#include "game/core/TweenValue.h"

namespace engine {
class GameObject;
}

namespace game {

class EnergyShieldPart;

class EnergyShield : public Equip_Shield {
public:
    void Update() override;

    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void Disable() override;
    void OnLevelStart() override;
    void OnLevelFinish() override;
    void OnKnockout() override;
    bool CheckBlockStart() override;
    void OnBlockEnd() override;
    float OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking) override;
    void TryPlayEnergyBlockedSound(bool perfect) override;
    virtual void AddEnergy(float val);
    virtual void ReduceEnergy(float val, bool byDamage);
    virtual void Break();
    // The shield's answer to a blocked hit, after the energy step.
    virtual void FlashOnHit();
    // The energy level tinting the shield and filling the block button.
    virtual void ShowEnergy();

    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool onStage = false;
    bool depleted = false;
    float energyMax = 0.5f;
    float energyReduceSpeed = 0.1f;     // energy per second while raised
    float energyRestoreSpeed = 0.075f;  // energy per second while refilling
    engine::Gradient energyGradient;
    float energyCurr = 0.0f;
    float defense = 0.0f;
    engine::Ref<engine::GameObject> partsParent;
    // The pieces under partsParent may wait for the shield's first showing: they are built
    // while the shield is still off, so they wake with it as pieces built at start-up would.
    engine::DeferredPart debrisPart{"a shield's debris"};  // set up by Init, now or when built
    std::vector<engine::Ref<EnergyShieldPart>> parts;
    TweenValue tweenParts;
    bool coolingDown = false;
    TweenValue tweenCoolDown;
    float energyMaxHalf = 0.25f;
    engine::Color prepareColor = engine::Color::White();
    engine::AnimationCurve curveOnHit;
    engine::AnimationCurve curveOnSelect;
    std::unique_ptr<Easing::Curve> easingOnHit;
    std::unique_ptr<Easing::Curve> easingOnSelect;
    float alphaFrom = 0.0f;
    float alphaDiff = 0.0f;
    float alphaShown = 0.5f;
    float timeShow = 0.15f;
    float timeFlash = 0.3f;
    TweenValue tweenAlpha;
    bool showing = false;

protected:
    // The numbers of the fight from the item; shared with the hands variant.
    void ReadFightNumbers();
    void SetUpParts();
    void CoolDownTween(float time);
    // The block button shows the energy left.
    void ShowEnergyOnButton() const;
    void SetColorKeepingAlpha(engine::Color color);
    void AnimateAlpha(float from, float to, float time, const Easing* easing);
    float FightDefense(bool perfect, DamageType damageType) const;
    float RestoreSpeedFor(float regeneration) const;
};

}  // namespace game
