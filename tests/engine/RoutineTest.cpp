/*
 * Checks the coroutine scheduler, the clocks its waits run on, and the pool its coroutine frames
 * come from. Behaviours start routines through StartRoutine, the scene is stepped a known number
 * of frames, and a log of strings or an allocation counter shows what happened and when. Most
 * expectations rest on the default step being a sixtieth of a second, so half a second is 30
 * frames. The time scale, the set date and the frame pool are static, so tests that depend on them
 * set or reset them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "support/AllocationCount.h"
#include "support/TestScene.h"

using namespace engine;

namespace {
// The log is the evidence: entries carry the frame number where timing matters, so one comparison
// checks both order and frame.
struct Host : Behaviour {
    std::vector<std::string> log;

    Routine Inner() {
        log.push_back("inner start");
        co_await NextFrame{};
        log.push_back("inner end");
    }
    Routine Sequence() {
        log.push_back("first");
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Time::FrameCount()));
        // Awaiting another routine runs it at once up to its own first wait, and this one goes on
        // in the same frame in which the inner one ends.
        co_await Inner();
        log.push_back("after inner " + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
    Routine Timed(float s, bool real) {
        if (real)
            co_await WaitSecondsRealtime{s};
        else
            co_await WaitSeconds{s};
        log.push_back("t=" + std::to_string(Time::FrameCount()));
    }
    // Logs nothing, so that the allocation test using it measures the scheduler and not a growing
    // log.
    Routine Pause(float s) { co_await WaitSeconds{s}; }
    // Never ends by itself, so when its ticks cease, it was stopped from outside.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            log.push_back("tick");
        }
    }
};
}  // namespace

TEST(Routine, RunsToFirstWaitInsideStartThenOncePerFrame) {
    TestScene scene;
    Host& h = scene.Add<Host>();
    h.StartRoutine(h.Sequence());
    EXPECT_EQ(h.log, (std::vector<std::string>{"first"}));
    // Frame 1 resumes the routine and enters Inner; frame 2 ends Inner, continues the outer
    // routine and reaches the end-of-frame phase. The third step must add nothing.
    scene.StepFrames(3);
    EXPECT_EQ(h.log, (std::vector<std::string>{"first", "frame 1", "inner start", "inner end",
                                               "after inner 2", "end of frame 2"}));
    EXPECT_EQ(scene.world.Routines().Count(), 0u);
}

TEST(Routine, TimedWaitsFollowTheirClock) {
    struct Case {
        float scale;
        bool real;
        int frameDone;  // frame on which 0.5 s has been counted
        const char* why;
    };
    const Case cases[] = {
        {1.0f, false, 30, "scaled, normal speed"},
        {0.5f, false, 60, "scaled, half speed"},
        {0.0f, false, -1, "scaled, frozen: never"},
        {0.0f, true, 30, "realtime ignores the scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        Time::SetTimeScale(c.scale);
        Host& h = scene.Add<Host>();
        h.StartRoutine(h.Timed(0.5f, c.real));
        // 90 frames leave room for the slowest case that ends: at half speed 0.5 s takes 60
        // frames. The frozen case must still be waiting after all 90.
        scene.StepFrames(90);
        if (c.frameDone < 0)
            EXPECT_TRUE(h.log.empty());
        else
            EXPECT_EQ(h.log, (std::vector<std::string>{"t=" + std::to_string(c.frameDone)}));
    }
}

TEST(Routine, StopsWithItsHost) {
    TestScene scene;
    Host& h = scene.Add<Host>();
    h.StartRoutine(h.Forever());
    scene.StepFrames(2);
    // Two ticks are logged by now. The count must stay at two while the host is inactive and also
    // after it is active again.
    h.GetGameObject().SetActive(false);
    scene.StepFrames(2);
    EXPECT_EQ(h.log.size(), 2u);
    h.GetGameObject().SetActive(true);
    scene.StepFrames(2);
    EXPECT_EQ(h.log.size(), 2u);  // deactivation ended it for good

    // A reactivated host can start a new routine: it adds the third tick, and after the stop by
    // handle no fourth one comes.
    const RoutineHandle r = h.StartRoutine(h.Forever());
    scene.Step();
    h.StopRoutine(r);
    scene.Step();
    EXPECT_EQ(h.log.size(), 3u);
    EXPECT_EQ(scene.world.Routines().Count(), 0u);
}

// Stopping goes by handle among many routines, also after finished tasks were cleared away
// and their slots reused by later starts.
TEST(Routine, StopByHandleAmongManyAfterReuse) {
    TestScene scene;
    Host& h = scene.Add<Host>();
    RoutineScheduler& routines = scene.world.Routines();
    std::vector<RoutineHandle> handles;
    for (int k = 0; k < 8; ++k)
        handles.push_back(h.StartRoutine(h.Forever()));
    for (int k : {1, 4, 6})
        h.StopRoutine(handles[k]);
    scene.Step();  // the stopped tasks are cleared and kept for reuse
    // These three become handles 8, 9 and 10 and may take over the slots of the stopped 1, 4 and
    // 6.
    for (int k = 0; k < 3; ++k)
        handles.push_back(h.StartRoutine(h.Forever()));
    h.StopRoutine(handles[9]);
    h.StopRoutine(handles[7]);
    // Handle 4 is stale by now. Its slot may belong to a later routine, which must keep running,
    // so a handle has to name the routine and not the slot.
    h.StopRoutine(handles[4]);  // stopping twice is harmless
    // Of the eleven, 1, 4 and 6 were stopped before the reuse and 7 and 9 after it, which leaves
    // 0, 2, 3, 5, 8 and 10.
    const std::vector<bool> running = {true, false, true, true, false, true, false, false, true, false, true};
    for (size_t k = 0; k < handles.size(); ++k)
        EXPECT_EQ(routines.IsRunning(handles[k]), running[k]) << "routine " << k;
    EXPECT_FALSE(routines.IsRunning(RoutineHandle{999}));
}

namespace {
// A step in place that answers from a script and logs the frame of each call.
struct Stepper {
    std::vector<WaitKind> answers;
    std::vector<std::string>* log = nullptr;
    bool stopInside = false;
    Behaviour* host = nullptr;
    size_t calls = 0;
    // Set on the first step, so a test can reach the task's stepping data from outside; null until
    // then.
    RoutineTask* task = nullptr;

    static WaitKind Step(RoutineTask& task) {
        auto& s = *static_cast<Stepper*>(task.stepping.arg);
        s.task = &task;
        s.log->push_back("step " + std::to_string(Time::FrameCount()));
        // The stop is requested while the scheduler is still inside this task's step, so the task
        // has to remain valid until the step returns.
        if (s.stopInside) s.host->StopRoutine(RoutineHandle{task.id});
        // None means resume now, NextFrame means step again next frame, and EndOfFrame means
        // resume in that phase of this frame. A script that has run out answers None, so the
        // routine is not held up for good.
        return s.calls < s.answers.size() ? s.answers[s.calls++] : WaitKind::None;
    }
};

struct SteppingHost : Behaviour {
    std::vector<std::string> log;
    Stepper stepper;

    // Two waits, so a case also shows that stepping starts afresh after a resume.
    Routine Run() {
        for (int k = 0; k < 2; ++k) {
            co_await NextFrameStepping{&Stepper::Step, &stepper, nullptr};
            log.push_back("resumed " + std::to_string(Time::FrameCount()));
        }
    }
    // Marks the late-update phase, but only right after a step. That places "late" between a step
    // and an end-of-frame resume, and leaves it out when the routine resumed at once.
    void LateUpdate() override {
        if (!log.empty() && log.back().starts_with("step")) log.push_back("late");
    }
};
}  // namespace

// The scheduler calls the step instead of resuming, resumes the routine when the step asks
// (now, or in the end-of-frame phase), carries out a stop from inside the step, and resumes
// instead of stepping once the stepping was cleared.
TEST(Routine, NextFrameSteppingStepsInPlaceUntilAskedToResume) {
    using W = WaitKind;
    struct Case {
        const char* why;
        std::vector<W> answers;
        bool stopInside;
        bool clearAfterFirst;
        std::vector<std::string> log;
        bool runningAfter;
    };
    const Case cases[] = {
        {"steps, then resumes now; the second wait steps again",
         {W::NextFrame, W::NextFrame, W::None, W::NextFrame, W::None},
         false,
         false,
         {"step 1", "late", "step 2", "late", "step 3", "resumed 3", "step 4", "late", "step 5", "resumed 5"},
         false},
        {"asking for the end of the frame resumes after the late updates",
         {W::EndOfFrame, W::None},
         false,
         false,
         {"step 1", "late", "resumed 1", "step 2", "resumed 2"},
         false},
        {"a stop from inside the step ends the routine",
         {W::NextFrame},
         true,
         false,
         {"step 1", "late"},
         false},
        {"cleared stepping resumes instead",
         {W::NextFrame, W::NextFrame, W::NextFrame, W::NextFrame, W::NextFrame},
         false,
         true,
         {"step 1", "late", "resumed 2", "step 3", "late", "step 4", "late", "step 5", "late", "step 6",
          "late"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        auto& h = scene.Add<SteppingHost>();
        // The stepper writes into the host's own log, so steps, resumes and late updates share one
        // order. Assigning the whole struct also sets calls back to zero.
        h.stepper = {c.answers, &h.log, c.stopInside, &h};
        const RoutineHandle r = h.StartRoutine(h.Run());
        scene.Step();
        // Needs the step before it, which fills in task. With stepping cleared, frame 2 resumes
        // the routine; its second wait installs the stepping again, so steps return from frame 3
        // on.
        if (c.clearAfterFirst) h.stepper.task->stepping = {};  // the stepped data is going away
        scene.StepFrames(5);
        EXPECT_EQ(h.log, c.log);
        EXPECT_EQ(scene.world.Routines().IsRunning(r), c.runningAfter);
    }
}

TEST(Routine, InactiveHostCannotStartOne) {
    TestScene scene;
    LogCapture logs;
    Host& h = scene.Add<Host>();
    h.GetGameObject().SetActive(false);
    // The refused start gives back a handle that tests false, and the reason goes to the log.
    EXPECT_FALSE(h.StartRoutine(h.Forever()));
    EXPECT_TRUE(logs.Contains("inactive"));
}

TEST(Time, ScaledDeltaIsCappedThenScaled) {
    TestScene scene;
    Time::SetTimeScale(0.5f);
    // One frame of a whole second: the scaled delta is cut to the maximum first and then halved,
    // while the unscaled delta and the realtime clock keep the full second.
    scene.Step(1.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime() * 0.5f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.0f);
}

TEST(DateTime, CalendarFieldsAndTicks) {
    const DateTime d(2026, 12, 28, 13, 45, 7);
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 28);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // Ticks are 100 nanoseconds counted from the first day of year 1: 730119 days times
    // 864000000000 ticks a day.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
    // A leap day plus one day must roll over into March.
    EXPECT_EQ(DateTime(2024, 2, 29).AddDays(1).Month(), 3);
}

TEST(DateTime, SetNowAdvancesWithRealFrameTime) {
    TestScene scene;
    DateTime::SetNow(DateTime(2026, 1, 5, 23, 59, 59));
    // 120 frames are two seconds, which carries 23:59:59 across midnight to 00:00:01 on the 6th.
    scene.StepFrames(120);
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Day(), 6);
    EXPECT_EQ(now.Second(), 1);
    // The set clock is static and would outlast this scene, so it is handed back.
    DateTime::SetNow(std::nullopt);
}

// A fight's peaks of routines at once climb rarely and by little: a new peak just above the last
// one finds its frames already waiting.
TEST(RoutineFramePool, APeakALittleAboveTheLastAllocatesNothing) {
    // Starts from an empty pool; frames left by earlier tests would blur the counts below.
    RoutineFramePool::ResetStatics();
    constexpr std::size_t kSize = 1000;
    std::vector<void*> frames;
    // Room for the larger peak is taken now, so the vector itself does not allocate while
    // allocations are being counted.
    frames.reserve(70);
    for (int i = 0; i < 64; ++i)
        frames.push_back(RoutineFramePool::Allocate(kSize));
    for (void* f : frames)
        RoutineFramePool::Free(f, kSize);
    frames.clear();
    const std::size_t pooled = RoutineFramePool::PooledCount();
    EXPECT_GT(pooled, 64u);
    // For a peak of 64 the limit is 64 + 16 + 1 = 81 frames, which still covers the 70 asked for
    // next.
    EXPECT_LE(pooled, 64u + 64u / 4 + 1) << "the headroom stays a fraction of the peak";

    const long before = countingnew::allocations.load();
    for (int i = 0; i < 70; ++i)
        frames.push_back(RoutineFramePool::Allocate(kSize));
    EXPECT_EQ(countingnew::allocations.load(), before);
    for (void* f : frames)
        RoutineFramePool::Free(f, kSize);
    // The same count as before means that the second peak was served from the pool and went back
    // to it whole.
    EXPECT_EQ(RoutineFramePool::PooledCount(), pooled);
    RoutineFramePool::ResetStatics();
}

TEST(RoutineScheduler, APeakOfRoutinesALittleAboveTheLastAllocatesNothing) {
    TestScene scene;
    auto& host = scene.Add<Host>();
    const auto peak = [&](int n) {
        for (int i = 0; i < n; ++i)
            host.StartRoutine(host.Pause(0.5f));
        // 40 frames outlast the half-second pause of 30, so each peak has drained before the next
        // begins.
        scene.StepFrames(40);
    };
    peak(64);
    ASSERT_EQ(scene.world.Routines().Count(), 0u);
    const long before = countingnew::allocations.load();
    // Here the whole path is measured, from starting through waiting to finishing, so the
    // scheduler's own storage needs headroom too and not just the frame pool.
    peak(70);
    EXPECT_EQ(countingnew::allocations.load(), before);
}

TEST(RoutineFramePool, ARoutineStartedAgainReusesItsFrame) {
    TestScene scene;
    auto& host = scene.Add<Host>();
    // Keeps the log from growing while allocations are counted; the short entries are expected to
    // fit inside the strings themselves.
    host.log.reserve(64);
    host.StartRoutine(host.Timed(0.0f, false));
    scene.Step();
    const size_t pooled = RoutineFramePool::PooledCount();
    ASSERT_GE(pooled, 1u) << "the finished routine's frame waits for reuse";

    const long before = countingnew::allocations.load();
    // Each round finishes its routine before the next start, so a single pooled frame can serve
    // all five.
    for (int i = 0; i < 5; ++i) {
        host.StartRoutine(host.Timed(0.0f, false));
        scene.Step();
    }
    EXPECT_EQ(countingnew::allocations.load(), before);
    EXPECT_EQ(RoutineFramePool::PooledCount(), pooled);

    RoutineFramePool::ResetStatics();
    EXPECT_EQ(RoutineFramePool::PooledCount(), 0u);
    const long empty = countingnew::allocations.load();
    host.StartRoutine(host.Timed(1.0f, false));
    EXPECT_GT(countingnew::allocations.load(), empty) << "an empty pool takes a new frame";
    scene.StepFrames(70);
    // One entry from the first start, five from the loop and one from the last, whose one-second
    // wait ends within the 70 frames.
    EXPECT_EQ(host.log.size(), 7u);
}
