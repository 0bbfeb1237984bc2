// The director: the choice of the default enemy and its saved retry, planet missions and
// challenges, the facade, the roster lookup, the weaken bonus and the win-rate classes.
#include "game/enemies/EnemyController.h"

#include <gtest/gtest.h>

#include <map>

#include "content/core/ContentStatics.h"
#include "content/enemies/HerdContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/monsters/AngryBlackKnight/AngryBlackKnight.h"
#include "game/monsters/AngryRobot1/AngryRobot1.h"
#include "game/monsters/bosses/AngryLizardKing.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"
#include "support/TempDir.h"
#include "tests/game/enemies/EnemyFixture.h"

using game::EnemyController;
using game::MissionHardType;
using game::PlayerPrefsController;
using game::WinRateMultiplierType;
using W = WinRateMultiplierType;

namespace {
// These are exactly the ids the twenty-level table uses: its first ten rows hold each of them
// once, and so do its last ten.
const std::initializer_list<int> kTenIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}  // namespace

// Each level gets its own fixture, so neither a saved choice nor the choosing order carries over
// from the level before.
TEST(EnemyController, TheFirstTwentyLevelsFollowTheLevelTableAndSaveTheChoice) {
    // Row level - 1 belongs to a level: level 3 reads row 2 and expects id 7 unaltered, while
    // level 11 reads row 10 and expects id 7 altered.
    const EnemyController::DefaultLevelEnemy table[20] = {
        {0, false}, {1, false}, {7, false}, {3, false}, {9, false}, {4, false}, {6, false},
        {5, false}, {2, false}, {8, false}, {7, true},  {3, true},  {0, true},  {1, true},
        {4, true},  {6, true},  {9, true},  {5, true},  {8, true},  {2, true},
    };
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        EnemyFixture f(level);
        f.Roster(kTenIds);
        // An id of -1 means that no choice is saved. Any other value would make PrepareDefault
        // take its retry path and bring back the saved enemy instead of choosing one.
        PlayerPrefsController::currentEnemyID = -1;
        f.director->PrepareDefault();
        ASSERT_TRUE(f.director->enemyCurr);
        EXPECT_EQ(f.director->enemyCurr->id, table[level - 1].id);
        // The raw keys are read to show that the choice reached the store. The default of -5 is
        // neither a roster id nor the -1 of a cleared choice, so a missing key cannot pass.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("enm_3814", -5), table[level - 1].id);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("enm_3814_t", -5) > 0, table[level - 1].altered);
        // The array runs from the longest unchosen id at the front to the latest chosen at the
        // back. The draw past the table depends on this order, so table levels have to keep it up
        // to date as well.
        EXPECT_EQ(f.director->enemiesIDsSequenceArray.back(), table[level - 1].id) << "chosen last";
    }
}

// The two blocks share nothing but the preferences file. The second fixture can therefore only
// know the enemy and its altered flag from what the first one saved.
TEST(EnemyController, ARetryBringsTheSameEnemyEvenAfterARestartUntilTheLevelIsWon) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    int chosen = -1;
    bool chosenAltered = false;
    {
        EnemyFixture f;
        ASSERT_TRUE(engine::PlayerPrefs::Open(file));  // in place of the fixture's in-memory store
        PlayerPrefsController::Init();
        // Level 25 lies past the twenty-level table, where the enemy is drawn at random. A second
        // draw could easily differ, so a match in the next block points to the saved choice.
        PlayerPrefsController::level = 25;
        auto roster = f.Roster(kTenIds);
        f.director->PrepareDefault();
        chosen = f.director->enemyCurr->id;
        chosenAltered = PlayerPrefsController::GetEnemyType();
        // Closing the store ends its use of the file here, before the next block opens the same
        // file again.
        engine::PlayerPrefs::Close();
    }
    // Content statics outlive a fixture within one process. Resetting them brings the second block
    // closer to a real restart.
    content::ResetContentStatics();
    {
        EnemyFixture f;
        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        PlayerPrefsController::Init();
        PlayerPrefsController::level = 25;
        auto roster = f.Roster(kTenIds);
        // Repeating the preparation shows that a retry does not use up the saved choice; only
        // winning the level clears it.
        for (int retry = 0; retry < 3; ++retry) {
            f.director->PrepareDefault();
            EXPECT_EQ(f.director->enemyCurr->id, chosen);
            EXPECT_EQ(PlayerPrefsController::GetEnemyType(), chosenAltered);
        }
        // Winning writes -1 over the saved id, the same value that other tests set by hand to
        // force a new choice.
        PlayerPrefsController::LevelComplete();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("enm_3814", -5), -1);
        engine::PlayerPrefs::Close();
    }
}

// This checks the random draw by rank and not by id. Which monster holds a rank changes after each
// draw, but the chance of a rank does not.
TEST(EnemyController, PastTheTableLongUnchosenMonstersComeFirstAndTheLastNeverTwice) {
    EnemyFixture f(25);
    f.Roster(kTenIds);
    std::map<int, int> indexes;
    int previous = -1;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        PlayerPrefsController::currentEnemyID = -1;
        // The order has to be copied before the call, because PrepareDefault moves the chosen id
        // to the back and its old rank would be lost.
        const std::vector<int> before = f.director->enemiesIDsSequenceArray;
        f.director->PrepareDefault();
        const int id = f.director->enemyCurr->id;
        ASSERT_NE(id, previous);
        previous = id;
        // The rank is the id's place in the order before the draw: 0 is the monster unchosen for
        // longest and 9 the one fought last. If the order was 4, 7, 2 and so on and 7 came up,
        // indexes[1] grows by one.
        ++indexes[static_cast<int>(std::find(before.begin(), before.end(), id) - before.begin())];
    }
    // Rank 9 is the previous enemy, so its count stays at zero for the whole run, the first draw
    // included.
    EXPECT_EQ(indexes.count(9), 0u);
    // The front rank should win a quarter of the draws. With 4000 draws the tolerance accepts
    // about 900 to 1100 of them, wide enough for ordinary random spread.
    EXPECT_NEAR(indexes[0] / static_cast<double>(draws), 0.25, 0.025);
    EXPECT_GT(indexes[0], indexes[4]);
}

// With one id in the roster, the rule against the same enemy twice running has to give way, or
// there would be nothing left to choose.
TEST(EnemyController, ASingleRegularMonsterIsStillChosenPastTheTable) {
    EnemyFixture f(30);
    ScriptedEnemy& only = *f.Roster({4})[0];
    for (int i = 0; i < 3; ++i) {
        PlayerPrefsController::currentEnemyID = -1;
        f.director->PrepareDefault();
        EXPECT_EQ(f.director->enemyCurr.Get(), &only);
    }
    // Three calls give three preparations, so being the only candidate neither skips the
    // preparation nor repeats it.
    EXPECT_EQ(only.prepares, 3);
}

TEST(EnemyController, AnIdNoMonsterCarriesTakesTheFirstRegularMonster) {
    EnemyFixture f(2);  // the table names id 1
    auto roster = f.Roster({0});
    f.director->PrepareDefault();
    EXPECT_EQ(f.director->enemyCurr.Get(), roster[0]);
    // The lookup treats two kinds of unknown id differently. An id that could be real but is not
    // in the roster falls back to the first regular monster, while -1 stands for no enemy and
    // gives null.
    EXPECT_EQ(f.director->GetEnemyByID(1), roster[0]);
    EXPECT_EQ(f.director->GetEnemyByID(-1), nullptr);
}

// The mission's settings are followed into the arguments that the scripted enemy records when it
// is prepared, and into the log.
TEST(EnemyController, PlanetMissionsPassTheirLevelHardTypeAndWeakenMode) {
    struct Case {
        bool isWeaken;
        int attempts;
        bool coreBoosted;
        MissionHardType type;
        // The expected weaken mode is 1 for a mission marked as weakened, 2 for an unmarked one
        // after many attempts (4 here), and 0 otherwise. A core boost forces 0 even when the mark
        // and 5 attempts are both present.
        uint8_t weaken;
        MissionHardType preparedType;
        const char* why;
    };
    // The core boost also raises the hard type by a step: EASY is prepared as MEDIUM, while HARD
    // has nothing above it and stays. The other rows pass their type through unchanged.
    const Case cases[] = {
        {false, 0, false, MissionHardType::MEDIUM, 0, MissionHardType::MEDIUM, "plain"},
        {true, 0, false, MissionHardType::EASY, 1, MissionHardType::EASY, "weakened"},
        {false, 4, false, MissionHardType::HARD, 2, MissionHardType::HARD, "many attempts"},
        {true, 5, true, MissionHardType::EASY, 0, MissionHardType::MEDIUM,
         "core-boosted: harder, never weakened"},
        {false, 0, true, MissionHardType::HARD, 0, MissionHardType::HARD, "core-boosted hard stays hard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The player is at level 12 and the mission at 14, so a prepared level of 14 can only have
        // come from the mission.
        EnemyFixture f(12);
        ScriptedEnemy& e = *f.Roster({3})[0];
        // The capture has to exist before the preparation, which is what writes the expected
        // lines.
        LogCapture log;
        game::MissionDescription m;
        m.enemy = e;
        m.missionLevel = 14;
        m.missionHardType = c.type;
        m.isWeaken = c.isWeaken;
        m.attempts = c.attempts;
        m.isCoreBoosted = c.coreBoosted;
        f.director->PrepareForPlanetMission(m);
        EXPECT_EQ(f.director->enemyCurr.Get(), &e);
        EXPECT_EQ(e.preparedLevel, 14);
        EXPECT_EQ(e.preparedHardType, c.preparedType);
        EXPECT_EQ(e.preparedWeaken, c.weaken);
        EXPECT_EQ(e.preparedCoreBoosted, c.coreBoosted);
        // The uint8_t mode is promoted to int by std::to_string, so it prints as a digit and not
        // as a character. The third case looks for "_IS_WEAKEN is 2, Attempts 4".
        EXPECT_TRUE(log.Contains("_IS_WEAKEN is " + std::to_string(c.weaken) + ", Attempts " +
                                 std::to_string(c.attempts)));
        EXPECT_TRUE(log.Contains("_WINRATE MULTIPLIER TYPE is NORMAL"));
    }
}

// The same calls are made before and after a preparation. The enemy's counters then show which of
// them reached it.
TEST(EnemyController, TheFacadeForwardsToTheCurrentEnemyAndIgnoresCallsWithoutOne) {
    EnemyFixture f(3);
    ScriptedEnemy& e = *f.Roster({0})[0];
    f.director->DealDamage(0.1f, false, -1.0f);  // nothing prepared yet: no enemy, no harm
    f.director->Stun();
    f.director->PrepareDefault();
    e.Arrive();
    f.director->DealDamage(0.1f, false, -1.0f);
    f.director->Stun();
    f.director->Strike(game::DamageType::SIMPLE);
    f.director->Tease();
    f.director->SetBehaviourAllowed(false);
    EXPECT_FLOAT_EQ(e.dealt, 0.1f);
    // A count of one also shows that the earlier Stun, made with no current enemy, was dropped and
    // not kept for later.
    EXPECT_EQ(e.stuns, 1);
    EXPECT_EQ(e.strikes, 1);
    EXPECT_EQ(e.teases, 1);
    EXPECT_FALSE(e.allowBehaviour());
    // The player's defeat must not hand the enemy its behaviour back. Only Disable does that, and
    // it hides the enemy at the same time.
    f.director->OnPlayerDefeated();
    EXPECT_FALSE(e.allowBehaviour());
    f.director->Disable();
    EXPECT_TRUE(e.allowBehaviour()) << "a disabled enemy may act again next fight";
    EXPECT_FALSE(e.GetGameObject().ActiveSelf());
}

// The bonus stays between 0 and 1. An investment adds an amount that depends on its type, and a
// fight takes a step away.
TEST(EnemyController, TheWeakenBonusRisesWithInvestmentsAndWearsOffWithFights) {
    EnemyFixture f;
    f.Roster({0});
    struct Case {
        float before;
        game::UpgradeWeakenBonusType type;
        float after;
    };
    using B = game::UpgradeWeakenBonusType;
    // From zero, UPGRADE gives 0.33 and NEW_LOOT 0.5. The MERGE rows test the upper limit: 0.9
    // ends at exactly 1, and a bonus already at 1 stays there.
    for (const Case c : {Case{0.0f, B::UPGRADE, 0.33f}, Case{0.0f, B::NEW_LOOT, 0.5f},
                         Case{0.9f, B::MERGE, 1.0f}, Case{1.0f, B::MERGE, 1.0f}}) {
        PlayerPrefsController::upgradeWeakenBonus(c.before);
        f.director->CheckAddWeakenBonus(c.type);
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("s_idupgwb0", -1.0f), c.after);
    }
    // A full step is larger than the 0.1 that is left, so the result has to stop at zero and not
    // go negative.
    PlayerPrefsController::upgradeWeakenBonus(0.1f);
    f.director->CheckReduceWeakenBonus(false);
    EXPECT_FLOAT_EQ(EnemyController::upgradeWeakenBonus(), 0.0f);
    PlayerPrefsController::upgradeWeakenBonus(0.5f);
    // Passing true marks a retry. Half a step takes 0.5 to 0.4, which makes the full step of a
    // first attempt 0.2.
    f.director->CheckReduceWeakenBonus(true);
    EXPECT_FLOAT_EQ(EnemyController::upgradeWeakenBonus(), 0.4f) << "half a step on a retry";
}

// A window is nine wins long. Its retries decide whether the win-rate class moves one place down,
// stays, or moves one place up along SUPER_LOW, LOW, NORMAL, HIGH, SUPER_HIGH.
TEST(EnemyController, TheNinthWinJudgesTheWindowByItsRetries) {
    struct Case {
        W before;
        int fails;
        int playerLevel;
        W after;
        const char* why;
    };
    // The limits depend on the class the window started in. Two retries keep NORMAL but lower
    // HIGH, and one retry keeps NORMAL but raises SUPER_LOW. A clean window raises NORMAL only
    // from player level 17, and SUPER_HIGH has no class above it.
    const Case cases[] = {
        {W::NORMAL, 3, 10, W::LOW, "three retries lower it"},  // by the ninth win itself
        {W::NORMAL, 2, 10, W::NORMAL, "two keep it"},
        {W::NORMAL, 1, 10, W::NORMAL, "one keeps it"},
        {W::NORMAL, 0, 10, W::NORMAL, "none raises it only from level 17"},
        {W::NORMAL, 0, 17, W::HIGH, "none at level 17 raises it"},
        {W::HIGH, 2, 30, W::NORMAL, "two lower it from HIGH"},
        {W::HIGH, 0, 30, W::SUPER_HIGH, "HIGH rises"},
        {W::SUPER_LOW, 1, 5, W::LOW, "SUPER_LOW rises with one retry"},
        {W::SUPER_HIGH, 0, 30, W::SUPER_HIGH, "the top stays"},
        {W::LOW, 3, 5, W::SUPER_LOW, "LOW falls to the bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EnemyFixture f(c.playerLevel);
        f.Roster({0});
        PlayerPrefsController::winrateMultiplierType(c.before);
        PlayerPrefsController::winrateFailsCount(c.fails);
        // Starting at seven wins puts the first check at eight, which must change nothing but the
        // counter, and the second at nine, which judges the window.
        PlayerPrefsController::levelsCountSincePrevWinrateCheck(7);
        f.director->CheckWinRate();
        EXPECT_EQ(PlayerPrefsController::levelsCountSincePrevWinrateCheck(), 8)
            << "the eighth win only counts";
        EXPECT_EQ(PlayerPrefsController::winrateMultiplierType(), c.before);
        f.director->CheckWinRate();
        EXPECT_EQ(PlayerPrefsController::winrateMultiplierType(), c.after);
        // The class is stored as the number of its enum value, so reordering WinRateMultiplierType
        // would change the meaning of existing saves.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("s_idwr4mt8", -9), static_cast<int>(c.after));
        // These saved values return to zero even in the rows that keep their class, so every
        // judged window is followed by a fresh one. The default of -9 tells a missing key from a
        // stored zero.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("s_idwr3ch7", -9), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("s_idfs5cnt", -9), 0);
    }
}

// Losses are judged as they happen, without waiting for the ninth win. NORMAL gives way at the
// third loss and HIGH already at the second.
TEST(EnemyController, RetriesLowerTheClassAtOnceAndRestartTheWindow) {
    struct Case {
        W before;
        int retries;
        W after;
    };
    for (const Case c :
         {Case{W::NORMAL, 3, W::LOW}, Case{W::HIGH, 2, W::NORMAL}, Case{W::NORMAL, 2, W::NORMAL}}) {
        // The trace packs both inputs into one number: the class in the tens and the retries in
        // the units.
        SCOPED_TRACE(static_cast<int>(c.before) * 10 + c.retries);
        EnemyFixture f(10);
        f.Roster({0});
        PlayerPrefsController::winrateMultiplierType(c.before);
        // Four wins into the window, a reset to 0 can be told from a window that was left alone.
        PlayerPrefsController::levelsCountSincePrevWinrateCheck(4);
        LogCapture log;
        for (int i = 0; i < c.retries; ++i)
            f.director->OnLevelLost();
        EXPECT_EQ(PlayerPrefsController::winrateMultiplierType(), c.after);
        const bool dropped = c.after != c.before;
        EXPECT_EQ(log.Contains("Win Rate Updated! "), dropped);
        // Zero after a drop also fixes its moment. Had NORMAL dropped at the second of its three
        // losses, the third would have left a count of 1.
        EXPECT_EQ(PlayerPrefsController::winrateFailsCount(), dropped ? 0 : c.retries);
        EXPECT_EQ(PlayerPrefsController::levelsCountSincePrevWinrateCheck(), dropped ? 0 : 4);
    }
}

// Three monsters of a challenge mission: the first two defeats bring the next one in the timed
// sequence while the fight stays ACTIVE, each advancing the challenge bar by one pointer; the
// third wins the level and the bar leaves.
TEST(EnemyController, AThreeEnemyChallengeRunsItsSequenceAndItsBarToAWin) {
    GameSceneFixture game(5);
    EnemyController& director = *EnemyController::inst;
    // All three enemies are of this one type, so the delays and landing times measured below are
    // the same in each round.
    auto* first = dynamic_cast<game::AngryRobot1*>(director.enemies.front().Get());
    ASSERT_NE(first, nullptr);
    std::vector<game::AngryRobot1*> three = {first};
    for (int k = 0; k < 2; ++k) {
        auto* more = engine::Prefabs::Instantiate<game::AngryRobot1>("AngryRobot1", &director.GetTransform());
        ASSERT_NE(more, nullptr);
        // The copies are made after the scene's start-up, so they have to be initialised here
        // before the director can prepare them.
        more->Init();
        three.push_back(more);
    }
    game::MissionDescription mission;
    mission.missionLevel = 5;
    for (game::AngryRobot1* r : three)
        mission.challengeEnemies.emplace_back(r);
    director.PrepareForPlanetMission(mission);
    EXPECT_TRUE(director.challengeMissionActive);
    EXPECT_EQ(director.currChallengeMissionID, 0);
    game::ChallengeLvlProgressBar& bar = *game::ChallengeLvlProgressBar::inst;
    EXPECT_TRUE(bar.isActive);
    ASSERT_EQ(bar.enemiesInUse.Count(), 3) << "one pointer per enemy";
    // The health of the mission is shared out: each of the three enemies gets about 0.367 of the
    // usual amount, 1.1 together.
    EXPECT_NEAR(director.getWinRateMultiplier_health(), 1.1f / 3.0f, 1e-6f);
    game::PlayerController::inst->healthMaxStd = 100.0f;  // the enemies' blows do not matter here
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf()) << "shown 2 s after the mission was prepared";

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // Both pointers are taken before the blow, because the array moves up once the beaten one
        // leaves and index 0 then means the next enemy.
        game::ChL_enemyPointer* beaten = bar.enemiesInUse[0].Get();
        game::ChL_enemyPointer* next = bar.enemiesInUse[1].Get();
        const double defeatedAt = game.Now();
        director.DealDamage(100.0f, false, -1.0f);
        // This stops at 1.65 s, just short of the moment when the pointers start to change, so the
        // front one must still have its large scale.
        game.scene.StepSeconds(1.7f - 0.05f, GameSceneFixture::kFrame);
        EXPECT_GE(beaten->GetTransform().localScale.x, 10.5f - 1e-3f) << "the pointers wait 1.7 s";
        // The rest of the wait, the 0.6 s change and two spare frames bring the clock to about
        // 2.33 s after the blow. That is still before the next enemy is prepared at about 2.83 s,
        // so the pointer checks have to come first.
        game.scene.StepSeconds(0.05f + 0.6f + 2 * GameSceneFixture::kFrame, GameSceneFixture::kFrame);
        ASSERT_EQ(bar.enemiesInUse.Count(), 2 - k);
        EXPECT_EQ(bar.enemiesInUse[0].Get(), next) << "the next enemy's pointer moved to the front";
        EXPECT_TRUE(three[static_cast<size_t>(k)]->knockedOut);
        // Beaten enemy's delay + 1.75 s, then 0.4 s: the next one is prepared and lands.
        ASSERT_GE(
            game.StepUntil([&] { return director.enemyCurr.Get() == three[static_cast<size_t>(k) + 1]; }),
            0.0);
        // The sum is 2.831 s from the blow to the swap, with two frames of tolerance at 60 per
        // second. The time is taken from the blow and not from the last step, so the pointer
        // checks in between do not shift it.
        EXPECT_NEAR(game.Now() - defeatedAt, 0.681 + 1.75 + 0.4, 2.0 / 60.0);
        EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
        EXPECT_FALSE(three[static_cast<size_t>(k)]->GetGameObject().ActiveSelf())
            << "the beaten one is taken away";
        EXPECT_TRUE(three[static_cast<size_t>(k) + 1]->GetGameObject().ActiveSelf());
        // StepUntil returns the time it took, counted here from the swap: 2.133 s for the next
        // enemy to land and begin to act.
        const double active = game.StepUntil([&] { return three[static_cast<size_t>(k) + 1]->behave; });
        EXPECT_NEAR(active, 1.133 + 0.4 + 0.6, 2.0 / 60.0);
    }
    // The last defeat has no successor to wait for, so the level is complete within the same call.
    // The bar is still active because it leaves by its own animation afterwards.
    director.DealDamage(100.0f, false, -1.0f);
    EXPECT_EQ(game.State(), game::GameStateType::LEVEL_COMPLETE);
    EXPECT_FALSE(director.challengeMissionActive);
    EXPECT_TRUE(bar.isActive);
    // 0.8 s, the last pointer's 0.6 s shrink, then the 0.2 s slide out.
    game.scene.StepSeconds(0.8f + 0.6f + 0.2f + 3 * GameSceneFixture::kFrame, GameSceneFixture::kFrame);
    EXPECT_FALSE(bar.isActive);
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
}

namespace {

// Counts the regular monsters whose body is no longer pending. Empty references are skipped, and
// enemies held outside the roster list do not count.
int BuiltCount(const EnemyController& director) {
    int built = 0;
    for (const engine::Ref<game::Enemy>& e : director.enemies)
        if (e && !e->body.Pending()) ++built;
    return built;
}

}  // namespace

// Start-up builds each monster's root with what the menus read; its body comes with the first
// preparation that fights it, whichever road leads there, and only that one is built.
TEST(EnemyController, AMonsterIsBuiltByTheFirstPreparationThatFightsIt) {
    // With the planet map open the menu prepares no fight of its own: the map's mission does.
    engine::PlayerPrefs::OpenInMemory();
    // The flag has to be in the store before the scene starts, since start-up is when the menu
    // would otherwise prepare a fight and build a monster.
    engine::PlayerPrefs::SetInt(PlayerPrefsController::TUTORIAL_IAP, 1);
    GameSceneFixture game(5, false, "", false, {.roster = false});
    EnemyController& director = *EnemyController::inst;
    // Three is the least this test can use: one for the default fight and two others, still
    // unbuilt, for the challenge.
    ASSERT_GE(director.enemies.size(), 3u);
    for (const engine::Ref<game::Enemy>& e : director.enemies) {
        SCOPED_TRACE(e->GetGameObject().name);
        EXPECT_TRUE(e->body.Pending());
        EXPECT_TRUE(e->bodyParts.empty());
        EXPECT_FALSE(e->GetGameObject().ActiveSelf()) << "hidden, as its Init would leave it";
        EXPECT_FALSE(e->enemyName.empty());
    }
    ASSERT_TRUE(director.ridodev);
    EXPECT_TRUE(director.ridodev->body.Pending());
    // The choosing order already covers the whole roster, so a monster can be drawn before its
    // body exists.
    EXPECT_EQ(director.enemiesIDsSequenceArray.size(), director.enemies.size());

    // The first menu's fight: the level table's monster.
    PlayerPrefsController::currentEnemyID = -1;
    director.PrepareDefault();
    game::Enemy* first = director.enemyCurr.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->body.Pending());
    EXPECT_FALSE(first->bodyParts.empty());
    EXPECT_TRUE(first->animator);
    EXPECT_TRUE(director.hasBodyParts);
    EXPECT_EQ(BuiltCount(director), 1);

    // A challenge builds each of its enemies at its own turn.
    std::vector<game::Enemy*> pair;
    // Leaving out the first monster gives two whose bodies are still pending, so each build can be
    // seen at its own turn.
    for (const engine::Ref<game::Enemy>& e : director.enemies)
        if (e.Get() != first && pair.size() < 2) pair.push_back(e.Get());
    game::MissionDescription mission;
    mission.missionLevel = 5;
    for (game::Enemy* e : pair)
        mission.challengeEnemies.emplace_back(e);
    director.PrepareForPlanetMission(mission);
    EXPECT_FALSE(pair[0]->body.Pending());
    EXPECT_TRUE(pair[1]->body.Pending()) << "its turn has not come";
    // The call is made directly in place of a defeat, which keeps the timed sequence out of this
    // test.
    director.PrepareNextChallengeMissionBattle();
    EXPECT_FALSE(pair[1]->body.Pending());
    // One body from the default fight and two from the challenge make three; the rest of the
    // roster is still waiting.
    EXPECT_EQ(BuiltCount(director), 3);

    // A planet mission's enemy, prepared and then fought through the menu.
    game::MissionDescription single;
    single.enemy = director.ridodev;
    single.SetMissionHardTypeAndLevel(MissionHardType::MEDIUM, 5);
    director.PrepareForPlanetMission(single);
    game::Enemy& special = *director.ridodev;
    EXPECT_FALSE(special.body.Pending());
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    ASSERT_EQ(director.enemyCurr.Get(), &special);
    EXPECT_TRUE(special.GetGameObject().ActiveInHierarchy()) << "it has arrived";
    // The enemy is kept from acting so that its own moves do not disturb the aimed hit.
    special.allowBehaviour(false);
    game.scene.StepSeconds(0.3f);
    game::EnemyModule& part = *special.bodyParts.front();
    const float full = special.health;
    part.Highlight(1.0f);
    // The damage is just above what the part has left, enough to knock it off. The part's health
    // is read as the argument, before the hit changes it.
    director.DealDamage(part.health() + 0.001f, false, -1.0f);
    EXPECT_TRUE(part.tossed) << "the hit landed on the aimed part";
    EXPECT_LT(special.health, full);
}

// Building a body later must not move what its Init did at start-up: it takes no random draw,
// and the blink colour all enemies share keeps the value the last enemy initialised gave it.
TEST(EnemyController, ABodyBuiltLaterDrawsNothingAndKeepsTheSharedBlinkColour) {
    GameSceneFixture game(5, false, "", true, {.roster = false});
    EnemyController& director = *EnemyController::inst;
    // The shared colour is read once start-up is over and serves as the reference for every later
    // build.
    const engine::Color blink = game::Enemy::colorWhiteBlink;
    EXPECT_EQ(blink, game::AngryLizardKing::WHITE_BLINK) << "the boss is initialised last";
    bool knight = false;
    std::vector<game::Enemy*> all;
    for (const engine::Ref<game::Enemy>& e : director.enemies)
        all.push_back(e.Get());
    all.push_back(director.ridodev.Get());
    all.push_back(director.enemyPlayer.Get());
    for (const engine::Ref<game::Enemy>& e : director.herds)
        all.push_back(e.Get());
    for (const engine::Ref<game::Enemy>& e : director.bosses)
        all.push_back(e.Get());
    for (game::Enemy* e : all) {
        SCOPED_TRACE(e->GetGameObject().name);
        knight = knight || dynamic_cast<game::AngryBlackKnight*>(e) != nullptr;
        // The count is taken again for each enemy, so a stray draw is reported under the name of
        // the one that made it. An extra draw here would shift every random result that follows.
        const uint64_t draws = engine::Random::DrawCount();
        e->body.Ensure();
        EXPECT_FALSE(e->body.Pending());
        EXPECT_EQ(engine::Random::DrawCount(), draws);
        EXPECT_EQ(game::Enemy::colorWhiteBlink, blink);
        EXPECT_FALSE(e->GetGameObject().ActiveSelf()) << "hidden, as its Init leaves it";
    }
    // Without a knight in the list the colour check could pass without meeting an Init that writes
    // the colour, so its presence is required.
    EXPECT_TRUE(knight) << "the knight's Init writes the shared colour";
}

// The bosses, the herd and the league robot wait for their fight like the monsters: the
// boss mission, the herd's saved choice, a challenge and the league match each build the one
// enemy they prepare, which then fights.
TEST(EnemyController, TheBossesHerdAndLeagueRobotAreBuiltByTheFirstPreparationThatFightsThem) {
    GameSceneFixture game(8, false, "", true, {.roster = false});
    EnemyController& director = *EnemyController::inst;
    ASSERT_EQ(director.bosses.size(), 2u);
    ASSERT_EQ(director.herds.size(), 1u);
    ASSERT_TRUE(director.enemyPlayer);
    std::vector<game::Enemy*> waiting{director.bosses[0].Get(), director.bosses[1].Get(), director.herds[0].Get(),
                                      director.enemyPlayer.Get()};
    for (game::Enemy* e : waiting) {
        SCOPED_TRACE(e->GetGameObject().name);
        EXPECT_TRUE(e->body.Pending());
        EXPECT_TRUE(e->bodyParts.empty());
        EXPECT_EQ(e->GetTransform().ChildCount(), 0) << "nothing but the root before the need";
        EXPECT_FALSE(e->GetGameObject().ActiveSelf()) << "hidden, as its Init would leave it";
    }
    auto* herd = dynamic_cast<game::SmallEnemiesHerd*>(director.herds[0].Get());
    ASSERT_NE(herd, nullptr);

    // The herd as the saved choice of the level.
    PlayerPrefsController::SetEnemy(herd->id, false);
    // Saving the herd's id sends PrepareDefault down its retry path. Without it, level 8 would
    // bring the table's monster, id 5.
    director.PrepareDefault();
    EXPECT_EQ(director.enemyCurr.Get(), herd);
    EXPECT_FALSE(herd->body.Pending());
    EXPECT_FALSE(herd->structures.empty());
    EXPECT_FALSE(herd->enemiesCurr.IsEmpty()) << "its members drawn from the pools";
    EXPECT_TRUE(director.hasBodyParts);
    for (const engine::Ref<game::Enemy>& boss : director.bosses) EXPECT_TRUE(boss->body.Pending());

    // A challenge of the second boss and the herd: each at its own turn.
    game::Enemy* second = director.bosses[1].Get();
    // The second boss goes first because its body is still pending; the herd was built by the step
    // before. The first boss is in neither fight and has to stay unbuilt for the last part of the
    // test.
    game::MissionDescription challenge;
    challenge.missionLevel = 8;
    challenge.challengeEnemies.emplace_back(second);
    challenge.challengeEnemies.emplace_back(herd);
    director.PrepareForPlanetMission(challenge);
    EXPECT_EQ(director.enemyCurr.Get(), second);
    EXPECT_FALSE(second->body.Pending());
    EXPECT_TRUE(director.bosses[0]->body.Pending());

    // The league match dresses a robot that was built for it.
    game::PlayerEnemy& robot = *director.enemyPlayer;
    director.PreparePvP(0.5f, nullptr);
    EXPECT_EQ(director.enemyCurr.Get(), &robot);
    EXPECT_FALSE(robot.body.Pending());
    EXPECT_TRUE(robot.weaponCurrRight || robot.weaponCurrLeft) << "armed for the match";
    EXPECT_FALSE(robot.bodyParts.empty()) << "its armour to choose from";

    // The first boss's mission, fought through the menu: it arrives and its weak point takes
    // the hit.
    auto* boss = dynamic_cast<game::EnemyBossAbstract*>(director.bosses[0].Get());
    ASSERT_NE(boss, nullptr);
    game::MissionDescription mission;
    mission.enemy = boss;
    mission.SetMissionHardTypeAndLevel(MissionHardType::MEDIUM, 8);
    director.PrepareForPlanetMission(mission);
    EXPECT_FALSE(boss->body.Pending());
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    ASSERT_EQ(director.enemyCurr.Get(), boss);
    EXPECT_TRUE(boss->GetGameObject().ActiveInHierarchy()) << "it has arrived";
    boss->allowBehaviour(false);
    ASSERT_TRUE(boss->weakPoint);
    const float full = boss->health;
    boss->weakPoint->Highlight(1.0f);
    // The blow is a tenth of the boss's full health, and only a drop is expected. Its exact size
    // is left open.
    director.DealDamage(0.1f * boss->getHealthTotal(), false, -1.0f);
    EXPECT_LT(boss->health, full);
}

// What start-up leaves of a waiting boss, herd or robot is what others read of it before its
// fight: a mission's hardness is judged by the same caps as a whole one's, and the jellyfish's
// teleport borrows the robot's arrival easing, which its later build keeps.
TEST(EnemyController, AWaitingBossHerdOrRobotShowsWhatItsInitWouldHaveSet) {
    GameSceneFixture game(8, false, "", true, {.roster = false});
    EnemyController& director = *EnemyController::inst;
    struct Caps {
        float health, damage;
    };
    // The generator is reseeded before each call, so two enemies compared this way draw the same
    // numbers. Otherwise a random part in a cap would break the exact comparison below.
    auto capsOf = [](game::Enemy& e) {
        engine::Random::InitState(7);
        const float health = e.GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType::HARD);
        engine::Random::InitState(7);
        return Caps{health, e.GetHalfDamageMaxForHardType(MissionHardType::HARD)};
    };
    std::vector<std::pair<game::Enemy*, game::Enemy*>> pairs;  // waiting, built whole and initialised
    for (const engine::Ref<game::Enemy>& b : director.bosses) {
        // The waiting boss's object name doubles as the prefab name, so the two have to stay equal
        // for this lookup to work.
        engine::GameObject* whole = engine::Prefabs::Instantiate(b->GetGameObject().name, nullptr);
        ASSERT_NE(whole, nullptr);
        pairs.emplace_back(b.Get(), whole->GetComponent<game::Enemy>());
    }
    pairs.emplace_back(director.herds.front().Get(), content::BuildHerd(game.scene.world, nullptr));
    for (auto [waiting, whole] : pairs) {
        SCOPED_TRACE(waiting->GetGameObject().name);
        ASSERT_NE(whole, nullptr);
        ASSERT_TRUE(waiting->body.Pending());
        // The waiting enemy is measured before the whole one runs its Init, so shared state
        // written there cannot lend it the right values.
        const Caps before = capsOf(*waiting);
        whole->Init();
        const Caps expected = capsOf(*whole);
        EXPECT_EQ(before.health, expected.health);
        EXPECT_EQ(before.damage, expected.damage);
        // A cap that differs from a regular monster's shows that the match above is not just two
        // enemies sharing a common default.
        EXPECT_NE(expected.damage, capsOf(*director.enemies.front()).damage) << "a boss or herd cap of its own";
    }

    game::PlayerEnemy& robot = *director.enemyPlayer;
    ASSERT_TRUE(robot.body.Pending());
    ASSERT_TRUE(robot.teleportEasing);
    EXPECT_EQ(game::PlayerEnemy::inst.Get(), &robot);
    // The raw address is kept because the check after the build is about identity. A new easing
    // with the same curve would still leave an earlier borrower with a dangling pointer.
    const game::Easing* easing = robot.teleportEasing.get();
    EXPECT_EQ(easing->Evaluate(0.5f), robot.appearCurve.Evaluate(0.5f));
    robot.body.Ensure();
    EXPECT_EQ(robot.teleportEasing.get(), easing) << "a jellyfish may hold it";
}
