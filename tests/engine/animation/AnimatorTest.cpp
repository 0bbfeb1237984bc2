/*
 * Checks the state machine an Animator runs: which transition is taken and when, how parameters
 * and triggers are kept or spent, and what Play, disabling and shared or faulty controllers do. A
 * fresh rig starts with parameters at their defaults and layers in their entry states. Setters
 * only store values, and transitions are judged when a frame is stepped, while Play and
 * CrossFadeInFixedTime act inside the call. A trigger's crossfade starts in one step, and the
 * target state advances from the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/time/Time.h"
#include "tests/engine/animation/AnimatorRig.h"

using namespace engine;

TEST(Animator, StartsEveryLayerInItsEntryState) {
    AnimatorRig rig;
    EXPECT_EQ(rig.Current(0), "Idle");
    // Arms names no default state, so the first state added to it is the entry.
    EXPECT_EQ(rig.Current(1), "ArmsIdle");
    EXPECT_FALSE(rig.animator.IsInTransition(0));
    EXPECT_EQ(rig.animator.LayerCount(), 2);
    EXPECT_EQ(rig.animator.GetLayerIndex("Arms"), 1);
}

TEST(Animator, TransitionsFollowTheirConditionsBothWays) {
    struct Case {
        std::function<void(Animator&)> set;
        const char* heading;
        std::function<void(Animator&)> undo;  // back to Idle when given
        const char* why;
    };
    const Case cases[] = {
        {[](Animator& a) { a.SetTrigger("punch"); }, "Punch", nullptr, "a trigger"},
        {[](Animator& a) { a.SetBool("block", true); }, "Block",
         [](Animator& a) { a.SetBool("block", false); }, "a bool, then IfNot"},
        {[](Animator& a) { a.SetInteger("grip", 2); }, "Sword", [](Animator& a) { a.SetInteger("grip", 1); },
         "an int equal, then not equal"},
        {[](Animator& a) { a.SetInteger("grip", 3); }, "Heavy", nullptr, "an int greater"},
        {[](Animator& a) { a.SetInteger("grip", 1); }, "Idle", nullptr, "an int that matches nothing"},
        {[](Animator& a) { a.SetFloat("pace", 0.75f); }, "Run",
         [](Animator& a) { a.SetFloat("pace", 0.25f); }, "a float greater, then less"},
        {[](Animator& a) { a.SetFloat("pace", 0.5f); }, "Idle", nullptr,
         "a float at the threshold is not greater"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AnimatorRig rig;
        rig.Step();
        c.set(rig.animator);
        rig.Step();
        EXPECT_EQ(rig.Heading(), c.heading);
        if (!c.undo) continue;
        // Gives the state time to become the current one, since `undo` works through that state's
        // own transition back.
        rig.Step(4);
        EXPECT_EQ(rig.Current(), c.heading);
        c.undo(rig.animator);
        rig.Step();
        EXPECT_EQ(rig.Heading(), "Idle");
    }
}

// Every condition must hold, whichever of them comes first and whatever its kind; a trigger
// among them is kept until the whole transition fires.
TEST(Animator, ATransitionWithSeveralConditionsWaitsForAllOfThem) {
    struct Case {
        float pace;
        bool armed;
        bool held;
        bool fires;
    };
    // Only the first row has pace above 0.5, armed set and held clear. The next three break one
    // condition each, and the last breaks all three.
    const Case cases[] = {
        {0.75f, true, false, true}, {0.25f, true, false, false}, {0.75f, false, false, false},
        {0.75f, true, true, false}, {0.25f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pace " << c.pace << " armed " << c.armed << " held " << c.held);
        auto controller = std::make_shared<AnimatorController>("Gated");
        controller->AddFloat("pace").AddBool("armed").AddBool("held").AddTrigger("go");
        AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
        AnimatorState& idle = base.AddState("Idle", 1.0f, true);
        base.AddState("Dash", 1.0f, true);
        base.defaultState = "Idle";
        idle.AddTransition("Dash")
            .AddCondition(AnimatorConditionMode::Greater, 0.5f, "pace")
            .If("armed")
            .IfNot("held")
            .If("go");
        AnimatorRig rig(controller);
        rig.animator.SetFloat("pace", c.pace);
        rig.animator.SetBool("armed", c.armed);
        rig.animator.SetBool("held", c.held);
        rig.animator.SetTrigger("go");
        // Several frames, so the trigger is looked at repeatedly while another condition holds the
        // transition back.
        rig.Step(3);
        EXPECT_EQ(rig.Heading(), c.fires ? "Dash" : "Idle");
        // GetBool reads a trigger too: still set after a refused transition, cleared by the one
        // that fired.
        EXPECT_EQ(rig.animator.GetBool("go"), !c.fires);
    }
}

TEST(Animator, ATriggerIsConsumedByTheTransitionThatTakesIt) {
    AnimatorRig rig;
    rig.animator.SetTrigger("punch");
    rig.animator.SetTrigger("punch");  // setting it twice is still one punch
    rig.Step();
    EXPECT_EQ(rig.Next(), "Punch");
    EXPECT_FALSE(rig.animator.GetBool("punch"));
    // Punch ends 9 frames after the trigger, 1 to start and 8 of 0.125 each, so 10 in all are
    // enough.
    rig.Step(9);
    ASSERT_EQ(rig.Current(), "Idle");
    rig.Step(32);
    EXPECT_EQ(rig.Current(), "Idle") << "no second punch";
}

TEST(Animator, ATriggerNoTransitionTakesWaitsUntilOneDoesOrItIsReset) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "kept");
        AnimatorRig rig;
        rig.animator.Play("Block");  // Block has no transition on punch
        // Set before the first step, or Block's own IfNot transition would leave at once.
        rig.animator.SetBool("block", true);
        rig.animator.SetTrigger("punch");
        rig.Step(8);
        EXPECT_EQ(rig.Current(), "Block");
        EXPECT_TRUE(rig.animator.GetBool("punch"));
        if (reset) rig.animator.ResetTrigger("punch");
        rig.animator.SetBool("block", false);
        // The first frame takes Block back to Idle, the second lets Idle take the trigger that was
        // kept.
        rig.Step(2);
        EXPECT_EQ(rig.Heading(), reset ? "Idle" : "Punch");
    }
}

TEST(Animator, ExitTimeWaitsForTheStatesEnd) {
    AnimatorRig rig;
    rig.animator.SetTrigger("punch");
    rig.Step();  // the crossfade starts; Punch runs from the next frame at 0.125 per frame
    rig.Step(7);
    EXPECT_EQ(rig.Current(), "Punch");
    EXPECT_FLOAT_EQ(rig.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f);
    // The eighth 0.125 makes 1.0, and the transition has no crossfade, so Idle is current in the
    // same frame.
    rig.Step();
    EXPECT_EQ(rig.Current(), "Idle");
}

TEST(Animator, ExitTimeBelowOneInALoopIsMetOncePerLoop) {
    auto c = std::make_shared<AnimatorController>("Spinner");
    c->AddTrigger("stop");
    AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    // Spin and Once have the same transition and differ in looping alone, which decides whether a
    // missed exit time comes round again.
    base.AddState("Spin", 1.0f, true).AddTransition("Stop").If("stop").WithExitTime(0.5f);
    base.AddState("Once", 1.0f, false).AddTransition("Stop").If("stop").WithExitTime(0.5f);
    base.AddState("Stop", 1.0f, false);
    struct Case {
        const char* state;
        int framesAfterTrigger;
        const char* why;
    };
    // From 0.625 to 1.5 is 0.875, or 14 frames of 1/16 s. The clip that plays once has no later
    // pass, so any time past 0.5 will do.
    const Case cases[] = {
        {"Spin", 14, "set at 0.625 in a loop: waits for 1.5"},
        {"Once", 1, "set at 0.625 in a clip that plays once: past the exit time, at once"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.why);
        AnimatorRig rig(c);
        rig.animator.Play(cs.state);
        rig.Step(10);
        rig.animator.SetTrigger("stop");
        // One frame short of the change, to show that the trigger is not taken early; for Once
        // this is zero frames.
        rig.Step(cs.framesAfterTrigger - 1);
        EXPECT_EQ(rig.Current(), cs.state);
        rig.Step();
        EXPECT_EQ(rig.Current(), "Stop");
    }
}

TEST(Animator, TheRunningTransitionAndBothStatesCanBeRead) {
    AnimatorRig rig;
    rig.animator.SetTrigger("punch");
    rig.Step();
    ASSERT_TRUE(rig.animator.IsInTransition(0));
    AnimatorTransitionInfo t = rig.animator.GetAnimatorTransitionInfo(0);
    EXPECT_TRUE(t.IsName("Idle -> Punch"));
    EXPECT_EQ(t.nameHash, Animator::StringToHash("Idle -> Punch"));
    EXPECT_FALSE(t.anyState);
    EXPECT_FLOAT_EQ(t.duration, 0.125f);
    // During a crossfade the current state is the one being left; it answers to its short name and
    // to the name with its layer in front.
    const AnimatorStateInfo current = rig.animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(current.IsName("Idle"));
    EXPECT_TRUE(current.IsName("Base Layer.Idle"));
    EXPECT_TRUE(current.loop);
    const AnimatorStateInfo next = rig.animator.GetNextAnimatorStateInfo(0);
    EXPECT_EQ(next.shortNameHash, Animator::StringToHash("Punch"));
    EXPECT_FLOAT_EQ(next.length, 0.5f);
    // The crossfade lasts two frames: the step that started it left it at 0, this one brings it to
    // 0.5, and the next ends it and makes the target current.
    rig.Step();
    EXPECT_FLOAT_EQ(rig.animator.GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);
    rig.Step();
    EXPECT_FALSE(rig.animator.IsInTransition(0));
    EXPECT_EQ(rig.Current(), "Punch");
    // With no transition running, both infos carry a hash of 0.
    EXPECT_EQ(rig.animator.GetAnimatorTransitionInfo(0).nameHash, 0);
    EXPECT_EQ(rig.animator.GetNextAnimatorStateInfo(0).shortNameHash, 0);
}

TEST(Animator, AnyStateTransitionsInterruptACrossfadeButNeverRestartThemselves) {
    AnimatorRig rig;
    rig.animator.SetTrigger("punch");
    rig.Step();
    // The two-frame crossfade from Idle to Punch is still under way here, so the any-state
    // transition has something to interrupt.
    rig.animator.SetTrigger("hit");
    rig.Step();
    ASSERT_TRUE(rig.animator.IsInTransition(0));
    EXPECT_TRUE(rig.animator.GetAnimatorTransitionInfo(0).IsName("AnyState -> Hit"));
    EXPECT_TRUE(rig.animator.GetAnimatorTransitionInfo(0).anyState);
    EXPECT_EQ(rig.Current(), "Punch") << "the interrupted crossfade's destination hands over";
    EXPECT_EQ(rig.Next(), "Hit");
    rig.Step(2);
    ASSERT_EQ(rig.Current(), "Hit");
    const float before = rig.animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    rig.animator.SetTrigger("hit");
    rig.Step();
    // canTransitionToSelf is false for Hit, so the trigger neither starts a transition nor sets
    // the state's time back.
    EXPECT_FALSE(rig.animator.IsInTransition(0));
    EXPECT_GT(rig.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

// Any-state transitions are skipped while none of their gates is open, so every way a flag
// changes must be seen: set, reset, set twice, consumed by another layer, a restart.
TEST(Animator, AnyStateGatesFollowEveryChangeOfTheirFlags) {
    using namespace engine;
    auto c = std::make_shared<AnimatorController>("Gates");
    // calm starts true, so the IfNot gate to Wild stays closed until the test clears the flag.
    c->AddTrigger("hit").AddBool("calm", true);
    // Two layers with the same transitions read one set of flags. The layer added first has first
    // claim on a trigger, which the messages below rely on.
    for (const char* name : {"Base", "Upper"}) {
        AnimatorControllerLayer& layer = c->AddLayer(name);
        layer.AddState("Idle", 1.0f, true);
        layer.AddState("Hit", 0.5f).AddTransition("Idle").WithExitTime(1.0f);
        layer.AddState("Wild", 1.0f, true);
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("Hit").If("hit").canTransitionToSelf = false;
        layer.AddAnyStateTransition("Wild").IfNot("calm").canTransitionToSelf = false;
    }
    AnimatorRig rig(c);
    Animator& a = rig.animator;
    a.SetTrigger("hit");
    a.ResetTrigger("hit");
    rig.Step();
    EXPECT_EQ(rig.Heading(0), "Idle") << "a trigger set and reset opens nothing";
    EXPECT_EQ(rig.Heading(1), "Idle");

    a.SetTrigger("hit");
    // Setting a flag that is already set must count as no change; one transition then closes the
    // gate by spending the trigger.
    a.SetTrigger("hit");
    rig.Step();
    EXPECT_EQ(rig.Heading(0), "Hit");
    EXPECT_EQ(rig.Heading(1), "Idle") << "the base layer's transition took the trigger";
    rig.Step(12);
    ASSERT_EQ(rig.Heading(0), "Idle");
    rig.Step();
    EXPECT_EQ(rig.Heading(0), "Idle") << "the taken trigger stays spent";

    // A bool is not spent by the transition that reads it, so both layers follow it, unlike the
    // trigger above.
    a.SetBool("calm", false);
    a.SetBool("calm", false);
    rig.Step();
    EXPECT_EQ(rig.Heading(0), "Wild");
    EXPECT_EQ(rig.Heading(1), "Wild");
    a.SetBool("calm", true);
    a.SetTrigger("hit");
    rig.Step();
    EXPECT_EQ(rig.Heading(0), "Hit") << "the hit gate is open again beside the closed one";

    // A restart brings the flags back to their defaults, and the gates with them.
    a.SetBool("calm", false);
    // Disabling and enabling restarts the machine, as keepAnimatorStateOnDisable is not set here;
    // calm returns to true, so nothing opens Wild.
    a.SetEnabled(false);
    a.SetEnabled(true);
    rig.Step();
    EXPECT_EQ(rig.Heading(0), "Idle");
    EXPECT_EQ(rig.Heading(1), "Idle");
    // The checks above would also pass if the gates stayed shut for good after a restart; this one
    // would not.
    a.SetBool("calm", false);
    rig.Step();
    EXPECT_EQ(rig.Heading(1), "Wild");
}

TEST(Animator, AParameterAtAPositionIsTheParameterOfThatName) {
    AnimatorRig rig;
    const char* names[] = {"punch", "block", "grip", "pace", "hit", "stop"};
    ASSERT_EQ(rig.animator.ParameterCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rig.animator.GetParameter(i).name, names[i]);
        EXPECT_EQ(rig.animator.GetParameter(i).nameHash, Animator::StringToHash(names[i]));
    }
    Animator& a = rig.animator;
    // Set by id and read by name, so both ways of naming a parameter must lead to the same one.
    a.SetBool(a.GetParameter(1).nameHash, true);
    a.SetInteger(a.GetParameter(2).nameHash, 7);
    a.SetFloat(a.GetParameter(3).nameHash, 0.25f);
    a.SetTrigger(a.GetParameter(4).nameHash);
    EXPECT_TRUE(a.GetBool("block"));
    EXPECT_EQ(a.GetInteger("grip"), 7);
    EXPECT_EQ(a.GetFloat("pace"), 0.25f);
    EXPECT_TRUE(a.GetBool("hit"));
    a.ResetTrigger(a.GetParameter(4).nameHash);
    EXPECT_FALSE(a.GetBool(a.GetParameter(4).nameHash));
    a.SetTrigger(a.GetParameter(0).nameHash);
    // Block and Heavy could be taken as well, with block true and grip at 7. Punch wins because
    // Idle lists that transition first.
    rig.Step();
    EXPECT_EQ(rig.Next(), "Punch") << "an id drives transitions as the name does";
}

TEST(Animator, UnknownOrMismatchedParametersAreLoggedAndChangeNothing) {
    AnimatorRig rig;
    Animator& a = rig.animator;
    struct Case {
        std::function<void()> call;
        const char* line;
    };
    const Case cases[] = {
        {[&] { a.SetTrigger("kick"); }, "parameter 'kick' does not exist"},
        {[&] { a.SetBool(12345, true); }, "parameter id 12345 does not exist"},
        {[&] { a.SetTrigger("block"); }, "parameter 'block' is a bool, not a trigger"},
        {[&] { a.SetInteger("pace", 3); }, "parameter 'pace' is a float, not an int"},
        {[&] { a.GetParameter(6); }, "there is no parameter at index 6"},
        {[&] { a.SetLayerWeight(2, 1.0f); }, "there is no layer 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture log;
        c.call();
        EXPECT_EQ(log.Count(c.line), 1);
    }
    EXPECT_FALSE(a.GetBool("block"));
    EXPECT_EQ(a.GetFloat("pace"), 0.0f);
}

TEST(Animator, LayerWeightsAreClampedAndTheBaseLayerStaysWhole) {
    AnimatorRig rig;
    Animator& a = rig.animator;
    EXPECT_EQ(a.GetLayerWeight(1), 0.0f) << "the authored default";
    a.SetLayerWeight(1, 0.5f);
    EXPECT_EQ(a.GetLayerWeight(1), 0.5f);
    a.SetLayerWeight(1, 2.0f);
    EXPECT_EQ(a.GetLayerWeight(1), 1.0f);
    a.SetLayerWeight(1, -1.0f);
    EXPECT_EQ(a.GetLayerWeight(1), 0.0f);
    // Layer 0 ignores the weight it is given and stays at 1.
    a.SetLayerWeight(0, 0.25f);
    EXPECT_EQ(a.GetLayerWeight(0), 1.0f);
    a.SetLayerWeight(1, 1.0f);
    // Rebind puts the weight back to the controller's value, 0 for Arms.
    a.Rebind();
    EXPECT_EQ(a.GetLayerWeight(1), 0.0f);
}

TEST(Animator, PlayJumpsAtOnceAndCancelsTheTransition) {
    AnimatorRig rig;
    Animator& a = rig.animator;
    a.SetTrigger("punch");
    rig.Step();
    ASSERT_TRUE(a.IsInTransition(0));
    // No step in between: Play drops the running crossfade and changes state inside the call.
    a.Play("Block");
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(rig.Current(), "Block");
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Without it Block would return to Idle in the first of the four frames.
    a.SetBool("block", true);
    rig.Step(4);
    a.Play("Block");  // already playing and no time given: carries on
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a.Play("Block", 0, 0.5f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    a.Play("Wave");  // layer -1: the first layer that has it
    EXPECT_EQ(rig.Current(1), "Wave");
    // A hash of the name with its layer in front finds the state too.
    a.Play(Animator::StringToHash("Base Layer.Punch"), 0, 0.0f);
    EXPECT_EQ(rig.Current(), "Punch");

    LogCapture log;
    a.Play("Nope");
    // A layer given by number limits the search to it, so Arms is not tried.
    a.Play("Wave", 0);
    EXPECT_EQ(log.Count("state 'Nope' could not be found"), 1);
    EXPECT_EQ(log.Count("state 'Wave' could not be found"), 1) << "Wave is not in the base layer";
    EXPECT_EQ(rig.Current(), "Punch");
}

TEST(Animator, CrossFadeBlendsIntoAStateOverTheGivenTime) {
    AnimatorRig rig;
    // The crossfade begins in the call, so all four frames count: three make 0.1875 s, the fourth
    // 0.25 s. A trigger would spend its first step on starting it.
    rig.animator.CrossFadeInFixedTime("Heavy", 0.25f);
    EXPECT_TRUE(rig.animator.IsInTransition(0));
    EXPECT_EQ(rig.Next(), "Heavy");
    rig.Step(3);
    EXPECT_TRUE(rig.animator.IsInTransition(0));
    rig.Step();
    EXPECT_EQ(rig.Current(), "Heavy");
}

TEST(Animator, StepsAfterUpdateAndBeforeLateUpdate) {
    // Only one frame is stepped. The trigger set in Update can show as a transition in LateUpdate
    // only if the animator has run in between.
    struct Driver : Behaviour {
        Ref<Animator> animator;
        bool sawTransition = false;
        void Update() override { animator->SetTrigger("punch"); }
        void LateUpdate() override { sawTransition = animator->IsInTransition(0); }
    };
    AnimatorRig rig;
    Driver& d = rig.object.AddComponent<Driver>();
    d.animator = rig.animator;
    rig.Step();
    EXPECT_TRUE(d.sawTransition);
}

TEST(Animator, DisablingFreezesItAndEnablingAgainStartsOver) {
    struct Case {
        bool viaObject;
        bool keepState;
        const char* afterEnable;
        const char* why;
    };
    const Case cases[] = {
        {false, false, "Idle", "the component disabled"},
        {true, false, "Idle", "the object deactivated"},
        {false, true, "Block", "the component disabled, keeping its state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AnimatorRig rig;
        Animator& a = rig.animator;
        a.keepAnimatorStateOnDisable = c.keepState;
        a.SetBool("block", true);
        a.SetLayerWeight(1, 1.0f);
        rig.Step(4);
        ASSERT_EQ(rig.Current(), "Block");
        const float t = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (c.viaObject)
            rig.object.SetActive(false);
        else
            a.SetEnabled(false);
        rig.Step(4);
        EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, t)
            << "a disabled animator does not advance";
        if (c.viaObject)
            rig.object.SetActive(true);
        else
            a.SetEnabled(true);
        // Read without a step, because the restart happens on enabling. Parameters and layer
        // weights share the fate of the state: reset together or kept together.
        EXPECT_EQ(rig.Current(), c.afterEnable);
        EXPECT_EQ(a.GetBool("block"), c.keepState);
        EXPECT_EQ(a.GetLayerWeight(1), c.keepState ? 1.0f : 0.0f);
    }
}

TEST(Animator, AdvancesByScaledTimeTimesSpeedUnlessUnscaled) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        float expected;  // normalized time of Idle (1 s) after 4 frames of 1/16 s
    };
    // Four frames are 0.25 s, multiplied by time scale and speed: a scale of 0.5 gives 0.125,
    // speed 2 gives 0.5. UnscaledTime leaves the scale of 0 out and still reaches 0.25.
    const Case cases[] = {
        {AnimatorUpdateMode::Normal, 1.0f, 1.0f, 0.25f},
        {AnimatorUpdateMode::Normal, 0.5f, 1.0f, 0.125f},
        {AnimatorUpdateMode::Normal, 1.0f, 2.0f, 0.5f},
        {AnimatorUpdateMode::Normal, 0.0f, 1.0f, 0.0f},
        {AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f, 0.25f},
    };
    for (const Case& c : cases) {
        AnimatorRig rig;
        rig.animator.updateMode = c.mode;
        rig.animator.speed = c.speed;
        Time::SetTimeScale(c.timeScale);
        rig.Step(4);
        EXPECT_FLOAT_EQ(rig.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected);
    }
}

TEST(Animator, MistakesInTheControllerAreLoggedOnceAndTheirTransitionsNeverFire) {
    struct Case {
        std::function<void(AnimatorState&)> add;
        const char* line;
    };
    const Case cases[] = {
        {[](AnimatorState& s) { s.AddTransition("Nowhere").If("go"); }, "goes to an unknown state 'Nowhere'"},
        {[](AnimatorState& s) { s.AddTransition("B").If("missing"); },
         "reads an unknown parameter 'missing'"},
        {[](AnimatorState& s) { s.AddTransition("B").AddCondition(AnimatorConditionMode::Greater, 0, "go"); },
         "compares a trigger parameter 'go' the wrong way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto ctrl = std::make_shared<AnimatorController>("Broken");
        ctrl->AddTrigger("go");
        AnimatorControllerLayer& base = ctrl->AddLayer("Base Layer");
        // A is added first and no default is named, so it is the entry state.
        c.add(base.AddState("A"));
        base.AddState("B");
        // Opened before the rig is built, since the mistakes are logged when the controller is
        // assigned.
        LogCapture log;
        AnimatorRig rig(ctrl);
        EXPECT_EQ(log.Count(c.line), 1);
        // With go set, the transition to Nowhere would be taken if it had not been ruled out.
        rig.animator.SetTrigger("go");
        rig.Step(2);
        EXPECT_EQ(rig.Current(), "A");
    }
}

TEST(Animator, WithoutAControllerCallsAreHarmlessAndSaySoOnce) {
    TestScene scene;
    Animator& a = scene.Object("bare").AddComponent<Animator>();
    LogCapture log;
    // Two calls and three frames run into the missing controller, and together they log one line.
    a.SetTrigger("punch");
    a.Play("Idle");
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    scene.StepFrames(3);
    EXPECT_EQ(log.Count("Animator on 'bare' has no controller"), 1);
}

TEST(Animator, AnimatorsSharingAControllerKeepTheirOwnStateAndEachLogsItsMistakes) {
    std::shared_ptr<AnimatorController> ctrl = FighterController();
    // Added to Idle behind the working punch transition, which still carries the trigger to Punch
    // below.
    ctrl->layers[0].states[0].AddTransition("Nowhere").If("punch");
    LogCapture log;
    AnimatorRig first(ctrl);
    AnimatorRig second(ctrl);
    // One message for each animator, although both use the same controller object.
    EXPECT_EQ(log.Count("goes to an unknown state 'Nowhere'"), 2);

    first.Count("Strike");
    second.Count("Strike");
    first.animator.SetTrigger("punch");
    second.animator.SetInteger("grip", 2);
    // Eight frames bring Punch to 0.875, past "Strike" at half its length and one frame short of
    // its return to Idle.
    first.Step(8);
    second.Step(8);
    EXPECT_EQ(first.Current(), "Punch");
    EXPECT_EQ(first.fired["Strike"], 1);
    EXPECT_EQ(first.animator.GetInteger("grip"), 0);
    EXPECT_EQ(second.Current(), "Sword");
    EXPECT_EQ(second.fired["Strike"], 0);
    EXPECT_FALSE(second.animator.GetBool("punch"));

    // An edit announced with Changed() reaches the animators assigned afterwards only.
    ctrl->layers[0].AddState("Dodge");
    ctrl->layers[0].defaultState = "Dodge";
    ctrl->Changed();
    AnimatorRig third(ctrl);
    EXPECT_EQ(third.Current(), "Dodge");
    // Rebind restarts from what the animator was given on assignment, so first still enters Idle
    // and not Dodge.
    first.animator.Rebind();
    EXPECT_EQ(first.Current(), "Idle");

    // A copy is compiled on its own.
    auto copy = std::make_shared<AnimatorController>(*ctrl);
    // Changed() is not called here, so the copy must not carry over a compiled form of ctrl, which
    // would start it in Dodge.
    copy->layers[0].defaultState = "Block";
    AnimatorRig fourth(copy);
    EXPECT_EQ(fourth.Current(), "Block");
}
