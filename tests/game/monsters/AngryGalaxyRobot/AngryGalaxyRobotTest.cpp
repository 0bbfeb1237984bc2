// The galaxy robot (and the trooper robot's scene, the same fight): its rolls and the hard punch
// a lost hand turns into fire from the other hand, its blows by the hands left, the cancel on a
// lost hand however late, the knock-out blow's sounds, the dodge that reduces nothing, and the
// stun wobble and head spin.
#include "game/monsters/AngryGalaxyRobot/AngryGalaxyRobot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyModule.h"
#include "game/monsters/AngryTrooperRobot/AngryTrooperRobot.h"
#include "game/monsters/MonsterKit.h"
#include "support/FightFixture.h"

using game::AngryGalaxyRobot;
using game::AngryTrooperRobot;
using game::DamageType;
using Integrity = AngryGalaxyRobot::GalaxyRobotIntegrityState;

namespace {

// The two scenes share their fight: the trooper's enemy also answers to the AngryGalaxyRobot cast,
// so the scene test can run the same checks on both.
constexpr int kGalaxy = 5;
constexpr int kTrooper = 6;

// Knocks one part off without ending the fight. Highlighting makes the part the target of the hit,
// the health of 50 lets the robot survive it, and the damage is twice the part's health plus a
// little so that it surely breaks. The highlight is taken off again so that later hits are not
// aimed at the lost part.
void BreakPart(AngryGalaxyRobot& robot, int index) {
    game::EnemyModule& part = *robot.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    robot.health = 50.0f;
    robot.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

// Brings an angle into the range from -180 to 180, so that closeness to rest can be measured
// across the wrap: 359 becomes -1 and 350 becomes -10.
float Folded(float angle) {
    return std::remainder(angle, 360.0f);
}

}  // namespace

TEST(AngryGalaxyRobot, TheSceneAuthorsItsAnimatorHandsHeadAndEffects) {
    for (const int id : {kGalaxy, kTrooper}) {
        SCOPED_TRACE(id);
        FightFixture fight({.enemyID = id});
        ASSERT_TRUE(fight.InFight());
        AngryGalaxyRobot* robot = fight.EnemyAs<AngryGalaxyRobot>();
        ASSERT_NE(robot, nullptr);
        // The trooper cast must succeed for its own scene and fail for the galaxy robot's, which
        // shows that each scene carries its own type.
        EXPECT_EQ(fight.EnemyAs<AngryTrooperRobot>() != nullptr, id == kTrooper);
        // Parameters are compared by index, so this order has to match the authored animator.
        const char* names[] = {"dodge",   "punch",    "punchHard", "fire",   "leftHand",
                               "damaged", "knockout", "tease",     "stunned"};
        ASSERT_EQ(robot->animator->ParameterCount(), 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(robot->animator->GetParameter(i).name, names[i]) << i;
        ASSERT_EQ(robot->bodyParts.size(), 6u);
        EXPECT_EQ(robot->bodyParts[AngryGalaxyRobot::LEFT_HAND]->GetGameObject().name, "HandLeft");
        EXPECT_EQ(robot->bodyParts[AngryGalaxyRobot::RIGHT_HAND]->GetGameObject().name, "HandRight");
        EXPECT_TRUE(robot->bodyParts[AngryGalaxyRobot::EXTRA_PART]->GetGameObject().ActiveSelf());
        EXPECT_TRUE(robot->projectileFX_left && robot->projectileFX_right);
        ASSERT_TRUE(robot->flamesFX);
        EXPECT_TRUE(robot->flamesFX->IsPlaying()) << "flames from the arrival on";
        // The head is the transform of body part 1 itself, so turning the head bone turns that
        // part with it.
        EXPECT_EQ(robot->headBoneTransform.Get(), &robot->bodyParts[1]->GetTransform());
        // The yaw of the right and left poses must be mirror images, for the punch here and for
        // the fire below.
        EXPECT_FLOAT_EQ(robot->rotPunchRight.y, -robot->rotPunchLeft.y);
        EXPECT_FLOAT_EQ(robot->rotFireRight.y, -robot->rotFireLeft.y);
    }
}

TEST(AngryGalaxyRobot, ALostHandTurnsTheHardPunchIntoFireFromTheOtherHand) {
    // The rows cover both the roll and what the lost hand makes of it. A 0.45 roll is a hard punch
    // with both hands but fire with one missing, and a 0.85 roll without the weapon becomes fire
    // in the same way. With no hands the same 0.85 ends as a simple punch.
    struct Case {
        bool useWeapon;
        Integrity integrity;
        float r;
        DamageType struck;
        bool leftHand;  // checked with a hand missing
        // Fire costs 0.39 with both hands and 0.234 with one, which is 0.39 times the 0.6 that
        // fireDamageMultiplier gives for a single hand. A simple punch stays at 0.2 whatever is
        // missing.
        float share;
    };
    const Case cases[] = {
        {true, Integrity::BOTH_HANDS, 0.39f, DamageType::SIMPLE, false, 0.2f},
        {true, Integrity::BOTH_HANDS, 0.45f, DamageType::HARD, false, 0.35f},
        {true, Integrity::BOTH_HANDS, 0.5f, DamageType::PROJECTILE, false, 0.39f},
        {true, Integrity::LEFT_HAND_MISSING, 0.3f, DamageType::SIMPLE, false, 0.2f},
        {true, Integrity::LEFT_HAND_MISSING, 0.45f, DamageType::PROJECTILE, false, 0.234f},
        {true, Integrity::RIGHT_HAND_MISSING, 0.6f, DamageType::PROJECTILE, true, 0.234f},
        {false, Integrity::RIGHT_HAND_MISSING, 0.85f, DamageType::PROJECTILE, true, 0.234f},
        {true, Integrity::NO_HANDS, 0.85f, DamageType::SIMPLE, false, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.integrity)) + " r " + std::to_string(c.r));
        FightFixture fight({.enemyID = kGalaxy, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
        robot.useWeapon_ = c.useWeapon;
        // The state is set directly and the parts stay on the model, so the choice of blow and its
        // share must follow from integrityState alone.
        robot.integrityState = c.integrity;
        engine::Random::QueueFloatDraws({c.r});
        const float before = fight.Player().health;
        robot.Attack();
        EXPECT_EQ(robot.damageTypeToStrike, c.struck);
        // Just one hand can strike in these two states, so the side is certain. In the other
        // states the table makes no claim about it.
        if (c.integrity == Integrity::LEFT_HAND_MISSING || c.integrity == Integrity::RIGHT_HAND_MISSING) {
            EXPECT_EQ(robot.leftHand, c.leftHand);
        }
        // The animator has to be told the same side as the robot's own flag, or the pose and the
        // striking hand would part. Hard punches are left out of this comparison.
        if (c.struck != DamageType::HARD) {
            EXPECT_EQ(robot.animator->GetBool(robot.leftHandCondition), robot.leftHand);
        }
        // The window of the hard and fire blows is 0.8 of the simple one's: 0.8 times 0.8 gives
        // 0.64.
        EXPECT_FLOAT_EQ(robot.attackBreakTimeGap, c.struck == DamageType::SIMPLE ? 0.8f : 0.64f);
        fight.Seconds(robot.attackTime + 0.05f);
        EXPECT_NEAR(before - fight.Player().health, c.share * robot.currLevelDamageMultiplier, 1e-4f);
    }
}

TEST(AngryGalaxyRobot, HandsAreLostOneByOneAndOnlyPunchesAreLeft) {
    FightFixture fight({.enemyID = kGalaxy, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
    BreakPart(robot, AngryGalaxyRobot::LEFT_HAND);
    EXPECT_EQ(robot.integrityState, Integrity::LEFT_HAND_MISSING);
    // One hand left fires at 0.6 of the full strength; with none left the multiplier drops to 0
    // further down.
    EXPECT_FLOAT_EQ(robot.fireDamageMultiplier(), 0.6f);
    BreakPart(robot, 0);  // a plain part changes nothing
    EXPECT_EQ(robot.integrityState, Integrity::LEFT_HAND_MISSING);
    // The second loss has to combine with the first and give NO_HANDS, not overwrite it with
    // RIGHT_HAND_MISSING.
    BreakPart(robot, AngryGalaxyRobot::RIGHT_HAND);
    EXPECT_EQ(robot.integrityState, Integrity::NO_HANDS);
    EXPECT_FALSE(robot.allowWeapon());
    EXPECT_FLOAT_EQ(robot.fireDamageMultiplier(), 0.0f);
    // With both hands these draws would fall into the simple, hard and fire ranges in turn;
    // without hands each must come out as a simple punch.
    for (const float r : {0.1f, 0.45f, 0.9f}) {
        engine::Random::QueueFloatDraws({r});
        robot.Attack();
        EXPECT_EQ(robot.damageTypeToStrike, DamageType::SIMPLE) << r;
        robot.CheckPunchCancel(true);
    }
}

TEST(AngryGalaxyRobot, AHandKnockedOffCancelsTheStrikeHoweverLate) {
    FightFixture fight({.enemyID = kGalaxy, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
    const float before = fight.Player().health;
    // Cleared before the strike, so that the counts below cover the cancelled attack from its
    // first moment.
    engine::AudioJournal::Clear();
    robot.Strike(DamageType::PROJECTILE);
    fight.Seconds(1.45f);  // far past its 0.64 s window, just before the flash
    game::EnemyModule& hand = *robot.bodyParts[AngryGalaxyRobot::RIGHT_HAND];
    hand.Highlight(1.0f);
    // Just over the hand's health is enough to knock it off. An ordinary hit this late would be
    // outside the break window, so the cancel has to come from the lost part.
    robot.DealDamage(hand.health() + 0.001f, false, -1.0f);
    EXPECT_FALSE(robot.attackStarted);
    // Runs well past the moment the shot would have been fired, so the unchanged health, the
    // missing sound and the idle effects show that nothing of the strike was left scheduled.
    fight.Seconds(2.0f);
    EXPECT_FLOAT_EQ(fight.Player().health, before);
    EXPECT_EQ(engine::AudioJournal::CountPlays("galaxy_robot_shot"), 0);
    EXPECT_FALSE(robot.projectileFX_left->IsPlaying());
    EXPECT_FALSE(robot.projectileFX_right->IsPlaying());

    // Uncancelled, the flash and the shot sound come from the striking hand.
    robot.Strike(DamageType::PROJECTILE);
    fight.Seconds(1.55f);
    // The journal has not been cleared since the cancelled strike, so a count of one also confirms
    // that the first attack added nothing. The shot falls between 1.45 s and 1.55 s after the
    // strike begins.
    EXPECT_EQ(engine::AudioJournal::CountPlays("galaxy_robot_shot"), 1);
    EXPECT_TRUE((robot.leftHand ? robot.projectileFX_left : robot.projectileFX_right)->IsPlaying());
}

TEST(AngryGalaxyRobot, TheKnockOutBlowSoundsWithItsVoiceAndNoPunchedReaction) {
    FightFixture fight({.enemyID = kGalaxy, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
    engine::LocalVibrator* vibrator = engine::Services::GetLocalVibrator();
    ASSERT_NE(vibrator, nullptr);
    fight.Seconds(1.0f);
    // Lowered first, because a punched reaction would raise it again; finding it still down after
    // the hit shows that the reaction was skipped.
    robot.restrictActionsOnPunchedCondition = false;
    engine::AudioJournal::Clear();
    // Both records are emptied right before the hit, so that the sounds and the single pulse found
    // below belong to the knock-out blow.
    vibrator->Clear();
    robot.DealDamage(robot.health + 1.0f, false, -1.0f);
    ASSERT_TRUE(robot.knockedOut);
    // These point into the journal's own events, so nothing that adds or clears entries may run
    // before they are read. Each stays null if its clip was not played, which the assertions
    // catch.
    const engine::AudioEvent* hit = nullptr;
    const engine::AudioEvent* voice = nullptr;
    for (const engine::AudioEvent& e : engine::AudioJournal::Events()) {
        if (e.ClipName() == "galaxy_robot_dmg") hit = &e;
        if (e.ClipName() == "galaxy_robot_nayden") voice = &e;
    }
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(hit->pitch, 0.8f);
    EXPECT_FLOAT_EQ(hit->volumeScale, 0.7f);
    EXPECT_FLOAT_EQ(voice->volumeScale, 0.7f);
    // Exactly one pulse is expected, so a second vibration from an ordinary hit reaction would
    // fail here.
    ASSERT_EQ(vibrator->Pulses().size(), 1u);
    EXPECT_EQ(vibrator->Pulses()[0].millis, 50);
    EXPECT_FALSE(robot.restrictActionsOnPunchedCondition);
    // No time has passed since the hit, so the flames must be switched off by the blow itself and
    // not by the later fall.
    EXPECT_FALSE(robot.flamesFX->IsEmitting());
}

TEST(AngryGalaxyRobot, ItsDodgeMovesByItsOffsetAndReducesNothing) {
    FightFixture fight({.enemyID = kGalaxy, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
    engine::Transform& outer = *robot.outerParentTransofrm;
    // Block answers true though blocking stays down: the request was met by a dodge, which leaves
    // damage as it is.
    ASSERT_TRUE(robot.Block(2.0f));
    EXPECT_FALSE(robot.blocking);
    fight.Seconds(0.45f);  // the dodge's peak
    // posDodge is an offset added to the standing position, not a place of its own, so both are
    // summed for the expected peak.
    EXPECT_NEAR(outer.localPosition.x, robot.posStd.x + robot.posDodge.x, 1e-3f);
    const float health = robot.health;
    // The hit lands at the peak of the dodge, where the robot is furthest aside, and still takes
    // the full 0.05.
    robot.DealDamage(0.05f, true, -1.0f);
    EXPECT_NEAR(health - robot.health, 0.05f, 1e-6f);
    EXPECT_TRUE(robot.restrictActionsOnPunchedCondition) << "the plain hit reaction";
    fight.Seconds(0.45f);
    EXPECT_NEAR(outer.localPosition.x, robot.posStd.x, 1e-3f) << "the hit brought it back";
}

TEST(AngryGalaxyRobot, AStunWobblesItAndSpinsItsHeadUntilAHitBreaksIt) {
    FightFixture fight({.enemyID = kGalaxy, .level = 5});
    ASSERT_TRUE(fight.InFight());
    AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
    engine::Transform& head = *robot.headBoneTransform;
    engine::AudioJournal::Clear();
    robot.Stun();
    EXPECT_TRUE(robot.animator->GetBool(robot.stunnedCondition));
    EXPECT_EQ(engine::AudioJournal::CountPlays("galaxy_robot_windup"), 1);
    fight.Seconds(0.8f);
    // The folded angle is needed here, as a reading of 359 is a turn of one degree and should not
    // pass for a wide wobble.
    EXPECT_GT(std::fabs(Folded(robot.GetTransform().LocalEulerAngles().y)), 1.0f) << "wobbling";
    // The x and y turns are added, because one of them may be near zero at this moment of the spin
    // while the other is not.
    EXPECT_GT(std::fabs(Folded(head.LocalEulerAngles().x)) + std::fabs(Folded(head.LocalEulerAngles().y)),
              1.0f)
        << "the head spins";
    robot.DealDamage(0.01f, false, -1.0f);  // no attack under way: the punched reaction
    // The hit must stop the wobble at once, before a frame has run; the head gets two frames to
    // return to rest.
    EXPECT_FALSE(robot.tweenStunnedRot.IsActive());
    fight.Frames(2);
    EXPECT_NEAR(Folded(head.LocalEulerAngles().x), 0.0f, 0.05f);
    EXPECT_TRUE(robot.stunned);
    // 0.8 s of the stun are already spent, so this ends 0.95 s before the stun does, less the two
    // frames run above. The pose, cleared one second before the end, is just gone while the stun
    // goes on.
    fight.Seconds(robot.stunnedTime - 1.0f - 0.8f + 0.05f);
    EXPECT_FALSE(robot.animator->GetBool(robot.stunnedCondition)) << "cleared a second before the stun ends";
    EXPECT_TRUE(robot.stunned);
}

TEST(AngryGalaxyRobot, TheCoreBoostSearchEndsAfterOneRoundWithNoPartMarked) {
    // The danger tested is a search that never finds a part and never stops. The first two rows
    // have nothing it may choose, so they must return with no part boosted.
    struct Case {
        bool extraPartInUse;
        int marked;  // the one part good for boosting; -1 none
        int boosted;
    };
    const Case cases[] = {
        {true, -1, -1},
        {false, AngryGalaxyRobot::EXTRA_PART, -1},  // the only marked part is not on the model
        {true, AngryGalaxyRobot::EXTRA_PART, AngryGalaxyRobot::EXTRA_PART},
        {false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marked) + (c.extraPartInUse ? " with the sixth part" : ""));
        FightFixture fight({.enemyID = kGalaxy, .level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryGalaxyRobot& robot = *fight.EnemyAs<AngryGalaxyRobot>();
        // The flag has to be set before Init runs again, since the robot is expected to take up
        // the change there.
        robot.SetFlag("galaxyRobot", c.extraPartInUse);
        robot.Init();
        // With marked at -1 the comparison is false for each index, so no part is left fit for
        // boosting.
        for (size_t i = 0; i < robot.bodyParts.size(); ++i)
            robot.bodyParts[i]->goodForCoreBoosting = static_cast<int>(i) == c.marked;
        // The start of the search is drawn at random, so it is forced to the first, a middle and
        // the last index. Part 2 must be found from 0, 3 and 5 alike, which a search that did not
        // go round could not do.
        for (const int start : {0, 3, 5}) {
            engine::Random::QueueIntDraws({start});
            robot.Prepare(false, 5, game::MissionHardType::EASY, 0, true);
            // Checks each part and not just the expected one, so a boost given to a second part
            // would fail too.
            for (size_t i = 0; i < robot.bodyParts.size(); ++i)
                EXPECT_EQ(robot.bodyParts[i]->isCoreBoosted, static_cast<int>(i) == c.boosted)
                    << start << " " << i;
        }
    }
}
