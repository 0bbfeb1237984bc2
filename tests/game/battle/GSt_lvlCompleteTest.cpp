#include "game/battle/GSt_lvlComplete.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/ButtonPlay.h"
#include "support/GameSceneFixture.h"
#include "support/KilledAtEveryWrite.h"
#include "support/TempDir.h"

namespace {

using killing::kFinished;
using killing::kKilled;

// The child: a fresh store, the first fight, and the killing blow with the writes counted
// from there; ends at write `killAt`, or with kFinished once the win is booked.
[[noreturn]] void WinUntilWrite(const std::string& store, int killAt) {
    killing::Install();
    GameSceneFixture game(0, false, store);
    if (!game.StepUntilOn(game::ButtonPlay::inst->flowChecker)) _exit(3);
    game::ButtonPlay::inst->OnClick();
    if (game.StepUntilState(game::GameStateType::ACTIVE, 5.0) < 0) _exit(4);
    game.scene.Step(GameSceneFixture::kFrame);
    killing::Arm(killAt);
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    if (game.StepUntilState(game::GameStateType::LEVEL_COMPLETE, 5.0) < 0) _exit(5);
    game.scene.StepFrames(60);
    _exit(kFinished);
}

struct Booked {
    int level = 0;
    int coins = 0;
    bool operator==(const Booked&) const = default;
};

}  // namespace

// The win once saved the level and the reward in two commits, and a kill between them left
// the next level with none of its coins. Killed before each of the win's writes in turn, the
// store holds the state before the win or the whole of it.
TEST(GSt_lvlComplete, AKillAtAnyWriteOfAWinLeavesTheOldStateOrTheWholeNewOne) {
    using game::PlayerPrefsController;
    std::optional<Booked> before;
    bool finished = false;
    for (int killAt = 0; !finished && killAt < 200; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        TempDir dir;
        const std::string store = dir.File("prefs.db");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WinUntilWrite(store, killAt);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == kKilled || code == kFinished) << "child exit " << code;
        finished = code == kFinished;

        std::string error;
        auto prefs = engine::PrefsStore::OpenFile(store, &error);
        ASSERT_TRUE(prefs) << error;
        EXPECT_TRUE(prefs->MovedAsidePath().empty());
        const Booked now{prefs->GetInt(PlayerPrefsController::LEVEL_KEY, 0),
                         prefs->GetInt(PlayerPrefsController::GOLD_KEY, 0)};
        if (!before) before = now;  // killed at the first write: nothing of the win is there
        ASSERT_EQ(before->level, 1);
        const Booked won{before->level + 1,
                         before->coins + game::GSt_lvlComplete::MIN_GOLDA_FOR_LVL_COMPLETE_DEFAULT};
        EXPECT_TRUE(now == *before || now == won) << "level " << now.level << ", " << now.coins << " coins";
        if (finished) {
            EXPECT_EQ(now, won);
        }
    }
    EXPECT_TRUE(finished) << "the win never finished its writes";
}
