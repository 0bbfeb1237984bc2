// Paths: how points share the length, how a fraction becomes a pose, and the tween that
// walks one with TweenValue's cycle rules.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MyPath.h"
#include "game/core/PathPointSettings.h"
#include "game/core/TweenFixture.h"
#include "game/core/TweenPath.h"

using engine::Transform;
using engine::Vector3;
using game::Tween;

using TweenPathTest = TweenFixture;

namespace {
// The returned pointers refer to transforms in the scene, so the scene has to outlive a path that
// uses them.
std::vector<Transform*> ThreePoints(TestScene& scene) {
    // Lengths 1 then 3: shares 0.25 and 0.75.
    std::vector<Transform*> points;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1, 3, 0}}) {
        auto& go = scene.Object("point");
        go.GetTransform().localPosition = p;
        points.push_back(&go.GetTransform());
    }
    return points;
}
}  // namespace

// The legs are 1 and 3 long, 4 in total, so the shares are 1/4 and 3/4. The last point has no leg
// after it: it starts at 1 with a share of 0. Just the second point has rotation settings, so the
// first leg turns by the full 90 degrees.
TEST_F(TweenPathTest, PointsShareTheLengthAndTheLastOneStartsAtOne) {
    auto points = ThreePoints(scene);
    points[1]->GetGameObject().AddComponent<game::PathPointSettings>().rotationOptional = {0, 90, 0};
    game::MyPath path(points);
    ASSERT_EQ(path.pathpoints.size(), 3u);
    EXPECT_FLOAT_EQ(path.distance(), 4.0f);
    EXPECT_FLOAT_EQ(path.pathpoints[0].fromPercent, 0.0f);
    EXPECT_FLOAT_EQ(path.pathpoints[0].percentLength, 0.25f);
    EXPECT_FLOAT_EQ(path.pathpoints[1].fromPercent, 0.25f);
    EXPECT_FLOAT_EQ(path.pathpoints[1].percentLength, 0.75f);
    EXPECT_FLOAT_EQ(path.pathpoints[2].fromPercent, 1.0f);
    EXPECT_FLOAT_EQ(path.pathpoints[2].percentLength, 0.0f);
    EXPECT_EQ(path.pathpoints[0].rotDiff, (Vector3{0, 90, 0}));
    EXPECT_EQ(path.pathpoints[1].ToString(),
              "from percent 0.25, percent length 0.75, pos (1.00, 0.00, 0.00), pos diff (0.00, 3.00, 0.00)");
}

// A fraction is first matched to a leg and then rescaled within it. For 0.5 that is (0.5 - 0.25) /
// 0.75 = 1/3 of the second leg, so y = 3 / 3 = 1. For 1.0 it meets the last point, whose share is
// 0.
TEST_F(TweenPathTest, AFractionFindsItsPointAndInterpolates) {
    game::MyPath path(ThreePoints(scene));
    auto& walker = scene.Object("walker");
    struct Case {
        float f;
        Vector3 pos;
    };
    for (const Case& c : {Case{0.0f, {0, 0, 0}}, Case{0.125f, {0.5f, 0, 0}}, Case{0.25f, {1, 0, 0}},
                          Case{0.5f, {1, 1, 0}}, Case{1.0f, {1, 3, 0}}}) {
        SCOPED_TRACE(c.f);
        path.UpdateTransform(&walker.GetTransform(), c.f);
        const Vector3 p = walker.GetTransform().Position();
        EXPECT_NEAR(p.x, c.pos.x, 1e-5f);
        EXPECT_NEAR(p.y, c.pos.y, 1e-5f);
    }
}

// Three equal points make a path of length 0, where a plain share would be 0 / 0. The walker must
// still be placed on the points and not left at 5 or given NaN.
TEST_F(TweenPathTest, CoincidentPointsGiveNoNaN) {
    std::vector<Transform*> same;
    for (int k = 0; k < 3; ++k)
        same.push_back(&scene.Object("p").GetTransform());
    game::MyPath path(same);
    auto& walker = scene.Object("walker");
    walker.GetTransform().localPosition = {5, 5, 5};
    path.UpdateTransform(&walker.GetTransform(), 0.5f);
    EXPECT_EQ(walker.GetTransform().Position(), (Vector3{0, 0, 0}));
}

// Half a second is four steps in each direction. The way back starts at fraction 3/4, which is
// (0.75 - 0.25) / 0.75 = 2/3 of the second leg, so y = 2. timesRepeat counts both cycles, so the
// tween ends back at the first point.
TEST_F(TweenPathTest, ThePathTweenWalksForwardThenBackWithPingPong) {
    auto& walker = scene.Object("walker");
    game::TweenPath walk(&walker.GetTransform(), ThreePoints(scene), 0.5f);
    walk.looping = Tween::Looping::PING_PONG;
    walk.timesRepeat = 2;
    walk.Start();
    EXPECT_NEAR(walker.GetTransform().localPosition.x, 1.0f, 1e-5f);  // 1/4 of the way
    Frame(3);
    EXPECT_EQ(walker.GetTransform().localPosition, (Vector3{1, 3, 0}));
    Frame(1);
    EXPECT_NEAR(walker.GetTransform().localPosition.y, 2.0f, 1e-5f);  // at 3/4 of the path, going back
    Frame(3);
    EXPECT_EQ(walker.GetTransform().localPosition, (Vector3{0, 0, 0}));
    EXPECT_FALSE(walk.IsActive());
}

TEST_F(TweenPathTest, ABodyOnAPathMovesThroughKinematicMoves) {
    auto& box = scene.Object("box");
    box.AddComponent<engine::BoxCollider>();
    auto& body = box.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    game::TweenPath walk(&body, ThreePoints(scene), 0.5f, nullptr, engine::Space::World);
    walk.Start();
    // The walk itself needs four steps, one inside Start and three in the frames, which leaves the
    // fourth frame to physics.
    Frame(4);  // the path's end, then a physics step carries the last move out
    EXPECT_FALSE(walk.IsActive());
    const Vector3 p = box.GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f, 1e-3f);
}
