/*
 * The tests register builder functions under names and have Prefabs run them to make object trees
 * in the fixture's scene. Prefabs live in a static table that ResetStatics empties, so the fixture
 * resets it on both sides of a test and registers its two builders afresh. Kinds are a second sort
 * of entry, made by global Kind objects; they are looked up separately and survive the reset.
 * Failed lookups give null and a log line, which LogCapture reads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/Prefabs.h"
#include "support/TestScene.h"

using namespace engine;

namespace {
struct Body : Behaviour {};

// A root named after the prefab with one child, as an authored prefab would be.
struct PrefabsFixture : ::testing::Test {
    void SetUp() override {
        Prefabs::ResetStatics();
        Prefabs::Register("Drone", [](World& world, Transform* parent) -> GameObject& {
            GameObject& root = world.CreateObject("Drone", parent);
            root.AddComponent<Body>();
            world.CreateObject("Rotor", &root.GetTransform());
            return root;
        });
        // A prefab without a Body, for the case where the root lacks the component that was asked
        // for.
        Prefabs::Register("Empty", [](World& world, Transform* parent) -> GameObject& {
            return world.CreateObject("Empty", parent);
        });
    }
    void TearDown() override { Prefabs::ResetStatics(); }
    // Instantiate is not handed a world, yet what it builds is counted in this scene's world.
    TestScene scene;
};
}  // namespace

TEST_F(PrefabsFixture, InstantiateBuildsAFreshTreeUnderTheParent) {
    GameObject& holder = scene.Object("holder");
    GameObject* a = Prefabs::Instantiate("Drone", &holder.GetTransform());
    GameObject* b = Prefabs::Instantiate("Drone");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(b->GetTransform().Parent(), nullptr);
    EXPECT_NE(a->GetTransform().Find("Rotor"), nullptr);
    // The holder plus two drones of two objects each, root and Rotor, make five.
    EXPECT_EQ(scene.world.ObjectCount(), 5u);
}

TEST_F(PrefabsFixture, InstantiateAtAPosePlacesTheRootInWorldSpace) {
    GameObject& holder = scene.Object("holder");
    holder.GetTransform().localPosition = {10, 0, 0};
    holder.GetTransform().localRotation = Quaternion::Euler(0, 90, 0);
    // The pose is a world pose although a parent is given. Taken as local to the holder, which is
    // turned by 90 degrees, the yaw would read 135 instead of 45.
    GameObject* d =
        Prefabs::Instantiate("Drone", {1, 2, 3}, Quaternion::Euler(0, 45, 0), &holder.GetTransform());
    ASSERT_NE(d, nullptr);
    const Vector3 p = d->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-4f);
    EXPECT_NEAR(d->GetTransform().EulerAngles().y, 45, 1e-2f);
    EXPECT_EQ(d->GetTransform().Parent(), &holder.GetTransform());
}

TEST_F(PrefabsFixture, UnknownNamesLogOneLineAndBuildNothing) {
    LogCapture log;
    EXPECT_EQ(Prefabs::Instantiate("Nope"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("Nope", {1, 1, 1}, Quaternion::Identity()), nullptr);
    EXPECT_EQ(Prefabs::Instantiate<Body>("Nope"), nullptr);
    // Three ways of calling Instantiate failed above, and each logged the line once.
    EXPECT_EQ(log.Count("Prefab 'Nope' is not registered"), 3);
    EXPECT_EQ(scene.world.ObjectCount(), 0u);
}

TEST_F(PrefabsFixture, InstantiateOfAComponentGivesTheRootsOneOrNothing) {
    Body* body = Prefabs::Instantiate<Body>("Drone");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetGameObject().name, "Drone");

    LogCapture log;
    EXPECT_EQ(Prefabs::Instantiate<Body>("Empty"), nullptr);
    EXPECT_TRUE(log.Contains("Prefab 'Empty' has no component of the requested type"));
    // The object built from "Empty" is given up when no Body is found on it; the count is read
    // after a step, by which time it has to be gone.
    scene.Step();
    // The two left are the Drone root and its Rotor from the first call.
    EXPECT_EQ(scene.world.ObjectCount(), 2u) << "the half-wanted object does not stay behind";
}

TEST_F(PrefabsFixture, ReRegisteringReplacesAndResetClearsTheTable) {
    LogCapture log;
    Prefabs::Register("Empty", [](World& world, Transform* parent) -> GameObject& {
        return world.CreateObject("Replaced", parent);
    });
    EXPECT_TRUE(log.Contains("Prefab 'Empty' was registered twice"));
    // The later builder wins, and the warning does not stop it from taking the place of the first.
    EXPECT_EQ(Prefabs::Instantiate("Empty")->name, "Replaced");

    Prefabs::ResetStatics();
    EXPECT_FALSE(Prefabs::IsRegistered("Drone"));
    EXPECT_EQ(Prefabs::Instantiate("Drone"), nullptr);
}

namespace {
struct Wing : Behaviour {};
struct Span : PrefabArgs {
    explicit Span(float w) : width(w) {}
    float width;
};
// The cast to Span is unchecked, so whoever asks for the "Wing" kind must pass a Span as its
// arguments.
GameObject& BuildWing(World& world, Transform* parent, const PrefabArgs& args) {
    GameObject& wing = world.CreateObject("Wing", parent);
    wing.GetTransform().localScale = {static_cast<const Span&>(args).width, 1, 1};
    return wing;
}
// Registered before main, as a kind's own file does.
const Prefabs::Kind kDroneKind{"Drone", Prefabs::AddAs<Wing>};
const Prefabs::Kind kWingKind{"Wing", BuildWing};
}  // namespace

TEST_F(PrefabsFixture, KindsOutliveTheResetAndAreLookedUpApartFromPrefabs) {
    GameObject& holder = scene.Object("holder");
    ASSERT_TRUE(Prefabs::IsComponentKind("Drone"));
    // "Drone" names both a prefab that carries a Body and a kind that adds a Wing, so the type
    // that comes back tells which table was used.
    Component* added = Prefabs::AddKind("Drone", holder);
    EXPECT_NE(dynamic_cast<Wing*>(added), nullptr) << "the kind, not the prefab of the same name";
    EXPECT_NE(Prefabs::Instantiate<Body>("Drone"), nullptr) << "and the prefab is still the prefab";

    GameObject* wing = Prefabs::InstantiateKind("Wing", holder.GetTransform(), Span(3.0f));
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_FLOAT_EQ(wing->GetTransform().localScale.x, 3.0f) << "built from the args it was handed";
    EXPECT_FALSE(Prefabs::IsRegistered("Wing"));

    LogCapture log;
    EXPECT_EQ(Prefabs::AddKind("Tail", holder), nullptr);
    EXPECT_EQ(Prefabs::InstantiateKind("Tail", holder.GetTransform(), Span(1.0f)), nullptr);
    EXPECT_TRUE(log.Contains("Component kind 'Tail' is not registered"));
    EXPECT_TRUE(log.Contains("Object kind 'Tail' is not registered"));

    // The Kind objects are constructed once per program run. If the reset dropped their entries,
    // nothing would register them again for later tests.
    Prefabs::ResetStatics();
    EXPECT_TRUE(Prefabs::IsComponentKind("Drone"));
    EXPECT_TRUE(Prefabs::IsObjectKind("Wing"));
}
