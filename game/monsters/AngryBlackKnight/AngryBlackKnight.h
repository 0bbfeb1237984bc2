#pragma once
// A knight with a shield and an axe: light and hard axe swings, a weapon shot when the fight
// gives it one, a block with the shield. Losing the shield lets more of a blocked hit through;
// losing the axe takes 0.3 off its blows. Its body and axe move on one translate tween: the
// arrival, each swing and, after every hit, a quick recovery to its stand.
//
// Body parts: 0 the shield, 5 the axe; 1 to 4 take damage and drop cores (the horns among them).
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class AngryBlackKnight : public Enemy {
public:
    enum class BlackKnightIntegrityState { FULL = 0, SHIELD_MISSING = 1, AXE_MISSING = 2, EMPTY = 3 };

    float getHealthTotal() const override;
    float GetBlockedDamageMultiplier(bool projectile) override;
    void Init() override;
    void InitShared() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Arrive() override;
    void KnockOut() override;
    void Stun() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    void OnBodyPartTossed(int index) override;
    void AnimateBlocked() override;
    void AnimatePunched() override;
    void AfterHitReaction() override;
    const SceneFields<Enemy>* Fields() const override;

    // 1 with the axe, 0.7 without.
    float getDamageMultiplier() const;
    bool allowWeapon() const { return useWeapon(); }
    void OnShieldTossed();
    void OnAxeTossed();
    // Back to the stand and the axe to rest in 0.5 s, cutting a swing's move short.
    void Recover();
    engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    static constexpr int SHIELD = 0;
    static constexpr int AXE = 5;
    // The base health at the player's first level.
    static constexpr float FIRST_LEVEL_BASE_HEALTH = 0.75f;

    int idleCondition = 0;
    int axeLightCondition = 0;
    int axeHardCondition = 0;
    int stunCondition = 0;
    int stunnedCondition = 0;  // a bool
    int teasingCondition = 0;
    int blockCondition = 0;
    int blockedCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int punchCondition = 0;
    float axeLightAttackTime = 80.0f / 60.0f;
    float axeHardAttackTime = 2.0f;
    // The weapon shot has no clip of its own: it winds up as the pattern's shot does.
    float weaponAttackTime = 100.0f / 60.0f;
    BlackKnightIntegrityState integrityState = BlackKnightIntegrityState::FULL;
    bool thirdLevel = false;
    engine::Vector3 posArrive;
    engine::Vector3 posStd;
    engine::Vector3 posAxeLight;
    engine::Vector3 posAxeHard;
    engine::AnimationCurve curveAxeLight;
    engine::AnimationCurve curveAxeHard;
    std::unique_ptr<Easing::Curve> easingAxeLight;
    std::unique_ptr<Easing::Curve> easingAxeHard;
    engine::Ref<engine::Transform> axeParentTansform;
    engine::Vector3 weaponAxeRotSafe{-23.733f, -20.3f, -3.332f};
    MonsterTranslate translate;
};

}  // namespace game
