/*
 * Checks which animation events reach their receivers and how often. A test puts a controller on a
 * rig, registers receivers or counters, starts a state with Play or a trigger and steps a chosen
 * number of frames; the calls come during those steps and are compared afterwards. The frame
 * counts follow from the clip lengths and event times, so changing those or kFrame means working
 * them out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/AllocationCount.h"
#include "tests/engine/animation/AnimatorRig.h"

using namespace engine;

namespace {
// Shot: 1 s, plays once, "Fire" at 0.5 s. Loop: 1 s, loops, "Start" at 0 and "Tick" at 0.25.
std::shared_ptr<AnimatorController> Clips() {
    auto c = std::make_shared<AnimatorController>("Clips");
    AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    base.AddState("Shot", 1.0f).AddEvent("Fire", 0.5f);
    AnimatorState& loop = base.AddState("Loop", 1.0f, true);
    // Added ahead of "Start" although it comes later in the clip, so firing cannot depend on the
    // order of adding.
    loop.AddEventNormalized("Tick", 0.25f);
    loop.AddEventNormalized("Start", 0.0f);
    return c;
}
}  // namespace

TEST(AnimatorEvents, FireOncePerPassWhateverTheFrameLength) {
    struct Case {
        const char* state;
        float speed;
        int frames;
        float delta;
        int fire, tick, start;
        const char* why;
    };
    // 48 frames of 1/16 s make 3 s. 47 stop at 2.9375, short of a fourth "Start" at 3. At speed 8
    // one frame of 0.3125 s covers 2.5 loops: "Tick" at 0.25, 1.25 and 2.25, "Start" at 0, 1 and
    // 2.
    const Case cases[] = {
        {"Shot", 1, 48, kFrame, 1, 0, 0, "small frames over 3 s of a clip that plays once"},
        {"Shot", 10, 1, 0.3125f, 1, 0, 0, "one frame jumping past the end"},
        {"Loop", 1, 47, kFrame, 0, 3, 3, "small frames over nearly 3 loops"},
        {"Loop", 8, 1, 0.3125f, 0, 3, 3, "one frame jumping over 2.5 loops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AnimatorRig rig(Clips());
        rig.Count("Fire");
        rig.Count("Tick");
        rig.Count("Start");
        rig.animator.Play(c.state);
        rig.animator.speed = c.speed;
        rig.Step(c.frames, c.delta);
        EXPECT_EQ(rig.fired["Fire"], c.fire);
        EXPECT_EQ(rig.fired["Tick"], c.tick);
        EXPECT_EQ(rig.fired["Start"], c.start);
    }
}

TEST(AnimatorEvents, AnEventAtTheStartTimeFiresAndOneBeforeItDoesNot) {
    struct Case {
        const char* state;
        float from;
        const char* event;
        int expected;
    };
    // Four frames add 0.25, so Loop stops at 0.5 with one "Tick", and the last row runs from 0.625
    // to 0.875, past its event.
    const Case cases[] = {
        {"Loop", 0.25f, "Tick", 1},
        {"Shot", 0.5f, "Fire", 1},
        {"Shot", 0.625f, "Fire", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        AnimatorRig rig(Clips());
        rig.Count(c.event);
        rig.animator.Play(c.state, 0, c.from);
        rig.Step(4);
        EXPECT_EQ(rig.fired[c.event], c.expected);
    }
}

TEST(AnimatorEvents, EventsFireInTheStateWhileItPlaysThroughATransition) {
    AnimatorRig rig;
    rig.Count("Strike");
    rig.animator.SetTrigger("punch");
    rig.Step(12);  // Punch: 0.125 s crossfade, "Strike" at 0.25 s, back to Idle at 0.5 s
    EXPECT_EQ(rig.fired["Strike"], 1);
    ASSERT_EQ(rig.Current(), "Idle");
    rig.animator.SetTrigger("punch");
    rig.Step(12);
    EXPECT_EQ(rig.fired["Strike"], 2) << "once per punch";
}

TEST(AnimatorEvents, ALayerOfWeightZeroFiresNone) {
    for (const float weight : {0.0f, 1.0f}) {
        SCOPED_TRACE(weight);
        AnimatorRig rig;
        rig.Count("Wave");
        rig.animator.Play("Wave", 1);
        rig.animator.SetLayerWeight(1, weight);
        rig.Step(32);
        // 32 frames are two loops, with "Wave" at 0.5 and 1.5.
        EXPECT_EQ(rig.fired["Wave"], weight > 0 ? 2 : 0);
        EXPECT_FLOAT_EQ(rig.animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 2.0f)
            << "it runs all the same";
    }
}

TEST(AnimatorEvents, ReceiversAreCalledInOrderAndGoQuietWithTheirOwner) {
    AnimatorRig rig(Clips());
    std::vector<int> calls;
    GameObject& listener = rig.scene.Object("listener");
    rig.animator.AddEventReceiver("Tick", [&](const AnimationEvent& e) {
        EXPECT_EQ(e.functionName, "Tick");
        calls.push_back(1);
    });
    rig.animator.AddEventReceiver("Tick", listener, [&](const AnimationEvent&) { calls.push_back(2); });
    rig.animator.Play("Loop");
    rig.Step(8);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    rig.scene.world.Destroy(&listener);
    // Playback goes from 0.5 to 1.5 and meets "Tick" once more, at 1.25.
    rig.Step(16);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1})) << "the destroyed owner's receiver is not called";
}

TEST(AnimatorEvents, AnEventWithoutReceiverIsReportedOnce) {
    AnimatorRig rig(Clips());
    LogCapture log;
    rig.animator.Play("Loop");
    rig.Step(40);
    // 40 frames pass "Tick" three times, and the three unheard events share one message.
    EXPECT_EQ(log.Count("Animation event 'Tick' of state 'Loop' on 'fighter' has no receiver"), 1);
}

TEST(AnimatorEvents, AReceiverMayJumpTheMachineOrSwapTheController) {
    AnimatorRig rig(Clips());
    rig.Count("Tick");
    rig.animator.AddEventReceiver("Start", [&](const AnimationEvent&) { rig.animator.Play("Shot"); });
    rig.animator.Play("Loop");
    rig.Step();
    EXPECT_EQ(rig.Current(), "Shot");
    EXPECT_EQ(rig.fired["Tick"], 0) << "the pass that was left fires nothing more";

    rig.animator.AddEventReceiver("Fire", [&](const AnimationEvent& e) {
        rig.animator.SetController(FighterController());
        EXPECT_EQ(e.functionName, "Fire") << "the event outlives its controller for the call";
    });
    // Shot reaches "Fire" after 8 frames; the new controller then begins in its own entry state.
    rig.Step(10);
    EXPECT_EQ(rig.Current(), "Idle");
}

TEST(AnimatorEvents, SettledFramesAllocateNothing) {
    AnimatorRig rig;
    int strikes = 0;
    rig.animator.AddEventReceiver("Strike", [&](const AnimationEvent&) { ++strikes; });
    rig.animator.AddEventReceiver("Wave", [&](const AnimationEvent&) { ++strikes; });
    rig.animator.SetLayerWeight(1, 1.0f);
    rig.animator.Play("Wave", 1);
    // The pattern mixes a trigger set by name, one set by hash and a float that drives Idle to Run
    // and back. It repeats after 120 frames, the least common multiple of 12 and 40.
    auto frame = [&](int i) {
        if (i % 12 == 0) rig.animator.SetTrigger("punch");
        if (i % 12 == 6) rig.animator.SetTrigger(Animator::StringToHash("hit"));
        rig.animator.SetFloat("pace", (i % 40) < 20 ? 0.0f : 1.0f);
        rig.Step();
    };
    // One full pattern as warm-up, so that whatever allocates on first use has done so before the
    // count is taken; the measured loop then runs the pattern twice.
    for (int i = 0; i < 120; ++i)
        frame(i);
    const long before = countingnew::allocations.load();
    for (int i = 0; i < 240; ++i)
        frame(i);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    // Guards against an empty result: a count of zero allocations would mean little if no event
    // had been delivered.
    EXPECT_GT(strikes, 0);
}
