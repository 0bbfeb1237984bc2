// The shared stun wobble: the tilt by its two curves in the direction drawn at the start, the
// head's spin applied once per step, and a break that drops a spin still asked for.
#include "game/monsters/MonsterStunWobble.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

// Starts the wobble on two bare transforms, one for the body's tilt and one for the head, and
// checks both against the progress value the wobble reports itself. A drawn number picks the
// direction, which gives tilt and spin the same sign. The tween moves the value on, while the head
// is turned later in the same step, through a flag that Break must clear.
TEST(MonsterStunWobble, TiltsByItsCurvesAndSpinsTheHeadAfterTheAnimation) {
    for (const bool dir : {true, false}) {
        SCOPED_TRACE(dir ? "plus" : "minus");
        TestScene scene;
        scene.Add<game::TweenController>("tweens").Init();
        engine::Transform& rotator = scene.Object("rotator").GetTransform();
        engine::Transform& head = scene.Object("head").GetTransform();
        game::MonsterStunWobble wobble;
        wobble.Init(&rotator, &head, {20.0f, 14.0f, -8.0f}, &game::Easing::Linear::inst,
                    &game::Easing::Linear::inst, 2.0f);
        // Queued before Start, which draws the direction.
        engine::Random::QueueFloatDraws({dir ? 0.9f : 0.1f});
        wobble.Start();
        scene.StepSeconds(0.5f);
        const float s = wobble.stunnedRotDir ? 1.0f : -1.0f;
        const float v = wobble.headRotVal;
        // A value near zero would let the angle checks pass with hardly any movement.
        ASSERT_GT(v, 0.2f);
        const engine::Vector3 tilt = rotator.LocalEulerAngles();
        EXPECT_NEAR(game::Tween::SimplifyEulerAxis(tilt.y), s * v * 14.0f, 1e-2f);
        EXPECT_FALSE(wobble.setHeadRot) << "applied in the step, after the frame's animation";
        // At v = 0.25 OutQuad gives 0.4375, so the head has turned 315 degrees, while the tilt is
        // 3.5.
        const float expected = s * 720.0f * game::Easing::OutQuad::inst.Evaluate(v);
        // The difference is simplified as well, so that -45 and 315 degrees count as the same
        // angle.
        EXPECT_NEAR(game::Tween::SimplifyEulerAxis(game::Tween::SimplifyEulerAxis(expected) -
                                                   head.LocalEulerAngles().x),
                    0.0f, 0.5f);
        // Raised by hand to stand for a spin asked for but not yet applied when the break comes.
        wobble.setHeadRot = true;
        wobble.Break();
        scene.Step();
        EXPECT_FALSE(wobble.setHeadRot) << "a break drops a spin still asked for";
        EXPECT_FALSE(wobble.IsActive());
    }
}
