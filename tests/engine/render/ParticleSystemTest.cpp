/*
 * Steps particle systems through a test scene and checks their counts, ages, motion and play state
 * after known numbers of frames. Effect builds a system that plays on activation; a test then
 * adjusts its settings, steps the scene and reads the result. Particles emitted during a step end
 * it at age 0, while those made by Emit between steps age in the next one. A lifetime of 1 s thus
 * ends on the fifth frame for a burst at time zero, but on the fourth for Emit. Time scale and
 * random state are global, so tests that touch them set them explicitly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "support/AllocationCount.h"
#include "support/TestScene.h"

using engine::ParticleSystem;
using engine::ParticleSystemBurst;
using engine::ParticleSystemStopBehavior;

namespace {
constexpr float kFrame = 0.25f;  // exact in binary, so ages land on whole lifetimes

// A system built on an inactive object, so its settings are in place before it first plays.
struct Effect {
    TestScene scene;

    // Returns a system that is already playing but has emitted nothing, since emission waits for
    // the first step. Tests can therefore still change loop, duration or bursts after this call
    // and have them count from the first frame. The rate is zeroed so that counts come from bursts
    // alone, and a burst of 0 gives a system that emits nothing by itself.
    ParticleSystem& Make(const char* name, engine::Transform* parent = nullptr, float lifetime = 1.0f,
                         int burst = 10) {
        engine::GameObject& go = scene.Object(name, parent);
        go.SetActive(false);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.main.startLifetime = lifetime;
        ps.emission.rateOverTime = 0.0f;
        if (burst > 0) ps.emission.bursts = {ParticleSystemBurst{0.0f, burst}};
        // Activation is what starts the system, so it has to come after the settings above.
        go.SetActive(true);
        return ps;
    }
    void Frames(int n) { scene.StepFrames(n, kFrame); }
};
}  // namespace

TEST(ParticleSystem, ParticlesLiveTheirLifetimeAndANonLoopingSystemThenStops) {
    Effect fx;
    ParticleSystem& ps = fx.Make("spark");
    ps.main.loop = false;
    ps.main.duration = 1.0f;
    EXPECT_TRUE(ps.IsPlaying()) << "plays on becoming active";
    EXPECT_EQ(ps.ParticleCount(), 0) << "emission happens when the world steps it";

    fx.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_TRUE(ps.IsEmitting());
    fx.Frames(3);  // 1 s: the cycle is over, the burst's particles are 0.75 s old
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "still playing while particles live";
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_FLOAT_EQ(ps.GetParticles()[0].age, 0.75f);

    // The burst was born at age 0 in the first frame, so this fifth frame brings it to 4 x 0.25 =
    // 1 s, its whole lifetime. A particle whose age reaches its lifetime is gone in that same
    // step, and the system stops with it.
    fx.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.IsStopped());
}

TEST(ParticleSystem, BurstsAndRateEmitOnTheirTimesAndRepeatEachLoop) {
    struct Case {
        const char* why;
        float rate;
        std::vector<ParticleSystemBurst> bursts;
        int maxParticles;
        std::vector<int> countAfterEachFrame;
    };
    // A step emits what falls in its span of cycle time, start included and end excluded. The
    // burst at 0.5 s is therefore missing after frame 2, which covers 0.25 to 0.5, and appears in
    // frame 3. Its three rounds at 0.5, 0.75 and 1.0 s take the count from 5 to 8, 11 and 14.
    // Frame 9 begins the second loop and adds the first burst's 5 again.
    const Case cases[] = {
        {"a burst at the start and a repeating one; the loop at 2 s fires them again",
         0.0f,
         {{0.0f, 5}, {0.5f, 3, 3, 0.25f}},
         1000,
         {5, 5, 8, 11, 14, 14, 14, 14, 19, 19, 22}},
        {"rate carries its fractions: 2.5 a frame", 10.0f, {}, 1000, {2, 5, 7, 10, 12, 15, 17, 20}},
        {"capped at the maximum", 0.0f, {{0.0f, 10}, {0.25f, 10}}, 12, {10, 12, 12}},
        {"a burst on the cycle's end never fires", 0.0f, {{2.0f, 10}}, 1000, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Effect fx;
        // A lifetime of 100 s outlasts the longest case, so the counts only grow and show emission
        // alone.
        ParticleSystem& ps = fx.Make("fx", nullptr, 100.0f, 0);
        ps.main.duration = 2.0f;
        ps.main.maxParticles = c.maxParticles;
        ps.emission.rateOverTime = c.rate;
        ps.emission.bursts = c.bursts;
        for (size_t f = 0; f < c.countAfterEachFrame.size(); ++f) {
            fx.Frames(1);
            EXPECT_EQ(ps.ParticleCount(), c.countAfterEachFrame[f]) << "after frame " << f + 1;
        }
    }
}

TEST(ParticleSystem, StopEmittingLetsParticlesDieButStopAndClearEndsAtOnce) {
    Effect fx;
    ParticleSystem& ps = fx.Make("smoke");
    fx.Frames(1);
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // Three frames bring the burst to 0.75 s, still short of its lifetime of 1 s; the next one
    // ends it and turns the system from playing to stopped.
    fx.Frames(3);
    EXPECT_EQ(ps.ParticleCount(), 10);
    fx.Frames(1);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.IsStopped());
    fx.Frames(20);
    EXPECT_EQ(ps.ParticleCount(), 0) << "a looping system stays stopped";

    ps.Play();
    fx.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 10) << "playing again starts the cycle over";
    // Clearing removes the particles within the call, so the system counts as stopped without
    // another step.
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystem, ClearKeepsEmittingAndPauseFreezesAges) {
    Effect fx;
    ParticleSystem& ps = fx.Make("dust");
    ps.emission.bursts.push_back({0.5f, 4});
    fx.Frames(1);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsEmitting());
    // These frames cover 0.25 to 0.75 s of the cycle, so the second one fires the burst at 0.5 s.
    // Clear has not moved the clock back, or the burst of 10 at time zero would have come again.
    fx.Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 4) << "the later burst still comes";

    ps.Pause();
    EXPECT_TRUE(ps.IsPaused());
    EXPECT_TRUE(ps.IsAlive());
    fx.Frames(40);
    EXPECT_EQ(ps.ParticleCount(), 4);
    EXPECT_FLOAT_EQ(ps.GetParticles()[0].age, 0.0f);
    // Play after Pause goes on from where the system was. A restart would fire the burst at time
    // zero again and leave its 10 particles alive after these four frames.
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    fx.Frames(4);
    EXPECT_EQ(ps.ParticleCount(), 0) << "resumed, they live out their second";
}

TEST(ParticleSystem, WithChildrenReachesTheSystemsOfActiveChildren) {
    Effect fx;
    ParticleSystem& parent = fx.Make("explosion", nullptr, 1.0f, 0);
    parent.Stop();
    ParticleSystem& child = fx.Make("debris", &parent.GetTransform(), 1.0f, 10);
    ParticleSystem& grandchild = fx.Make("sparks", &child.GetTransform(), 2.0f, 3);
    ParticleSystem& hidden = fx.Make("hidden", &parent.GetTransform());
    hidden.GetGameObject().SetActive(false);
    // Making the child and grandchild started them both. Stopping with the first argument true
    // reaches the grandchild as well, which leaves the whole tree without particles for the checks
    // below.
    child.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ASSERT_FALSE(parent.IsAlive());

    // With false, the call touches this system alone, so the child stays stopped.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(child.IsStopped());
    parent.Stop(false);

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(grandchild.IsPlaying());
    EXPECT_TRUE(hidden.IsStopped()) << "inactive children are left alone";
    fx.Frames(1);
    parent.Stop();
    EXPECT_TRUE(parent.IsStopped()) << "it had no particles of its own";
    // The two arguments ask different questions: false looks at this system's own particles, true
    // also at those below it. The child's 10 and the grandchild's 3 make only the second one true.
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    // The particles are now 1 s old, which ends the child's but is half of the grandchild's 2 s
    // lifetime.
    fx.Frames(4);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_EQ(grandchild.ParticleCount(), 3);
    EXPECT_TRUE(parent.IsAlive()) << "a grandchild still has particles";
    parent.Clear();
    EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticleSystem, AgesInItsOwnTime) {
    struct Case {
        const char* why;
        float timeScale;
        bool unscaled;
        float speed;
        int framesToDie;  // 0: never within 40 frames
    };
    // The age gained in a frame is 0.25 s times the simulation speed, and times the time scale
    // unless unscaled time is used. At half the game speed that is 0.125 s, so a lifetime of 1 s
    // takes 8 frames; at double simulation speed it is 0.5 s and takes 2.
    const Case cases[] = {
        {"game time", 1.0f, false, 1.0f, 4},
        {"twice the simulation speed", 1.0f, false, 2.0f, 2},
        {"game time stands still", 0.0f, false, 1.0f, 0},
        {"real time while the game stands still", 0.0f, true, 1.0f, 4},
        {"half the game speed", 0.5f, false, 1.0f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Effect fx;
        ParticleSystem& ps = fx.Make("fx");
        // Stopped first, so that the burst set up by Make does not mix with the five particles
        // emitted by hand.
        ps.Stop();
        ps.main.useUnscaledTime = c.unscaled;
        ps.main.simulationSpeed = c.speed;
        ps.Emit(5);
        EXPECT_EQ(ps.ParticleCount(), 5) << "emits at once, playing or not";
        engine::Time::SetTimeScale(c.timeScale);
        int frames = 0;
        // The limit of 40 ends the loop in the case where time stands still and the particles
        // never age.
        while (ps.ParticleCount() > 0 && frames < 40) {
            fx.Frames(1);
            ++frames;
        }
        EXPECT_EQ(ps.ParticleCount() == 0 ? frames : 0, c.framesToDie);
        // The time scale is global and would otherwise carry over into later tests.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(ParticleSystem, StartDelayHoldsTheFirstEmission) {
    Effect fx;
    ParticleSystem& ps = fx.Make("fx", nullptr, 1.0f, 0);
    // Make has already started the system without a delay, so it is stopped and played again to
    // begin a cycle with the new settings.
    ps.Stop();
    ps.main.startDelay = 0.5f;
    ps.emission.rateOverTime = 4.0f;
    ps.Play();
    // Two frames use up the 0.5 s of delay. The next two emit at 4 a second, which is 1 a frame,
    // so the count is 2; had the delay not held, it would be 4.
    fx.Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 0);
    fx.Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 2);
}

TEST(ParticleSystem, ActivationPlaysAndDeactivationEndsTheEffect) {
    Effect fx;
    ParticleSystem& ps = fx.Make("pooled");
    fx.Frames(1);
    ps.GetGameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
    ps.Play();
    EXPECT_TRUE(ps.IsStopped()) << "an inactive system does not play";

    ps.GetGameObject().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    // The flag is read on the next activation, and changing it does not affect the play in
    // progress.
    ps.main.playOnAwake = false;
    ps.GetGameObject().SetActive(false);
    ps.GetGameObject().SetActive(true);
    EXPECT_TRUE(ps.IsStopped());
}

// Systems switched off from the front, the middle and the newest end of the enabled list leave
// the rest in their enabling order, and those still stepping go on ageing their particles.
TEST(ParticleSystem, SwitchingSystemsOffLeavesTheOthersInEnablingOrderAndStepping) {
    Effect fx;
    // The lifetimes are 0.5, 1, 1.5, 2 and 2.5 s by index, so the systems can be told apart later
    // by which of them still have particles.
    ParticleSystem* systems[5];
    for (int i = 0; i < 5; ++i)
        systems[i] = &fx.Make("fx", nullptr, 0.5f + 0.5f * static_cast<float>(i));
    fx.Frames(1);
    for (int off : {0, 2, 4})
        systems[off]->GetGameObject().SetActive(false);
    EXPECT_EQ(ParticleSystem::EnabledSystems(), (std::vector<ParticleSystem*>{systems[1], systems[3]}));
    // A system switched on again joins at the newest end and does not get its old place back.
    systems[0]->GetGameObject().SetActive(true);
    EXPECT_EQ(ParticleSystem::EnabledSystems(),
              (std::vector<ParticleSystem*>{systems[1], systems[3], systems[0]}));

    // Lifetimes 1 s and 2 s: after 1.25 s the first has died out and the second still lives.
    fx.Frames(4);
    EXPECT_EQ(systems[1]->ParticleCount(), 0);
    EXPECT_EQ(systems[3]->ParticleCount(), 10);
    EXPECT_EQ(systems[0]->ParticleCount(), 0) << "its burst, played again on activation, has died out";
    for (int off : {2, 4})
        EXPECT_EQ(systems[off]->ParticleCount(), 0);
}

TEST(ParticleSystem, StopActionsRunOnceTheLastParticleIsGone) {
    struct Case {
        engine::ParticleSystemStopAction action;
        bool activeAfter;
        bool existsAfter;
        int callbacks;
    };
    const Case cases[] = {
        {engine::ParticleSystemStopAction::None, true, true, 0},
        {engine::ParticleSystemStopAction::Disable, false, true, 0},
        {engine::ParticleSystemStopAction::Destroy, false, false, 0},
        {engine::ParticleSystemStopAction::Callback, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        Effect fx;
        ParticleSystem& ps = fx.Make("hit");
        ps.main.loop = false;
        ps.main.duration = 0.5f;
        ps.main.stopAction = c.action;
        int callbacks = 0;
        ps.onStopped = [&] { ++callbacks; };
        // The Ref turns false once the object is destroyed, so the Destroy case can be checked
        // without touching ps, which is dangling by then.
        engine::Ref<engine::GameObject> go = &ps.GetGameObject();
        // After four frames the particles are 0.75 s old, although the 0.5 s cycle ended two
        // frames earlier. The action must wait for the particles, not for the end of the cycle.
        fx.Frames(4);
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->ActiveSelf()) << "particles are still alive";
        // The particles die in the first of these frames. The second gives a callback the chance
        // to run twice, which the count of 1 would catch.
        fx.Frames(2);
        EXPECT_EQ(static_cast<bool>(go), c.existsAfter);
        if (go) {
            EXPECT_EQ(go->ActiveSelf(), c.activeAfter);
        }
        EXPECT_EQ(callbacks, c.callbacks);
    }
}

// A system that has settled (stopped with nothing alive, or paused) is left out of the frame's
// steps; each way back to work must bring it in again.
TEST(ParticleSystem, ASettledSystemStepsAgainOnceItHasWorkToDo) {
    Effect fx;
    ParticleSystem& ps = fx.Make("spark");
    ps.main.loop = false;
    ps.main.duration = 0.5f;
    // Eight frames are more than the five the burst needs to live and die, so the system has been
    // settled for a while before Emit wakes it.
    fx.Frames(8);
    ASSERT_TRUE(ps.IsStopped());
    ASSERT_EQ(ps.ParticleCount(), 0);

    ps.Emit(3);  // stopped, but what it emits still ages and dies
    fx.Frames(3);
    EXPECT_EQ(ps.ParticleCount(), 3);
    fx.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 0);

    ps.Play();
    fx.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.Pause();
    fx.Frames(8);
    EXPECT_EQ(ps.ParticleCount(), 10) << "paused, ages hold";
    ps.Stop();  // a paused system stopped this way lets its particles die out
    fx.Frames(3);
    EXPECT_EQ(ps.ParticleCount(), 10);
    fx.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());

    engine::GameObject& go = ps.GetGameObject();
    go.SetActive(false);
    // These particles are kept through the activation below and start to age only then.
    ps.Emit(2);  // on an inactive object nothing steps, until it is active again
    fx.Frames(8);
    EXPECT_EQ(ps.ParticleCount(), 2);
    // Without this, activation would play the system and its burst would add 10 particles to the
    // two being watched.
    ps.main.playOnAwake = false;
    go.SetActive(true);
    fx.Frames(4);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

// Many particles of mixed lifetimes, more than one run of four and a few over: each ages and
// moves on its own and dies at its own lifetime, wherever it sits; raising maxParticles keeps
// the live ones as they were.
TEST(ParticleSystem, EachOfManyParticlesAgesMovesAndDiesOnItsOwnLifetime) {
    Effect fx;
    ParticleSystem& ps = fx.Make("sparks", nullptr, 1.0f, 0);
    ps.main.startSpeed = 4.0f;  // along +z, a whole unit a frame
    // The cap cuts the 15 requests below to the first 12, four of each lifetime. The three made
    // after raising it bring each lifetime to five.
    ps.main.maxParticles = 12;
    const float lifetimes[] = {0.5f, 1.0f, 0.75f};
    for (int i = 0; i < 15; ++i) {
        ps.main.startLifetime = lifetimes[i % 3];
        ps.Emit(1);
    }
    EXPECT_EQ(ps.ParticleCount(), 12) << "maxParticles caps the emission";
    ps.main.maxParticles = 20;
    for (int i = 0; i < 3; ++i) {
        ps.main.startLifetime = lifetimes[i % 3];
        ps.Emit(1);
    }
    ASSERT_EQ(ps.ParticleCount(), 15);

    // Five particles die in each of frames 2, 3 and 4, as the age reaches 0.5, 0.75 and 1 s. The
    // short-lived ones sit between the others, so removal happens from the middle of the storage
    // as well as its ends.
    const int countAfterFrame[] = {15, 10, 5, 0};
    for (int frame = 1; frame <= 4; ++frame) {
        fx.Frames(1);
        SCOPED_TRACE(frame);
        ASSERT_EQ(ps.ParticleCount(), countAfterFrame[frame - 1]);
        int perLifetime[3] = {};
        for (const ParticleSystem::Particle& p : ps.GetParticles()) {
            // Exact comparison works here because ages are multiples of 0.25 and each move is 4 x
            // 0.25 = 1 unit, both exact in binary.
            EXPECT_EQ(p.age, 0.25f * static_cast<float>(frame));
            EXPECT_EQ(p.position.z, static_cast<float>(frame));
            EXPECT_EQ(p.position.x, 0.0f);
            EXPECT_GT(p.lifetime, p.age);
            for (int k = 0; k < 3; ++k)
                if (p.lifetime == lifetimes[k]) ++perLifetime[k];
        }
        EXPECT_EQ(perLifetime[0] + perLifetime[1] + perLifetime[2], ps.ParticleCount());
        // Particles of one lifetime die together, so a count between 0 and 5 would mean that a
        // wrong particle was removed.
        EXPECT_TRUE(perLifetime[0] == 0 || perLifetime[0] == 5);
    }
}

// Particles of speed 0 only age; beside them, those with a speed move, whichever came first.
TEST(ParticleSystem, StillParticlesStayPutAndMoversBesideThemMove) {
    Effect fx;
    ParticleSystem& ps = fx.Make("glow", nullptr, 1.0f, 0);
    ps.main.startSpeed = 4.0f;
    ps.Emit(2);
    // This frame gives the movers a head start of 0.25 s and one unit. After two more frames they
    // are 0.75 s old at z = 3, while the still ones are 0.5 s old at the origin.
    fx.Frames(1);
    ps.main.startSpeed = 0.0f;
    ps.Emit(5);
    fx.Frames(2);
    ASSERT_EQ(ps.ParticleCount(), 7);
    int movers = 0;
    for (const ParticleSystem::Particle& p : ps.GetParticles()) {
        const bool mover = p.velocity.z != 0.0f;
        movers += mover;
        EXPECT_EQ(p.age, mover ? 0.75f : 0.5f);
        EXPECT_EQ(p.position.z, mover ? 3.0f : 0.0f);
    }
    EXPECT_EQ(movers, 2);

    // The movers reach 1.25 s and the still ones exactly 1 s, past or at their lifetime. The new
    // particles then show that the earlier movers leave no motion behind.
    fx.Frames(2);  // all gone; still ones alone again
    ASSERT_EQ(ps.ParticleCount(), 0);
    ps.main.startSpeed = 0.0f;
    ps.Emit(6);
    fx.Frames(1);
    for (const ParticleSystem::Particle& p : ps.GetParticles())
        EXPECT_EQ(p.position.z, 0.0f);
}

// Stop actions of systems stopping in one frame run in the order the systems were enabled,
// whatever order they were played in.
TEST(ParticleSystem, StopActionsOfOneFrameRunInEnablingOrder) {
    Effect fx;
    std::vector<int> stopped;
    ParticleSystem* systems[3];
    for (int i = 0; i < 3; ++i) {
        ParticleSystem& ps = fx.Make("fx");
        ps.main.loop = false;
        ps.main.duration = 0.5f;
        ps.main.stopAction = engine::ParticleSystemStopAction::Callback;
        // The index is captured by value, as i changes with each turn of the loop, while the list
        // is shared by reference.
        ps.onStopped = [&stopped, i] { stopped.push_back(i); };
        systems[i] = &ps;
    }
    fx.Frames(8);  // the first plays, on activation, have ended
    // The plays started on activation have already recorded their stops, which would hide the
    // order of the second round.
    stopped.clear();
    systems[2]->Play();
    systems[0]->Play();
    systems[1]->Play();
    fx.Frames(8);
    EXPECT_EQ(stopped, (std::vector<int>{0, 1, 2}));
}

// The shape spreads particles round the forward axis, a spread varies their speeds and sizes,
// and all of it comes from the system's own sequence: the game's draws are left alone.
TEST(ParticleSystem, TheShapeAndSpreadsGiveEachParticleItsOwnStartOutOfItsOwnSequence) {
    constexpr float kPi = 3.14159265f;
    struct Case {
        const char* why;
        engine::ParticleSystemShapeType type;
        float angle;
        float minForward;  // the least part of a direction along forward
    };
    // The cone keeps directions within 30 degrees of forward, so their forward part is at least
    // cos 30, about 0.866. For the sphere -1 is no bound at all, so the check for backward
    // directions tells the two shapes apart.
    const Case cases[] = {
        {"a cone of 30 degrees", engine::ParticleSystemShapeType::Cone, 30.0f, std::cos(30.0f * kPi / 180.0f)},
        {"a sphere: every way", engine::ParticleSystemShapeType::Sphere, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Effect fx;
        ParticleSystem& ps = fx.Make("sparks", nullptr, 5.0f, 200);
        ps.main.startSpeed = 4.0f;
        ps.main.startSpeedSpread = 0.25f;
        ps.main.startSize = 0.2f;
        ps.main.startSizeSpread = 0.5f;
        ps.shape.enabled = true;
        ps.shape.shapeType = c.type;
        ps.shape.angle = c.angle;
        ps.shape.radius = 0.5f;
        engine::Random::InitState(7);
        const float nextBefore = engine::Random::Value();
        // The draw above served to learn the next value, so the seed is set again to rewind the
        // sequence to just before it.
        engine::Random::InitState(7);
        const uint64_t drawsBefore = engine::Random::DrawCount();
        fx.Frames(1);
        ASSERT_EQ(ps.ParticleCount(), 200);
        float least = 2.0f, leastSpeed = 1e9f, mostSpeed = 0.0f, leastSize = 1e9f, mostSize = 0.0f;
        bool backwards = false;
        for (const ParticleSystem::Particle& p : ps.GetParticles()) {
            const float speed = p.velocity.Magnitude();
            const float along = p.velocity.z / speed;  // the object's forward is the world's z
            least = std::fmin(least, along);
            backwards = backwards || along < -0.5f;
            leastSpeed = std::fmin(leastSpeed, speed), mostSpeed = std::fmax(mostSpeed, speed);
            leastSize = std::fmin(leastSize, p.size), mostSize = std::fmax(mostSize, p.size);
            EXPECT_LE(p.position.Magnitude(), 0.5f + 1e-4f) << "emitted this frame: where it starts";
        }
        EXPECT_GE(least, c.minForward - 1e-4f);
        EXPECT_EQ(backwards, c.type == engine::ParticleSystemShapeType::Sphere);
        // A spread is a fraction of the start value to either side: speed 4 with 0.25 gives 3 to
        // 5, and size 0.2 with 0.5 gives 0.1 to 0.3.
        EXPECT_GE(leastSpeed, 3.0f - 1e-4f);
        EXPECT_LE(mostSpeed, 5.0f + 1e-4f);
        EXPECT_GT(mostSpeed - leastSpeed, 0.5f) << "speeds vary";
        EXPECT_GE(leastSize, 0.1f - 1e-5f);
        EXPECT_LE(mostSize, 0.3f + 1e-5f);
        EXPECT_GT(mostSize - leastSize, 0.05f) << "sizes vary";
        // The count is compared before Value is called, because that call makes a draw itself.
        EXPECT_EQ(engine::Random::DrawCount(), drawsBefore);
        EXPECT_EQ(engine::Random::Value(), nextBefore) << "the game's sequence is where it was";
    }
}

TEST(ParticleSystem, GravityPullsParticlesDownOverTheirFlight) {
    Effect fx;
    ParticleSystem& ps = fx.Make("embers", nullptr, 5.0f, 1);
    ps.main.startSpeed = 0.0f;
    ps.main.gravityModifier = 0.5f;
    fx.Frames(5);  // emitted in the first frame, then pulled for 4 frames of 0.25 s
    ASSERT_EQ(ps.ParticleCount(), 1);
    const ParticleSystem::Particle p = ps.GetParticles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f * 1.0f, 1e-4f);
    // A loose bound, since the exact fall of 0.5 x 4.905 x 1 is about 2.45 and stepping in frames
    // shifts it. Velocity updated before position gives about 3.07; the other way round gives 1.84
    // and would fail.
    EXPECT_LT(p.position.y, -2.0f);
    EXPECT_FLOAT_EQ(p.position.x, 0.0f);
}

TEST(ParticleSystem, ColourAndSizeFollowTheirModulesOverEachParticlesLife) {
    Effect fx;
    ParticleSystem& ps = fx.Make("flame", nullptr, 1.0f, 1);
    ps.main.startColor = {1.0f, 0.5f, 0.5f, 1.0f};
    ps.main.startSize = 2.0f;
    // A particle filled in by hand is enough, because the two functions work from its start
    // values, age and lifetime together with the system's modules. No frame has to run.
    ParticleSystem::Particle p;
    p.color = ps.main.startColor, p.size = 2.0f, p.lifetime = 1.0f, p.age = 0.5f;
    EXPECT_EQ(ps.CurrentColor(p), ps.main.startColor) << "without the modules, the start values";
    EXPECT_FLOAT_EQ(ps.CurrentSize(p), 2.0f);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::Gradient({{engine::Color::White(), 0.0f}, {{0.0f, 1.0f, 1.0f, 1.0f}, 1.0f}},
                                                  {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // Halfway, the ramp is (0.5, 1, 1) with alpha 0.5. Times the start colour (1, 0.5, 0.5) that
    // makes 0.5 in each channel, and the size is 2 x 0.5 = 1.
    const engine::Color half = ps.CurrentColor(p);
    EXPECT_NEAR(half.r, 0.5f, 1e-4f) << "the start colour times the ramp halfway";
    EXPECT_NEAR(half.g, 0.5f, 1e-4f);
    EXPECT_NEAR(half.a, 0.5f, 1e-4f);
    EXPECT_NEAR(ps.CurrentSize(p), 1.0f, 1e-4f);
    p.age = 1.0f;
    EXPECT_NEAR(ps.CurrentColor(p).a, 0.0f, 1e-4f) << "faded out at its end";
    EXPECT_NEAR(ps.CurrentSize(p), 0.0f, 1e-4f);
}

TEST(ParticleSystem, RunningEffectsAndTrailsAllocateNothing) {
    Effect fx;
    ParticleSystem& ps = fx.Make("fire", nullptr, 0.5f, 20);
    ps.shape.enabled = true;
    ps.main.gravityModifier = -0.1f;
    ps.emission.rateOverTime = 200.0f;
    ps.main.duration = 0.3f;
    // About 100 particles from the rate and a few bursts of 20 are alive together, so the cap is
    // not reached and emission keeps running.
    ps.main.maxParticles = 500;
    auto& trail = fx.scene.Add<engine::TrailRenderer>("bullet");
    trail.time = 0.5f;
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The trail has to move to keep laying down new positions while old ones expire.
            trail.GetTransform().Translate({0.5f, 0, 0});
            fx.scene.Step(1.0f / 60.0f);
        }
    };
    // Two seconds of warm-up let the buffers grow to their working size before the counter is
    // read. The 240 frames measured after it cover 4 s, over 13 loops of the 0.3 s cycle.
    step(120);
    const long before = countingnew::allocations.load();
    step(240);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    // Both must be busy at the end, or an idle scene would pass the allocation check.
    EXPECT_GT(ps.ParticleCount(), 0);
    EXPECT_GT(trail.PositionCount(), 0);
}
