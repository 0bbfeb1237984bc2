// The core-boosted mission on the planet map: the first offer at a level from 7 to 10 on the
// first eligible pointer, the 180 s countdown, an offer found again after a restart inside the
// 180 s and over outside them, the win and the collected cores ending it, and the tab's badge.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "support/PlanetMapFixture.h"

namespace {

using game::CoreBoostedLvlController;
using game::PlayerPrefsController;
using State = game::CoreBoostedLvlController::CurrState;

// Follows one offer through its saved state: the map fixture opens the planet at a chosen level,
// the controller marks a mission, and the tests read the mark together with the stored state, the
// pointer, the start time and the level of the next offer. The clock is set to this noon before
// the map is built, so the saved start and the 180 s can be reckoned exactly. When an offer ends,
// the next one is drawn 7 to 10 levels further on. Draws are random, so the tests check ranges and
// not single levels.
const engine::DateTime kNoon(2026, 3, 2, 12, 0, 0);

// Dereferences the instance without a check, so a test builds its map fixture before the first
// call.
CoreBoostedLvlController& Boost() { return *CoreBoostedLvlController::inst; }

struct BoostFixture : PlanetMapFixture {
    explicit BoostFixture(int level, const std::function<void()>& save = nullptr) : PlanetMapFixture(level, save) {
        // A second of play lets the map settle, since the tests look for the mark straight after
        // construction.
        Seconds(1.0f);
    }
    // The pointer carrying the mark; -1 when none.
    int Marked() {
        for (int i = 0; i < 5; ++i)
            if (Mission(i).isCoreBoosted) return i;
        return -1;
    }
};

// Holds the set time for one test and gives the clock back in the destructor, even when an ASSERT
// leaves the test early. Declared before the map fixture, it is set before the map is built and
// released after the map is gone.
struct ClockAtNoon {
    ClockAtNoon() { engine::DateTime::SetNow(kNoon); }
    ~ClockAtNoon() { engine::DateTime::SetNow(std::nullopt); }
};

TEST(CoreBoostedLvlController, BelowTheDrawnLevelTheFirstOfferIsScheduledFrom7To10) {
    ClockAtNoon clock;
    // Level 5 lies below even the lowest possible draw of 7, so no offer can be due whatever the
    // draw gives.
    BoostFixture f(5);
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), State::COOLDOWN);
    const int next = PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl();
    EXPECT_GE(next, 7);
    EXPECT_LE(next, 10);
    EXPECT_EQ(f.Marked(), -1);
    EXPECT_FALSE(Boost().IsAvailable_checkStartNotif());
}

TEST(CoreBoostedLvlController, AtLevel10TheFirstEligiblePointerCarriesTheOfferWithItsCountdown) {
    ClockAtNoon clock;
    // The first draw is 10 at most, so at level 10 the offer is due whatever was drawn.
    BoostFixture f(10);
    const int marked = f.Marked();
    ASSERT_GE(marked, 0);
    const game::MissionDescription& m = f.Mission(marked);
    EXPECT_TRUE(m.challengeEnemies.empty());
    EXPECT_FALSE(m.isWeaken);
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), State::PREPARED);
    const auto [planet, id] = PlayerPrefsController::GetCoreBoostedMissionData();
    EXPECT_EQ(planet, m.missionPlanet);
    EXPECT_EQ(id, marked);
    EXPECT_TRUE(Boost().isActive);
    // There is one timer object for the whole map, and it hangs under the pointer that carries the
    // offer.
    EXPECT_EQ(Boost().GetTransform().Parent(), &f.Pointer(marked).GetTransform());
    EXPECT_TRUE(Boost().IsAvailable_checkStartNotif());
    EXPECT_FALSE(f.map->IsCurrPlanetMPointerCanBeWeaken(marked)) << "never weakened";
    // Counted on the local clock, refreshed once a second.
    EXPECT_EQ(Boost().text_timer->text.size(), 5u);
    f.Seconds(61.0f);
    // At least 61 of the 180 s are gone, so the text reads 01:59 or slightly less. Comparing four
    // characters leaves room for the time spent on setting up.
    EXPECT_EQ(Boost().text_timer->text.substr(0, 4), "01:5");
    // At least 181 s in all, which is just past the end.
    f.Seconds(120.0f);
    EXPECT_EQ(Boost().text_timer->text, "--:--");
    EXPECT_EQ(f.Marked(), -1);
    EXPECT_FALSE(Boost().go_timerParent->ActiveSelf());
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), State::COOLDOWN);
    const int next = PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl();
    // Level 10 plus the drawn 7 to 10.
    EXPECT_GE(next, 17);
    EXPECT_LE(next, 20);
    EXPECT_EQ(PlayerPrefsController::GetTimeTicks_byID("cbl0"), "");
    EXPECT_FALSE(Boost().IsAvailable_checkStartNotif());
}

// A restart finds the saved offer: inside the 180 s on its own pointer only, after them over.
void RestartWithOfferStarted(double secondsAgo, bool shown) {
    ClockAtNoon clock;
    BoostFixture f(10);
    const int first = f.OpenPointer();
    // The search goes on behind the first pointer, so the two are different missions.
    const int other = f.OpenPointer(first + 1);
    ASSERT_GE(other, 0);
    // As a restart would find it: the offer saved on `other`, no mark shown.
    const int marked = f.Marked();
    if (marked >= 0) {
        // At level 10 the map has already made an offer of its own. It is taken down and its mark
        // cleared, so that only the saved record can bring one back.
        Boost().TryToHideDown(&f.Pointer(marked));
        f.Mission(marked).isCoreBoosted = false;
    }
    PlayerPrefsController::SetCoreBoostedLvlCurrState(State::PREPARED, false);
    PlayerPrefsController::SetCoreBoostedMissionData(
        std::pair{f.Mission(other).missionPlanet, f.Mission(other).PointerID()}, false);
    // The start is stored as ticks in decimal text. Moving it back makes the offer look as if it
    // began that many seconds before noon.
    PlayerPrefsController::SetTimeTicks_byID("cbl0", std::to_string(kNoon.AddSeconds(-secondsAgo).Ticks()));
    // The wrong pointer is tried first, so the check on the right one also proves that this
    // attempt did not use the offer up.
    Boost().TryToShowUp(&f.Pointer(first));
    EXPECT_FALSE(f.Mission(first).isCoreBoosted) << "another pointer does not take it";
    Boost().TryToShowUp(&f.Pointer(other));
    EXPECT_EQ(f.Mission(other).isCoreBoosted, shown);
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), shown ? State::PREPARED : State::COOLDOWN);
    if (!shown) {
        EXPECT_GE(PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl(), 17);
    }
}

TEST(CoreBoostedLvlController, ARestartInsideTheTimeShowsTheOfferOnItsOwnPointerOnly) {
    // 60 of the 180 s have passed, so 120 are left.
    RestartWithOfferStarted(60.0, true);
}

TEST(CoreBoostedLvlController, ARestartAfterTheTimeFindsTheOfferOverAndSchedulesTheNext) {
    // 200 s is past the limit, so showing the pointer ends the offer instead of marking it.
    RestartWithOfferStarted(200.0, false);
}

TEST(CoreBoostedLvlController, AWinEndsTheOfferAndALossKeepsItsTimeRunning) {
    ClockAtNoon clock;
    BoostFixture f(10);
    const int marked = f.Marked();
    ASSERT_GE(marked, 0);
    game::MissionDescription& m = f.Mission(marked);
    Boost().OnPlanetMissionStarted(m);
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), State::STARTED);
    // Lost: the map shows the pointer again and the same offer goes on from its first start.
    const std::string start = PlayerPrefsController::GetTimeTicks_byID("cbl0");
    Boost().TryToHideDown(&f.Pointer(marked));
    Boost().TryToShowUp(&f.Pointer(marked));
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), State::PREPARED);
    // An unchanged start means that losing gains no time: the countdown goes on and is not set
    // back to 180 s.
    EXPECT_EQ(PlayerPrefsController::GetTimeTicks_byID("cbl0"), start);
    EXPECT_TRUE(m.isCoreBoosted);
    // Won.
    Boost().OnPlanetMissionStarted(m);
    Boost().OnPlanetMissionComplete(m);
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), State::COOLDOWN);
    EXPECT_GE(PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl(), 17);
    EXPECT_LE(PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl(), 20);
    // Collected cores count from the next level.
    Boost().OnCoresCollectedInBattle();
    // Counted from level 11 instead of 10, so the range moves up by one to 18 to 21.
    EXPECT_GE(PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl(), 18);
    EXPECT_LE(PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl(), 21);
}

TEST(CoreBoostedLvlController, TheBadgeShowsAnOfferWithTimeLeftOrOneDueByLevel) {
    ClockAtNoon clock;
    BoostFixture f(12);
    struct Case {
        int state;
        double secondsAgo;  // below 0: no start saved
        int next;
        bool badge;
        const char* why;
    };
    // With a readable start the time left decides, and otherwise the level does: at level 12 a
    // next level of 12 is due, 13 is not, and -1 means that none is set.
    const Case cases[] = {{1, 100.0, -1, true, "prepared, time left"},
                          {2, 100.0, -1, true, "started, time left"},
                          {1, 200.0, -1, false, "prepared, time over"},
                          {0, -1.0, 12, true, "due by level"},
                          {0, -1.0, 13, false, "a level to go"},
                          {0, -1.0, -1, false, "nothing scheduled yet"},
                          {1, -1.0, 12, true, "prepared without a readable start: by level"},
                          {7, -1.0, 12, true, "a state of no kind reads as the cooldown: due by level"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Written to the stored number directly, because 7 matches no state and the typed setter
        // takes only states.
        engine::PlayerPrefs::SetInt("m_78d", c.state);
        PlayerPrefsController::SetCoreBoostedMissionCooldownUntilLvl(c.next, false);
        // Counted back from the present clock and not from kNoon, since building the map may
        // already have used some time.
        PlayerPrefsController::SetTimeTicks_byID(
            "cbl0", c.secondsAgo < 0.0 ? "" : std::to_string(engine::DateTime::Now().AddSeconds(-c.secondsAgo).Ticks()));
        EXPECT_EQ(Boost().IsAvailable_checkStartNotif(), c.badge);
    }
}

}  // namespace
