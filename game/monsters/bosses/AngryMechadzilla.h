#pragma once
// The second boss: one gun that fires a bullet at the player's camera target, a tail blow whose
// hit and end come from its controller's routine, and a fire breath of many small hits. The
// tail blow and the fire breath deal fixed damage that does not grow with the level.
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

class AngryMechadzilla : public EnemyBossAbstract {
public:
    AngryMechadzilla();
    void Init() override;
    void InitShared() override;
    void Strike(DamageType damageType) override;
    void InflictDamageToThePlayer(AttackType attackType, bool unavoidable) override;
    void ContinuingAttack() override;
    void ShotFromWeapon(AttackType attackType) override;
    void PlayWeaponEffects(AttackType attackType, bool state) override;
    void DamageFromTailStrike() override { InflictDamageToThePlayer(AttackType::TailBlow, false); }
    void DamageFromFire() override { InflictDamageToThePlayer(AttackType::FireBreath, false); }
    bool StartAttackOfKind(AttackType kind) override;
    std::array<AttackType, 4> TrackedKinds() const override;
    void AddWhiteBlinkColors() override;
    void PlayNoDamageSound() override;
    void PlayKnockOutSound() override;
    void PlayHitSound() override;
    void OnDestroy() override;

    void TailBlow();
    void FireBreath();

    static inline engine::Ref<AngryMechadzilla> inst;
    static constexpr engine::Color REST_COLOR{1.0f / 255.0f, 1.0f / 255.0f, 1.0f / 255.0f, 1.0f};
    static constexpr float fireBreathDamageTotal = 0.3f;
    static constexpr int FIRE_BREATH_EVENTS = 22;
    float fireBreathDamagePartial = 0.0f;
    static constexpr float TAIL_BLOW_DAMAGE = 0.4f;
    static constexpr float TAIL_BLOW_MIN = 0.08f;
};

}  // namespace game
