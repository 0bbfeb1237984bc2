/*
 * Checks TransformValues, a value made of position, rotation and scale vectors: its construction,
 * tolerant equality, arithmetic, text and hash, and how it reads a pose from a transform. The
 * arithmetic tests work on plain values, and only the transform test needs a scene. Results are
 * compared with the type's own tolerant operator== or with ExpectNear, and exact equality is kept
 * for values that involve no rounding.
 */
#include "game/core/TransformValues.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/TestScene.h"

using engine::Vector3;
using game::TransformValues;

namespace {

// Allows 1e-4 per component, because angles read back from a transform and float differences carry
// rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(TransformValues, PositionOnlyPoseIsUnrotatedAtUnitScale) {
    const TransformValues pose(Vector3{1, 2, 3});
    EXPECT_EQ(pose.rotation, Vector3::Zero());
    EXPECT_EQ(pose.scale, Vector3::One());
    EXPECT_TRUE(TransformValues::identity == TransformValues(Vector3::Zero()));
    EXPECT_FALSE(TransformValues::identity == TransformValues());  // the unset pose has zero scale
}

// `field` picks position, rotation or scale, and just its y is nudged, so a comparison that
// skipped one vector would fail its 1e-4 case. The small nudge is not lost in rounding: 20 + 1e-6
// is stored as about 20.0000019.
TEST(TransformValues, EqualityToleratesFloatNoiseInEveryField) {
    struct Case {
        int field;
        float delta;
        bool equal;
    };
    const Case cases[] = {
        {0, 1e-6f, true},  {1, 1e-6f, true},  {2, 1e-6f, true},
        {0, 1e-4f, false}, {1, 1e-4f, false}, {2, 1e-4f, false},
    };
    const TransformValues a({1, 2, 3}, {10, 20, 30}, {1, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " delta " << c.delta);
        TransformValues b = a;
        Vector3* fields[] = {&b.position, &b.rotation, &b.scale};
        fields[c.field]->y += c.delta;
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        EXPECT_EQ(a.Equals(b), c.equal);
    }
}

TEST(TransformValues, DifferenceAddedBackGivesTheFirstPose) {
    const TransformValues armed({0.31f, -1.7f, 12.25f}, {350, -45.5f, 0.1f}, {1, 0.8f, 1.2f});
    const TransformValues hidden({-3.3f, 0.02f, 9}, {12, 180, -90}, {0.5f, 0.5f, 2});
    const TransformValues offset = armed - hidden;
    EXPECT_TRUE(offset + hidden == armed) << (offset + hidden).ToString();
    // Differences are not folded into a half turn: -45.5 - 180 stays -225.5. Folding here would
    // break adding the offset back.
    ExpectNear(offset.rotation, {338, -225.5f, 90.1f});
}

TEST(TransformValues, ScalingTouchesAllNineFloats) {
    const TransformValues pose({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    const TransformValues doubled({2, 4, 6}, {8, 10, 12}, {14, 16, 18});
    EXPECT_TRUE(pose * 2 == doubled);
    EXPECT_TRUE(2 * pose == doubled);
    EXPECT_TRUE(doubled / 2 == pose);
}

// The division has no guard, so each component follows the float rules: 1/0 is +infinity, -1/0 is
// -infinity and 0/0 is NaN.
TEST(TransformValues, DividingByZeroGivesInfinitiesAndNaN) {
    const TransformValues pose({1, -1, 0}, {0, 0, 0}, {1, 1, 1});
    const TransformValues r = pose / 0.0f;
    EXPECT_TRUE(std::isinf(r.position.x) && r.position.x > 0);
    EXPECT_TRUE(std::isinf(r.position.y) && r.position.y < 0);
    EXPECT_TRUE(std::isnan(r.position.z));
    EXPECT_FALSE(r == r);  // NaN is never equal, not even to itself
}

TEST(TransformValues, ReadsLocalOrWorldPoseWithFoldedAnglesAndLocalScale) {
    TestScene scene;
    auto& parent = scene.Object("parent").GetTransform();
    parent.localPosition = {1, 0, 0};
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.localScale = {2, 2, 2};
    auto& child = scene.Object("child", &parent).GetTransform();
    child.localPosition = {0, 0, 1};
    child.SetLocalEulerAngles({0, 100, 0});
    child.localScale = {0.5f, 1, 1};

    const TransformValues local(child);
    ExpectNear(local.position, {0, 0, 1});
    ExpectNear(local.rotation, {0, 100, 0});
    ExpectNear(local.scale, {0.5f, 1, 1});

    // Starts from a different pose, so a field that UpdateValues left alone would show up as 9 or
    // as a wrong scale.
    TransformValues world(Vector3{9, 9, 9});
    world.UpdateValues(child, engine::Space::World);
    ExpectNear(world.position, child.Position());
    ExpectNear(world.rotation, {0, -170, 0});  // 190 degrees folds into the half turn
    // Scale stays local even for a world pose: multiplied by the parent's 2 it would read (1, 2,
    // 2).
    ExpectNear(world.scale, {0.5f, 1, 1});
}

TEST(TransformValues, TextShowsTheThreeVectors) {
    const TransformValues pose({1, 2.5f, -3}, {0, 90, 0}, {1, 1, 1});
    EXPECT_EQ(pose.ToString(),
              "position: (1.00, 2.50, -3.00) rotation: (0.00, 90.00, 0.00) scale: (1.00, 1.00, 1.00)");
}

// Equal poses must hash alike. The swapped pair holds the same numbers in another order, so a hash
// that merely summed its components would give both the same result.
TEST(TransformValues, HashSeparatesSwappedComponents) {
    const TransformValues a({1, 2, 3}, {0, 0, 0}, {1, 1, 1});
    const TransformValues b({2, 1, 3}, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(a.GetHashCode(), TransformValues(a).GetHashCode());
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}
