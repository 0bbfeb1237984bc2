/*
 * Checks how an equipment spec turns its standard value, saved level and item rarity into a
 * current value, and how upgrades move that value. Most tests save a level in PlayerPrefs, let
 * Init read it, and then compare the result with worked numbers or with a second spec initialised
 * from the same store. That second path matters because a value shown after an upgrade has to
 * survive a restart. The text tests at the end need no store and so use no fixture.
 */
#include "game/battle/equipment/EquipmentSpec.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/PlayerPrefsController.h"

using game::EquipmentSpec;
using game::PlayerPrefsController;
using Type = EquipmentSpec::CompareType;

namespace {

// With the default arguments a step is 5 percent of valueStd, so a standard value of 10 moves by
// 0.5 per level. The itemSpecID is part of the store key: two specs made here for one item share
// their saved level.
EquipmentSpec Spec(float valueStd, float upStep = 0.05f, bool asPercent = true, float progress = 0.0f) {
    EquipmentSpec s;
    s.itemSpecID = 2;
    s.valueStd = valueStd;
    s.upStep = upStep;
    s.upStepAsPercent = asPercent;
    s.levelProgressPercent = progress;
    return s;
}

// The spec as the next start of the program computes it from the store.
float ValueAtNextStart(const EquipmentSpec& definition, std::pair<int, int> item, int rarity) {
    // Init runs on a copy, so the spec under test is left alone. It reads the level from the
    // store, so the result matches an upgraded spec only if the upgrade was saved.
    EquipmentSpec fresh = definition;
    fresh.Init(item, rarity, true);
    return fresh.currValue;
}

class EquipmentSpecTest : public ::testing::Test {
protected:
    // gtest constructs a fixture for each test, so the in-memory store is opened again before
    // every one of them.
    EquipmentSpecTest() { engine::PlayerPrefs::OpenInMemory(); }
    static constexpr std::pair<int, int> item{7, 0};
};

}  // namespace

TEST_F(EquipmentSpecTest, ValueFollowsSpecLevelAndRarity) {
    struct Case {
        float std, step;
        bool percent;
        float progress;
        int rarity, level;
        float expected;
        const char* why;
    };
    // The value is the standard value plus step times (saved level + invisible levels). In the
    // second row 3 + 4 = 7 steps of 0.5 give 13.5. With a progress of 0.1 at level 2 the step
    // becomes 0.5 x 1.2 = 0.6, and 2 + 12 = 14 such steps give 18.4.
    const Case cases[] = {
        {10, 0.05f, true, 0, 1, 0, 10.0f, "rarity 1, level 0: the standard value"},
        {10, 0.05f, true, 0, 2, 3, 13.5f, "rarity 2 adds 4 invisible levels"},
        {10, 0.05f, true, 0, 3, 0, 16.0f, "rarity 3 adds 12"},
        {10, 0.05f, true, 0, 6, 0, 40.0f, "rarity 6 adds 60"},
        {10, 0.05f, true, 0, 7, 0, 50.0f, "each rarity past 6 adds 20"},
        {10, 0.05f, true, 0.1f, 3, 2, 18.4f, "the step grows with the spec level"},
        {10, 2.0f, false, 0, 2, 1, 20.0f, "a plain step does not scale with the standard value"},
        {10, 0.05f, true, 0, 0, 0, 10.0f, "a rarity below 1 adds nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EquipmentSpec s = Spec(c.std, c.step, c.percent, c.progress);
        // The level has to be in the store before Init, which reads it when its last argument is
        // true. Each row overwrites the same key.
        PlayerPrefsController::SetItemSpecLevel(s.itemSpecID, item, c.level);
        s.Init(item, c.rarity, true);
        EXPECT_FLOAT_EQ(s.CurrValue(), c.expected);
        EXPECT_EQ(s.currLevel, c.level);
        // The same object is initialised again, so the level loaded just before must be reset to 0
        // and not merely left unread.
        s.Init(item, c.rarity, false);
        EXPECT_EQ(s.currLevel, 0) << "a preview ignores the saved level";
    }
}

TEST_F(EquipmentSpecTest, TopClampStopsTheSpecInBothDirections) {
    struct Case {
        float std, step, top;
        int level;
        float expected;
        bool canUpgrade;
        const char* why;
    };
    // A value that cannot take another full step snaps to the top. Level 19 gives 10 + 19 x 0.5 =
    // 19.5: below a top of 20 it stays, but a top of 19.9 is only 0.4 away, so the value becomes
    // 19.9 and upgrading ends. Level 25 would give 22.5 and is cut to 20. With a negative step the
    // top acts as a floor.
    const Case cases[] = {
        {10, 0.05f, 20, 19, 19.5f, true, "half a step below the top is a full step away"},
        {10, 0.05f, 19.9f, 19, 19.9f, false, "19.5 is less than one step (0.5) below the top"},
        {10, 0.05f, 20, 25, 20.0f, false, "past the top"},
        {1.0f, -0.05f, 0.5f, 8, 0.6f, true, "a decreasing stat two steps above its floor"},
        {1.0f, -0.05f, 0.5f, 9, 0.5f, false, "a decreasing stat within one step of its floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EquipmentSpec s = Spec(c.std, c.step);
        s.hasTopValue = true;
        s.valueTop = c.top;
        PlayerPrefsController::SetItemSpecLevel(s.itemSpecID, item, c.level);
        s.Init(item, 1, true);
        EXPECT_FLOAT_EQ(s.CurrValue(), c.expected);
        EXPECT_EQ(s.canUpgrade, c.canUpgrade);
        // The direction comes from the sign of the step, not from the kind of stat.
        EXPECT_EQ(s.BiggerIsBetter(), c.step > 0);
    }
}

TEST_F(EquipmentSpecTest, UpgradeSavesTheLevelAndReturnsOnlyWhatWasGained) {
    EquipmentSpec s = Spec(10);
    s.Init(item, 1, true);
    // Three levels of 0.5 give 1.5. The return value is the gain, while CurrValue() holds the new
    // total.
    EXPECT_FLOAT_EQ(s.Upgrade(3), 1.5f);
    EXPECT_FLOAT_EQ(s.CurrValue(), 11.5f);
    EXPECT_EQ(PlayerPrefsController::GetItemSpecLevel(s.itemSpecID, item), 3);

    EquipmentSpec top = Spec(10);
    // Another itemSpecID means another store key, so this spec does not touch the level saved
    // above.
    top.itemSpecID = 3;
    top.hasTopValue = true;
    top.valueTop = 20;
    PlayerPrefsController::SetItemSpecLevel(top.itemSpecID, item, 18);
    top.Init(item, 1, true);  // 19.0, one step below the top
    EXPECT_FLOAT_EQ(top.Upgrade(2), 1.0f) << "two steps asked, one left";
    EXPECT_FLOAT_EQ(top.CurrValue(), 20.0f);
    EXPECT_FALSE(top.canUpgrade);
}

TEST_F(EquipmentSpecTest, AnUpgradedValueIsTheValueOfTheNextStart) {
    // With a growing step an upgrade re-prices the levels already taken, so adding one step
    // per new level would show a value that the next start no longer gives.
    struct Case {
        float progress;
        int rarity, startLevel, add;
        bool top;
    };
    // The last row has a top of 30 but stays under it: level 10 at rarity 2 gives 14 steps of 1.0,
    // so 24.
    const Case cases[] = {{0.1f, 3, 2, 1, false},
                          {0.1f, 1, 0, 5, false},
                          {0.03f, 4, 7, 3, false},
                          {0.0f, 2, 3, 2, false},
                          {0.1f, 2, 4, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << " rarity " << c.rarity);
        EquipmentSpec s = Spec(10, 0.05f, true, c.progress);
        s.hasTopValue = c.top;
        s.valueTop = 30.0f;
        PlayerPrefsController::SetItemSpecLevel(s.itemSpecID, item, c.startLevel);
        s.Init(item, c.rarity, true);
        const float before = s.CurrValue();
        const float gained = s.Upgrade(c.add);
        // Compared exactly, so Upgrade must arrive at the very float that Init computes. The gain
        // below is a difference of floats and gets a tolerance.
        EXPECT_EQ(s.CurrValue(), ValueAtNextStart(s, item, c.rarity));
        EXPECT_NEAR(gained, s.CurrValue() - before, 1e-4f);
    }
    // 10 + 0.6 x 14 at level 2 of rarity 3; level 3 re-prices all 15 levels at a step of 0.65.
    EquipmentSpec s = Spec(10, 0.05f, true, 0.1f);
    PlayerPrefsController::SetItemSpecLevel(s.itemSpecID, item, 2);
    s.Init(item, 3, true);
    EXPECT_FLOAT_EQ(s.CurrValue(), 18.4f);
    // The gain of 1.35 has two parts: 0.65 for the new level, and 14 x 0.05 = 0.7 for the levels
    // already counted.
    EXPECT_NEAR(s.Upgrade(1), 1.35f, 1e-5f);
    EXPECT_FLOAT_EQ(s.CurrValue(), 19.75f);
}

TEST_F(EquipmentSpecTest, NextRarityAddsItsInvisibleLevelsAndMatchesTheNextStart) {
    EquipmentSpec s = Spec(10, 0.05f, true, 0.1f);
    PlayerPrefsController::SetItemSpecLevel(s.itemSpecID, item, 2);
    s.Init(item, 2, true);
    const float before = s.CurrValue();
    float simulated = 0.0f;
    // The first argument decides whether the new rarity is applied. Rarity 2 counts 4 invisible
    // levels and rarity 3 counts 12, so the difference is 8 steps of 0.6, or 4.8.
    const float preview = s.CalculateNextRarityLvl(false, simulated);
    EXPECT_FLOAT_EQ(preview, 0.6f * 8) << "rarity 2 to 3 adds 8 steps of the current level";
    EXPECT_EQ(s.CurrValue(), before) << "a preview changes nothing";
    EXPECT_EQ(s.itemRarityLvl, 2);

    EXPECT_FLOAT_EQ(s.CalculateNextRarityLvl(true, simulated), preview);
    EXPECT_EQ(s.itemRarityLvl, 3);
    // The rarity is handed to Init by the caller; only the spec level comes from the store.
    EXPECT_FLOAT_EQ(s.CurrValue(), ValueAtNextStart(s, item, 3));

    EquipmentSpec top = Spec(10);
    top.hasTopValue = true;
    top.valueTop = 11.8f;
    // A different item with no saved level, so it starts at 10.0. Four steps would reach 12.0, and
    // the top of 11.8 leaves a gain of 1.8.
    top.Init({8, 0}, 1, true);
    EXPECT_FLOAT_EQ(top.CalculateNextRarityLvl(true, simulated), 1.8f) << "4 steps of 0.5 would pass the top";
    EXPECT_FLOAT_EQ(top.CurrValue(), 11.8f);
    EXPECT_FALSE(top.canUpgrade);
}

TEST_F(EquipmentSpecTest, SubIdZeroSharesTheBaseItemsSpecLevel) {
    PlayerPrefsController::SetItemSpecLevel(2, {7, 0}, 4);
    PlayerPrefsController::SetItemSpecLevel(2, {7, 3}, 9);
    // The key ends in base id, sub id and spec id, and a sub id of 0 is left out. A changed format
    // would no longer find levels that are already saved.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("44p5fa_7_2", -1), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("44p5fa_7_3_2", -1), 9);
    EXPECT_EQ(PlayerPrefsController::GetItemSpecLevel(2, {7, -1}), 4);
}

TEST_F(EquipmentSpecTest, UnitGetsOneBlankHoweverOftenTheSpecIsInitialised) {
    EquipmentSpec s = Spec(2.5f);
    s.valueAppend = "s";
    s.Init(item, 1, true);
    // The second Init sees a unit that already begins with a blank and must not add another.
    s.Init(item, 2, true);
    EXPECT_EQ(s.valueAppend, " s");
    EquipmentSpec copy = Spec(2.5f);
    copy.valueAppend = "s";
    copy.Init(item, 1, true);
    EXPECT_EQ(copy.CurrValue_ToString(), "2.5 s");
}

TEST(EquipmentSpecText, FloatToStringShowsTheShortestUsefulForm) {
    struct Case {
        float value;
        const char* text;
    };
    // From 10 upwards the text is a whole number, so 25.5 becomes 26. Smaller values are rounded
    // to one decimal, halves away from zero, as -0.25 to -0.3. The second decimal stays where one
    // decimal would falsely look whole: 9.96 would read as 10 and 0.04 as 0.
    const Case cases[] = {{10.0f, "10"},   {25.5f, "26"},   {24.49f, "24"}, {9.96f, "9.96"}, {7.5f, "7.5"},
                          {1.04f, "1.04"}, {3.0f, "3"},     {2.0f, "2"},    {-1.5f, "-1.5"}, {-2.0f, "-2"},
                          {0.0f, "0"},     {0.04f, "0.04"}, {0.05f, "0.1"}, {-0.25f, "-0.3"}};
    for (const Case& c : cases)
        EXPECT_EQ(EquipmentSpec::FloatToString(c.value), c.text) << c.value;
}

TEST(EquipmentSpecText, NameWithColonSpellsTheStat) {
    EquipmentSpec s;
    s.typeName = Type::Crit_chance;
    // The underscore of the enumerator turns into a blank, and another blank stands before the
    // colon.
    EXPECT_EQ(s.GetNameWithColon(), "Crit chance :");
    s.typeName = Type::RPM;
    EXPECT_EQ(s.GetNameWithColon(), "RPM :");
}
