// The league's payments against a kill at any moment: the milestone popup and the week's claim,
// each killed before every one of its writes in turn.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "support/KillingVfs.h"
#include "support/LeagueFixture.h"
#include "support/TempDir.h"

namespace {

using game::PlayerPrefsController;
using game::PVPscreenMenu;

enum class Payment { Milestones, Week };

// The league on a store file, the player put on `place` and the moment before the payment set
// up; then the payment with its writes counted from there, ended at write `killAt` or once the
// next week runs.
[[noreturn]] void PayUntilWrite(const std::string& store, Payment payment, int killAt) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    killingvfs::Install();
    LeagueFixture league(LeagueFixture::Wednesday(), true, store);
    PVPscreenMenu& screen = LeagueFixture::screen();
    game::PvpLeaderboard& board = LeagueFixture::board();
    board.pvpPlace = payment == Payment::Week ? 2 : 4000;
    PlayerPrefsController::SetPVPplace(board.pvpPlace, false);
    if (payment == Payment::Week) {
        for (int i = 0; i < static_cast<int>(screen.milestoneRewards.size()); ++i)
            PlayerPrefsController::SetPVPmilestoneRewardState(i, game::PvpMilestoneRewardState::REWARD_COLLECTED, false);
        engine::DateTime::SetNow(screen.dtEnd.AddHours(1));
    }
    // The rows were just moved: the check keeps the player's place.
    PlayerPrefsController::SetTimeTicks_byID("p179", std::to_string(engine::DateTime::Now().Ticks()));
    PVPscreenMenu::CheckTournamentState(-1.0f, -1);
    PlayerPrefsController::SetTimeTicks_byID("p179", std::to_string(engine::DateTime::Now().Ticks()));
    killingvfs::writesLeft = killAt;
    if (!league.Open()) _exit(3);
    if (payment == Payment::Week) screen.OnClaimClicked();
    const bool done = league.game.StepUntil(
        [&] {
            return payment == Payment::Week ? PVPscreenMenu::currState == PVPscreenMenu::PvpCurrState::ACTIVE &&
                                                  screen.congratsWeekly_ok->flowChecker.currState ==
                                                      game::FlowChecker::FlowState::OFF
                                            : screen.congratsMilestone->grantedMilestoneCoins == 0;
        },
        12.0) >= 0.0;
    league.Seconds(0.5f);
    _exit(done ? killingvfs::kFinished : 4);
}

struct Booked {
    int coins = 0;
    int cores = 0;
    int ultraBoxes = 0;
    int state = 0;  // the week's, or the first milestone's
    bool operator==(const Booked&) const = default;
};

Booked Read(const std::string& store, Payment payment) {
    std::string error;
    auto prefs = engine::PrefsStore::OpenFile(store, &error);
    if (!prefs) {
        ADD_FAILURE() << error;
        return {};
    }
    return {prefs->GetInt(PlayerPrefsController::GOLD_KEY, 0), prefs->GetInt(PlayerPrefsController::CORES_KEY, 0),
            prefs->GetInt("sid_43505_2", 0),
            payment == Payment::Week ? prefs->GetInt("km1191j", 0) : prefs->GetInt("km118u_5", 0)};
}

}  // namespace

// Killed before each write of a payment, the store holds the reward unpaid and uncollected, or
// paid and collected: never one without the other.
TEST(PvpRewards, AKillAtAnyWriteOfAPaymentLeavesItUnpaidOrPaidWhole) {
    struct Case {
        Payment payment;
        Booked reward;  // what the payment adds
        const char* why;
    };
    // Place 4000 reaches the milestones of places 40000, 20000 and 5000; place 2 earns the
    // second band: 7000 coins, 180 cores and two red boxes.
    const Case cases[] = {
        {Payment::Milestones, {250 + 400 + 600, 10, 0, 0}, "the milestones"},
        {Payment::Week, {7000, 180, 2, 0}, "the week's claim"},
    };
    for (const Case& c : cases) {
        std::optional<Booked> before;
        bool finished = false;
        for (int killAt = 0; !finished && killAt < 300; ++killAt) {
            SCOPED_TRACE(std::string(c.why) + ", killed at write " + std::to_string(killAt));
            TempDir dir;
            const std::string store = dir.File("prefs.db");
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) PayUntilWrite(store, c.payment, killAt);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status)) << status;
            const int code = WEXITSTATUS(status);
            ASSERT_TRUE(code == killingvfs::kKilled || code == killingvfs::kFinished) << "child exit " << code;
            finished = code == killingvfs::kFinished;
            const Booked now = Read(store, c.payment);
            if (!before) before = now;  // killed at the first write: nothing is paid yet
            const bool unpaid = now.coins == before->coins && now.cores == before->cores &&
                                now.ultraBoxes == before->ultraBoxes && now.state == before->state;
            const bool paid = now.coins == before->coins + c.reward.coins && now.cores == before->cores + c.reward.cores &&
                              now.ultraBoxes == before->ultraBoxes + c.reward.ultraBoxes && now.state != before->state;
            EXPECT_TRUE(unpaid || paid) << now.coins << " coins, " << now.cores << " cores, " << now.ultraBoxes
                                        << " red boxes, state " << now.state;
            if (finished) {
                EXPECT_TRUE(paid);
            }
        }
        EXPECT_TRUE(finished) << c.why << " never finished its writes";
    }
}
