#include "game/GameStatics.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/ButtonPlay.h"
#include "support/GameSceneFixture.h"

namespace {

struct SessionTrace {
    std::vector<std::string> log;
    std::vector<std::string> analytics;
    size_t sounds = 0;
    std::tuple<int, int, int> progress;  // level, coins, attempts
};

// The start-up, the menu and the first fight's entrance, on a fresh in-memory store.
SessionTrace PlaySession() {
    engine::DateTime::SetNow(engine::DateTime(2025, 3, 1, 12));  // the log shows the fetch time
    engine::Log::StartCapture();
    SessionTrace trace;
    {
        GameSceneFixture game;
        game.scene.StepSeconds(2.0f);
        game::ButtonPlay::inst->OnClick();
        EXPECT_GT(game.StepUntilState(game::GameStateType::ACTIVE, 5.0), 0.0);
        game.scene.StepSeconds(1.0f);
        trace.analytics = engine::Services::GetLocalAnalytics()->EventsInMemory();
        trace.sounds = engine::AudioJournal::Events().size();
        trace.progress = {game::PlayerPrefsController::level, game::PlayerPrefsController::golda,
                          game::PlayerPrefsController::lvlAttempts};
    }
    trace.log = engine::Log::Captured();
    engine::Log::StopCapture();
    return trace;
}

}  // namespace

// A soak or a benchmark plays many sessions in one process: after the reset, the next one
// starts up exactly as the first did in a fresh process.
TEST(GameStatics, ASecondSessionAfterTheResetPlaysLikeTheFirst) {
    const SessionTrace first = PlaySession();
    ASSERT_FALSE(first.log.empty());
    game::ResetGameStatics();
    const SessionTrace second = PlaySession();
    EXPECT_EQ(second.log, first.log);
    EXPECT_EQ(second.analytics, first.analytics);
    EXPECT_EQ(second.sounds, first.sounds);
    EXPECT_EQ(second.progress, first.progress);
}
