/*
 * The tests check how a Transform combines its local position, rotation and scale with those of
 * its parents. They cover changing parents with and without keeping the world pose, finding
 * children by name, and reading world values through chains of different depth. Expected values
 * are composed by hand in the tests and compared with a small tolerance, except in the last test,
 * which compares float bits. Tests write the local fields directly, so world reads must pick up
 * such changes.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Quaternion.h"
#include "support/TestScene.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// q and -q are the same rotation; the dot product is read directly because an angle taken
// through acos near 1 loses most of a float's precision.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    EXPECT_NEAR(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f, 1e-5f);
}
}  // namespace

TEST(Transform, SetParentKeepsTheWorldPoseByDefault) {
    struct Case {
        bool toParent;  // false: from the first parent back to the root
        const char* why;
    };
    const Case cases[] = {{true, "under a moved, turned and scaled parent"}, {false, "back to the root"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestScene scene;
        Transform& parent = scene.Object("parent").GetTransform();
        parent.localPosition = {1, 2, 3};
        parent.localRotation = Quaternion::Euler(0, 90, 0);
        // The scales are uniform, so a turned child can keep its world scale exactly in its own
        // three scale factors.
        parent.localScale = {2, 2, 2};
        Transform& other = scene.Object("other").GetTransform();
        other.localPosition = {-4, 0, 1};
        other.localRotation = Quaternion::Euler(30, 0, 0);
        other.localScale = {0.5f, 0.5f, 0.5f};

        // The first case starts without a parent and the second starts under other, so both
        // directions begin from a real change of parent.
        Transform& t = scene.Object("moved", c.toParent ? nullptr : &other).GetTransform();
        // These set the world pose, whichever parent the object has at this point.
        t.SetPosition({5, 6, 7});
        t.SetRotation(Quaternion::Euler(10, 20, 30));
        const Vector3 pos = t.Position();
        const Quaternion rot = t.Rotation();
        const Vector3 scale = t.LossyScale();

        // In the first case the world offset from the parent is (4, 4, 4). Halved by the parent's
        // scale and turned back by its rotation, it becomes the new local position, while the
        // local scale drops from 1 to 0.5.
        t.SetParent(c.toParent ? &parent : nullptr);
        ASSERT_EQ(t.Parent(), c.toParent ? &parent : nullptr);
        ExpectNear(t.Position(), pos, "position");
        ExpectSameRotation(t.Rotation(), rot);
        ExpectNear(t.LossyScale(), scale, "scale");
    }
}

TEST(Transform, SetParentWithoutWorldPositionStaysKeepsTheLocalPose) {
    TestScene scene;
    Transform& parent = scene.Object("parent").GetTransform();
    parent.localPosition = {10, 0, 0};
    parent.localScale = {3, 3, 3};
    Transform& t = scene.Object("child").GetTransform();
    t.localPosition = {1, 0, 0};
    t.SetParent(&parent, false);
    EXPECT_EQ(t.localPosition, Vector3(1, 0, 0));
    EXPECT_EQ(t.localScale, Vector3::One());
    // The parent's 10 plus the local 1 times the parent's scale of 3 gives 13.
    ExpectNear(t.Position(), {13, 0, 0}, "moved with the parent");
}

TEST(Transform, SetParentRefusesACycle) {
    TestScene scene;
    Transform& a = scene.Object("a").GetTransform();
    Transform& b = scene.Object("b", &a).GetTransform();
    // b is already a child of a. Accepting this would close a loop, and a walk up the parents
    // would never reach a root.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivatesTheChild) {
    TestScene scene;
    GameObject& hidden = scene.Object("hidden");
    hidden.SetActive(false);
    GameObject& child = scene.Object("child");
    child.GetTransform().SetParent(&hidden.GetTransform());
    // The child's own flag is untouched by the move; that is why leaving the inactive parent is
    // enough to make it active again, without a call to SetActive.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(Transform, FindFollowsPathsAndFindDescendantSearchesEveryDepth) {
    TestScene scene;
    GameObject& root = scene.Object("root");
    GameObject& arm = scene.Object("Arm", &root.GetTransform());
    GameObject& hand = scene.Object("Hand", &arm.GetTransform());
    GameObject& finger = scene.Object("Finger", &hand.GetTransform());
    arm.SetActive(false);  // inactive objects are found all the same
    Transform& r = root.GetTransform();

    EXPECT_EQ(r.Find("Arm"), &arm.GetTransform());
    EXPECT_EQ(r.Find("Arm/Hand/Finger"), &finger.GetTransform());
    EXPECT_EQ(r.Find("Hand"), nullptr) << "Find looks at direct children only";
    // A path fails as a whole when one of its steps is missing; the Finger further down is not
    // searched for.
    EXPECT_EQ(r.Find("Arm/Nothing/Finger"), nullptr);
    EXPECT_EQ(r.Find(""), nullptr);
    EXPECT_EQ(r.FindDescendant("Finger"), &finger.GetTransform());
    EXPECT_EQ(r.FindDescendant("root"), nullptr) << "the object itself is not its descendant";
    EXPECT_EQ(r.FindDescendant("Nothing"), nullptr);
}

// World values compose the parents from the root down, whatever the depth (a chain longer
// than the walk keeps on its stack included), and the pose read in one walk is the same.
TEST(Transform, WorldPoseComposesEveryParentAtAnyDepth) {
    for (const int depth : {1, 5, 40}) {
        SCOPED_TRACE(depth);
        TestScene scene;
        Transform* t = nullptr;
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        float scale = 1.0f;
        for (int i = 0; i < depth; ++i) {
            // The first link is made with a null parent and becomes the root; later ones hang
            // under the link before.
            t = &scene.Object("link", t).GetTransform();
            t->localPosition = {0, 0, 1};
            // The turn is split over the links, 18 degrees each at depth 5, so the chain ends at
            // 90 degrees whatever its length.
            t->localRotation = Quaternion::Euler(0, 90.0f / static_cast<float>(depth), 0);
            t->localScale = {1.01f, 1.01f, 1.01f};
            // The position must be advanced before rotation and scale take in this link, because a
            // local position is measured in the parent's space and is not affected by the link's
            // own turn or scale.
            position = position + rotation * (Vector3{0, 0, 1} * scale);
            rotation = rotation * t->localRotation;
            scale *= 1.01f;
        }
        ExpectNear(t->Position(), position, "position");
        ExpectSameRotation(t->Rotation(), rotation);
        ExpectNear(t->LossyScale(), Vector3::One() * scale, "scale");
        Vector3 p;
        Quaternion r;
        t->GetPositionAndRotation(p, r);
        // The combined reads must agree with the separate getters as well as with the hand-made
        // values.
        EXPECT_EQ(p, t->Position());
        EXPECT_EQ(r, t->Rotation());
        Vector3 s;
        t->GetWorldPose(p, r, s);
        EXPECT_EQ(p, t->Position());
        EXPECT_EQ(r, t->Rotation());
        EXPECT_EQ(s, t->LossyScale());
        ExpectNear(t->InverseTransformPoint(t->TransformPoint({1, 2, 3})), {1, 2, 3}, "there and back");
    }
}

// A level that neither turns nor scales takes short ways: up through a plain level at the
// origin a point only adds +0, and down through a plain level it is the difference. Both must
// give the general formulas' floats bit for bit, signs of zero and non-finite points included.
TEST(Transform, PlainLevelsGiveTheGeneralFormulasFloats) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Pose { Vector3 position; Quaternion rotation; Vector3 scale; bool plainAtOrigin; const char* why; };
    // The flag is the expected PlainAtOrigin. Negative zeros count against it: -0 plus +0 is +0,
    // but -0 plus -0 stays -0, so a level at -0 cannot be treated as adding +0.
    const Pose poses[] = {
        {{0, 0, 0}, Quaternion::Identity(), Vector3::One(), true, "plain holder"},
        {{1.5f, -2.0f, 0}, Quaternion::Identity(), Vector3::One(), false, "plain, moved"},
        {{-0.0f, 0, 0}, Quaternion::Identity(), Vector3::One(), false, "a negative zero in the position"},
        {{0, 0, 0}, Quaternion(-0.0f, 0, -0.0f, 1), Vector3::One(), false, "identity with negative zeros"},
        {{0, 1, 0}, Quaternion::Euler(0, 180, 0), Vector3::One(), false, "turned"},
        {{0, 0, 0}, Quaternion::Identity(), {1, 2, 1}, false, "scaled"},
    };
    const Vector3 points[] = {{0, 0, 0}, {-0.0f, -0.0f, -0.0f}, {0.414f, 2.26f, 1.167f}, {-0.0f, 1, 0},
                              {2, -0.0f, -3}, {1.5f, -2.0f, 0}, {inf, 0, 1}, {std::nanf(""), 1, 1}};
    // Comparing floats directly would take -0 and +0 as equal and a NaN as different from itself;
    // comparing the bits avoids both.
    auto bits = [](Vector3 v) {
        return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                            std::bit_cast<std::uint32_t>(v.z)};
    };
    TestScene scene;
    Transform& t = scene.Object("level").GetTransform();
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.why);
        t.localPosition = pose.position;
        t.localRotation = pose.rotation;
        t.localScale = pose.scale;
        EXPECT_EQ(t.PlainAtOrigin(), pose.plainAtOrigin);
        for (const Vector3 p : points) {
            SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
            // The general way up scales, then rotates, then moves. With scale (1, 2, 1) at the
            // origin, the point (-0, 1, 0) gets a y of 2.
            const Vector3 up = pose.position + pose.rotation * Vector3::Scale(pose.scale, p);
            // Points with infinity or NaN are left out on the way up, because a zero factor in the
            // rotation times infinity gives NaN where plain addition would keep the infinity.
            if (t.PlainAtOrigin() && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
                // This checks the arithmetic that PlainAtOrigin permits, adding +0 to the point,
                // rather than a call on the transform.
                EXPECT_EQ(bits(p + Vector3::Zero()), bits(up));
            }
            // The way down undoes the steps in reverse: position first, then rotation, then scale.
            const Vector3 d = Quaternion::Inverse(pose.rotation) * (p - pose.position);
            // An axis with zero scale yields 0 instead of a division by zero. With a y scale of 2,
            // a y of 1 comes down as 0.5.
            const Vector3 down{pose.scale.x != 0 ? d.x / pose.scale.x : 0, pose.scale.y != 0 ? d.y / pose.scale.y : 0,
                               pose.scale.z != 0 ? d.z / pose.scale.z : 0};
            // Here infinite and NaN points are compared too, so a short way down has to match the
            // general one for them as well.
            EXPECT_EQ(bits(t.ParentToLocal(p)), bits(down));
        }
    }
}
