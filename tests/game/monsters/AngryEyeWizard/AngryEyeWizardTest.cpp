// The eye wizard: its roll mapped onto its own kinds, the eye beam's partial shots by the eyes
// in place, eyes that already aim shooting through a cancel, its break windows, its slash and
// magic shot, and the eyes back at rest for each fight.
#include "game/monsters/AngryEyeWizard/AngryEyeWizard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/monsters/AngryEyeWizard/WizardEye.h"
#include "support/FightFixture.h"
#include "support/MonsterTestKit.h"

using game::AngryEyeWizard;
using game::DamageType;
using Kind = AngryEyeWizard::EnemyEyeWizardDamageType;

namespace {

// Roster id used by all the fights below. Tests that measure damage build a new fight for each
// case, so broken parts and lost health do not carry over.
constexpr int kWizard = 16;

}  // namespace

TEST(AngryEyeWizard, TheSceneAuthorsItsAnimatorEyesAndShots) {
    FightFixture fight({.enemyID = kWizard});
    ASSERT_TRUE(fight.InFight());
    AngryEyeWizard* wizard = fight.EnemyAs<AngryEyeWizard>();
    ASSERT_NE(wizard, nullptr);
    const char* names[] = {"dodge", "right", "projectile", "eyeAttack", "punch", "damage", "knockout", "tease"};
    ASSERT_EQ(wizard->animator->ParameterCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(wizard->animator->GetParameter(i).name, names[i]) << i;
    // The side is a lasting Bool, not a trigger, which is why the dodge test can read it back half
    // a second after the dodge began.
    EXPECT_EQ(wizard->animator->GetParameter(1).type, engine::AnimatorControllerParameterType::Bool);
    ASSERT_EQ(wizard->eyes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Eye i sits on the same object as body part i + 1, and part 0 is no eye. The tests below
        // rely on this shift when they choose which part to break.
        EXPECT_EQ(&wizard->eyes[i]->GetGameObject(), &wizard->bodyParts[i + 1]->GetGameObject());
        EXPECT_TRUE(wizard->eyes[i]->projectile && wizard->eyes[i]->active);
    }
    ASSERT_TRUE(wizard->projectile && wizard->eyeBeam && wizard->rotatorTransform);
    // The magic shot and the wizard's own beam must be two objects, as they belong to different
    // strikes.
    EXPECT_NE(wizard->projectile.Get(), wizard->eyeBeam.Get());
    EXPECT_FLOAT_EQ(wizard->eyeAttackDamagePartial, 0.1f);
}

TEST(AngryEyeWizard, RollsMapOntoItsOwnKinds) {
    FightFixture fight({.enemyID = kWizard, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
    struct Case {
        float r;
        Kind struck;
    };
    // The draws sit on the edges: 0.6 must still give the magic shot and 0.61 already the eye
    // beam.
    for (const Case c : {Case{0.4f, Kind::SLASH}, Case{0.6f, Kind::PROJECTILE}, Case{0.61f, Kind::EYE_BEAM}}) {
        SCOPED_TRACE(c.r);
        // With no history the anti-repeat rule has nothing to object to, so the roll alone decides
        // the kind.
        wizard.damageTypeList.Drop();
        engine::Random::QueueFloatDraws({c.r});
        wizard.Attack();
        EXPECT_EQ(wizard.currDamageTypeToStrike, c.struck);
        wizard.CheckPunchCancel(true);
    }
}

TEST(AngryEyeWizard, AnEyeBeamHurtsOncePerEyeInPlaceAndOnceForItsOwn) {
    struct Case {
        bool eyesOff;
        bool cancelled;  // a part knocked off once the eyes aim
        int hits;
    };
    // Four eyes and the wizard's own beam give 5 hits; with two eyes gone it is 2 + 1 = 3. A
    // cancel after the eyes have aimed stops only the wizard's own beam, so 4 hits remain.
    for (const Case c : {Case{false, false, 5}, Case{true, false, 3}, Case{false, true, 4}}) {
        SCOPED_TRACE(std::to_string(c.hits));
        FightFixture fight({.enemyID = kWizard, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
        if (c.eyesOff) {
            // Parts 1 and 3 carry eyes 0 and 2, because of the shift by one.
            monstertest::BreakPart(wizard, 1);
            monstertest::BreakPart(wizard, 3);
            EXPECT_FALSE(wizard.eyes[0]->active);
            EXPECT_FALSE(wizard.eyes[2]->active);
        }
        fight.Seconds(0.9f);
        game::PlayerController& player = fight.Player();
        // Read only after the wait, right before the strike, so that the difference holds this
        // attack alone.
        const float before = player.health;
        wizard.Strike(Kind::EYE_BEAM);
        fight.Seconds(0.5f);
        if (c.cancelled) {
            // Part 0 carries no eye, so the attack is cancelled while all four eyes stay in place
            // and can finish their shots.
            monstertest::BreakPart(wizard, 0);
            EXPECT_FALSE(wizard.attackStarted);
        }
        fight.Seconds(2.5f);
        // The expected loss is hits times 0.1 of the multiplier, so the full attack costs 0.5 and
        // the cancelled one 0.4.
        EXPECT_NEAR(before - player.health, c.hits * 0.1f * wizard.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryEyeWizard, OnlyTheSlashAndTheMagicShotCanBeCancelledByAnEarlyHit) {
    struct Case {
        Kind kind;
        float after;
        bool cancelled;
    };
    // The slash appears twice to show its window closing: a hit at 0.1 s stops it, one at 0.75 s
    // does not. The eye beam ignores even an early plain hit, though the test above ends it by
    // knocking off a part.
    const Case cases[] = {{Kind::EYE_BEAM, 0.1f, false}, {Kind::SLASH, 0.1f, true}, {Kind::SLASH, 0.75f, false},
                          {Kind::PROJECTILE, 0.65f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.after));
        FightFixture fight({.enemyID = kWizard, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
        wizard.Strike(c.kind);
        fight.Seconds(c.after);
        monstertest::PlainHit(wizard);
        // This also demands that the strikes which are not cancelled are still running at the time
        // of the hit, so an attack that ended early would fail too.
        EXPECT_EQ(wizard.attackStarted, !c.cancelled);
    }
}

TEST(AngryEyeWizard, TheSlashAndTheMagicShotLandAsTheirShares) {
    struct Case {
        Kind kind;
        float share;
    };
    for (const Case c : {Case{Kind::SLASH, 0.25f}, Case{Kind::PROJECTILE, 0.3f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FightFixture fight({.enemyID = kWizard, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
        game::PlayerController& player = fight.Player();
        const float before = player.health;
        wizard.Strike(c.kind);
        // The extra 0.4 s past attackTime leaves room for the strike to land before health is
        // compared.
        fight.Seconds(wizard.attackTime + 0.4f);
        EXPECT_NEAR(before - player.health, c.share * wizard.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryEyeWizard, EyesStartEachFightAtRestAndStopWithTheKnockOut) {
    FightFixture fight({.enemyID = kWizard, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
    game::WizardEye& eye = *wizard.eyes[0];
    fight.Seconds(1.5f);
    EXPECT_GT((eye.GetTransform().localPosition - eye.posStd).Magnitude(), 1e-3f) << "it hovers";
    // Leaves so little health that the next plain hit knocks the wizard out.
    wizard.health = 0.001f;
    monstertest::PlainHit(wizard);
    ASSERT_TRUE(wizard.knockedOut);
    for (const auto& e : wizard.eyes)
        EXPECT_FALSE(e->active);
    // Starts at 1 because only the parts that carry eyes are checked for being tossed.
    for (size_t i = 1; i < wizard.bodyParts.size(); ++i)
        EXPECT_TRUE(wizard.bodyParts[i]->tossed) << i;
    // The same wizard is put away and prepared again, as for a second fight, so whatever the
    // knock-out changed has to be undone by Prepare.
    wizard.Disable();
    wizard.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, false);
    EXPECT_TRUE(eye.active);
    const engine::Vector3 d = eye.GetTransform().localPosition - eye.posStd;
    // No time passes after Prepare, so the eye must be put back at once; the limit is ten times
    // tighter than the hover offset seen above.
    EXPECT_LT(d.Magnitude(), 1e-4f);
}

TEST(AngryEyeWizard, ASceneWithoutItsShotsOrEyeShotsStrikesWithoutThem) {
    FightFixture fight({.enemyID = kWizard, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
    wizard.projectile = nullptr;
    wizard.eyeBeam = nullptr;
    wizard.eyes[1]->projectile = nullptr;
    // Two eyes are left, and eye 1 has just lost its shot. With the wizard's own beam gone as
    // well, a single hit of 0.1 is all the attack can do.
    wizard.eyes.resize(2);
    game::PlayerController& player = fight.Player();
    const float before = player.health;
    wizard.Strike(Kind::PROJECTILE);
    fight.Seconds(wizard.attackTime + 0.5f);
    // The magic shot took nothing, so the same starting health serves for the eye beam below.
    EXPECT_FLOAT_EQ(player.health, before);
    wizard.Strike(Kind::EYE_BEAM);
    fight.Seconds(3.0f);
    EXPECT_NEAR(before - player.health, 0.1f * wizard.currLevelDamageMultiplier, 1e-4f) << "only eye 0 still shoots";
}

// With the aim straight ahead the side of a dodge is a coin toss: one toss decides both the
// animation's side and the way the body goes.
TEST(AngryEyeWizard, ADodgeFromAnAimStraightAheadGoesTheWayItsAnimationFaces) {
    FightFixture fight({.enemyID = kWizard, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryEyeWizard& wizard = *fight.EnemyAs<AngryEyeWizard>();
    game::ObservableParent& aim = *game::ObservableParent::inst;
    for (const int toss : {0, 1}) {
        SCOPED_TRACE(toss);
        // The waving is stopped first, as it could turn the aim away from zero and the side would
        // no longer be left to chance.
        aim.BreakWaving();
        aim.GetTransform().SetLocalEulerAngles({});
        // The second toss reuses the same wizard, so movement left from the first dodge is stopped
        // and the body is centred again before its position is measured.
        wizard.translate.Break();
        wizard.translate.body->localPosition = {};
        // The second value is the opposite of the first on purpose. If the animation and the body
        // each drew for themselves, they would get different sides and the checks below would
        // disagree.
        engine::Random::QueueIntDraws({toss, 1 - toss});
        ASSERT_TRUE(wizard.StartBlocking());
        fight.Seconds(0.5f);  // the dodge's curve goes out and back
        const bool left = toss == 0;
        // Toss 0 sets the right condition to true while the body goes towards negative x; toss 1
        // gives the reverse of both.
        EXPECT_EQ(wizard.animator->GetBool(wizard.rightCondition), left);
        EXPECT_GT(wizard.translate.body->localPosition.x * (left ? -1.0f : 1.0f), 0.5f);
        fight.Seconds(0.6f);
    }
}
