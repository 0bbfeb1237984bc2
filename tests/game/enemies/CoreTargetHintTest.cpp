// The marker over the core-boosted part, shown and hidden by the enemy director: its grow and
// shrink, its one-time hint, and the slow-motion camera look that an aim drag cuts short.
#include "game/enemies/CoreTargetHint.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "support/FightScript.h"
#include "support/GameSceneFixture.h"

using game::CoreTargetHint;

namespace {

// A fight at level 3 with a passive enemy, and an anchor for the boosted part ahead of the
// camera, off to the right and below.
struct HintScene {
    HintScene() {
        game.scene.StepFrames(180, GameSceneFixture::kFrame);
        // The fight has to be entered before the enemy can be made passive. The result is kept for
        // the tests to assert, since a constructor cannot end a test with ASSERT.
        fighting = FightScript::EnterFight(game);
        game::EnemyController::inst->SetBehaviourAllowed(false);
        const engine::Transform& rig = game::MainCamera::inst->GetTransform();
        anchor = &game.scene.Object("boosted part").GetTransform();
        // Straight ahead would leave nothing to turn to. For a rig facing along z, this offset
        // gives a Facing() of 5 / 5.44 = 0.92.
        anchor->SetPosition(rig.Position() + engine::Vector3{2.0f, -0.8f, 5.0f});
        // Read last, so that the frames spent on the set-up do not count in At().
        start = engine::Time::RealtimeSinceStartupPrecise();
    }

    void Play() { game::EnemyController::inst->PlayCoreBoostedPE(anchor); }
    void Stop() { game::EnemyController::inst->StopCoreBoostedPE(); }
    // Steps to `t` real seconds after the scene was set up.
    void At(double t) {
        // Real time, because the look lowers the time scale to 0.1 and game time would then run
        // ten times slower than these timelines.
        while (engine::Time::RealtimeSinceStartupPrecise() - start < t)
            game.scene.Step(GameSceneFixture::kFrame);
    }
    CoreTargetHint& Hint() const { return *CoreTargetHint::inst.Get(); }
    bool Shown() const { return Hint().GetGameObject().ActiveSelf(); }
    float Scale() const { return Hint().GetTransform().localScale.x; }
    // How closely the rig looks at the part: 1 straight at it.
    float Facing() const {
        const engine::Transform& rig = game::MainCamera::inst->GetTransform();
        // The dot product of two unit vectors is the cosine of the angle between them: 0.999 means
        // within about 2.6 degrees, 0.95 within about 18.
        return engine::Vector3::Dot(rig.Forward(), (anchor->Position() - rig.Position()).Normalized());
    }
    // Degrees away from the rig's resting rotation, the identity.
    float RigTurn() const {
        return engine::Quaternion::Angle(game::MainCamera::inst->GetTransform().localRotation,
                                         engine::Quaternion::Identity());
    }

    GameSceneFixture game{3};
    bool fighting = false;
    engine::Transform* anchor = nullptr;
    double start = 0.0;
};

}  // namespace

TEST(CoreTargetHint, GrowsInAfterASecondOverThePartAndShrinksAwayOnHide) {
    HintScene s;
    ASSERT_TRUE(s.fighting);
    // The text hint depends on this flag; Play() sets and saves it at once, so the second showing
    // further down comes without the text.
    ASSERT_FALSE(game::PlayerPrefsController::tutorialCoreBoostedComplete);
    s.Play();
    ASSERT_TRUE(s.Shown());
    EXPECT_TRUE(s.Hint().textHint_go->ActiveSelf()) << "the first time ever";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02crbst", 0), 1);
    s.At(0.95);
    // Compared exactly, because the growth has not started yet and the scale is still the plain
    // zero it was set to.
    EXPECT_EQ(s.Scale(), 0.0f);
    s.At(1.2);
    EXPECT_GT(s.Scale(), 0.5f);
    s.At(1.4);
    EXPECT_NEAR(s.Scale(), 1.0f, 1e-3f);
    EXPECT_LT(engine::Vector3::Distance(s.Hint().GetTransform().Position(), s.anchor->Position()), 1e-4f)
        << "it stands over the part";

    s.Hint().Show();
    s.At(1.45);
    EXPECT_NEAR(s.Scale(), 1.0f, 1e-3f) << "a second show does not start it again";

    s.Stop();
    EXPECT_TRUE(s.Shown()) << "it shrinks first";
    s.Play();                        // while it shrinks: nothing
    s.game.scene.StepSeconds(0.5f);  // real time; the look has slowed the game by now
    s.game.StepUntil([&] { return !s.Shown(); }, 2.0);
    EXPECT_FALSE(s.Shown()) << "the shrink ended with the marker hidden";
    EXPECT_FALSE(s.Hint().active);
    EXPECT_FALSE(s.Hint().textHint_go->ActiveSelf());

    // Once the marker is hidden, playing it works again, unlike the call made during the shrink.
    s.Play();
    EXPECT_TRUE(s.Shown());
    EXPECT_FALSE(s.Hint().textHint_go->ActiveSelf()) << "the hint only ever shows once";
}

// The look waits 1.5 s, turns for 1.25 s until 2.75 s, holds for 1.5 s until 4.25 s, and is back
// with normal time by 4.9 s. The checks sit just inside these borders.
TEST(CoreTargetHint, TheLookTurnsTheCameraToThePartInSlowMotionAndTurnsBack) {
    HintScene s;
    ASSERT_TRUE(s.fighting);
    const float facingBefore = s.Facing();
    // Starting clearly off the part makes the later 0.999 proof of a turn.
    ASSERT_LT(facingBefore, 0.95f);
    s.Play();
    s.At(1.45);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "the look waits 1.5 s";
    EXPECT_FLOAT_EQ(s.Facing(), facingBefore);
    s.At(1.5 + 1.25 + 0.05);
    EXPECT_GT(s.Facing(), 0.999f);
    EXPECT_NEAR(engine::Time::TimeScale(), 0.1f, 0.01f);
    s.At(1.5 + 1.25 + 1.4);
    EXPECT_GT(s.Facing(), 0.999f) << "held on the part";
    EXPECT_TRUE(s.Hint().camLookAtHint);
    s.At(1.5 + 1.25 + 1.5 + 0.05);
    EXPECT_FALSE(s.Hint().camLookAtHint);
    s.At(1.5 + 1.25 + 1.5 + 0.65);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_LT(s.RigTurn(), 0.01f) << "back to straight ahead";
}

TEST(CoreTargetHint, AnAimDragDuringTheLookEndsItWithAQuickReturn) {
    HintScene s;
    ASSERT_TRUE(s.fighting);
    s.Play();
    // 0.6 s into the 1.25 s turn, so the drag interrupts a camera that is still moving.
    s.At(2.1);
    ASSERT_GT(s.RigTurn(), 1.0f);
    game::ObservableParent::inst->SetMousePosStart({1.0f, 1.0f});
    EXPECT_FALSE(s.Hint().camLookAtHint);
    // The return takes 0.25 s, so it is still under way after 0.2 s and finished after 0.3 s.
    s.At(2.1 + 0.2);
    EXPECT_GT(s.RigTurn(), 0.01f);
    EXPECT_LT(engine::Time::TimeScale(), 1.0f);
    s.At(2.1 + 0.3);
    EXPECT_LT(s.RigTurn(), 0.01f) << "in 0.25 s";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Later than the 4.9 s at which an uninterrupted look would have ended, so a leftover stage
    // would have had time to move the camera.
    s.At(5.0);
    EXPECT_LT(s.RigTurn(), 0.01f) << "the look does not come back";
    EXPECT_TRUE(s.Shown()) << "the marker itself stays";
}
