// How strong an enemy is in one fight: the saw-tooth of the level terms, the caps from player
// level 6, the weaken kinds and the slide of the weaken bonus, and the lowered level the
// mission screens read.
#include <gtest/gtest.h>

#include <cfloat>

#include "engine/random/Random.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "tests/game/enemies/EnemyFixture.h"

using game::Enemy;
using game::MissionHardType;
using game::PlayerPrefsController;

// The expected values fit (level - 1) - 2 * ((level - 1) / 5) in integer division: level 5 gives 4
// - 0 = 4, while level 6 gives 5 - 2 = 3.
TEST(EnemyDifficulty, TheEffectiveLevelRisesByOneAndDropsAtEveryFifth) {
    const int expected[] = {0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 6, 7};
    for (int level = 1; level <= 12; ++level)
        EXPECT_EQ(Enemy::EffectiveLevel(level), expected[level - 1]) << level;
    // A value well past the table checks that the pattern goes on: 20 - 2 * 4 = 12.
    EXPECT_EQ(Enemy::EffectiveLevel(21), 12);
}

TEST(EnemyDifficulty, TheBaseHealthTermFollowsThePlayersLevel) {
    struct Case {
        int playerLevel;
        float base;
    };
    // Levels 5 and 6, 7 and 8, 9 and 10 lie on either side of a change of base, so a boundary
    // moved by one level fails here.
    for (const Case c : {Case{1, 0.5f}, Case{5, 0.5f}, Case{6, 0.8f}, Case{7, 0.8f}, Case{8, 0.75f},
                         Case{9, 0.75f}, Case{10, 0.5f}, Case{30, 0.5f}}) {
        PlayerPrefsController::level = c.playerLevel;
        EXPECT_FLOAT_EQ(Enemy::BASIC_ENEMY_HEALTH_MULTIPLIER(), c.base) << c.playerLevel;
    }
}

TEST(EnemyDifficulty, BelowLevelSixTheLevelTermsHoldAndTheCapsAreStillDrawn) {
    EnemyFixture f(5);
    ScriptedEnemy& e = *f.Roster({0})[0];
    // A fixed seed makes the draws repeatable, so the value drawn after Prepare shows how far
    // Prepare moved the generator.
    engine::Random::InitState(7);
    e.Prepare(false, 4, MissionHardType::EASY, 0, false);
    const float next = engine::Random::Value();
    // Fight levels 4 and 6 share the effective level 3.
    EXPECT_FLOAT_EQ(e.currLevelHealthMultiplier, 0.1f * 3 + 0.5f);
    EXPECT_FLOAT_EQ(e.currLevelDamageMultiplier, 0.07f * 3 + 0.625f);
    // Replays the sequence and skips two values; the third equals next if Prepare drew exactly
    // twice. An added or dropped draw would shift the random values that come after it.
    engine::Random::InitState(7);
    engine::Random::Value();
    engine::Random::Value();
    EXPECT_EQ(engine::Random::Value(), next) << "two cap draws per preparation";

    // Fight level 1 has effective level 0, which leaves the bare base terms.
    e.Prepare(false, 1, MissionHardType::EASY, 0, false);
    EXPECT_FLOAT_EQ(e.currLevelHealthMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(e.currLevelDamageMultiplier, 0.625f);
}

TEST(EnemyDifficulty, FromLevelSixTheCapsBindHealthAndDamage) {
    EnemyFixture f(7);
    ScriptedEnemy& e = *f.Roster({0})[0];
    // Strike, health and armour are pinned so the caps can be worked out by hand; for health, 2.7
    // x 0.1 = 0.27 and 3.1 x 0.1 = 0.31.
    f.player->punchDamage = 0.1f;
    f.player->healthMax = 1.0f;
    f.player->armorDefense = 0.0f;
    e.Prepare(false, 10, MissionHardType::EASY, 0, false);  // uncapped: health 1.5, damage 1.115
    // At most 2.7 to 3.1 strikes of 0.1; an average blow of at most 0.29 to 0.32 of 1.
    EXPECT_GE(e.getHealthTotal(), 0.27f - 1e-6f);
    EXPECT_LE(e.getHealthTotal(), 0.31f + 1e-6f);
    // The cap is drawn, hence a range. A blow here averages half the multiplier, so 0.29 / 0.5 =
    // 0.58 and 0.32 / 0.5 = 0.64.
    EXPECT_GE(e.currLevelDamageMultiplier, 0.58f - 1e-6f);
    EXPECT_LE(e.currLevelDamageMultiplier, 0.64f + 1e-6f);
}

TEST(EnemyDifficulty, TheWeakenBonusSlidesTheRangesTowardTheEasierOnes) {
    struct Case {
        MissionHardType type;
        bool oneStrike;
        float lo, hi;
    };
    // The ends of each range at a weaken bonus of 1.0. The EASY row shows the same 2.7 to 3.1
    // strikes as the cap test above, unmoved by the bonus.
    const Case cases[] = {
        {MissionHardType::MEDIUM, true, 3.18f, 3.58f},
        {MissionHardType::MEDIUM, false, 0.33f, 0.364f},
        {MissionHardType::HARD, true, 4.175f, 4.575f},
        {MissionHardType::EASY, true, 2.7f, 3.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.oneStrike);
        // Built anew for each case, so the store is reopened before the bonus is raised.
        EnemyFixture f(20);
        ScriptedEnemy& e = *f.Roster({0})[0];
        PlayerPrefsController::upgradeWeakenBonus(1.0f);
        float lo = 100.0f, hi = -100.0f;
        // The ends are found by sampling: 0.005 is 1/80 of a range 0.4 wide, so 2000 evenly spread
        // draws practically always land that close to both ends.
        for (int i = 0; i < 2000; ++i) {
            const float v = c.oneStrike ? e.GetPlayerOneStrikeMultiplierMaxForHardType(c.type)
                                        : e.GetHalfDamageMaxForHardType(c.type);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_NEAR(lo, c.lo, 0.005f);
        EXPECT_NEAR(hi, c.hi, 0.005f);
    }
}

TEST(EnemyDifficulty, AChallengeSharesOneFightsHealthAmongItsEnemies) {
    EnemyFixture f(20);
    f.Roster({0});
    EXPECT_FLOAT_EQ(f.director->getWinRateMultiplier_health(), 1.0f);
    f.director->challengeMissionActive = true;
    // The entries stay empty because the number of enemies is what counts: three get 1.1 / 3 each,
    // two get 1.1 / 2 = 0.55, so together they hold slightly more than one fight's health.
    f.director->challengeMissionEnemies.resize(3);
    EXPECT_NEAR(f.director->getWinRateMultiplier_health(), 1.1f / 3.0f, 1e-6f);
    f.director->challengeMissionEnemies.resize(2);
    EXPECT_NEAR(f.director->getWinRateMultiplier_health(), 0.55f, 1e-6f);
    EXPECT_FLOAT_EQ(f.director->getWinRateMultiplier_damage(), 1.0f) << "damage is not shared";
}

TEST(EnemyDifficulty, WeakenKindsChangeTheTotalAndTheStartingHealth) {
    EnemyFixture f(3);
    ScriptedEnemy& e = *f.Roster({0})[0];
    const float plain = 0.1f * 2 + 0.5f;  // fight level 3
    e.Prepare(false, 3, MissionHardType::EASY, 2, false);
    EXPECT_FLOAT_EQ(e.getHealthTotal(), plain * 0.7f);
    EXPECT_FLOAT_EQ(e.health, e.getHealthTotal());
    // Kind 1 raises the total but starts at half of it: 0.7 x 1.5 to 1.7 is 1.05 to 1.19, so the
    // fight opens at 0.525 to 0.595, still below the plain 0.7.
    e.Prepare(false, 3, MissionHardType::EASY, 1, false);
    EXPECT_GE(e.getHealthTotal(), plain * 1.5f - 1e-5f);
    EXPECT_LE(e.getHealthTotal(), plain * 1.7f + 1e-5f);
    EXPECT_FLOAT_EQ(e.health, e.getHealthTotal() * 0.5f);
}

TEST(EnemyDifficulty, TheLoweredLevelOfACapIsHalvedWithWeakenAndStaysAValidLevel) {
    EnemyFixture f(6);
    ScriptedEnemy& e = *f.Roster({0})[0];
    f.player->punchDamage = 0.1f;
    // The level goes in by reference and comes back lowered, so it is set again before the next
    // call.
    int level = 10;
    // h(10) = 0.1 x 7 + 0.8 = 1.5 against a cap near 0.29: the level drops to about 2.
    e.GetHealthTotalForLevel(level, MissionHardType::EASY, false);
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 3);
    level = 40;
    e.GetHealthTotalForLevel(level, MissionHardType::EASY, true);
    EXPECT_GE(level, 1) << "halved, never below 1";

    // Growth so steep that the ratio rounds to 0, or is not finite: level 1 all the same.
    struct Case {
        float lifeGrowth, damageGrowth;
        const char* why;
    };
    for (const Case c :
         {Case{10.0f, 10.0f, "rounds to 0"}, Case{FLT_MAX, FLT_MAX, "an infinite level term"}}) {
        SCOPED_TRACE(c.why);
        // At level 20 the effective level is 13, so a growth of 10 gives a health term above 130
        // against a cap near 0.3. FLT_MAX times 13 overflows to infinity.
        game::MyFirebaseRemoteConfig::enemyLifeIncrease_every_level = c.lifeGrowth;
        game::MyFirebaseRemoteConfig::damage_grow_every_level = c.damageGrowth;
        int h = 20, d = 20;
        e.GetHealthTotalForLevel(h, MissionHardType::EASY, false);
        e.GetAverageDamageForLevel(d, MissionHardType::EASY, false);
        EXPECT_EQ(h, 1);
        EXPECT_EQ(d, 1);
    }
}
