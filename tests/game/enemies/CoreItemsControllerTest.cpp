// Battle cores: the drop chance and amount, what every broken part reports, the boosted part,
// and the flight of the pooled cores into the HUD counter.
#include "game/enemies/CoreItemsController.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "content/ui/CoresContent.h"
#include "engine/audio/AudioJournal.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "game/core/save/ChancesForCores.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/battle/GameState.h"
#include "game/enemies/CoreItem.h"
#include "game/meta/DailyMissionsController.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/CoresGUI.h"
#include "support/AllocationCount.h"
#include "support/FightScript.h"
#include "support/GameSceneFixture.h"

using game::CoreItemsController;
using game::MyFirebaseRemoteConfig;
using game::PlayerPrefsController;

namespace {

// The whole scene at level 3, past the remote fetch (analytics events go out from then on),
// with the parts-broken daily mission counting.
struct CoresScene {
    CoresScene() {
        game.scene.StepFrames(180, GameSceneFixture::kFrame);
        game::DailyMission& m = game::DailyMissionsController::inst->dm_breakEnmParts;
        m.currState = game::DailyMission::State::ACTIVE;
        m.amountHas = 0;
        m.amountNeeded = 1000;
    }

    CoreItemsController& Cores() const { return *CoreItemsController::inst; }
    int Displayed() const { return game::CoresGUI::inst->coresDisplayed; }
    int Broken() const { return game::DailyMissionsController::inst->dm_breakEnmParts.amountHas; }
    // Counts the cores that can be seen. A core waiting for its turn in a drop is already counted
    // by Flying() but not here, so the two differ until the last core has popped out.
    int Shown() const {
        int n = 0;
        for (int k = 0; k < Cores().coreItems.Count(); ++k)
            n += Cores().coreItems[k]->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    int Flying() const {
        int n = 0;
        for (int k = 0; k < Cores().coreItems.Count(); ++k)
            n += Cores().coreItems[k]->active ? 1 : 0;
        return n;
    }
    void Seconds(float seconds) { game.scene.StepSeconds(seconds, GameSceneFixture::kFrame); }

    GameSceneFixture game{3};
    const engine::Vector3 part{0.4f, 2.5f, 6.0f};
};

// Counts over the events held in memory, including those from before a test's own action, so
// callers take the difference of two counts.
int Logged(const std::string& event) {
    int n = 0;
    for (const std::string& e : engine::Services::GetLocalAnalytics()->EventsInMemory())
        n += e == event ? 1 : 0;
    return n;
}

}  // namespace

TEST(CoreItemsController, TheDropChanceIsTheRoundedProductWithinTwentyAndEighty) {
    struct Case {
        int remote;
        float multiplier;
        int percent;
        const char* why;
    };
    // Halves go to the even neighbour, so 32.5 gives 32 and 33.5 gives 34. Converting 1e30 or a
    // NaN to int is undefined in C++, so the limits have to be applied before the conversion; a
    // NaN ends at the lower one.
    const Case cases[] = {
        {50, 1.0f, 50, "the remote chance as it is"},
        {50, 0.0f, 20, "a multiplier of 0 still leaves 20 %"},
        {50, 1.7f, 80, "85 is held at 80"},
        {65, 0.5f, 32, "32.5 rounds down to the even 32"},
        {67, 0.5f, 34, "33.5 rounds up to the even 34"},
        {50, 0.41f, 20, "20.5 rounds to 20"},
        {-40, 1.0f, 20, "a negative remote chance"},
        {INT_MAX, 1.0f, 80, "a huge remote chance"},
        {50, 1e30f, 80, "a product beyond any int"},
        {50, std::numeric_limits<float>::quiet_NaN(), 20, "a multiplier that is no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CoreItemsController::DropChancePercent(c.remote, c.multiplier), c.percent);
    }
}

TEST(CoreItemsController, TheAmountDrawSplitsTheRangeLargeThenMediumThenTheRest) {
    const game::ChancesForCores defaults;
    game::ChancesForCores skewed;
    skewed.large_amount_percent = 0;
    skewed.medium_amount_percent = 100;
    skewed.small_amount_percent = 100;  // never read: small takes whatever is left
    game::ChancesForCores huge;
    // Two shares of INT_MAX overflow an int when added plainly. Large is tested first and already
    // takes the whole range, so even draw 99 gives 5.
    huge.large_amount_percent = INT_MAX;
    huge.medium_amount_percent = INT_MAX;
    struct Case {
        // A reference to one of the locals above, which have to outlive the table.
        const game::ChancesForCores& chances;
        int draw;
        int cores;
        const char* why;
    };
    // With the default shares, draws 0 to 9 are large, 10 to 39 medium and the other 60 small. The
    // rows sit on both sides of each border, where an off-by-one would show.
    const Case cases[] = {
        {defaults, 0, 5, "first of the large 10 %"},   {defaults, 9, 5, "last of the large 10 %"},
        {defaults, 10, 3, "first of the medium 30 %"}, {defaults, 39, 3, "last of the medium 30 %"},
        {defaults, 40, 1, "the rest is small"},        {defaults, 99, 1, "the top of the range"},
        {skewed, 0, 3, "no large share at all"},       {skewed, 99, 3, "medium takes everything"},
        {huge, 99, 5, "percents far beyond 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CoreItemsController::CoresCountForDraw(c.draw, c.chances), c.cores);
    }
}

// Each break is replayed from its seed: the first draw decides the drop against the chance, the
// second the amount (only with the amount table on).
TEST(CoreItemsController, EveryBrokenPartReportsAndDropsByItsDraws) {
    struct Case {
        bool table;
        float multiplier;
        const char* why;
    };
    for (const Case c :
         {Case{true, 1.0f, "the amount table on"}, Case{false, 1.6f, "the table off: one core"}}) {
        SCOPED_TRACE(c.why);
        CoresScene s;
        MyFirebaseRemoteConfig::chances_for_cores.enable = c.table;
        // The expected chance is built on a remote chance of 50, so the test relies on that value
        // being in force: 50 % for the multiplier 1.0 and, with 1.6, the cap of 80 %.
        const int chance = CoreItemsController::DropChancePercent(50, c.multiplier);
        int drops = 0, misses = 0;
        const int eventsBefore = Logged("level_3_body_part_fell_off");
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // The seed is set twice: here to look at the two draws in advance, and again before
            // the call so that it meets the same numbers. Any new draw inside TryCollectCore ahead
            // of these two would shift them and fail the test.
            engine::Random::InitState(seed);
            const int a = engine::Random::Range(0, 100);
            const int d = engine::Random::Range(0, 100);
            // The draw runs from 0 to 99 and drops when it is below the chance, so a chance of 50
            // covers exactly the draws 0 to 49.
            const int expected =
                a >= chance ? 0 : (c.table ? CoreItemsController::CoresCountForDraw(d, {}) : 1);
            const int stored = PlayerPrefsController::cores;
            const int collected = s.Cores().coresCollectedOnLevel;
            const int broken = s.Broken();

            engine::Random::InitState(seed);
            s.Cores().TryCollectCore(s.part, c.multiplier, false);
            ASSERT_EQ(PlayerPrefsController::cores - stored, expected) << "seed " << seed;
            EXPECT_EQ(s.Cores().coresCollectedOnLevel - collected, expected);
            EXPECT_EQ(s.Broken(), broken + 1) << "counted with or without a drop";
            (expected > 0 ? drops : misses) += 1;
        }
        // Guards the loop itself: if the 40 seeds gave only drops or only misses, one of the two
        // paths would have gone unchecked.
        EXPECT_GT(drops, 0);
        EXPECT_GT(misses, 0);
        EXPECT_EQ(Logged("level_3_body_part_fell_off") - eventsBefore, 40);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id011cor", 0), PlayerPrefsController::cores) << "saved";
        // Resets the count of the level only; the stored cores were checked just before and are
        // not its concern.
        s.Cores().Preapre();
        EXPECT_EQ(s.Cores().coresCollectedOnLevel, 0);
    }
}

TEST(CoreItemsController, TheBoostedPartDropsItsFixedAmountAndEndsTheOffer) {
    CoresScene s;
    // 7 is none of the amounts 1, 3 and 5 of the normal draw, so it can only come from this
    // setting.
    MyFirebaseRemoteConfig::core_boosted_amount = 7;
    MyFirebaseRemoteConfig::chances_to_get_core_per_body_part = -1000;  // must not matter
    auto& boosted = *game::CoreBoostedLvlController::inst;
    boosted.currState = game::CoreBoostedLvlController::CurrState::STARTED;
    const int stored = PlayerPrefsController::cores;
    const int eventsBefore = Logged("level_3_body_part_fell_off");
    // With a multiplier of 0 and a negative remote chance a normal part would drop in just 20 % of
    // the cases; the boosted flag has to skip that draw altogether.
    s.Cores().TryCollectCore(s.part, 0.0f, true);
    EXPECT_EQ(PlayerPrefsController::cores, stored + 7);
    EXPECT_EQ(s.Cores().coresCollectedOnLevel, 7);
    EXPECT_EQ(s.Broken(), 1);
    EXPECT_EQ(Logged("level_3_body_part_fell_off") - eventsBefore, 1);
    // The new state has to be in the field and in the save, so that the offer does not start over
    // after a restart.
    EXPECT_EQ(boosted.currState, game::CoreBoostedLvlController::CurrState::COOLDOWN);
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(),
              game::CoreBoostedLvlController::CurrState::COOLDOWN);
}

// The stored cores are final at once; the counter follows as the cores land, 0.15 s apart, and
// the cores of an earlier drop that have not yet popped out push a new drop back. Times are
// checked a few frames either side, from the first drop.
TEST(CoreItemsController, TheCountersCatchUpCoreByCoreInTheStaggerOfTheDrops) {
    CoresScene s;
    const double start = s.game.Now();
    // Steps to a time counted from the first drop and not from the last call, so the rounding to
    // whole frames does not add up over the test.
    const auto at = [&](double t) { s.game.StepUntil([&] { return s.game.Now() - start >= t; }); };
    const int shownBefore = s.Displayed();
    const int stored = PlayerPrefsController::cores;
    s.Cores().CollectCore(s.part, 2);
    EXPECT_EQ(PlayerPrefsController::cores, stored + 2);
    EXPECT_EQ(s.Displayed(), shownBefore);
    EXPECT_EQ(s.Shown(), 1) << "the first core pops out at once";
    at(0.11);
    EXPECT_EQ(s.Shown(), 1);
    at(0.18);
    EXPECT_EQ(s.Shown(), 2) << "the second 0.15 s later";

    at(0.3);  // both cores of the first drop are still popping out
    s.Cores().CollectCore(s.part, 1);
    EXPECT_EQ(s.Shown(), 2);
    at(0.3 + 0.26);
    EXPECT_EQ(s.Shown(), 2);
    at(0.3 + 0.33);
    EXPECT_EQ(s.Shown(), 3) << "waited 2 × 0.15 s for the two before it";

    // Each lands after its two stages of 0.681 s.
    at(1.362 - 0.05);
    EXPECT_EQ(s.Displayed(), shownBefore);
    at(1.362 + 0.05);
    EXPECT_EQ(s.Displayed(), shownBefore + 1);
    EXPECT_EQ(s.Shown(), 2);
    // The second core popped out at 0.15 s and flies 1.362 s, so it lands at 1.512 s.
    at(1.512 + 0.05);
    EXPECT_EQ(s.Displayed(), shownBefore + 2);
    // The third core was dropped at 0.3 s and waited another 0.3 s, so it starts at 0.6 s and
    // lands at 1.962 s.
    at(0.6 + 1.362 - 0.05);
    EXPECT_EQ(s.Displayed(), shownBefore + 2);
    at(0.6 + 1.362 + 0.05);
    EXPECT_EQ(s.Displayed(), shownBefore + 3);
    // With the last core landed the counter shows the stored number again, so no core was lost or
    // counted twice.
    EXPECT_EQ(s.Displayed(), stored + 3);
    EXPECT_EQ(s.Shown(), 0);
    EXPECT_EQ(s.Flying(), 0);
}

TEST(CoreItemsController, CoresDroppedByTheFinalBlowStillLand) {
    CoresScene s;
    ASSERT_TRUE(FightScript::EnterFight(s.game));
    const int stored = PlayerPrefsController::cores;
    s.Cores().CollectCore(s.part, 5);
    // So little health is left that a single point of damage ends the fight while the cores are in
    // the air.
    game::EnemyController::inst->enemyCurr->health = 0.01f;
    game::EnemyController::inst->DealDamage(1.0f, false, -1.0f);
    s.Seconds(0.2f);
    ASSERT_NE(s.game.State(), game::GameStateType::ACTIVE) << "the fight is over";
    // The fifth core starts after 4 × 0.15 s and flies 1.362 s, so it lands at 1.962 s; the 2.7 s
    // stepped in all leave room for it.
    s.Seconds(2.5f);
    EXPECT_EQ(s.Flying(), 0);
    EXPECT_EQ(s.Displayed(), stored + 5);
}

TEST(CoreItemsController, ThePoolIsBuiltWhenTheFirstFightStarts) {
    GameSceneFixture game{2};
    CoreItemsController& cores = *CoreItemsController::inst;
    EXPECT_TRUE(cores.pool.Pending()) << "no fight yet";
    EXPECT_EQ(cores.coreItems.Count(), 0);
    // The click comes only after the button's flow is on; the fight and with it the pool depend on
    // that click being accepted.
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    game::ButtonPlay::inst->OnClick();
    ASSERT_GE(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    ASSERT_EQ(cores.coreItems.Count(), content::kPooledCores);
    for (int k = 0; k < cores.coreItems.Count(); ++k) {
        const game::CoreItem& core = *cores.coreItems[k];
        EXPECT_FALSE(core.GetGameObject().ActiveSelf() || core.active) << "free until shown";
        // Free cores hang under the controller, so they share its place in the scene and its
        // lifetime.
        EXPECT_EQ(core.GetTransform().Parent(), &cores.GetTransform());
    }
}

TEST(CoreItemsController, ADropBeyondThePoolGrowsItForGood) {
    CoresScene s;
    // No fight has started in this scene, so the pool is built by hand to have its authored size
    // before the drop.
    s.Cores().pool.Ensure();
    const int pooled = s.Cores().coreItems.Count();
    ASSERT_EQ(pooled, content::kPooledCores);
    const int stored = PlayerPrefsController::cores;
    s.Cores().CollectCore(s.part, pooled + 3);
    EXPECT_EQ(s.Cores().coreItems.Count(), pooled + 3);
    EXPECT_EQ(s.Flying(), pooled + 3) << "every core is its own";

    // The last core starts 0.15 × (pooled + 2) s after the drop and flies 1.362 s, which leaves
    // almost 0.3 s to spare here.
    s.Seconds(0.15f * static_cast<float>(pooled + 3) + 1.5f);
    EXPECT_EQ(s.Flying(), 0);
    EXPECT_EQ(s.Displayed(), stored + pooled + 3);
    s.Cores().CollectCore(s.part, pooled + 3);
    EXPECT_EQ(s.Cores().coreItems.Count(), pooled + 3) << "the landed cores are used again";
    s.Cores().CollectCore(s.part, 0);
    // Two drops of pooled + 3 and nothing from the drop of 0, which must neither fail nor change
    // the balance.
    EXPECT_EQ(PlayerPrefsController::cores, stored + 2 * (pooled + 3));
}

// Showing and hiding the cores, their sounds, pulses and counter steps take nothing new once a
// first drop has flown.
TEST(CoreItemsController, TheFramesOfARepeatedDropAllocateNothing) {
    CoresScene s;
    s.Seconds(5.0f);  // past the kit's one-off campaign event, 6 s after the remote values
    // Five cores, the same number as in the measured drop, so that the warm-up needs at least as
    // much room as the repeat.
    s.Cores().CollectCore(s.part, 5);  // the first flights take their routines' storage once
    s.Seconds(2.5f);
    ASSERT_EQ(s.Flying(), 0);
    // The stand-ins' records of sounds and pulses, emptied, keep the room the first drop took.
    engine::AudioJournal::Clear();
    engine::Services::GetLocalVibrator()->Clear();
    s.Cores().CollectCore(s.part, 5);
    // Read after CollectCore, so only the frames are measured and not the call itself. The 2.5 s
    // cover the whole drop, whose last core lands after 1.962 s.
    const long before = countingnew::allocations.load();
    s.Seconds(2.5f);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    EXPECT_EQ(s.Flying(), 0);
}
