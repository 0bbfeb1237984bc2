// AngryRobot1 as the scene authors it: its animator and parts, its attack rolls and strikes by
// integrity, its arms, its block, its first level, and a whole first-level fight won by punches.
#include "game/monsters/AngryRobot1/AngryRobot1.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/ui/TutorialController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/EnemyWeaponBlaster.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/NewMainMenu.h"
#include "support/FightFixture.h"
#include "support/GameSceneFixture.h"

using game::AngryRobot1;
using game::DamageType;
using game::PlayerPrefsController;
using Integrity = AngryRobot1::Robot1IntegrityState;

namespace {

// Length of one step at 60 updates a second. Tests step by it where a single tick must pass, such
// as the one in which the animator takes up a trigger.
constexpr float kFrame = 1.0f / 60.0f;

// Looks up the current enemy on each call, so the reference belongs to the scene now loaded and
// has to be fetched again for each new fixture. The cast result is dereferenced at once, so call
// it only while the current enemy is an AngryRobot1.
AngryRobot1& Robot() {
    return *dynamic_cast<AngryRobot1*>(game::EnemyController::inst->enemyCurr.Get());
}

// Into the fight as the game gets there at this level; the robot's own loop is held so a test
// drives it.
void StartFight(GameSceneFixture& game, bool holdBehaviour = true) {
    game::PlayerController::inst->healthMaxStd = 100.0f;  // its blows must not end the fight
    // Level 1 is entered through the play button, which has to wait until its flowChecker is on.
    // Later levels go through the main menu and the prepare state instead.
    if (PlayerPrefsController::level == 1) {
        ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
        game::ButtonPlay::inst->OnClick();
    } else {
        if (PlayerPrefsController::level > 2) {
            // The enemy is chosen first and PrepareDefault runs after it, so that the preparation
            // works from enemy 0. Level 2 skips both and takes the enemy already set.
            PlayerPrefsController::SetEnemy(0, false);  // whatever monster the level's table names
            game::EnemyController::inst->PrepareDefault();
        }
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
    }
    // A fatal assertion in a helper returns from the helper only. The calling test runs on after a
    // failure here, so the first failure reported is the one to read.
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    if (holdBehaviour) Robot().allowBehaviour(false);
    game.scene.StepSeconds(0.3f);  // past the loop's start, which clears the restrictions
}

// Names the state the animator is going to. During a transition that is the next state; with no
// transition the next name is empty and the current state is used. One frame after a strike this
// gives "Punch" and not the state being left.
std::string Heading(const engine::Animator& a) {
    const engine::AnimatorStateInfo next = a.GetNextAnimatorStateInfo(0);
    return std::string(next.name.empty() ? a.GetCurrentAnimatorStateInfo(0).name : next.name);
}

// Enough to break it through a block too; the robot itself is kept standing.
void BreakPart(AngryRobot1& robot, int index) {
    // Breaks one part by index: 0 is the left arm, 1 the right. Highlighting makes the part the
    // target of the next DealDamage, and UnHighlight at the end stops later hits from going to it.
    game::EnemyModule& part = *robot.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    robot.health = 50.0f;
    // Twice the part's health outlasts a block that halves damage, and the 0.001 puts it past the
    // limit. A part with 0.2 health gets 0.401, of which a halving block lets through 0.2005,
    // still enough.
    robot.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

}  // namespace

TEST(AngryRobot1, TheSceneAuthorsItsAnimatorPartsCollidersAndWeapon) {
    GameSceneFixture game;
    AngryRobot1& robot = Robot();
    EXPECT_EQ(robot.id, 0);
    ASSERT_TRUE(robot.animator);
    const char* names[] = {"idle",    "punch",       "punchHard",    "stunned",  "teasing",   "block",
                           "blocked", "punchedLeft", "punchedRight", "knockout", "punchHead", "fire"};
    // Stops the test on a wrong count, before the loop asks for parameters by index. The loop then
    // pins the order of the parameters as well as their names.
    ASSERT_EQ(robot.animator->ParameterCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(robot.animator->GetParameter(i).name, names[i]) << i;
    EXPECT_EQ(robot.fireCondition, engine::Animator::StringToHash("fire"));
    // The clips hold their blows: each attack's clip is longer than its wind-up.
    const struct {
        const char* state;
        float windUp;
    } clips[] = {{"Punch", robot.punchSimpleAttackTime},
                 {"PunchHard", robot.punchHardAttackTime},
                 {"Fire", robot.fireAttackTime},
                 {"PunchHead", robot.punchSimpleAttackTime}};
    for (const auto& c : clips) {
        // States are searched by name in the controller's first layer only, so an attack state
        // moved to another layer would count as absent. The assertion on the iterator has to come
        // before it is dereferenced.
        const auto& states = robot.animator->Controller()->layers.front().states;
        const auto it =
            std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == c.state; });
        ASSERT_NE(it, states.end()) << c.state;
        // The comparison is strict: a clip just as long as its wind-up fails, since the blow would
        // then fall only as the animation ends.
        EXPECT_GT(it->length, c.windUp) << c.state;
    }

    // Guards the fixed indexes used below. The order of the parts is part of the contract, because
    // other tests here break the arms as parts 0 and 1 and boost part 2.
    ASSERT_GE(robot.bodyParts.size(), 5u);
    EXPECT_EQ(robot.bodyParts[0]->GetGameObject().name, "ArmLeft");
    EXPECT_EQ(robot.bodyParts[1]->GetGameObject().name, "ArmRight");
    EXPECT_EQ(robot.bodyParts[1]->relatedWeapon.Get(), robot.weapon.Get())
        << "the blaster sits on the right arm";
    EXPECT_NE(dynamic_cast<game::EnemyWeaponBlaster*>(robot.weapon.Get()), nullptr);
    ASSERT_TRUE(robot.alteredVersion);
    EXPECT_GT(robot.alteredVersion->healthTotal, robot.healthTotal);
    const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
    for (const auto& part : robot.bodyParts) {
        ASSERT_EQ(part->triggers.size(), 1u);
        EXPECT_EQ(part->triggers[0]->GetGameObject().layer, enemyLayer);
        EXPECT_FALSE(part->triggers[0]->colliders.empty());
        EXPECT_TRUE(part->partTossed);
    }
    std::vector<game::EnemyCollider*> colliders;
    robot.GetComponentsInChildren(colliders, true);
    EXPECT_EQ(colliders.size(), robot.bodyParts.size() + 1) << "one per part and the body";
}

// Counts two things for each attack: what was rolled, at the front of damageTypeList, and what is
// struck after missing arms and the level have had their say. The two differ whenever a rolled
// blow can't be delivered.
TEST(AngryRobot1, AttackRollsFollowTheWeaponAndTheLevel) {
    struct Case {
        int level;
        bool armRightOff;
        double rolled[3];  // simple, hard, shot
        double struck[3];
        const char* why;
    };
    // Without the blaster the shot's 0.5 drops out and the rest is scaled up: 0.3 / 0.5 = 0.6 and
    // 0.2 / 0.5 = 0.4. Hard blows then turn simple, giving 1.0. At level 2 the rolls stay as they
    // are, but the hard share joins the simple one: 0.3 + 0.2 = 0.5.
    const Case cases[] = {
        {5, false, {0.3, 0.2, 0.5}, {0.3, 0.2, 0.5}, "with the weapon"},
        {5, true, {0.6, 0.4, 0.0}, {1.0, 0.0, 0.0}, "right arm gone: no shots, every blow a simple punch"},
        {2, false, {0.3, 0.2, 0.5}, {0.5, 0.0, 0.5}, "no hard punches before level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own scene, because OnRightArmTossed changes the robot for good and
        // the level is fixed when the scene is built.
        GameSceneFixture game(c.level);
        StartFight(game);
        AngryRobot1& robot = Robot();
        if (c.armRightOff) robot.OnRightArmTossed();
        int rolled[3] = {}, struck[3] = {};
        const int n = 3000;
        for (int i = 0; i < n; ++i) {
            robot.damageTypeList.Drop();  // each roll on its own, free of the anti-repeat rule
            robot.Attack();
            // The enum values serve as array indexes, so SIMPLE, HARD and PROJECTILE have to stay
            // 0, 1 and 2 to match the columns of the table.
            ++rolled[static_cast<int>(robot.damageTypeList[0])];
            ++struck[static_cast<int>(robot.damageTypeToStrike)];
            // Drops the attack just started, so thousands can be rolled in a row with no time
            // stepped and no blow landing.
            robot.CheckPunchCancel(true);
        }
        for (int k = 0; k < 3; ++k) {
            // With 3000 rolls the standard error of a share is at most about 0.009, so a tolerance
            // of 0.03 is over three of them: wide enough for chance, narrow enough to notice a
            // changed weight.
            EXPECT_NEAR(rolled[k] / double(n), c.rolled[k], 0.03) << k;
            EXPECT_NEAR(struck[k] / double(n), c.struck[k], 0.03) << k;
        }
    }
}

TEST(AngryRobot1, OneDrawPicksItsAttack) {
    struct Case {
        int level;
        float r;
        DamageType struck;
    };
    // The cuts lie at 0.3 and 0.5, each belonging to the range above it: 0.29 is simple, 0.3
    // already hard, 0.49 still hard and 0.5 a shot. At level 2 a draw of 0.4 falls in the hard
    // range and is struck as a simple punch.
    const Case cases[] = {
        {5, 0.29f, DamageType::SIMPLE},    {5, 0.3f, DamageType::HARD},   {5, 0.49f, DamageType::HARD},
        {5, 0.5f, DamageType::PROJECTILE}, {2, 0.4f, DamageType::SIMPLE},  // no hard punches before level 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", r " << c.r);
        FightFixture fight({.level = c.level});
        ASSERT_TRUE(fight.InFight());
        AngryRobot1* robot = fight.EnemyAs<AngryRobot1>();
        ASSERT_NE(robot, nullptr);
        engine::Random::QueueFloatDraws({c.r});
        // Counted after queueing, so the difference covers Attack alone. One attack may use just
        // one draw; a second would find nothing queued and would shift every seeded sequence that
        // follows.
        const uint64_t draws = engine::Random::DrawCount();
        robot->Attack();
        EXPECT_EQ(engine::Random::DrawCount() - draws, 1u);
        EXPECT_EQ(robot->damageTypeToStrike, c.struck);
    }
}

TEST(AngryRobot1, APunchThroughTheFightLandsOnIt) {
    FightFixture fight;
    ASSERT_TRUE(fight.InFight());
    AngryRobot1* robot = fight.EnemyAs<AngryRobot1>();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->id, 0);
    // The punch takes the fixture's route and not a direct DealDamage call, so this covers the way
    // from the player to the robot. One punch has to hurt without ending the fight.
    const float before = robot->health;
    fight.Punch();
    EXPECT_LT(robot->health, before);
    EXPECT_EQ(fight.game.State(), game::GameStateType::ACTIVE);
}

TEST(AngryRobot1, StrikesFollowTheIntegrityTable) {
    struct Case {
        Integrity integrity;
        DamageType rolled;
        const char* state;
        float time;
        DamageType struck;
    };
    const float simple = 80.0f / 60.0f, fire = 100.0f / 60.0f;
    // With the right arm gone, hard blows and shots both become a simple punch. With the left
    // gone, punches become head blows, but shots remain because the blaster sits on the right arm.
    // With neither, even a shot becomes a head blow.
    const Case cases[] = {
        {Integrity::FULL, DamageType::SIMPLE, "Punch", simple, DamageType::SIMPLE},
        {Integrity::FULL, DamageType::HARD, "PunchHard", 2.0f, DamageType::HARD},
        {Integrity::FULL, DamageType::PROJECTILE, "Fire", fire, DamageType::PROJECTILE},
        {Integrity::RIGHT_HAND_MISSING, DamageType::HARD, "Punch", simple, DamageType::SIMPLE},
        {Integrity::RIGHT_HAND_MISSING, DamageType::PROJECTILE, "Punch", simple, DamageType::SIMPLE},
        {Integrity::LEFT_HAND_MISSING, DamageType::SIMPLE, "PunchHead", simple, DamageType::SIMPLE},
        {Integrity::LEFT_HAND_MISSING, DamageType::HARD, "PunchHead", simple, DamageType::SIMPLE},
        {Integrity::LEFT_HAND_MISSING, DamageType::PROJECTILE, "Fire", fire, DamageType::PROJECTILE},
        {Integrity::NO_HANDS, DamageType::PROJECTILE, "PunchHead", simple, DamageType::SIMPLE},
    };
    GameSceneFixture game(5);
    StartFight(game);
    AngryRobot1& robot = Robot();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(static_cast<int>(c.integrity)));
        // The state is written directly and no part is broken, so each row tests only how Strike
        // reads it, and one scene can serve all the rows.
        robot.integrityState = c.integrity;
        robot.Strike(c.rolled);
        // Strike only sets the animator's input; one frame has to pass before the animator shows
        // where it is heading.
        game.scene.Step(kFrame);
        EXPECT_EQ(Heading(*robot.animator), c.state);
        EXPECT_FLOAT_EQ(robot.attackTime, c.time);
        EXPECT_EQ(robot.damageTypeToStrike, c.struck);
        robot.CheckPunchCancel(true);
        // Gives the animator time to leave the cancelled attack, so the next row reads its own
        // transition and not a leftover one.
        game.scene.StepSeconds(0.3f);
    }
}

TEST(AngryRobot1, BlowsLandAsSharesOfTheLevelDamageAndPauseTheLoop) {
    struct Case {
        DamageType type;
        Integrity integrity;
        float share;  // of the level damage
        float pause;
        const char* why;
    };
    const Case cases[] = {
        {DamageType::SIMPLE, Integrity::FULL, 0.25f, 1.5f, "simple punch"},
        {DamageType::HARD, Integrity::FULL, 0.5f, 2.1f, "hard punch"},
        {DamageType::PROJECTILE, Integrity::FULL, 0.4f, 1.86f, "the blaster's shot"},
        {DamageType::PROJECTILE, Integrity::LEFT_HAND_MISSING, 0.4f, 1.86f,
         "shots go on without the left arm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FightFixture fight({.level = 5});
        ASSERT_TRUE(fight.InFight());
        AngryRobot1& robot = Robot();
        game::PlayerController& player = fight.Player();
        robot.integrityState = c.integrity;
        const float before = player.health;
        // Set by hand because Strike is called directly, without the Attack that normally raises
        // it. Otherwise there would be no restriction for the end of the pause to lift.
        robot.restrictActionsOnAttackCondition = true;
        robot.Strike(c.type);
        // A quarter second past the wind-up leaves 0.1 s to spare after the shot's flight, yet is
        // well inside the shortest pause of 1.5 s, so the restriction must still hold at the check
        // below.
        fight.Seconds(robot.attackTime + 0.25f);  // the shot flies 0.15 s more
        EXPECT_NEAR(before - player.health, c.share * robot.currLevelDamageMultiplier, 1e-4f);
        EXPECT_TRUE(robot.restrictActionsOnAttackCondition);
        fight.Seconds(c.pause);
        EXPECT_FALSE(robot.restrictActionsOnAttackCondition) << "free after the pause";
    }
}

TEST(AngryRobot1, LosingItsArmsChangesItsWeaponAndBlock) {
    GameSceneFixture game(5);
    StartFight(game);
    AngryRobot1& robot = Robot();
    auto* blaster = dynamic_cast<game::EnemyWeaponBlaster*>(robot.weapon.Get());
    ASSERT_TRUE(blaster->meshRenderer->Enabled());
    // The multiplier is the part of a blow that gets through the block. A blow of 0.1 costs 0.05
    // with both arms, 0.075 with one and the full 0.1 with none; passing true weakens the block to
    // 0.75 and 0.9.
    EXPECT_FLOAT_EQ(robot.GetBlockedDamageMultiplier(false), 0.5f);
    EXPECT_FLOAT_EQ(robot.GetBlockedDamageMultiplier(true), 0.75f);

    BreakPart(robot, 1);
    EXPECT_EQ(robot.integrityState, Integrity::RIGHT_HAND_MISSING);
    EXPECT_FALSE(robot.allowWeapon());
    EXPECT_FALSE(blaster->meshRenderer->Enabled()) << "the blaster goes with the arm";
    EXPECT_FLOAT_EQ(robot.GetBlockedDamageMultiplier(false), 0.75f);
    EXPECT_FLOAT_EQ(robot.GetBlockedDamageMultiplier(true), 0.9f);
    // A hit restricts the robot's actions for a while, so time has to pass before it can be asked
    // to block.
    game.scene.StepSeconds(1.3f);

    EXPECT_TRUE(robot.Block(0.5f));
    BreakPart(robot, 0);
    EXPECT_EQ(robot.integrityState, Integrity::NO_HANDS);
    EXPECT_FALSE(robot.blocking) << "a part knocked off ends the block";
    EXPECT_FALSE(robot.StartBlocking()) << "no arms, no block";
    EXPECT_FLOAT_EQ(robot.GetBlockedDamageMultiplier(false), 1.0f);
    // Reporting the right arm lost a second time must not turn NO_HANDS back into
    // RIGHT_HAND_MISSING.
    robot.OnRightArmTossed();
    EXPECT_EQ(robot.integrityState, Integrity::NO_HANDS);
}

TEST(AngryRobot1, AHitEarlyInAnAttackCancelsItAndALateOneDoesNot) {
    struct Case {
        DamageType type;
        float after;
        bool cancelled;
    };
    // The simple punch winds up for 80/60 s, about 1.33, and a hit at 0.5 s stops it. The hard one
    // winds up for 2 s, and a hit at 0.6 s comes too late, so the limit isn't one fixed share of
    // the wind-up.
    for (const Case c : {Case{DamageType::SIMPLE, 0.5f, true}, Case{DamageType::HARD, 0.6f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameSceneFixture game(5);
        StartFight(game);
        AngryRobot1& robot = Robot();
        const float before = game::PlayerController::inst->health;
        robot.Strike(c.type);
        game.scene.StepSeconds(c.after);
        robot.DealDamage(0.01f, false, -1.0f);
        EXPECT_EQ(robot.attackStarted, !c.cancelled);
        EXPECT_TRUE(robot.restrictActionsOnPunchedCondition);
        // Runs well past the moment either blow would fall, at 2.5 s and 2.6 s from the strike, so
        // unchanged player health proves a cancel and not just a blow still to come.
        game.scene.StepSeconds(2.0f);
        EXPECT_EQ(game::PlayerController::inst->health < before, !c.cancelled);
    }
}

TEST(AngryRobot1, OnTheFirstLevelItIsAGentleTeacher) {
    GameSceneFixture game;
    AngryRobot1& robot = Robot();
    robot.Prepare(false, 1, game::MissionHardType::EASY, 1, false);  // weakened all the same
    EXPECT_FLOAT_EQ(robot.getHealthTotal(), 0.3f);
    EXPECT_FLOAT_EQ(robot.health, 0.3f);
    // Prepared again with the fourth argument back at 0, so the fight below doesn't start from the
    // variant checked above.
    robot.Prepare(false, 1, game::MissionHardType::EASY, 0, false);
    StartFight(game);
    GameSceneFixture::EndBattleLesson();
    EXPECT_FALSE(robot.StartBlocking());
    robot.restrictActionsOnAttackCondition = true;  // as its Attack sets it
    robot.Strike(DamageType::SIMPLE);
    EXPECT_FLOAT_EQ(robot.attackBreakTimeGap, 0.85f);
    // The two checks bracket the release: 2.2 s after the blow the robot is still held, and at 2.3
    // s it is free.
    game.scene.StepSeconds(robot.attackTime + 2.2f);
    EXPECT_TRUE(robot.restrictActionsOnAttackCondition) << "2.25 s after a first-level punch";
    game.scene.StepSeconds(0.1f);
    EXPECT_FALSE(robot.restrictActionsOnAttackCondition);
}

TEST(AngryRobot1, ACoreBoostedFightWithNoPartFitForTheCoreBoostsNone) {
    GameSceneFixture game(5);
    // Taken from the enemy list and not through Robot(), since no fight has been started and the
    // current enemy at level 5 may be another monster.
    auto& robot = *dynamic_cast<AngryRobot1*>(game::EnemyController::inst->enemies.front().Get());
    for (const auto& part : robot.bodyParts)
        part->goodForCoreBoosting = false;
    robot.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    for (const auto& part : robot.bodyParts)
        EXPECT_FALSE(part->isCoreBoosted);

    robot.bodyParts[2]->goodForCoreBoosting = true;
    // Prepare runs twice on the same robot, so the choice has to be made afresh each time. With
    // one part fit there is one possible outcome, and no seed is needed.
    robot.Prepare(false, 5, game::MissionHardType::MEDIUM, 0, true);
    EXPECT_TRUE(robot.bodyParts[2]->isCoreBoosted) << "the only one fit carries it";
}

TEST(AngryRobot1, ItsRegrowingPartComesBackOnlyWhileTheFightGoesOn) {
    GameSceneFixture game(5);
    StartFight(game);
    AngryRobot1& robot = Robot();
    game::EnemyModule* antenna = nullptr;
    // The part is found by its reloadable flag, not by index, so reordering the parts leaves this
    // test valid.
    for (const auto& part : robot.bodyParts)
        if (part->reloadable) antenna = part.Get();
    ASSERT_NE(antenna, nullptr);
    const engine::Vector3 fullScale = antenna->GetTransform().localScale;
    int started = 0, completed = 0;
    antenna->onReloadStarted = [&] { ++started; };
    antenna->onReloadComplete = [&] { ++completed; };
    antenna->Highlight(1.0f);
    // Damage equal to the part's health is enough to knock it off; the limit is inclusive.
    robot.DealDamage(antenna->health(), false, -1.0f);
    ASSERT_TRUE(antenna->tossed);
    // StepUntil gives the time that passed, so this asks for a regrowth delay of more than 2.9 s
    // within a 6 s limit. From the moment regrowth starts the part counts as attached and has full
    // health, though its scale has still to grow.
    ASSERT_GT(game.StepUntil([&] { return started > 0; }, 6.0), 2.9);
    EXPECT_FALSE(antenna->tossed);
    EXPECT_FLOAT_EQ(antenna->health(), antenna->maxHealth);
    game.scene.Step(kFrame);
    EXPECT_LT(antenna->GetTransform().localScale.y, fullScale.y) << "grows from nothing";
    game.scene.StepSeconds(1.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(antenna->GetTransform().localScale.y, fullScale.y, 1e-4f);

    // Knocked off again, then the fight is won before the delay ends: it stays off.
    antenna->Highlight(1.0f);
    robot.DealDamage(antenna->health(), false, -1.0f);
    robot.DealDamage(100.0f, false, -1.0f);
    ASSERT_EQ(game.State(), game::GameStateType::LEVEL_COMPLETE);
    // As long as the limit for the first regrowth, so the delay would have run out by now if
    // winning had not stopped it. The counter staying at 1 shows that no second regrowth began.
    game.scene.StepSeconds(6.0f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(antenna->tossed);
}

// The first level as a player meets it: the robot strikes through the player's DealDamage, and
// three punches of the bare hand beat it.
TEST(AngryRobot1, IsBeatenOnTheFirstLevelByThePlayersPunches) {
    GameSceneFixture game;
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    game::ButtonPlay::inst->OnClick();
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    GameSceneFixture::EndBattleLesson();
    engine::Random::InitState(12345);  // the robot's choices from here on, whatever the entrance drew
    AngryRobot1& robot = Robot();
    game::PlayerController& player = *game::PlayerController::inst;
    EXPECT_FLOAT_EQ(robot.health, 0.3f);
    // After its 0.25 s start delay and a wound-up blow, its first strike reaches the player
    // within a few seconds: a punch (0.25 x 0.625) or a hard one (0.25).
    const float before = player.health;
    game.scene.StepSeconds(4.0f);
    // The upper bound also limits the number of blows: two punches would cost 2 x 0.15625 =
    // 0.3125, more than 0.25, so just one blow may land in these four seconds.
    EXPECT_GE(before - player.health, 0.25f * 0.625f - 1e-5f);
    EXPECT_LE(before - player.health, 0.25f + 1e-5f);

    // Health of 0.3 has to survive two punches and fall to the third, so punchDamage must be at
    // least 0.1 and below 0.15. Changing either value can break this test.
    const float punch = player.punchDamage;
    for (int i = 0; i < 2; ++i) {
        game::EnemyController::inst->DealDamage(punch, false, -1.0f);
        game.scene.StepSeconds(0.5f);
        EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
    }
    game::EnemyController::inst->DealDamage(punch, false, -1.0f);
    EXPECT_TRUE(robot.knockedOut);
    EXPECT_EQ(game.State(), game::GameStateType::LEVEL_COMPLETE);
    EXPECT_EQ(PlayerPrefsController::level, 2);
    EXPECT_EQ(PlayerPrefsController::currentEnemyID, -1) << "the won level's choice is cleared";
}
