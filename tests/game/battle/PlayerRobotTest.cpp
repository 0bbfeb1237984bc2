// The robot's view: its animation parameters for the weapons it holds, the strike-ensuring
// check, reactions during continuous fire, bone overrides, bodies and looks, its shots, and its
// body shown again after the first-person hide or a Disable.
#include "game/battle/PlayerRobot.h"

#include <gtest/gtest.h>

#include "content/battle/PlayerRobotContent.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GSt_levelLost.h"
#include "game/battle/MeleeWeapon.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/WeaponFireAbstract.h"
#include "game/battle/WeaponParent.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/TestScene.h"
#include "tests/game/battle/PlayerFightFixture.h"

using game::MeleeWeaponType;
using game::PlayerRobot;

namespace {

// The authored robot with its controller, and the tween host their motions run on.
struct RobotScene {
    // The order matters: the tween host comes first, the prefabs are registered before one is
    // instantiated, and the controller gets its robot before Init and Prepare run. The closing
    // step takes the robot through its first frame, so the tests start from a settled animator.
    RobotScene() {
        scene.Add<game::TweenController>("tweens").Init();
        content::RegisterPlayerRobotPrefabs();
        auto& player = scene.Add<game::PlayerController>("player");
        robot =
            engine::Prefabs::Instantiate<PlayerRobot>(content::kPlayerRobotPrefab, &player.GetTransform());
        player.playerRobot = robot;
        player.Init();
        robot->Prepare();
        scene.Step();
    }

    // The grip is set before Init, so the weapon is initialised as the type the test asks for.
    game::MeleeWeapon& Melee(MeleeWeaponType type) {
        auto& weapon = scene.Add<game::MeleeWeapon>("melee");
        weapon.meleeWeaponType = type;
        weapon.Init();
        return weapon;
    }

    engine::Animator& A() { return *robot->animator; }

    TestScene scene;
    PlayerRobot* robot = nullptr;
};

// A gun that counts what the robot asks of it.
class CountingGun : public game::WeaponFireAbstract {
public:
    // An odd amount on purpose of the sums: added to a bare hand's 0.1 it gives 0.8, which neither
    // hand gives alone.
    float GetOneStrikeDamage() override { return 0.7f; }
    void PreparedFire() override {}
    // Fire and QuickLoad just count, so a test can tell a real shot from a cancelled one that only
    // reloads.
    void Fire() override { ++fired; }
    void QuickLoad() override { ++quickLoaded; }
    int fired = 0;
    int quickLoaded = 0;
};

}  // namespace

// Follows one robot through a change of weapons. The grip parameters read 0 for an empty hand, 1
// for GRIP_DEF and 2 for GRIP_SWORD. A two-handed weapon is shown by the weight of layer 1 instead
// and leaves both parameters alone.
TEST(PlayerRobot, TheAnimatorFollowsTheMeleeGripsAndATwoHandedWeaponTakesTheSecondLayer) {
    RobotScene s;
    PlayerRobot& r = *s.robot;
    EXPECT_FLOAT_EQ(s.A().GetLayerWeight(1), 0.0f);
    EXPECT_FALSE(s.A().GetBool(r.gripCondition));

    r.SetMeleeWeapon(&s.Melee(MeleeWeaponType::GRIP_DEF), true);
    EXPECT_EQ(s.A().GetInteger(r.meleeRightModeCondition), 1);
    EXPECT_EQ(s.A().GetInteger(r.meleeLeftModeCondition), 0);
    EXPECT_TRUE(s.A().GetBool(r.gripCondition));
    EXPECT_FALSE(r.twoHandedWeapon);

    // Given to the left hand while the right still holds its plain grip, so the right parameter
    // must stay 1 and the left one 0.
    r.SetMeleeWeapon(&s.Melee(MeleeWeaponType::GRIP_SWORD_BIG), false);
    EXPECT_FLOAT_EQ(s.A().GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(r.twoHandedWeapon);
    EXPECT_EQ(s.A().GetInteger(r.meleeLeftModeCondition), 0) << "the grips stay as they were";
    EXPECT_EQ(s.A().GetInteger(r.meleeRightModeCondition), 1);

    // Taking the big weapon away and giving the right hand a sword must between them return layer
    // 1 to weight 0, or the two-handed pose would cover the sword's.
    r.SetMeleeWeapon(nullptr, false);
    r.SetMeleeWeapon(&s.Melee(MeleeWeaponType::GRIP_SWORD), true);
    EXPECT_FLOAT_EQ(s.A().GetLayerWeight(1), 0.0f);
    EXPECT_EQ(s.A().GetInteger(r.meleeRightModeCondition), 2);
    EXPECT_EQ(r.HandDisplayType(true), 2);
    EXPECT_EQ(r.GetMeleeWeaponScopeMode(true), game::ScopeMode::SWORD);
    EXPECT_EQ(r.HandDisplayType(false), 0);
}

// The check runs a few frames after PreparePunch and compares the transition taken with the one
// the weapon needs. A mismatch is forced by telling the animator another grip than the hand holds:
// a fist needs 0, so 1 sends it the wrong way.
TEST(PlayerRobot, TheStrikeCheckPreparesAgainOnlyAFistOrSwordThatMissedItsTransition) {
    struct Case {
        const char* why;
        MeleeWeaponType weapon;  // DEFAULT_FIST: a bare hand
        int animatorGrip;        // the grip the animation is told, to make it miss or hit
        bool preparedAgain;
    };
    const Case cases[] = {
        {"a fist on its own transition", MeleeWeaponType::DEFAULT_FIST, 0, false},
        {"a fist that took another transition", MeleeWeaponType::DEFAULT_FIST, 1, true},
        {"a sword that took another transition", MeleeWeaponType::GRIP_SWORD, 0, true},
        {"a plain grip is never checked", MeleeWeaponType::GRIP_DEF, 0, false},
        {"a two-handed weapon is never checked", MeleeWeaponType::GRIP_SWORD_BIG, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RobotScene s;
        PlayerRobot& r = *s.robot;
        if (c.weapon != MeleeWeaponType::DEFAULT_FIST) r.SetMeleeWeapon(&s.Melee(c.weapon), true);
        s.scene.StepFrames(90);  // past the upgrade motion
        // Written straight to the animator, past the robot, which goes on believing in its own
        // weapon.
        s.A().SetInteger(r.meleeRightModeCondition, c.animatorGrip);
        r.PreparePunch(true);
        s.scene.StepFrames(4);
        const engine::AnimatorTransitionInfo t = s.A().GetAnimatorTransitionInfo(0);
        // A hash of 0 would mean that no transition is running, and its time would then say
        // nothing about a restart.
        ASSERT_NE(t.nameHash, 0);
        // A trigger set again restarts the crossfade in the frame of the check.
        EXPECT_EQ(t.normalizedTime < 0.05f, c.preparedAgain) << t.normalizedTime;
    }
}

// The parameter is read right after Animate, with no step between, so it shows whether the request
// was passed on and not what the animator made of it later.
TEST(PlayerRobot, ContinuousFireDropsTheHitReactionButNotTheBlockedOne) {
    RobotScene s;
    PlayerRobot& r = *s.robot;
    r.AnimateFire(true);
    r.Animate(r.punchedCondition);
    EXPECT_FALSE(s.A().GetBool(r.punchedCondition));
    r.Animate(r.blockedCondition);
    EXPECT_TRUE(s.A().GetBool(r.blockedCondition));
    s.scene.StepFrames(20);

    // The step after the stop belongs to the sequence: the hit reaction is asked for again one
    // frame after the fire has ended.
    r.StopAnimatingFire(true);
    s.scene.Step();
    r.Animate(r.punchedCondition);
    EXPECT_TRUE(s.A().GetBool(r.punchedCondition));
}

TEST(PlayerRobot, BoneOverridesHoldAgainstAnimationAndLetGoAsEachBoneRequires) {
    RobotScene s;
    PlayerRobot& r = *s.robot;
    const engine::Vector3 small{0.5f, 0.5f, 0.5f};
    // Both bones are overridden together because they are released differently: the hand keeps its
    // last scale until a clip writes a new one, while the forearm goes back to one immediately.
    r.OverrideHandScale(true, true, small);
    r.OverrideForearmScale(true, true, {1.0f, 0.45f, 1.0f});
    EXPECT_EQ(r.GetHandBoneScale(true), small);
    r.rightHandBone->localScale = {2.0f, 2.0f, 2.0f};  // as a clip would set it
    s.scene.Step();
    EXPECT_EQ(r.GetHandBoneScale(true), small) << "written again after animation";

    // The scale passed with a release does not reach the hand: it stays at 0.5 although one is
    // given here.
    r.OverrideHandScale(true, false, engine::Vector3::One());
    r.OverrideForearmScale(true, false, engine::Vector3::One());
    EXPECT_EQ(r.GetHandBoneScale(true), small) << "the hand keeps the last override";
    EXPECT_EQ(r.GetForearmBoneScale(true), engine::Vector3::One()) << "the forearm returns at once";
    // Stands for the next clip. After the step the value must survive, which shows that the
    // override no longer writes 0.5 over it.
    r.rightHandBone->localScale = engine::Vector3::One();
    s.scene.Step();
    EXPECT_EQ(r.GetHandBoneScale(true), engine::Vector3::One());
}

TEST(PlayerRobot, BodiesChangeTheMeshAndOnlyTheFirstTwoTheirMaterial) {
    struct Case {
        int bodyID;
        const char* slot1;  // material in slot 1 afterwards
    };
    // The rows share one robot and depend on their order: the third expects the material that body
    // 1 left in slot 1, since body 2 changes the mesh alone.
    const Case cases[] = {{0, "PlayerRobot.face"}, {1, "PlayerRobot.body"}, {2, "PlayerRobot.body"}};
    RobotScene s;
    PlayerRobot& r = *s.robot;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyID);
        r.SetBodyID(c.bodyID);
        EXPECT_EQ(r.bodyMeshFilter->mesh, r.bodyMeshes[static_cast<size_t>(c.bodyID)]);
        EXPECT_EQ(r.bodyRenderer->GetSharedMaterials().at(1)->name, c.slot1);
    }
}

TEST(PlayerRobot, TheDamagedLookTintsThePaintAndSwapsTheParts) {
    RobotScene s;
    PlayerRobot& r = *s.robot;
    // Damaged first, then repaired on the same robot, so the second pass has to undo what the
    // first one set: the tint, the swapped parts and the running particles.
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "damaged" : "repaired");
        r.SetViewNotDamaged(!damaged);
        // The damaged paint is multiplied by a grey of 123 / 255, about 0.48; the repaired one
        // returns to full white.
        const float x = damaged ? 123.0f / 255.0f : 1.0f;
        EXPECT_EQ(r.material->GetColor("_Color"), (engine::Color{x, x, x, 1.0f}));
        for (const auto& part : r.normalBodyparts)
            EXPECT_EQ(part->ActiveSelf(), !damaged);
        for (const auto& part : r.damagedBodyparts)
            EXPECT_EQ(part->ActiveSelf(), damaged);
        for (const auto& fx : r.damagedParticles)
            EXPECT_EQ(fx->IsPlaying(), damaged);
    }
}

// The arming flag tells whether the gun is up. A single shot lowers it after a short delay, also
// when the shot is cancelled and the gun only reloads. In a burst Fire returns false and the gun
// stays up for the next round.
TEST(PlayerRobot, ASingleShotHidesTheGunAfterItAndAContinuousOneKeepsItUp) {
    struct Case {
        const char* why;
        bool continuous;
        bool dontReload;
        bool result;
        int fired, quickLoaded;
        bool hidden;
    };
    const Case cases[] = {
        {"a single shot", false, false, true, 1, 0, true},
        {"a cancelled single shot loads quickly", false, true, true, 0, 1, true},
        {"a burst", true, false, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RobotScene s;
        PlayerRobot& r = *s.robot;
        auto& gun = s.scene.Add<CountingGun>("gun");
        // Set before the gun is handed over, as PrepareFire decides by it whether the fire
        // animation starts.
        gun.continuingFiring = c.continuous;
        gun.Init();
        r.SetWeapon(&gun, true);
        EXPECT_EQ(r.HandDisplayType(true), 1);
        EXPECT_TRUE(r.hasWeapon());
        r.PrepareFire(true);
        s.scene.StepFrames(45);  // armed
        EXPECT_TRUE(r.GetWeaponParent(true)->arming);
        EXPECT_EQ(r.animatingFire, c.continuous);
        EXPECT_EQ(r.Fire(c.dontReload, true), c.result);
        EXPECT_EQ(gun.fired, c.fired);
        EXPECT_EQ(gun.quickLoaded, c.quickLoaded);
        // At 60 frames a second 0.1333 s is 8 frames, so the gun must still be up after 7 and, for
        // a single shot, down after 9.
        s.scene.StepFrames(7);
        EXPECT_TRUE(r.GetWeaponParent(true)->arming);
        s.scene.StepFrames(2);
        EXPECT_EQ(!r.GetWeaponParent(true)->arming, c.hidden) << "hidden 0.1333 s after the shot";
    }
}

TEST(PlayerRobot, OneStrikeAddsBothHands) {
    RobotScene s;
    PlayerRobot& r = *s.robot;
    auto& gun = s.scene.Add<CountingGun>("gun");
    gun.Init();
    // The gun goes to the left hand and the right one stays bare, so the sum needs both hands: 0.7
    // + 0.1 = 0.8. The controller must report the same sum, and both attack buttons although just
    // one hand holds a weapon.
    r.SetWeapon(&gun, false);
    EXPECT_FLOAT_EQ(r.GetOneStrikeDamage(), 0.7f + 0.1f) << "the gun's strike and a bare-hand punch";
    EXPECT_FLOAT_EQ(game::PlayerController::inst->GetOneStrikeDamage(), 0.8f);
    EXPECT_TRUE(game::PlayerController::inst->getBothControlAttackButtons());
}

TEST(PlayerRobot, TheBodyIsShownAgainForTheMenusAfterTheFirstPersonHideOrADisable) {
    PlayerFightFixture f;  // the camera has hidden the body for the fight
    PlayerRobot& r = f.Robot();
    ASSERT_FALSE(r.bodyGameObject->ActiveSelf());
    // The hide also moves the body 3 back, so showing it again has to restore the position as well
    // as the active flag.
    EXPECT_NEAR(r.bodyTransform->localPosition.z, -3.0f, 1e-5f);

    // The road back to the menu after a lost fight: CLEANUP disables the robot, PREPARE shows it.
    f.P().DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    // The state is read without a step: the damage has to end the fight within the call.
    ASSERT_EQ(f.State(), game::GameStateType::LEVEL_LOST);
    game::GSt_levelLost::inst->OnButtonRetryPressed();
    ASSERT_GT(f.StepUntil([&] { return f.State() == game::GameStateType::PREPARE; }), 0.0);
    EXPECT_TRUE(r.GetGameObject().ActiveSelf());
    // Asks for the whole chain of parents, since an active body under a disabled robot would still
    // not be seen.
    EXPECT_TRUE(r.bodyGameObject->ActiveInHierarchy());
    EXPECT_EQ(r.bodyTransform->localScale, engine::Vector3::One());
    EXPECT_EQ(r.bodyTransform->localPosition, engine::Vector3::Zero());
    EXPECT_TRUE(r.animator->Enabled());

    // A Disable at a win hides it as well; the next preparation shows it.
    f.P().Disable();
    EXPECT_FALSE(r.GetGameObject().ActiveSelf());
    f.P().Prepare();
    EXPECT_TRUE(r.bodyGameObject->ActiveInHierarchy());
}
