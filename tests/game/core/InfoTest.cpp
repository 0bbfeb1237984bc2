/*
 * Steps a test scene frame by frame to check when the frame rate text is refreshed, and checks
 * that the red alert works with or without an alert object in the scene.
 */
#include "game/core/Info.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/RedAlert.h"
#include "support/TestScene.h"

TEST(Info, ReportsTheFrameRateTwiceASecondOfGameTime) {
    TestScene scene;
    engine::GameObject& go = scene.Object("info");
    auto& text = go.AddComponent<engine::Text>();
    go.AddComponent<game::Info>();
    scene.StepFrames(40);
    // rfind with position 0 is a prefix test. The prefix has 5 characters, so the number starts at
    // index 5.
    ASSERT_EQ(text.text.rfind(" fps ", 0), 0u) << text.text;
    EXPECT_NEAR(std::stof(text.text.substr(5)), 60.0f, 0.5f);

    text.text.clear();
    // Runs up to a refresh to get a known starting point. At 60 frames a second, 29 more frames
    // are 0.483 s and 31 are 0.517 s, on either side of the half second.
    while (text.text.empty())
        scene.Step();
    text.text.clear();
    scene.StepFrames(29);
    EXPECT_TRUE(text.text.empty()) << "not yet half a second";
    scene.StepFrames(2);
    EXPECT_FALSE(text.text.empty());

    engine::Time::SetTimeScale(0.0f);
    text.text.clear();
    scene.StepFrames(120);
    EXPECT_TRUE(text.text.empty()) << "a frozen game stops the readout";
}

TEST(RedAlert, SwitchesOnTheInactiveAlertOrOnlyLogs) {
    TestScene scene;
    {
        // No alert object exists in the scene yet, so the log is the only effect.
        LogCapture log;
        game::RedAlert::SomethingChanged();
        EXPECT_TRUE(log.Contains("RED ALERT"));
    }
    engine::GameObject& go = scene.Object("alert");
    go.AddComponent<game::RedAlert>();
    go.SetActive(false);
    game::RedAlert::SomethingChanged();
    EXPECT_TRUE(go.ActiveSelf());
}
