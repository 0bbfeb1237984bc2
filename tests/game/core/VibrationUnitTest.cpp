/*
 * Checks when a vibration request becomes a pulse and how long that pulse is. Most tests use a
 * fixture that starts a disabled game manager over the local vibrator, call VibrationUnit, step
 * the scene's time and compare the recorded durations in order. The spacing tests rest on a clock
 * of the last accepted call, either the shared lastTimeVibratedStd or a float owned by the caller.
 * The rest cover the player's setting, the editor, a device without a vibrator and a vibrator
 * replaced at run time.
 */
#include "game/core/VibrationUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/TestScene.h"

using game::VibrationUnit;

namespace {

// A game manager (which runs VibrationUnit::Init) over the local vibrator, vibration on.
class VibrationFixture : public ::testing::Test {
protected:
    VibrationFixture() {
        // Disabled: its first frame would enter INIT, whose pulse the tests do not expect.
        scene.Add<game::GameManager>("GameManager").SetEnabled(false);
        game::PlayerPrefsController::vibro = true;  // after the start-up read the store
        scene.StepFrames(10);
    }

    // Gives the durations in the order they were recorded, so a comparison checks number, length
    // and sequence at once.
    std::vector<int64_t> Pulses() const {
        std::vector<int64_t> out;
        for (const auto& p : engine::Services::GetLocalVibrator()->Pulses())
            out.push_back(p.millis);
        return out;
    }

    TestScene scene;
};

using Ms = std::vector<int64_t>;

}  // namespace

TEST_F(VibrationFixture, EnemyHitPulsesByHitMode) {
    struct Case {
        int hitMode;
        int64_t millis;
    };
    // Modes past the known ones, here 5 and 255, fall back to the 15 ms of mode 0.
    const Case cases[] = {{0, 15}, {1, 35}, {2, 35}, {3, 40}, {4, 40}, {5, 15}, {255, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitMode);
        engine::Services::GetLocalVibrator()->Clear();
        VibrationUnit::VibrateOnEnemyHit(static_cast<uint8_t>(c.hitMode));
        EXPECT_EQ(Pulses(), Ms{c.millis});
    }
}

// A call refused for coming too soon must leave the clock alone; otherwise a steady stream of
// calls could push the next pulse back without end.
TEST_F(VibrationFixture, TheSharedClockSpacesBurstsAndKeepsTheFirstCallsTime) {
    VibrationUnit::VibrateSmart(12, 0.0385f);
    const float first = VibrationUnit::lastTimeVibratedStd;
    EXPECT_FLOAT_EQ(first, engine::Time::RealtimeSinceStartup());
    scene.StepSeconds(0.02f);
    VibrationUnit::VibrateSmart(14, 0.0385f);
    EXPECT_EQ(Pulses(), Ms{12});
    EXPECT_FLOAT_EQ(VibrationUnit::lastTimeVibratedStd, first);

    // The shared forms share one clock: a cleanup inside 0.077 s of the last pulse is skipped.
    scene.StepSeconds(0.03f);
    // This call comes 0.05 s after the first pulse but only 0.03 s after the refused one. It
    // passes the 0.0385 s gap only because the refused call did not move the clock.
    VibrationUnit::VibrateSmart(14, 0.0385f);
    VibrationUnit::VibrateCleanup();
    EXPECT_EQ(Pulses(), (Ms{12, 14}));
    scene.StepSeconds(0.08f);
    VibrationUnit::VibrateCleanup();
    EXPECT_EQ(Pulses(), (Ms{12, 14, 12}));
}

TEST_F(VibrationFixture, ACallersOwnClockIsIndependentOfTheSharedOne) {
    // The start-up frames have already carried time beyond 0.077 s, so a clock at 0 lets the first
    // call through. That call sets it to the present, and the one after it is refused.
    float mine = 0.0f;
    VibrationUnit::VibrateSmart(10);
    VibrationUnit::VibrateSmart(20, mine, 0.077f);
    VibrationUnit::VibrateSmart(30, mine);
    EXPECT_EQ(Pulses(), (Ms{10, 20}));
    EXPECT_FLOAT_EQ(mine, engine::Time::RealtimeSinceStartup());
}

TEST_F(VibrationFixture, TheSettingIsReadAtEveryCallAndStillMovesTheClock) {
    game::PlayerPrefsController::vibro = false;
    VibrationUnit::Vibrate(20);
    VibrationUnit::VibrateSmart(12);
    EXPECT_TRUE(Pulses().empty());
    // Silence comes from the setting, not from the spacing, so the call still counts as accepted
    // and moves the clock.
    EXPECT_FLOAT_EQ(VibrationUnit::lastTimeVibratedStd, engine::Time::RealtimeSinceStartup());
    game::PlayerPrefsController::vibro = true;
    VibrationUnit::Vibrate(14);
    EXPECT_EQ(Pulses(), Ms{14});
}

TEST_F(VibrationFixture, ALostLevelPulsesTwiceTheSecondAfterATenthOfGameTime) {
    struct Case {
        float timeScale;
        float realGap;
    };
    // The wait runs in game time, so the real gap is 0.1 / timeScale: at 0.25 it is 0.4 s.
    for (const Case& c : {Case{1.0f, 0.1f}, Case{0.25f, 0.4f}}) {
        SCOPED_TRACE(c.timeScale);
        engine::Services::GetLocalVibrator()->Clear();
        engine::Time::SetTimeScale(c.timeScale);
        VibrationUnit::VibrateLevelLost();
        EXPECT_EQ(Pulses(), Ms{25});
        // Stops 0.03 s short of the second pulse, at 0.07 s or 0.37 s; the next step ends 0.02 s
        // past it, at 0.12 s or 0.42 s.
        scene.StepSeconds(c.realGap - 0.03f);
        EXPECT_EQ(Pulses(), Ms{25});
        scene.StepSeconds(0.05f);
        EXPECT_EQ(Pulses(), (Ms{25, 50}));
    }
}

TEST_F(VibrationFixture, TheEditorVibratesNothingButStillRunsTheLostLevelRoutine) {
    game::GameManager::isEditor = true;
    VibrationUnit::VibrateLevelLost();
    VibrationUnit::VibrateSmart(12);
    const float calledAt = engine::Time::RealtimeSinceStartup();
    // Long enough for the lost level's second pulse to fall due. The clock must still show the
    // time of the call afterwards, so that later pulse may not move it.
    scene.StepSeconds(0.2f);
    EXPECT_TRUE(Pulses().empty());
    EXPECT_FLOAT_EQ(VibrationUnit::lastTimeVibratedStd, calledAt) << "the shared clock moved at the call";
}

TEST(VibrationUnit, ADeviceWithoutVibratorSkipsEveryPulse) {
    TestScene scene;
    game::PlayerPrefsController::vibro = true;
    // Must be set before Init, which looks for the vibrator. With the setting on, the missing
    // device alone accounts for the silence.
    engine::Services::GetLocalVibrator()->present = false;
    VibrationUnit::Init();
    EXPECT_TRUE(VibrationUnit::VibrateResolver_Android::Vibrator.expired());
    VibrationUnit::Vibrate(30);
    EXPECT_TRUE(engine::Services::GetLocalVibrator()->Pulses().empty());
}

TEST(VibrationUnit, TheEditorObtainsNoVibrator) {
    TestScene scene;
    game::GameManager::isEditor = true;
    VibrationUnit::Init();
    EXPECT_TRUE(VibrationUnit::VibrateResolver_Android::Vibrator.expired());
}

// The service table frees a replaced vibrator; the next pulse goes to its successor.
TEST_F(VibrationFixture, PulsesReachAVibratorSwappedInAfterStartUp) {
    // The second round replaces a working vibrator with an absent one, so the result has to follow
    // the current device and not what was found earlier.
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        auto next = std::make_shared<engine::LocalVibrator>();
        next->present = present;
        engine::Services::SetVibrator(next);
        VibrationUnit::Vibrate(20);
        EXPECT_EQ(next->Pulses().size(), present ? 1u : 0u);
    }
}
