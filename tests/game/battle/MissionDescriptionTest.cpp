/*
 * Checks how a mission record derives its level, rewards and hardness from the player's level, the
 * chosen difficulty and the opponents. The level offset ranges are static and computed from the
 * stored player level, so most tests set that level through one helper before touching a record.
 * Stub enemies return fixed health and blows, which lets the expected numbers be worked out by
 * hand. Hardness is tested in two stages, first the stored raw value and then the value the getter
 * returns.
 */
#include "game/battle/MissionDescription.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/random/Random.h"
#include "game/battle/Equip_Shield.h"
#include "game/battle/PlayerArmourComponent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using game::MissionDescription;
using game::MissionHardType;
using game::PlayerPrefsController;

namespace {

// Sets the level first, because the range check reads it and recomputes when it differs from the
// level last accounted for. Both are static and stay in force after the calling test ends.
void AtLevel(int level) {
    PlayerPrefsController::level = level;
    MissionDescription::CheckAccountMissionRangesForCurrLevel();
}

// A component of the robot with an item whose specs hold the given stored values.
template <class T>
T& WithItem(TestScene& scene,
            std::initializer_list<std::pair<game::EquipmentSpec::CompareType, float>> specs) {
    // The item and the component sit on separate scene objects, both owned by the scene, so the
    // returned reference is valid only while that scene lives.
    auto& item = scene.Add<game::EquipItem>("item");
    for (const auto& [type, value] : specs) {
        game::EquipmentSpec& spec = item.upgradeableSpecs.emplace_back();
        spec.typeName = type;
        spec.currValue = value;
    }
    auto& component = scene.Add<T>("component");
    component.equipItem = item;
    return component;
}

// An enemy with a level-free health and average blow, so the record's own arithmetic shows.
class PlainEnemy : public TestEnemy {
public:
    // The level comes in by reference and is left untouched here, so the record keeps its mission
    // level.
    float GetHealthTotalForLevel(int&, MissionHardType, bool) override { return healthTotal; }
    float GetAverageDamageForLevel(int&, MissionHardType, bool) override { return averageBlow; }
    float averageBlow = 0.0f;
};

// An enemy that caps its strength at level 5 and says so through the level.
class CappedEnemy : public PlainEnemy {
public:
    // Writing through the reference is what carries the cap back to the caller: a mission at level
    // 9 comes out at level 5.
    float GetHealthTotalForLevel(int& level, MissionHardType, bool) override {
        if (level > 5) level = 5;
        return healthTotal;
    }
};

}  // namespace

TEST(MissionDescription, OffsetRangesFollowThePlayerLevel) {
    struct Case {
        int level;
        int easyMin, easyMax, hardMin, hardLim;
    };
    // Levels 1, 15 and 16 share one floor. In every row the hard range mirrors the easy one, with
    // its limit one further out because it is exclusive: -25 to -16 gives 16 to 26.
    const Case cases[] = {
        {1, -9, -6, 6, 10},     {15, -9, -6, 6, 10},     {16, -9, -6, 6, 10},
        {58, -25, -16, 16, 26}, {100, -40, -25, 25, 41}, {185, -71, -44, 44, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        AtLevel(c.level);
        EXPECT_EQ(MissionDescription::missionEasyLevelDiffRangeMin, c.easyMin);
        EXPECT_EQ(MissionDescription::missionEasyLevelDiffRangeMax, c.easyMax);
        EXPECT_EQ(MissionDescription::missionHardLevelDiffRangeMin, c.hardMin);
        EXPECT_EQ(MissionDescription::missionHardLevelDiffRangeMax_lim, c.hardLim);
        EXPECT_EQ(MissionDescription::lastLevelAccountedFor, c.level);
    }
}

TEST(MissionDescription, RangesAreKeptUntilTheLevelChanges) {
    EXPECT_EQ(MissionDescription::missionEasyLevelDiffRangeMin, -10);
    EXPECT_EQ(MissionDescription::missionHardLevelDiffRangeMax_lim, 11);
    AtLevel(58);
    // A marker no level in the table yields. It survives the next call only if the unchanged level
    // 58 skips the computation.
    MissionDescription::missionHardLevelDiffRangeMin = 99;  // would be overwritten by a recompute
    MissionDescription::CheckAccountMissionRangesForCurrLevel();
    EXPECT_EQ(MissionDescription::missionHardLevelDiffRangeMin, 99);
}

TEST(MissionDescription, OrdinaryRewardsFollowTheLevelOffset) {
    struct Case {
        int offset;
        int coins;
        int medals;
    };
    // Offsets are clamped to the range ends: -11 pays like -9, and 40 like 9, the last value below
    // the exclusive 10. Medals are a tenth of the coins, rounded down, so 75 gives 7 and 225 gives
    // 22.
    const Case cases[] = {
        {-11, 50, 5}, {-9, 50, 5},  {-5, 75, 7},  {-2, 95, 9},   {-1, 100, 10},
        {0, 110, 11}, {2, 135, 13}, {9, 225, 22}, {40, 225, 22},
    };
    TestScene scene;
    auto& enemy = scene.Add<PlainEnemy>("enemy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        AtLevel(12);  // the ranges of levels up to 16: easy from -9, hard end 10
        MissionDescription m;
        m.enemy = enemy;
        // A non-zero level is taken as given. The type stays MEDIUM in every row, so the reward
        // differences come from the offset alone.
        m.SetMissionHardTypeAndLevel(MissionHardType::MEDIUM, 12 + c.offset);
        EXPECT_EQ(m.missionLevel, 12 + c.offset);
        EXPECT_EQ(m.coinsReward, c.coins);
        EXPECT_EQ(m.planetPointsReward, c.medals);
    }
}

TEST(MissionDescription, ChallengesAndBossesPayFixedRewards) {
    TestScene scene;
    auto& a = scene.Add<PlainEnemy>("a");
    auto& b = scene.Add<PlainEnemy>("b");
    auto& boss = scene.Add<PlainEnemy>("boss");
    boss.enemyType = game::EnemyType::BOSS;
    AtLevel(30);
    struct Case {
        const char* why;
        int challengers;
        bool isBoss;
        int coins, medals;
    };
    // Two or three challengers pay 50 coins each on top of 100. A single one sets no reward, so
    // the 7 and 3 stored beforehand must come through unchanged.
    const Case cases[] = {
        {"two challengers", 2, false, 250, 25},
        {"three challengers", 3, false, 300, 30},
        {"one challenger keeps what it had", 1, false, 7, 3},
        {"a boss", 0, true, 500, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MissionDescription m;
        m.coinsReward = 7;
        m.planetPointsReward = 3;
        m.enemy = c.isBoss ? &boss : &a;
        for (int k = 0; k < c.challengers; ++k)
            m.challengeEnemies.emplace_back(k % 2 ? &a : &b);
        m.SetMissionHardTypeAndLevel(MissionHardType::HARD, 90);  // far above: levels do not matter
        EXPECT_EQ(m.coinsReward, c.coins);
        EXPECT_EQ(m.planetPointsReward, c.medals);
    }
}

TEST(MissionDescription, DrawnLevelsStayInsideTheRangeAndNeverBelowOne) {
    TestScene scene;
    struct Case {
        int level;
        MissionHardType type;
        int lowest, highest;
    };
    // At level 3 the easy offsets -9 to -6 would all give levels below 1, so each draw becomes 1.
    // At level 40 the upper ends -12 and 19 are exclusive, giving at most 28 - 1 = 27 and 59 - 1 =
    // 58. The type 7 matches none of the others and yields the player's own level.
    const Case cases[] = {
        {3, MissionHardType::EASY, 1, 1},
        {40, MissionHardType::EASY, 40 - 18, 40 - 13},  // level 40: lo 12, hi 18
        {40, MissionHardType::MEDIUM, 39, 42},
        {40, MissionHardType::HARD, 52, 58},
        {40, static_cast<MissionHardType>(7), 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        AtLevel(c.level);
        int lo = 1 << 30, hi = -1;
        // The widest range holds seven levels, so 200 draws practically always reach both ends,
        // which the exact comparisons below need.
        for (int k = 0; k < 200; ++k) {
            MissionDescription m;
            // Level 0 asks for a random draw from the range of the given type.
            m.SetMissionHardTypeAndLevel(c.type, 0);
            lo = std::min(lo, m.missionLevel);
            hi = std::max(hi, m.missionLevel);
        }
        EXPECT_EQ(lo, c.lowest);
        EXPECT_EQ(hi, c.highest);
    }
    MissionDescription fixed;
    // With a level given, the difficulty does not move it, even though 7 lies far outside the hard
    // range for level 40.
    fixed.SetMissionHardTypeAndLevel(MissionHardType::HARD, 7);
    EXPECT_EQ(fixed.missionLevel, 7);
}

TEST(MissionDescription, RelativeHardnessMixesTheThreeCurves) {
    TestScene scene;
    auto& planets = scene.Add<game::PlanetsSceneController>("planets");
    // The first two curves return their input between 0 and 1. The third is stretched to 12.5, so
    // an input of 5 gives 0.4.
    planets.playerDmgToEnemyHpHardnessCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    planets.enemyDmgToPlayerHpHardnessCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    planets.enemyDmgToPlayerShieldHardnessCurve = engine::AnimationCurve::Linear(0, 0, 12.5f, 1);
    auto& player = scene.Add<game::PlayerController>("player");
    player.Init();
    player.punchDamage = 0.25f;  // no robot: the strike is a bare punch
    player.healthMaxStd = 2.0f;
    using Spec = game::EquipmentSpec::CompareType;
    // Stored x100: defence 0.1 and nothing else from the armour, defence 0.2 from the shield.
    player.armorTop = &WithItem<game::PlayerArmourComponent>(
        scene, {{Spec::Armour, 0}, {Spec::Defense, 10}, {Spec::Add_health, 0}, {Spec::Add_attack, 0}});
    // The shield's defence divides the enemy's blow, while the armour's is subtracted from it, so
    // the two 'Defense' specs act in different terms of the sum.
    player.shieldSelected = &WithItem<game::Equip_Shield>(scene, {{Spec::Defense, 20}});
    auto& enemy = scene.Add<CappedEnemy>("enemy");
    enemy.healthTotal = 1.0f;
    enemy.averageBlow = 1.0f;

    AtLevel(7);
    MissionDescription m;
    m.enemy = enemy;
    // Above the enemy's cap of 5, so the write-back through the level reference can be seen.
    m.missionLevel = 9;
    m.missionHardType = MissionHardType::EASY;
    m.CalculateRelativeHardness();
    // x1 = 0.25, x2 = 0.9 / 2 = 0.45, x3 = 1 / 0.2 = 5 -> (0.25 + 0.7 * 0.45 + 0.3 * 0.4) / 2
    EXPECT_NEAR(m.currentRelativeHardness_, 0.3425f, 1e-5f);
    // The armour adds 0 health, so the maximum equals the standard 2.0.
    EXPECT_FLOAT_EQ(player.healthMax, 2.0f);
    EXPECT_EQ(m.missionLevel, 5) << "the capped level stays in the record";

    // The first challenge enemy is the one judged.
    auto& strong = scene.Add<PlainEnemy>("strong");
    // The punch is 2.5 times this health, and the curve holds at its end value of 1. A zero blow
    // still counts 0.05 in the second term and nothing in the shield term: (1 + 0.035) / 2 =
    // 0.5175.
    strong.healthTotal = 0.1f;
    strong.averageBlow = 0.0f;
    // m.enemy still points at the capped enemy, so the result also shows that the front of this
    // list takes precedence over it.
    m.challengeEnemies = {engine::Ref<game::Enemy>(strong), engine::Ref<game::Enemy>(enemy)};
    m.CalculateRelativeHardness();
    EXPECT_NEAR(m.currentRelativeHardness_, (1.0f + 0.7f * 0.05f + 0.0f) * 0.5f, 1e-5f);
}

TEST(MissionDescription, ReadHardnessLeansTowardsTheDifficultyFromLevelEight) {
    struct Case {
        int level;
        MissionHardType type;
        float read;
    };
    // From a stored 0.5, easy reads 0.35 and hard 0.65, while medium is unchanged. Level 7 is the
    // last at which easy still reads the plain value.
    const Case cases[] = {
        {7, MissionHardType::EASY, 0.5f},
        {8, MissionHardType::EASY, 0.35f},
        {8, MissionHardType::MEDIUM, 0.5f},
        {20, MissionHardType::HARD, 0.65f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set directly, without recomputing the offset ranges, since reading the hardness depends
        // on the level and type only.
        PlayerPrefsController::level = c.level;
        MissionDescription m;
        m.missionHardType = c.type;
        m.currentRelativeHardness(0.5f);
        EXPECT_FLOAT_EQ(m.currentRelativeHardness(), c.read);
    }
}

TEST(MissionDescription, ConstructionNamesThePlanetAndTheSlot) {
    TestScene scene;
    auto& pointer = scene.Add<game::MissionPointer>("slot");
    MissionDescription m(game::PlanetType::ALIEN_1, &pointer);
    EXPECT_EQ(m.missionPlanet, game::PlanetType::ALIEN_1);
    EXPECT_EQ(m.missionPointer.Get(), &pointer);
    EXPECT_TRUE(m.challengeEnemies.empty());
    // Room for three challengers is reserved up front while the list itself stays empty, so adding
    // up to three causes no reallocation.
    EXPECT_GE(m.challengeEnemies.capacity(), 3u);
}
