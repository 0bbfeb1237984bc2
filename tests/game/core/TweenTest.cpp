/*
 * Steps tweens by hand and checks the order of their callbacks, the values they report and the
 * states they pass through. In tests built on the fixture, Record hooks a tween's callbacks into
 * `calls` and `values`, and Frame moves the scene on by 1/8 s. A Start from rest takes its first
 * step inside the call, so n frames after it give n + 1 counted steps; the frame numbers below
 * rest on that. Requests such as Start, Break or Finish on a running tween are taken up at its
 * next step, so a test runs a frame before it looks at the outcome.
 */
#include "game/core/Tween.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/GameManager.h"
#include "game/core/Easing.h"
#include "game/core/TweenFixture.h"

using game::Easing;
using game::Tween;
using game::TweenController;
using game::TweenValue;
using State = Tween::State;
using Looping = Tween::Looping;
using Direction = Tween::Direction;
using Strings = std::vector<std::string>;
using Floats = std::vector<float>;

using TweenTest = TweenFixture;

TEST_F(TweenTest, StartRunsStartPrepareAndFirstStepInsideTheCall) {
    // Start's first step counts the time of the last frame, so a 0.02 s frame is run to replace
    // the fixture's 0.125 s.
    scene.StepFrames(1, 0.02f);
    TweenValue t(1.0f, nullptr, &Easing::InOutQuad::inst);
    Record(t);
    t.Start();
    EXPECT_EQ(calls, (Strings{"start", "prepared", "update"}));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], Easing::InOutQuad::inst.Evaluate(0.02f));
    EXPECT_TRUE(t.coroutineIsAlive());
    // The 1 s tween needs about 50 steps; the limit of 60 keeps a tween that never ends from
    // hanging the test.
    for (int f = 0; f < 60 && t.IsActive(); ++f)
        scene.Step(0.02f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.coroutineIsAlive());
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(Count("break"), 0);
}

// One step counts 0.125 s against a duration of 0.05 s. Progress stops at 1, so the report is 5
// and not a value beyond it.
TEST_F(TweenTest, ATweenShorterThanTheFrameEndsInsideStart) {
    TweenValue t(2.0f, 5.0f, 0.05f, nullptr);
    Record(t);
    t.Start();
    EXPECT_EQ(calls, (Strings{"start", "prepared", "update", "complete"}));
    EXPECT_EQ(values, (Floats{5.0f}));
    EXPECT_FALSE(t.IsActive());
}

// On a live routine Start just sets the state to INIT and calls nothing back. The next step then
// runs the whole opening, and the old progress of 3/8 is dropped without an onBreak.
TEST_F(TweenTest, RestartOfARunningTweenIsTakenUpAtTheNextStep) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    Frame(2);  // progress 3/8
    calls.clear();
    values.clear();
    t.Start();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t.state, State::INIT);
    Frame();
    EXPECT_EQ(calls, (Strings{"start", "prepared", "update"}));
    EXPECT_EQ(values, (Floats{0.125f}));
    EXPECT_EQ(scene.world.Routines().Count(), 1u);  // one routine per tween, reused
}

TEST_F(TweenTest, StartDelays) {
    struct Case {
        float delay;
        int framesBeforeDone;  // -1: the callback never fires
        const char* why;
    };
    const Case cases[] = {
        {-1.0f, -1, "the default delay skips the callback"},
        {-0.4f, 0, "just below 0 still counts as no delay"},
        {0.0f, 0, "zero fires inside Start"},
        {0.5f, 3, "counted once inside Start, then once a frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        calls.clear();
        values.clear();
        TweenValue t(1.0f, nullptr);
        Record(t);
        t.Start(c.delay);
        int frames = 0;
        // The limit of six frames ends the loop for the case whose callback never fires.
        while (Count("delayDone") == 0 && frames < 6) {
            // Just the case that really waits has to stay silent; in the others the first cycle
            // has already begun inside Start.
            if (c.framesBeforeDone > 0) {
                EXPECT_TRUE(values.empty());
            }
            Frame();
            ++frames;
        }
        if (c.framesBeforeDone < 0) {
            EXPECT_EQ(Count("delayDone"), 0);
        } else {
            // A 0.5 s delay takes four countdowns of 1/8 s, one inside Start and three in frames.
            EXPECT_EQ(frames, c.framesBeforeDone);
            // The first value report follows in the step that ended the delay.
            EXPECT_EQ(values.front(), 0.125f);
            // Index 0 is "start", so the delay is reported before the cycle is prepared.
            EXPECT_EQ(calls[1], "delayDone");
        }
        // Break needs one more step to end the routine, so a frame is run before the next case.
        t.Break();
        Frame();
    }
}

TEST_F(TweenTest, TimeSetterClampsAndKeepsProgress) {
    TweenValue tiny(0.001f, nullptr);
    // Times below 1/120 s are raised to that limit, here from 0.001 s.
    EXPECT_FLOAT_EQ(tiny.time(), 1.0f / 120.0f);

    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    Frame(3);  // halfway: 0.5 s of 1 s
    // Doubling the time also doubles the elapsed part, so the tween stays halfway: 1 s of 2 s. The
    // next step then adds a plain 1/8 s.
    t.SetTime(2.0f);
    EXPECT_FLOAT_EQ(t.currTime, 1.0f);
    EXPECT_FLOAT_EQ(t.timeLeft(), 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(values.back(), 1.125f / 2.0f);
}

TEST_F(TweenTest, PingPongReversesEveryCycle) {
    TweenValue t(0.5f, nullptr);
    Record(t);
    t.looping = Looping::PING_PONG;
    t.Start();
    EXPECT_EQ(t.direction, Direction::BACKWARD);  // names the next cycle
    Frame(8);
    // Nine reports: one from Start and eight from the frames. A turning point is reported once,
    // because the next cycle's first step already moves away from it: 1.0 is followed by 0.75.
    EXPECT_EQ(values, (Floats{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f}));
    EXPECT_EQ(Count("repeat"), 2);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_TRUE(t.IsActive());
}

// timesRepeat is the total number of cycles, not of extra ones, so onRepeat fires one time fewer.
// With looping off it has no effect, and one cycle runs even when it is 3.
TEST_F(TweenTest, CycleCounts) {
    struct Case {
        Looping looping;
        int timesRepeat;
        int cycles, repeats;
        Floats ends;  // values reported at a cycle's exact end
    };
    const Case cases[] = {
        {Looping::PING_PONG, 2, 2, 1, {1.0f, 0.0f}},
        {Looping::REPEAT, 3, 3, 2, {1.0f, 1.0f, 1.0f}},
        {Looping::REPEAT, 1, 1, 0, {1.0f}},
        {Looping::OFF, 3, 1, 0, {1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.looping) * 10 + c.timesRepeat);
        calls.clear();
        values.clear();
        TweenValue t(0.5f, nullptr);
        Record(t);
        Floats ends;
        // Replaces the recorder's onUpdate, which cannot tell a cycle's end from another step. The
        // end is recognised by the elapsed time, because a backward cycle ends on 0.
        t.onUpdate = [&](float v) {
            values.push_back(v);
            if (t.currTime >= t.duration) ends.push_back(v);
        };
        t.looping = c.looping;
        t.timesRepeat = c.timesRepeat;
        t.Start();
        Frame(20);
        EXPECT_EQ(Count("prepared"), c.cycles);
        EXPECT_EQ(Count("repeat"), c.repeats);
        EXPECT_EQ(Count("complete"), 1);
        EXPECT_EQ(ends, c.ends);
        EXPECT_FALSE(t.IsActive());
        if (c.looping != Looping::OFF) {
            EXPECT_EQ(t.timesRepeatRemain(), 0);
        }
    }
}

// Cycle and pause last four steps each. With onRepeat before the pause, the step that ends the
// pause also prepares the next cycle. With onRepeat after it, that step is spent on the callback
// and the cycle is prepared one frame later.
TEST_F(TweenTest, RepeatDelayFiresOnRepeatAfterOrBeforeThePause) {
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "onRepeat before the pause" : "onRepeat after the pause");
        calls.clear();
        values.clear();
        TweenValue t(0.5f, nullptr);
        Record(t);
        t.looping = Looping::REPEAT;
        t.SetDelay(0.5f);
        t.onRepeatBeforeDelay = before;
        t.Start();
        Frame(3);  // the cycle's end
        EXPECT_EQ(values.back(), 1.0f);
        EXPECT_EQ(Count("repeat"), before ? 1 : 0);
        EXPECT_EQ(t.state, State::DELAY);
        // Three of the four countdowns of 1/8 s, so the pause must still hold.
        Frame(3);
        EXPECT_EQ(Count("repeat"), before ? 1 : 0);
        EXPECT_EQ(Count("prepared"), 1);
        Frame();  // the pause ends
        EXPECT_EQ(Count("repeat"), 1);
        EXPECT_EQ(Count("prepared"), before ? 2 : 1);
        Frame();
        EXPECT_EQ(Count("prepared"), 2);
        t.Break();
        Frame();
    }
}

// Starting in DELAY treats the first cycle like one that follows a pause. By default onRepeat
// fires when the wait ends, though no cycle has run, and the cycle is prepared a frame later. With
// onRepeatBeforeDelay set there is no onRepeat here, and the cycle is prepared at once.
TEST_F(TweenTest, StartStateDelayWaitsBeforeTheFirstCycle) {
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        calls.clear();
        TweenValue t(0.5f, nullptr);
        Record(t);
        t.startState = State::DELAY;
        t.SetDelay(1.0f);
        t.onRepeatBeforeDelay = before;
        t.Start();
        Frame(6);  // 7 of the 8 countdowns of 1/8 s
        EXPECT_EQ(Count("prepared"), 0);
        Frame();
        EXPECT_EQ(Count("repeat"), before ? 0 : 1);
        EXPECT_EQ(Count("prepared"), before ? 1 : 0);
        Frame();
        EXPECT_EQ(Count("prepared"), 1);
        t.Break();
        Frame();
    }
}

TEST_F(TweenTest, StartStatePauseWaitsPausedUntilResumed) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.startState = State::PAUSE;
    t.Start();
    EXPECT_EQ(t.state, State::PAUSE);
    // lastState is where Resume continues, so the first cycle is prepared just after the resume.
    // onStart has already run by then.
    EXPECT_EQ(t.lastState, State::PREPARE);
    Frame(2);
    EXPECT_EQ(calls, (Strings{"start"}));
    t.Resume();
    Frame();
    EXPECT_EQ(calls, (Strings{"start", "prepared", "update"}));
    EXPECT_EQ(values, (Floats{0.125f}));

    // Unlike the other start states, a Break from onStart is kept.
    calls.clear();
    TweenValue broken(1.0f, nullptr);
    Record(broken);
    broken.startState = State::PAUSE;
    broken.onStart = [&] {
        calls.push_back("start");
        broken.Break();
    };
    broken.Start();
    EXPECT_EQ(calls, (Strings{"start", "break"}));
    // The break is handled inside Start, so no frame is needed before the routine is gone.
    EXPECT_FALSE(broken.coroutineIsAlive());
}

// Break turns IsActive false at once, but the routine notices it at its next step. A Start before
// that step replaces the request, so onBreak never fires for it and a fresh cycle is prepared
// instead.
TEST_F(TweenTest, BreakStopsAtTheNextStepUnlessRestartedFirst) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    t.Break();
    EXPECT_FALSE(t.IsActive());
    t.Start();
    Frame();
    EXPECT_EQ(Count("break"), 0);
    EXPECT_EQ(Count("prepared"), 2);

    calls.clear();
    t.Break();
    EXPECT_FALSE(t.IsActive());
    Frame();
    EXPECT_EQ(calls, (Strings{"break"}));
    EXPECT_FALSE(t.coroutineIsAlive());
    // One more frame shows that a finished break is not reported again.
    Frame();
    EXPECT_EQ(calls, (Strings{"break"}));
}

TEST_F(TweenTest, OnBreakMayRestartTheTween) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.onBreak = [&] {
        calls.push_back("break");
        // This call comes while the routine is handling the break. The routine must look at the
        // state again after the callback, or it would end and drop the restart.
        if (Count("break") == 1) t.Start();
    };
    t.Start();
    t.Break();
    Frame();
    EXPECT_TRUE(t.coroutineIsAlive());
    Frame();
    EXPECT_EQ(Count("prepared"), 2);
}

TEST_F(TweenTest, FinishDuringAStartDelayReportsTheStoredEndValue) {
    TweenValue t(1.0f, nullptr, &Easing::OutQuad::inst);
    Record(t);
    t.Start(1.0f);
    // The rest of the 1 s delay is skipped at the next step. No cycle is prepared, yet one value
    // and onComplete are still reported.
    t.Finish();
    Frame();
    EXPECT_EQ(values, (Floats{0.0f}));  // toVal was never drawn
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(Count("prepared"), 0);
    EXPECT_FALSE(t.IsActive());
}

// Two steps fill the 0.25 s. Starting again from onComplete does not run a step inside the
// callback; it keeps the routine alive, and the next frame reports 0.125 / 0.25 = 0.5. The second
// completion makes no such call, so the routine ends there.
TEST_F(TweenTest, OnCompleteCallingStartKeepsTheRoutine) {
    TweenValue t(0.25f, nullptr);
    Record(t);
    t.onComplete = [&] {
        calls.push_back("complete");
        if (Count("complete") == 1) t.Start();
    };
    t.Start();
    Frame();  // the end
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_TRUE(t.coroutineIsAlive());
    const size_t reports = values.size();
    Frame();  // the restart: a new first step
    EXPECT_EQ(values.size(), reports + 1);
    EXPECT_EQ(values.back(), 0.5f);
    Frame();
    EXPECT_EQ(Count("complete"), 2);
    EXPECT_FALSE(t.coroutineIsAlive());
}

// The argument of Pause chooses what Resume goes back to. OFF keeps the interrupted state, so the
// cycle goes on from 0.25 to 0.375. PREPARE makes Resume begin a new cycle, and the progress made
// so far is lost.
TEST_F(TweenTest, PauseAndResume) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    Frame();
    t.Pause(State::OFF);
    Frame(4);
    EXPECT_EQ(values, (Floats{0.125f, 0.25f}));
    t.Resume();
    Frame();
    EXPECT_EQ(values.back(), 0.375f);  // no time counted while paused

    t.Pause(State::PREPARE);
    Frame(2);
    t.Resume();
    Frame();
    EXPECT_EQ(Count("prepared"), 2);
    EXPECT_EQ(values.back(), 0.125f);  // a fresh cycle
}

// A tween that was never started has nothing to hold, so Pause must not leave a PAUSE state behind
// for Resume to act on.
TEST_F(TweenTest, PauseIsIgnoredWhenResting) {
    TweenValue t(1.0f, nullptr);
    t.Pause(State::OFF);
    EXPECT_EQ(t.state, State::OFF);
    t.Resume();
    EXPECT_EQ(t.state, State::OFF);
}

// The request takes two frames: the first reports onRepeat, the second prepares the cycle and
// takes its first step. It works with looping off, and the extra cycle still ends in a single
// onComplete.
TEST_F(TweenTest, RepeatImmediatelyStartsANewCycleWithoutCountingIt) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    t.RepeatImmediately();
    Frame();
    EXPECT_EQ(calls.back(), "repeat");
    Frame();
    EXPECT_EQ(Count("prepared"), 2);
    EXPECT_EQ(values.back(), 0.125f);
    Frame(20);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, FailedStartsAndCycles) {
    struct Case {
        float from, to, time;
        const char* message;
    };
    const Case cases[] = {
        {3.0f, 3.0f, 1.0f, "Tween distance cannot be 0!"},
        {0.0f, 1.0f, 0.0f, "Tween duration cannot be <= 0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LogCapture log;
        calls.clear();
        TweenValue t(c.from, c.to, 1.0f, nullptr);
        // Written directly to get a zero time past the lower limit of 1/120 s that the time setter
        // test checks.
        t.timeMin = t.timeMax = c.time;
        Record(t);
        t.Start();
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(calls, (Strings{"start", "break"}));  // in the step that prepares the cycle
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(t.coroutineIsAlive());
    }

    LogCapture log;
    // A default-constructed tween has no duration, so starting it gives the same report as a zero
    // time.
    TweenValue never;
    never.Start();
    EXPECT_TRUE(log.Contains("Tween duration cannot be <= 0!"));

    TweenValue t(1.0f, nullptr);
    // ACTIVE is not accepted as a start state. IsActive follows the state alone: it stays at INIT
    // and counts as active, although no routine was started.
    t.startState = State::ACTIVE;
    t.Start();
    EXPECT_TRUE(log.Contains("Tween cannot be started from State ACTIVE"));
    EXPECT_EQ(t.state, State::INIT);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.coroutineIsAlive());
}

// Fractions count elapsed time within a cycle and not the reported value, so the event at 1 also
// fires at the end of the backward cycle, where the value is 0. An event without a callback is
// passed over, and a fraction of 3 is held at 1.
TEST_F(TweenTest, EventsFireOncePerCycleAtTheirFractions) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.looping = Looping::PING_PONG;
    t.timesRepeat = 2;
    t.tweenEvent = Tween::Event([&] { calls.push_back("half"); }, 0.5f);
    t.tweenEvents = {Tween::Event([&] { calls.push_back("zero"); }, 0.0f),
                     Tween::Event([&] { calls.push_back("one"); }, 1.0f), Tween::Event(nullptr, 0.7f)};
    t.Start();
    EXPECT_EQ(calls, (Strings{"start", "prepared", "zero", "update"}));
    Frame(3);
    EXPECT_EQ(Count("half"), 1);
    EXPECT_EQ(*(calls.end() - 2), "half");  // before that step's report
    Frame(4);  // the cycle's last step: the event at 1 comes before the end report
    // The last entry is "repeat", so the cycle's final step runs event, end report and onRepeat in
    // that order.
    EXPECT_EQ(*(calls.end() - 3), "one");
    EXPECT_EQ(*(calls.end() - 2), "update");
    Frame(20);
    EXPECT_EQ(Count("zero"), 2);
    EXPECT_EQ(Count("half"), 2);
    EXPECT_EQ(Count("one"), 2);
    EXPECT_FLOAT_EQ(Tween::Event(nullptr, 3.0f).timePercent(), 1.0f);
}

// The frames between a tween's events are stepped without its routine: an event added or
// moved while it runs must still fire in the step it falls due, before that step's report.
TEST_F(TweenTest, EventsChangedWhileRunningFireInTheStepTheyFallDue) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.looping = Looping::REPEAT;
    t.tweenEvents = {Tween::Event([&] { calls.push_back("late"); }, 0.875f)};
    t.Start();
    Frame(2);  // at 0.375
    // Growing the vector may move its elements, so the running tween must not rely on where they
    // were stored before.
    t.tweenEvents.emplace_back([&] { calls.push_back("added"); }, 0.5f);
    // Moves the event from a later fraction to a nearer one; a step planned for 0.875 alone would
    // pass it by.
    t.tweenEvents[0].SetTimePercent(0.625f);
    Frame();
    EXPECT_EQ(values.back(), 0.5f);
    EXPECT_EQ(*(calls.end() - 2), "added");
    EXPECT_EQ(Count("late"), 0);
    Frame();
    EXPECT_EQ(values.back(), 0.625f);
    EXPECT_EQ(*(calls.end() - 2), "late");
    Frame(3);  // 0.75, 0.875 and the cycle's end report: nothing more in this cycle
    EXPECT_EQ(Count("late"), 1);
    EXPECT_EQ(Count("added"), 1);
    // One report from Start and seven from the frames: eight steps of 1/8 make up the cycle.
    EXPECT_EQ(values.size(), 8u);
    Frame(5);  // the next cycle, to 0.625, fires both again, each once
    EXPECT_EQ(Count("late"), 2);
    EXPECT_EQ(Count("added"), 2);
}

// The cycle begins at 0.5 and its first step reaches 0.625. The event at 0.25 has been jumped
// over, but it still fires in that step, before the report.
TEST_F(TweenTest, AnEventBelowStartFromPercentFiresInTheFirstStep) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.startFromPercent = 0.5f;
    t.tweenEvents = {Tween::Event([&] { calls.push_back("e"); }, 0.25f)};
    t.Start();
    EXPECT_EQ(calls, (Strings{"start", "prepared", "e", "update"}));
    EXPECT_EQ(values, (Floats{0.625f}));
    t.Start();  // the percent applies to the first cycle after each start
    Frame();
    EXPECT_EQ(values.back(), 0.625f);
}

TEST_F(TweenTest, TheSingleEventMayChangeTheStateInItsStep) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.tweenEvent = Tween::Event([&] { t.Finish(); }, 0.25f);
    t.Start();
    Frame();
    EXPECT_EQ(values, (Floats{0.125f, 1.0f}));  // finished at once, no report at 0.25
    EXPECT_EQ(calls.back(), "complete");
}

// A cycle lasts a single step, so 80 frames give many draws, and fromVal tells the direction: 1
// means backward. The limits of 5 are loose because the draws are random. With REPEAT the setting
// stays RANDOM and is drawn again; with PING_PONG the first draw replaces it and the cycles then
// alternate.
TEST_F(TweenTest, RandomDirectionDrawsPerCycleOrOnceForPingPong) {
    TweenValue t(0.125f, nullptr);
    Floats starts;
    t.onPrepared = [&] { starts.push_back(t.fromVal); };
    t.looping = Looping::REPEAT;
    t.direction = Direction::RANDOM;
    t.Start();
    Frame(80);
    int backward = 0;
    for (float s : starts)
        backward += s == 1.0f;
    EXPECT_GT(backward, 5);
    EXPECT_LT(backward, static_cast<int>(starts.size()) - 5);
    EXPECT_EQ(t.direction, Direction::RANDOM);

    t.looping = Looping::PING_PONG;
    starts.clear();
    t.Start();
    Frame(10);
    EXPECT_NE(t.direction, Direction::RANDOM);
    for (size_t k = 1; k < starts.size(); ++k)
        EXPECT_NE(starts[k], starts[k - 1]);
}

// The scale is worked into a cycle when it is prepared. The running cycle therefore goes on to 2/8
// as before, and after the restart a step of 1/8 s at half speed gives 0.0625. Setting the scale
// back to 1 clears useTimeScale.
TEST_F(TweenTest, TimeScaleTakesEffectFromTheNextCycle) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    t.SetTimeScale(0.5f);
    EXPECT_TRUE(t.useTimeScale);
    Frame();
    EXPECT_EQ(values.back(), 0.25f);  // this cycle was prepared at full speed
    t.Start();
    Frame();
    EXPECT_EQ(values.back(), 0.0625f);
    t.SetTimeScale(1.0f);
    EXPECT_FALSE(t.useTimeScale);
    EXPECT_EQ(t.timeScale(), 1.0f);
}

TEST_F(TweenTest, LateUpdateTweensStepAtTheEndOfTheFrame) {
    // Notes how many values had been reported when LateUpdate ran, which shows on which side of it
    // the tween stepped.
    struct Probe : engine::Behaviour {
        const std::vector<float>* values = nullptr;
        std::vector<size_t> seen;
        void LateUpdate() override { seen.push_back(values->size()); }
    };
    for (bool late : {false, true}) {
        SCOPED_TRACE(late);
        values.clear();
        auto& probe = scene.Add<Probe>("probe");
        probe.values = &values;
        TweenValue t(1.0f, nullptr);
        Record(t);
        t.lateUpdate = late;
        t.Start();  // first step now; the next at the end of this frame when late
        Frame(2);
        // Start has already reported one value. A normal tween adds its step before LateUpdate, so
        // the probe sees 2 and 3; a late one adds it afterwards, so it sees 1 and 2. The total is
        // the same.
        EXPECT_EQ(probe.seen, late ? (std::vector<size_t>{1, 2}) : (std::vector<size_t>{2, 3}));
        EXPECT_EQ(values.size(), 3u);
        t.Break();
        scene.world.DestroyImmediate(&probe.GetGameObject());
        Frame();
    }
}

// Switched from inside onUpdate, the late flag moves the very next step to the end of the same
// frame (a second step in that frame), and every later one to the end of its frame.
TEST_F(TweenTest, LateUpdateSwitchedByTheCallbackTakesEffectAtOnce) {
    struct Probe : engine::Behaviour {
        const std::vector<float>* values = nullptr;
        std::vector<size_t> seen;
        void LateUpdate() override { seen.push_back(values->size()); }
    };
    auto& probe = scene.Add<Probe>("probe");
    probe.values = &values;
    TweenValue t(2.0f, nullptr);
    Record(t);
    t.onUpdate = [&](float v) {
        values.push_back(v);
        if (values.size() == 3) t.lateUpdate = true;
    };
    t.Start();
    Frame(3);
    // The third value comes in the second frame's normal step and the fourth at the end of that
    // same frame, after the probe saw 3. The third frame steps just at its end, so the probe sees
    // 4 there and five values remain in all.
    EXPECT_EQ(probe.seen, (std::vector<size_t>{2, 3, 4}));
    EXPECT_EQ(values, (Floats{0.0625f, 0.125f, 0.1875f, 0.25f, 0.3125f}));
}

TEST_F(TweenTest, DestroyedTweensAreNeverTouchedAgain) {
    auto t = std::make_unique<TweenValue>(1.0f, nullptr);
    Record(*t);
    t->looping = Looping::REPEAT;
    t->Start();
    EXPECT_EQ(scene.world.Routines().Count(), 1u);
    t.reset();
    Frame(2);
    EXPECT_EQ(scene.world.Routines().Count(), 0u);

    // Removed by its own callback, in the middle of a step.
    t = std::make_unique<TweenValue>(0.25f, nullptr);
    Record(*t);
    t->onUpdate = [&](float v) {
        values.push_back(v);
        // onComplete would follow this report, but the tween that holds it is gone. The step has
        // to notice that after the callback and end without reading the tween again.
        if (v >= 1.0f) t.reset();
    };
    t->Start();
    Frame(3);
    EXPECT_FALSE(t);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(scene.world.Routines().Count(), 0u);

    // Assigned over while running: the old routine stops, the new settings start at rest.
    TweenValue a(1.0f, nullptr);
    Record(a);
    a.Start();
    a = TweenValue(0.5f, nullptr);
    EXPECT_FALSE(a.coroutineIsAlive());
    Frame();
    EXPECT_EQ(scene.world.Routines().Count(), 0u);
}

// The routine dies with its host, and the tween must see that. If it still took itself for
// running, Start would merely set a state that no routine ever reads.
TEST_F(TweenTest, ALostHostLetsTheTweenStartAgainOnANewOne) {
    TweenValue t(1.0f, nullptr);
    Record(t);
    t.Start();
    scene.world.DestroyImmediate(&TweenController::inst->GetGameObject());
    EXPECT_EQ(TweenController::inst, nullptr);
    EXPECT_FALSE(t.coroutineIsAlive());
    scene.Add<game::TweenController>("tweens2").Init();
    t.Start();
    EXPECT_TRUE(t.coroutineIsAlive());
    EXPECT_EQ(Count("prepared"), 2);
}

// Uses a bare scene, because the fixture would add a TweenController. With no host at all Start
// logs and starts no routine; a GameManager on its own is enough to run one.
TEST(TweenHost, WithoutTweenControllerTheGameManagerHosts) {
    TestScene scene;
    LogCapture log;
    TweenValue t(1.0f, nullptr);
    t.Start();
    EXPECT_TRUE(log.Contains("Tween cannot be started without"));
    EXPECT_FALSE(t.coroutineIsAlive());

    auto& manager = scene.Add<game::GameManager>("manager");
    t.Start();
    EXPECT_TRUE(t.coroutineIsAlive());
    scene.world.DestroyImmediate(&manager.GetGameObject());
    EXPECT_FALSE(t.coroutineIsAlive());
}

TEST_F(TweenTest, TheEndReportIsTheEndValueTimesTheCurvesEnd) {
    // The curve starts and ends at 0, so its end differs from the usual 1. It is passed by address
    // and is declared before the tween so that it outlives it.
    const Easing::Curve bump(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f));
    TweenValue t(2.0f, 5.0f, 0.25f, nullptr, &bump);
    Record(t);
    t.Start();
    Frame();
    EXPECT_EQ(values.back(), 0.0f);  // 5 x E(1), not 2 + E(1) x 3
    EXPECT_EQ(calls.back(), "complete");
}
