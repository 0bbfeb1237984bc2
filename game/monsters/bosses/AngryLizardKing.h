#pragma once
// The first boss: blows, a continuing attack, a charged stone throw, a counter attack and spat
// poison, its weapons looked up by attack kind. Its initialisation sets the white-blink colour
// every enemy starts from, which is why the director initialises the bosses last.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LizardKingAnimationController;
class LizardKing_WeakPoint;

class AngryLizardKing : public EnemyBossAbstract {
public:
    AngryLizardKing();
    void Init() override;
    // The caps, the instance its stones report to, and the blink colour every enemy starts from.
    void InitShared() override;
    void Strike(DamageType /*damageType*/) override {}
    void InflictDamageToThePlayer(AttackType attackType, bool unavoidable) override;
    void ComboAttack() override;
    void ContinuingAttack() override;
    void ShortAttack() override;
    EnemyBossWeaponAbstract* CurrentWeapon(AttackType attackType) override;
    void SpawnMissile(AttackType attackType) override;
    void ShotFromWeapon(AttackType attackType) override;
    void PlayWeaponEffects(AttackType attackType, bool state) override;
    bool StartAttackOfKind(AttackType kind) override;
    std::array<AttackType, 4> TrackedKinds() const override;
    void AddWhiteBlinkColors() override;
    void PlayNoDamageSound() override;
    void PlayKnockOutSound() override;
    void PlayHitSound() override;
    void OnDestroy() override;

    void PlayStoneDebris(engine::Vector3 pos);

    static inline engine::Ref<AngryLizardKing> inst;
    static constexpr engine::Color REST_COLOR{1.0f / 255.0f, 1.0f / 255.0f, 1.0f / 255.0f, 1.0f};
    static constexpr engine::Color WHITE_BLINK{1.5f, 1.5f, 1.5f, 1.5f};
    std::vector<engine::Color> colorsToTweenWhiteBlinkList;
    engine::Ref<engine::ParticleSystem> stoneDebrisParts;
    std::vector<engine::AudioClipRef> dmgClips;
    engine::AudioClipRef ggClip;
    engine::AudioClipRef noDmgClip;
};

}  // namespace game
