#pragma once
// A body part of an enemy: a piece of the model the player aims at, damages and knocks off.
// The aim highlights it (with a splash factor for its neighbours), each hit of the player is
// offered to every part and a highlighted part takes its share into its own health; the part
// shows its condition in its outline colour, blinks its emission when hit and, at 0 health, is
// knocked off: it vanishes from the model, a physics copy is thrown, cores may drop and the
// owner is told. Some parts regrow; a composite part shows one intact object until it has lost
// enough health, then falls apart into pieces that break off one by one.
//
// The part's health is its own: the enemy takes the whole hit in any case, the parts only
// decide which pieces break. Its emission colour goes through one property block, so no
// material is ever copied. Also the base of the monster-specific parts, the bosses' weak points
// and the herd's small enemies: the virtual operations are their contract.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/Easing.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/enemies/EnemyModuleMaterial.h"

namespace engine {
class GameObject;
class ParticleSystem;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class EnemyModuleTossed;
class EnemyModuleTrigger;
class EnemyWeaponAbstract;
class Outline;
template <class Owner>
struct SceneFields;

class EnemyModule : public engine::Behaviour {
public:
    // Hit codes of HitHighlighted.
    static constexpr uint8_t HIT_NONE = 0;
    static constexpr uint8_t HIT_SOFT = 1;
    static constexpr uint8_t HIT_ON = 2;
    static constexpr uint8_t HIT_SOFT_BROKE = 3;
    static constexpr uint8_t HIT_BROKE = 4;

    // Applies a regrowth scale after the frame's animation, so it wins over the pose.
    void LateUpdate() override;

    virtual bool isHighlighted() const { return highlighted; }
    // parentModule: the composite part this piece belongs to, none for a top-level part.
    virtual void Init(float enemyHealthTotal, std::function<void()> onTossed, EnemyModule* parentModule);
    // Whether Init hides the part until a fight prepares it; a builder may then build it hidden.
    virtual bool HiddenByInit() const { return true; }
    virtual void Prepare(float enemyHealthTotal, bool isWeaken, bool isCoreBoosted);
    virtual void Highlight(float damagePercent);
    virtual void UnHighlight();
    // damage: the corrected damage of the whole hit. 0 not highlighted, 2 hit, 4 broke.
    virtual uint8_t HitHighlighted(float damage);
    virtual void PlayDamagedSound();
    virtual void BlinkColor(bool moduleTossed);
    virtual void SetEmissionColor(engine::Color color);
    // A negative percent stands for health / maxHealth.
    virtual void UpdateOutlineColor(float percent);
    virtual void TossAway(bool silent);
    virtual engine::Vector3 GetCoreSpawnPos() const;
    virtual void TryCollectCore();
    virtual void Disable();
    // Scene data of a part kind, authored by name: the objects it shows its condition by (a
    // dinosaur's teeth), a sound, an effect on it; a setter is false, keeping nothing, for a
    // name the kind does not have.
    virtual void SetPieces(const std::vector<engine::GameObject*>& /*pieces*/) {}
    virtual const SceneFields<EnemyModule>* Fields() const { return nullptr; }
    bool SetSound(std::string_view name, const engine::AudioClipRef& clip);
    bool SetEffect(std::string_view name, engine::ParticleSystem* effect);

    float health() const { return health_; }
    // Also sets every piece of a composite part, recursively.
    void health(float value);
    // 1 for a direct aim; a splash factor times splashDamageMultiplier otherwise.
    float damagePercent() const {
        return damagePercent_ == 1.0f ? 1.0f : damagePercent_ * splashDamageMultiplier;
    }
    void damagePercent(float value) { damagePercent_ = value; }
    void reloadScale(engine::Vector3 value) {
        reloadScale_ = value;
        setReloadScale = true;
    }

    engine::Ref<engine::SkinnedMeshRenderer> smr;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool skinnedRenderer = false;
    EnemyModuleMaterial moduleMaterial = EnemyModuleMaterial::METAL;
    bool invisible = false;
    engine::Ref<engine::GameObject> notIntactBaseObject;
    bool tossedPartItself = false;
    engine::Vector3 posStd;
    engine::Vector3 rotStd;
    engine::Vector3 scaleStd{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> parentStd;
    engine::Ref<EnemyModuleTossed> partTossed;
    std::function<void()> onTossed;
    bool tossed = false;
    std::vector<engine::Ref<EnemyModuleTrigger>> triggers;
    std::vector<EnemyModule*> componentModules;
    MyList<EnemyModule*> componentModulesList{1};
    bool multipleModule = false;
    bool intact = true;
    bool componentModule = false;
    engine::Ref<EnemyModule> parentModule;
    engine::Ref<EnemyWeaponAbstract> relatedWeapon;
    float maxHealthPercent = 1.0f;
    float maxHealth = 1.0f;
    float health_ = 1.0f;
    bool highlighted = false;
    float damagePercent_ = 1.0f;
    engine::Ref<Outline> outline;
    engine::Color outlineColor = engine::Color::White();
    float otlineBlinkVal = 0.0f;
    TweenValue tweenOutlineBlink;
    engine::Color emissionColorStd{0.1176471f, 0.1176471f, 0.1176471f, 1.0f};
    engine::MaterialPropertyBlock mpb;
    TweenValue tweenBlink;
    bool blinkPartTossed = false;
    static constexpr engine::Color colorBlinkRed{2.0f, 0.0f, 0.0f, 2.0f};
    static constexpr engine::Color colorBlinkWhite{2.5f, 2.5f, 2.5f, 2.5f};
    engine::Color colorDiff;
    bool ignoredBySpashDamage = false;
    float splashDamageMultiplier = 1.0f;
    bool silence = false;
    float enemyHealthTotal = 1.0f;
    bool goodForCoreBoosting = true;
    float coreCollectChanceMultiplier = 1.0f;
    engine::Ref<engine::Transform> coreBoostedFX_parent;
    bool isCoreBoosted = false;
    float coreBoostedOutlineWidth = 10.0f;
    bool reloadable = false;
    float reloadDelayMin = 1.0f;
    float reloadDelayMax = 1.0f;
    float reloadTime = 1.0f;
    engine::Ref<engine::Transform> reloadScaleTransform;
    engine::AnimationCurve reloadCurve;  // no keys: InOutQuad
    engine::Vector3 scaleReloadTransformMax{1.0f, 1.0f, 1.0f};
    TweenValue tweenReloadTransform;
    std::function<void()> onReloadStarted;
    std::function<void()> onReloadComplete;
    bool setReloadScale = false;
    engine::Vector3 reloadScale_;

    static constexpr float HIGHLIGHT_OUTLINE_WIDTH = 6.5f;

protected:
    bool IsTopLevel() const { return !componentModule; }
    void SetTriggersEnabled(bool enabled);
    // Keeps ceil(health share x pieces) pieces; the caller's silence decides the sounds. Parts
    // that fall apart without a broken base of their own pass showNotIntactBase false.
    void ApplyPieceRule(bool silent, bool showNotIntactBase = true);
    // From the part's position toward its renderer's centre, normalised; zero when they meet.
    engine::Vector3 TossDirection() const;
    void StopCoreBoostedIfTopLevel();
    // The break of a part that stands alone: knocked off, its owner told, its cores asked for.
    void KnockOff();
    // Takes a soft part's hit (a mask, an eye: no sparks): true when this hit broke it, a
    // composite one by falling apart (no core drop), a lone one by KnockOff.
    bool TakeSoftHit(float damage);
    // Knocks the part off and throws its copy outward with the given upward force (soft parts
    // slide off flat, 0); no check for an earlier knock-off, no sound, blink or regrowth.
    void ThrowOff(float upwardForce);

private:
    void OnOutlineBlinkStep(float v);
    void OnBlinkStep(float v);
    void OnReloadStart();
    std::unique_ptr<Easing::Curve> reloadEasing;
};

}  // namespace game
