/*
 * Plays one won and one lost fight in the game scene and checks what the run summary counted and
 * printed. Start comes before the fight, and Watch then runs after each of the 120 frames that
 * follow the deciding blow.
 */
#include "content/run/RunSummary.h"

#include <gtest/gtest.h>

#include "content/core/ContentStatics.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/TutorialController.h"
#include "support/GameSceneFixture.h"

using S = game::GameStateType;

namespace {
void WatchFrames(GameSceneFixture& game, content::RunSummary& summary, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.scene.Step(GameSceneFixture::kFrame);
        summary.Watch();
    }
}
}  // namespace

// A fight's end lasts many frames and counts once; the line reads the save as it stands.
TEST(RunSummary, CountsEachFightByItsEndOnce) {
    struct Case {
        bool win;
        const char* line;
    };
    const Case cases[] = {
        {true, "level 2, 100 coins, 0 cores; fights won 1, lost 0; "},
        {false, "level 1, 0 coins, 0 cores; fights won 0, lost 1; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win ? "win" : "loss");
        // Comes before the fixture is built, so the second case does not start from statics the
        // first fight left.
        content::ResetContentStatics();
        GameSceneFixture game;
        content::RunSummary summary;
        summary.Start();
        ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));  // taps count once it is in
        game::ButtonPlay::inst->OnClick();
        ASSERT_GT(game.StepUntilState(S::ACTIVE, 5.0), 0.0);
        GameSceneFixture::EndBattleLesson();
        if (c.win)
            game::EnemyController::inst->DealDamage(1000.0f, false, -1.0f);
        else
            game::PlayerController::inst->DealDamage(1000.0f, 0.0f, game::DamageType::SIMPLE);
        WatchFrames(game, summary, 120);
        EXPECT_EQ(game.State(), c.win ? S::LEVEL_COMPLETE : S::LEVEL_LOST);
        // Only watched frames count: those stepped while waiting for the button and the fight are
        // not among the 120.
        EXPECT_EQ(summary.frames, 120);
        // Searching back from position 0 can match only at the start, so this compares a prefix
        // and leaves the rest of the line free.
        EXPECT_EQ(summary.Line().rfind(c.line, 0), 0u) << summary.Line();
    }
}
