/*
 * Drops, pushes, spins and moves bodies in a PhysicsTestScene and checks the result against
 * numbers worked out by hand. The fixture sets the fixed step to kStep before each test, and most
 * tests then step frames of that same length, so one frame is one physics step and 50 frames are
 * one second. Tests that build a scene of their own set the fixed step again after building it.
 * Checks made straight after a call, with no step between, pin what must take effect at once.
 * Exact comparisons are kept for values that must not change or must repeat bit for bit.
 */
#include "engine/physics/Rigidbody.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <utility>

#include "engine/time/Time.h"
#include "support/AllocationCount.h"
#include "support/PhysicsTestScene.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

// Relaxed order is enough here, since the count guards no other memory.
std::atomic<long> bulletAllocations{0};
// Must pair with the std::free that the guard installs. Bullet's defaults are malloc and free as
// well, so a block taken before the guard can be released during it, and the other way round.
void* CountingBulletAlloc(size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

// Counts every allocation, Bullet's own allocator included, for the guard's lifetime.
struct AllAllocations {
    AllAllocations() { btAlignedAllocSetCustom(CountingBulletAlloc, std::free); }
    // Null makes Bullet go back to its default allocator.
    ~AllAllocations() { btAlignedAllocSetCustom(nullptr, nullptr); }
    // A running total that is not reset when a guard is made, so callers take two readings and
    // subtract.
    long Now() const { return countingnew::allocations.load() + bulletAllocations.load(); }
};

struct BodyFixture : ::testing::Test {
    PhysicsTestScene scene;
    void SetUp() override { Time::SetFixedDeltaTime(kStep); }
};

}  // namespace

TEST_F(BodyFixture, FallsUnderGravityByHalfGTSquaredInOneSecond) {
    Rigidbody& body = scene.Body("crate", {0, 10, 0});
    scene.StepFrames(50, kStep);  // one fixed step a frame: one second
    // With n = 50 the drop is 9.81 * 0.0004 * 1275 = 5.003, against the exact 4.905. The gap of
    // 0.0981 just fits the tolerance of 0.0991.
    const float dropped = 10.0f - body.GetTransform().Position().y;
    // Bullet integrates semi-implicitly: after n steps the drop is g dt^2 n(n+1)/2, ahead of
    // the exact 1/2 g t^2 by 1/2 g t dt.
    EXPECT_NEAR(dropped, 0.5f * kG, 0.5f * kG * kStep + 1e-3f);
    // 50 steps of 9.81 * 0.02 add up to the full 9.81. Any linear drag by default would fall short
    // of it.
    EXPECT_NEAR(body.Velocity().y, -kG, 1e-3f);
    EXPECT_NEAR(body.GetTransform().Position().x, 0.0f, 1e-6f);
}

TEST_F(BodyFixture, GravityIsAWorldSettingThatBodiesMayIgnore) {
    Physics::SetGravity({0, -2, 0});
    Rigidbody& falling = scene.Body("falling", {0, 10, 0});
    Rigidbody& floating = scene.Body("floating", {5, 10, 0});
    floating.useGravity = false;
    scene.StepFrames(50, kStep);
    EXPECT_NEAR(falling.Velocity().y, -2.0f, 1e-3f);
    // Exact, because a body that takes no gravity and no force has no velocity to integrate.
    EXPECT_EQ(floating.GetTransform().Position().y, 10.0f);

    // Gravity changes while both bodies exist. The falling one keeps its 2 m/s, and the floating
    // one, which takes gravity again, must see the new zero and not the old -2.
    Physics::SetGravity({0, 0, 0});
    floating.useGravity = true;
    scene.StepFrames(10, kStep);
    EXPECT_NEAR(falling.Velocity().y, -2.0f, 1e-3f) << "no gravity, no change";
    EXPECT_EQ(floating.GetTransform().Position().y, 10.0f);
}

TEST_F(BodyFixture, ForcesChangeVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        float mass;
        float force;
        float velocity;  // after one fixed step
        const char* why;
    };
    // Worked through, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration gives 10 * 0.02 = 0.2. The
    // mass of 2 makes the modes that divide by it differ from those that don't.
    const Case cases[] = {
        {ForceMode::Impulse, 2.0f, 4.0f, 2.0f, "impulse over mass"},
        {ForceMode::VelocityChange, 2.0f, 4.0f, 4.0f, "regardless of mass"},
        {ForceMode::Force, 2.0f, 10.0f, 10.0f / 2.0f * kStep, "over one step, over mass"},
        {ForceMode::Acceleration, 2.0f, 10.0f, 10.0f * kStep, "over one step, regardless of mass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own scene, so no body or pending force carries over from the case
        // before.
        PhysicsTestScene s;
        Time::SetFixedDeltaTime(kStep);
        Rigidbody& body = s.Body("body", {0, 0, 0}, c.mass);
        body.useGravity = false;
        body.AddForce({c.force, 0, 0}, c.mode);
        s.Step(kStep);
        EXPECT_NEAR(body.Velocity().x, c.velocity, 1e-4f);
        // No force is added before this second step. If the first one were not cleared, the Force
        // case would now read 0.2 instead of 0.1.
        s.Step(kStep);
        EXPECT_NEAR(body.Velocity().x, c.velocity, 1e-4f) << "a force lasts one step";
    }
}

TEST_F(BodyFixture, ImpulseGivesItsVelocityAtOnceAndTheBodyMovesByIt) {
    Rigidbody& body = scene.Body("pellet", {0, 0, 0}, 0.5f);
    body.useGravity = false;
    body.AddForce({0, 0, 3}, ForceMode::Impulse);
    // Read before any step: 3 / 0.5 kg = 6 m/s. An impulse held back until the next step would
    // still read 0 here.
    EXPECT_NEAR(body.Velocity().z, 6.0f, 1e-5f);
    scene.StepFrames(50, kStep);
    EXPECT_NEAR(body.GetTransform().Position().z, 6.0f, 1e-3f);
}

// A body that leaves and comes back before the physics first steps must fall as one that
// stayed; one that left must neither fall nor be found.
TEST_F(BodyFixture, BodySwitchedOffAndOnBeforeItsFirstStepFallsAsOneThatStayed) {
    Rigidbody& stayed = scene.Body("stayed", {0, 10, 0});
    Rigidbody& back = scene.Body("back", {5, 10, 0});
    Rigidbody& left = scene.Body("left", {10, 10, 0});
    // Off and on again with no step between, so the body must end up in the world once, with its
    // gravity and mass intact.
    back.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(true);
    back.isKinematic = true;  // and free again before the step
    back.isKinematic = false;
    // Switched off twice over, as a component and through its object, so the second removal meets
    // a body that is already out.
    left.SetEnabled(false);
    left.GetGameObject().SetActive(false);
    scene.StepFrames(50, kStep);
    // Exact equality holds because both bodies go through the same arithmetic in the same steps. A
    // body added a step late, or left without gravity, would differ.
    EXPECT_EQ(back.GetTransform().Position().y, stayed.GetTransform().Position().y);
    EXPECT_EQ(back.Velocity().y, stayed.Velocity().y);
    EXPECT_EQ(left.GetTransform().Position().y, 10.0f);
    // The ray runs down through the place where the body still stands at y = 10, so a hit would
    // mean its shape stayed in the world.
    EXPECT_FALSE(Physics::Raycast({10, 20, 0}, {0, -1, 0}));
}

TEST_F(BodyFixture, ExplosionPushesAwayFadingWithDistance) {
    Rigidbody& near = scene.Body("near", {3, 0, 0});
    Rigidbody& far = scene.Body("far", {0, 0, -7});
    for (Rigidbody* b : {&near, &far}) {
        b->useGravity = false;
        // The impulse fades linearly: at distance 3 of radius 6 it is 10 * (1 - 3/6) = 5, which
        // gives a 1 kg body 5 m/s. The far body, at 7, gets nothing.
        b->AddExplosionForce(10.0f, {0, 0, 0}, 6.0f, 0.0f, ForceMode::Impulse);
    }
    const Vector3 v = near.Velocity();
    EXPECT_NEAR(v.x, 5.0f, 1e-4f) << "half way to the radius: half the impulse";
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_EQ(far.Velocity(), Vector3::Zero()) << "beyond the radius";
}

TEST_F(BodyFixture, TorqueImpulseSpinsByTheInverseInertia) {
    GameObject& go = scene.Object("ball");
    auto& sphere = go.AddComponent<SphereCollider>();
    sphere.radius = 0.5f;
    auto& body = go.AddComponent<Rigidbody>();
    body.useGravity = false;
    // With drag the spin would decay, and the ball would turn less than the one radian checked
    // below.
    body.angularDrag = 0.0f;
    // A solid ball's inertia: 2/5 m r^2 = 0.1 for 1 kg of radius 0.5.
    body.AddTorque({0, 0.2f, 0}, ForceMode::Impulse);
    // 0.2 / 0.1 = 2 rad/s, readable at once like a linear impulse.
    EXPECT_NEAR(body.AngularVelocity().y, 2.0f, 1e-4f);
    scene.StepFrames(25, kStep);  // half a second at 2 rad/s: one radian about y
    // Forward starts as (0, 0, 1), and a turn of one radian about y takes it to (sin 1, 0, cos 1).
    const Vector3 forward = go.GetTransform().Forward();
    EXPECT_NEAR(forward.x, std::sin(1.0f), 1e-3f);
    EXPECT_NEAR(forward.z, std::cos(1.0f), 1e-3f);

    // 5 / 0.1 would add 50 rad/s to the 2 it has, well past the limit, so the velocity must be
    // clamped as the impulse is applied.
    body.AddTorque({0, 5.0f, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.AngularVelocity().y, body.maxAngularVelocity, 1e-4f) << "capped";
}

TEST_F(BodyFixture, KinematicBodyFollowsItsTransformUntilSetFree) {
    Rigidbody& body = scene.Body("panel", {0, 5, 0});
    body.isKinematic = true;
    // This impulse must be dropped and not stored. Kept until the body is freed, it would make the
    // later check read 11 instead of 1.
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    scene.StepFrames(25, kStep);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(0, 5, 0)) << "no gravity, no impulse";

    // The raycast follows with no step between, so the query itself has to bring the moved body up
    // to date before it looks.
    body.GetTransform().localPosition = {3, 5, 0};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.GetRigidbody(), &body);

    body.isKinematic = false;
    body.AddForce({0, 0, 1}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().z, 1.0f, 1e-5f) << "free at once";
    scene.StepFrames(25, kStep);
    const Vector3 p = body.GetTransform().Position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    // 25 steps fall 9.81 * 0.0004 * 325 = 1.28, from 5 to about 3.72, so gravity is back as well.
    EXPECT_LT(p.y, 4.0f);
    EXPECT_NEAR(p.z, 0.5f, 1e-3f);

    // Becoming kinematic must clear the velocity gathered in the fall, or the body would drift on
    // from p.
    body.isKinematic = true;
    scene.StepFrames(25, kStep);
    EXPECT_EQ(body.GetTransform().Position(), p) << "held again where it was";
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
}

TEST_F(BodyFixture, BodyComesToRestOnAStaticCollider) {
    // A floor 1 thick centred at -0.5 has its top at y = 0, so a unit crate rests with its centre
    // at 0.5. Three seconds leave ample time after a fall of 2.5.
    scene.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& crate = scene.Body("crate", {0, 3, 0});
    scene.StepFrames(150, kStep);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.Velocity().Magnitude(), 0.0f, 0.05f);
}

// A new world takes over the last one's collision machinery once its contacts are gone; a crate
// dropped in it lands exactly as in the first.
TEST(Rigidbody, AWorldAfterOneWithContactsStepsAsTheFirstDid) {
    // The scene dies when the lambda returns, so the second call builds a new world after the
    // first is gone. The pose is returned by value for that reason.
    auto drop = [] {
        PhysicsTestScene scene;
        Time::SetFixedDeltaTime(kStep);
        scene.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
        Rigidbody& crate = scene.Body("crate", {0.3f, 3, 0});
        // Tilted and off centre, the crate lands on an edge and tumbles, so a small difference in
        // contacts or their order would grow into a different final pose.
        crate.GetTransform().SetEulerAngles({0, 0, 20});
        scene.StepFrames(150, kStep);
        return std::pair{crate.GetTransform().Position(), crate.GetTransform().Rotation()};
    };
    const auto first = drop();
    const auto second = drop();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second.x, second.second.x);
    EXPECT_EQ(first.second.y, second.second.y);
    EXPECT_EQ(first.second.z, second.second.z);
    EXPECT_EQ(first.second.w, second.second.w);
}

TEST_F(BodyFixture, IgnoredLayersPassThroughEachOther) {
    scene.Box("floor", {0, -0.5f, 0}, {20, 1, 20}, 9);
    Rigidbody& ghost = scene.Body("ghost", {0, 1, 0});
    // The layer changes after the body was made, and the pair is ignored after that, so both must
    // reach a body that is already in the world.
    ghost.GetGameObject().layer = 8;
    Physics::IgnoreLayerCollision(8, 9);
    // Asked in the reverse order, because the setting belongs to the pair.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    scene.StepFrames(100, kStep);
    // Two seconds of free fall drop about 19.8, while a ghost stopped by the floor would rest at
    // 0.5.
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
}

TEST_F(BodyFixture, MovingTheTransformTeleportsADynamicBody) {
    Rigidbody& body = scene.Body("body", {0, 0, 0});
    body.useGravity = false;
    body.SetVelocity({1, 0, 0});
    scene.StepFrames(10, kStep);
    body.GetTransform().localPosition = {0, 0, 10};
    scene.StepFrames(10, kStep);
    const Vector3 p = body.GetTransform().Position();
    // The first ten steps reach x = 0.2, the teleport puts x back to 0, and ten more reach 0.2
    // again. A move that was missed would give 0.4.
    EXPECT_NEAR(p.x, 0.2f, 1e-4f) << "kept its velocity";
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
}

TEST_F(BodyFixture, NoStepWhenTimeStandsStill) {
    struct Case {
        float timeScale;
        float fixedStep;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, kStep, "time scale 0"},
        {0.0f, 0.0f, "time scale 0 and its fixed step of 0"},
        {1.0f, 0.0f, "a fixed step of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PhysicsTestScene s;
        Rigidbody& body = s.Body("body", {0, 10, 0});
        body.SetVelocity({1, 0, 0});
        Time::SetTimeScale(c.timeScale);
        // Elapsed time divided into steps of 0 would never run out, so getting past StepFrames is
        // already part of the check.
        Time::SetFixedDeltaTime(c.fixedStep);
        s.StepFrames(30, kStep);
        // Exact, since a single step would move x by 0.02 and start the fall.
        EXPECT_EQ(body.GetTransform().Position(), Vector3(0, 10, 0));
        EXPECT_EQ(body.Velocity(), Vector3(1, 0, 0));
    }
}

TEST_F(BodyFixture, PhysicsStepsBeforeFixedUpdate) {
    struct Reader : Behaviour {
        Rigidbody* body = nullptr;
        float seenY = 0.0f;
        void FixedUpdate() override { seenY = body->GetTransform().Position().y; }
    };
    Rigidbody& body = scene.Body("body", {0, 10, 0});
    auto& reader = scene.Add<Reader>("reader");
    reader.body = &body;
    scene.Step(kStep);
    // One step takes y from 10 to about 9.996. Had FixedUpdate run first, it would have seen 10.
    EXPECT_LT(reader.seenY, 10.0f) << "FixedUpdate sees the step's result";
    EXPECT_EQ(reader.seenY, body.GetTransform().Position().y);
}

TEST_F(BodyFixture, SettledStepsAllocateNothing) {
    scene.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    // Spaced 1.5 apart and each one higher than the last, the crates don't touch one another and
    // land at different times.
    for (int i = 0; i < 4; ++i)
        scene.Body("crate", {static_cast<float>(i) * 1.5f, 0.5f + static_cast<float>(i), 0});
    Rigidbody& spinner = scene.Body("spinner", {0, 5, 5});
    spinner.useGravity = false;
    spinner.SetAngularVelocity({0, 1, 0});
    Rigidbody& carried = scene.Body("carried", {-5, 3, 0});
    carried.isKinematic = true;
    GameObject& mover = scene.Box("mover", {-5, 0.5f, 0}).GetGameObject();
    // Animated parts move for a while and pause, over and over; crates land and fall asleep.
    int frame = 0;
    auto step = [&] {
        // A cycle of 40 frames: z climbs from 0 to 0.19 over the first 20, holds for the next 20,
        // then jumps back to 0.
        const float t = static_cast<float>(frame++ % 40);
        if (t < 20) {
            mover.GetTransform().localPosition.z = 0.01f * t;
            carried.GetTransform().localPosition.z = 0.01f * t;
        }
        scene.Step(kStep);
    };
    for (int i = 0; i < 60; ++i)
        step();  // landed: contacts made, pools and scratch arrays sized

    // The window takes in the crates falling asleep and the movers' pauses.

    AllAllocations count;
    // The 200 measured frames span five full cycles of movement and pause.
    const long before = count.Now();
    for (int i = 0; i < 200; ++i)
        step();
    EXPECT_EQ(count.Now() - before, 0);
}

TEST_F(BodyFixture, BodyOfSeveralCollidersIsFoundOnEachAndKeepsItsShapeAsTheyChange) {
    GameObject& go = scene.Object("assembly");
    go.GetTransform().localPosition = {0, 10, 0};
    auto& body = go.AddComponent<Rigidbody>();  // before its colliders
    body.useGravity = false;
    auto& box = go.AddComponent<BoxCollider>();
    // The unit box at (-1, 10, 0) has its underside at 9.5, and the sphere of radius 0.25 at (1,
    // 10, 0) has its at 9.75. The different heights show which shape a ray met.
    box.center = {-1, 0, 0};
    auto& sphere = go.AddComponent<SphereCollider>();
    sphere.center = {1, 0, 0};
    sphere.radius = 0.25f;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-1, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.GetRigidbody(), &body);
    EXPECT_NEAR(hit.point.y, 9.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_NEAR(hit.point.y, 9.75f, 1e-3f);
    // The query reaches x = 1.2 and the sphere x = 1.25, so they overlap while the box is far off.
    // One entry also shows that a body of several shapes isn't reported once per shape.
    const std::vector<Collider*> near = Physics::OverlapSphere({1.5f, 10, 0}, 0.3f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], &sphere);
    const std::vector<RaycastHit> swept =
        Physics::BoxCastAll({-5, 10, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0}, Quaternion::Identity(), 10.0f);
    // One sweep meets two colliders of the same body and must report both, nearest first.
    ASSERT_EQ(swept.size(), 2u);
    EXPECT_EQ(swept[0].collider, &box);
    EXPECT_EQ(swept[1].collider, &sphere);

    sphere.radius = 0.5f;  // resized in place
    ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 9.5f, 1e-3f);

    scene.world.Destroy(&box);
    // Destroy takes effect at the end of the frame, so a step has to pass before the box is gone
    // from queries.
    scene.Step(kStep);
    EXPECT_FALSE(Physics::Raycast({-1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(Physics::Raycast({1, 0, 0}, {0, 1, 0})) << "the sphere alone is the body now";

    // Set falling, the body carries the off-centre sphere down with its object.
    body.useGravity = true;
    scene.StepFrames(50, kStep);
    const float y = go.GetTransform().Position().y;
    EXPECT_NEAR(10.0f - y, 0.5f * kG, 0.5f * kG * kStep + 1e-3f);
    // The remaining sphere sits 1 to the side of the object's origin. If that offset leaked into
    // the pose written back, x would move away from 0.
    EXPECT_NEAR(go.GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(sphere.GetBounds().center.y, y, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({1, -20, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, &sphere);
}

TEST_F(BodyFixture, RemovingTheBodyLeavesItsCollidersStatic) {
    Rigidbody& body = scene.Body("crate", {0, 10, 0});
    // Fetched before the body is destroyed, since the collider outlives it.
    Collider* box = body.GetGameObject().GetComponent<BoxCollider>();
    scene.StepFrames(10, kStep);
    scene.world.Destroy(&body);
    scene.Step(kStep);  // its last step: it goes at the frame's end
    const float y = box->GetTransform().Position().y;
    scene.StepFrames(10, kStep);
    // Exact, as a static collider has nothing left to move it; ten more steps of falling would
    // show clearly.
    EXPECT_EQ(box->GetGameObject().GetTransform().Position().y, y);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.collider, box);
}
