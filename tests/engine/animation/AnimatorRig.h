#pragma once
// A fighter-like controller on one animator in a fresh scene, stepped in frames of 1/16 s
// so that normalized times land on exact binary fractions.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "support/TestScene.h"

constexpr float kFrame = 1.0f / 16.0f;

// Parameters in this order: punch (trigger), block (bool), grip (int), pace (float),
// hit (trigger), stop (trigger).
// Base Layer: Idle (1 s loop, entry), Punch (0.5 s, "Strike" at 0.25 s, back to Idle at its
// end), Block, Sword (grip == 2), Heavy (grip > 2), Run (pace > 0.5), Hit (0.5 s, from any
// state, not onto itself).
// Arms (weight 0): ArmsIdle, Wave (1 s loop, "Wave" at 0.5).
inline std::shared_ptr<engine::AnimatorController> FighterController() {
    using namespace engine;
    using Mode = AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>("Fighter");
    c->AddTrigger("punch").AddBool("block").AddInt("grip").AddFloat("pace").AddTrigger("hit").AddTrigger(
        "stop");

    AnimatorControllerLayer& base = c->AddLayer("Base Layer");
    AnimatorState& idle = base.AddState("Idle", 1.0f, true);
    AnimatorState& punch = base.AddState("Punch", 0.5f);
    AnimatorState& block = base.AddState("Block", 1.0f, true);
    AnimatorState& sword = base.AddState("Sword", 1.0f, true);
    base.AddState("Heavy", 1.0f, true);
    AnimatorState& run = base.AddState("Run", 1.0f, true);
    AnimatorState& hit = base.AddState("Hit", 0.5f);
    base.defaultState = "Idle";

    idle.AddTransition("Punch").If("punch").WithDuration(0.125f);
    idle.AddTransition("Block").If("block");
    idle.AddTransition("Sword").AddCondition(Mode::Equals, 2, "grip");
    idle.AddTransition("Heavy").AddCondition(Mode::Greater, 2, "grip");
    idle.AddTransition("Run").AddCondition(Mode::Greater, 0.5f, "pace");
    punch.AddTransition("Idle").WithExitTime(1.0f);
    punch.AddEvent("Strike", 0.25f);
    block.AddTransition("Idle").IfNot("block");
    sword.AddTransition("Idle").AddCondition(Mode::NotEqual, 2, "grip");
    run.AddTransition("Idle").AddCondition(Mode::Less, 0.5f, "pace");
    hit.AddTransition("Idle").WithExitTime(1.0f);
    AnimatorStateTransition& toHit = base.AddAnyStateTransition("Hit").If("hit").WithDuration(0.125f);
    toHit.canTransitionToSelf = false;

    AnimatorControllerLayer& arms = c->AddLayer("Arms", 0.0f);
    arms.AddState("ArmsIdle", 1.0f, true);
    arms.AddState("Wave", 1.0f, true).AddEventNormalized("Wave", 0.5f);
    return c;
}

struct AnimatorRig {
    explicit AnimatorRig(std::shared_ptr<engine::AnimatorController> controller = FighterController()) {
        animator.SetController(std::move(controller));
    }

    // Counts the calls of an event in `fired`.
    void Count(const std::string& functionName) {
        animator.AddEventReceiver(
            functionName, [this, functionName](const engine::AnimationEvent&) { ++fired[functionName]; });
    }
    void Step(int frames = 1, float delta = kFrame) { scene.StepFrames(frames, delta); }
    std::string_view Current(int layer = 0) const { return animator.GetCurrentAnimatorStateInfo(layer).name; }
    std::string_view Next(int layer = 0) const { return animator.GetNextAnimatorStateInfo(layer).name; }
    // Where the layer is going: the next state during a transition, else the current one.
    std::string_view Heading(int layer = 0) const {
        return animator.IsInTransition(layer) ? Next(layer) : Current(layer);
    }

    TestScene scene;
    engine::GameObject& object = scene.Object("fighter");
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    std::map<std::string, int> fired;
};
