#pragma once
// The monster of the player's second level: a dinosaur that bites, lashes with its tail and
// fires the weapon on its back, and blocks with the shell on its nose. It always accepts a
// block; the shell only decides how much of a blocked hit gets through. On level 2 it has a
// fixed health, no tail strikes, and bites that weaken one after another.
//
// Body parts: 0 the nose shell, 1 the weapon mount (readied only when the fight uses the
// weapon), the rest take damage and drop cores; one of them may be the teeth.
#include "engine/audio/AudioClip.h"
#include "game/enemies/Enemy.h"

namespace game {

class AngryDino : public Enemy {
public:
    enum class DinoIntegrityState { FULL = 0, BLOCK_SHELL_MISSING = 1, WEAPON_MISSING = 2, ALL_MISSING = 3 };

    float getHealthTotal() const override;
    float GetBlockedDamageMultiplier(bool projectile) override;
    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    void OnBodyPartTossed(int index) override;
    bool PreparesBodyPart(int index) const override;
    const SceneFields<Enemy>* Fields() const override;
    void AnimateBlocked() override;
    void AnimatePunched() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;

    // The weapon mount is still on.
    bool allowWeapon() const;
    void UpdateDamageMultiplierLvl2();
    void OnNoseShellTossed();
    void OnWeaponTossed();
    engine::Routine RoarCoroutine();
    engine::Routine AttackSoundCoroutine(bool bite);
    engine::Routine TeaseSoundCoroutine() override;

    static constexpr float SECOND_LEVEL_HEALTH = 0.4f;
    static constexpr int WEAPON_MOUNT = 1;

    int idleCondition = 0;
    int biteCondition = 0;
    int tailStrikeCondition = 0;
    int fireCondition = 0;
    int stunnedCondition = 0;
    int roarCondition = 0;
    int blockCondition = 0;
    int blockedCondition = 0;
    int damagedCondition = 0;
    int damaged1Condition = 0;
    int knockoutCondition = 0;
    float biteAttackTime = 76.0f / 60.0f;
    float tailStrikeAttackTime = 101.0f / 60.0f;
    float fireAttackTime = 100.0f / 60.0f;
    DinoIntegrityState integrityState = DinoIntegrityState::FULL;
    bool secondLevel = false;
    float damageMultLvl2 = 1.0f;
    bool ignoreReduceDamageOnLvl2 = false;
    engine::AudioClipRef roarClip;
    engine::AudioClipRef biteClip;
    engine::AudioClipRef vzhoohClip;
};

}  // namespace game
