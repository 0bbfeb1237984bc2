/*
 * A trail is moved by hand in frames of 0.25 seconds and its points are counted, which shows that
 * laying depends on the distance moved and dropping on age.
 */
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "support/TestScene.h"

using engine::TrailRenderer;

TEST(TrailRenderer, LaysPointsAsItMovesAndDropsThemAfterItsTime) {
    TestScene scene;
    auto& trail = scene.Add<TrailRenderer>("rocket");
    trail.time = 1.0f;
    trail.minVertexDistance = 0.5f;
    auto move = [&](float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.GetTransform().Translate({dx, 0, 0});
            scene.Step(0.25f);
        }
    };
    move(1.0f, 3);
    EXPECT_EQ(trail.PositionCount(), 3);
    EXPECT_EQ(trail.GetPosition(0).x, 1.0f) << "oldest first";
    move(0.1f, 1);
    EXPECT_EQ(trail.PositionCount(), 3) << "short moves lay nothing";
    move(0.0f, 2);
    // The points were laid in frames 1, 2 and 3. After frame 6 the first two are five and four
    // steps old and gone, while the third is three steps old and stays.
    EXPECT_EQ(trail.PositionCount(), 1) << "points older than the trail's time are gone";
    move(0.0f, 1);
    EXPECT_EQ(trail.PositionCount(), 0) << "a resting trail lays no new point";

    move(1.0f, 2);
    trail.emitting = false;
    move(1.0f, 2);
    // The older of the two points is three steps old here, so neither has timed out yet.
    EXPECT_EQ(trail.PositionCount(), 2) << "not emitting lays nothing";
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    EXPECT_EQ(trail.GetBounds().center, trail.GetTransform().Position());
}
