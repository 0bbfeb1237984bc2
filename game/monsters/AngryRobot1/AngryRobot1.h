#pragma once
// The monster of the player's first level, and the pattern every regular monster follows: it
// punches (simple and hard), fires the blaster on its right arm, blocks, and reacts to its arms
// being knocked off by changing its strikes, its block and how much a block lets through. On
// level 1 it is a gentle teacher: fixed health, no hard punches, no block, longer pauses.
//
// Its animator's parameters are read by position at Init; the body parts 0 and 1 are the
// left and right arm and report their loss through OnLeftArmTossed and OnRightArmTossed. The
// base runs the damage, stun and knock-out flows; the robot fills in its animations.
#include "game/enemies/Enemy.h"

namespace game {

class AngryRobot1 : public Enemy {
public:
    enum class Robot1IntegrityState { FULL = 0, RIGHT_HAND_MISSING = 1, LEFT_HAND_MISSING = 2, NO_HANDS = 3 };

    float getHealthTotal() const override;
    float GetBlockedDamageMultiplier(bool projectile) override;
    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Arrive() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void AnimateBlocked() override;
    void AnimatePunched() override;

    // The weapon sits on the right arm.
    bool allowWeapon() const;
    void OnLeftArmTossed();
    void OnRightArmTossed();
    engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    // The health of the first level's fight, whatever the scaling.
    static constexpr float FIRST_LEVEL_HEALTH = 0.3f;
    static constexpr int ANIMATOR_PARAMETERS = 12;

    int idleCondition = 0;
    int punchCondition = 0;
    int punchHardCondition = 0;
    int stunnedCondition = 0;
    int teasingCondition = 0;
    int blockCondition = 0;
    int blockedCondition = 0;
    int punchedLeftCondition = 0;
    int punchedRightCondition = 0;
    int knockoutCondition = 0;
    int punchHeadCondition = 0;
    int fireCondition = 0;
    float punchSimpleAttackTime = 80.0f / 60.0f;
    float punchHardAttackTime = 2.0f;
    float fireAttackTime = 100.0f / 60.0f;
    Robot1IntegrityState integrityState = Robot1IntegrityState::FULL;
    bool firstLevel = false;
};

}  // namespace game
