// The league robot's defence: dodges per side with their reloads and invulnerable moment, the
// shield's energy drained while held and regrown up to its full, the fall-back to an attack, the
// blows the raised shield takes or breaks under, and the knock-out.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GameManager.h"
#include "tests/game/enemies/league/LeagueFight.h"
#include "tests/game/enemies/league/LeagueRobotRig.h"

namespace {

const engine::AudioEvent* LastPlayOf(std::string_view clip) {
    const engine::AudioEvent* found = nullptr;
    for (const engine::AudioEvent& e : engine::AudioJournal::Events())
        if (e.ClipName() == clip && (e.kind == engine::AudioEventKind::Play || e.OneShot())) found = &e;
    return found;
}

LeagueRobotRig& InFight(LeagueRobotRig& rig) {
    rig.Counts(0, 0);
    rig.Prepare();
    rig.robot->GetGameObject().SetActive(true);
    rig.robot->weaponCurrRight->Enable(true);
    return rig;
}

}  // namespace

TEST(PlayerEnemy, DodgesUseEachSideOnceInTheirReloadAndShieldTheRobotBriefly) {
    LeagueRobotRig rig(30);
    game::PlayerEnemy& robot = *InFight(rig).robot;
    ASSERT_TRUE(robot.TryDodge());
    EXPECT_TRUE(robot.dodgingDefense);
    EXPECT_TRUE(robot.TryDodge()) << "the other side";
    EXPECT_FALSE(robot.dodgeRightReady || robot.dodgeLeftReady);
    EXPECT_FALSE(robot.TryDodge()) << "both sides reloading";

    rig.scene.StepSeconds(0.27f);
    EXPECT_FALSE(robot.dodgingDefense) << "invulnerable for 0.25 s";
    EXPECT_TRUE(robot.dodging);
    rig.scene.StepSeconds(robot.dodgingTime);
    EXPECT_FALSE(robot.dodging);
    rig.scene.StepSeconds(4.4f);
    EXPECT_TRUE(robot.dodgeRightReady && robot.dodgeLeftReady) << "ready again after 5 s";
}

TEST(PlayerEnemy, TheShieldDrainsWhileHeldAndRegrowsExactlyToItsFull) {
    LeagueRobotRig rig(30);
    game::PlayerEnemy& robot = *InFight(rig).robot;
    robot.shieldEnergyFull = robot.shieldEnergyCurr = 0.6f;
    robot.shieldEnergyHalf = 0.3f;
    robot.shieldRegenerationSpeed = 0.2f;
    robot.StartBlocking();
    // The player is not attacking, so the block checker ends it at its first 0.2 s.
    rig.scene.StepSeconds(0.1f);
    EXPECT_TRUE(robot.blocking);
    EXPECT_NEAR(robot.shieldEnergyCurr, 0.59f, 0.002f) << "0.1 a second while held";
    rig.scene.StepSeconds(0.15f);
    EXPECT_FALSE(robot.blocking);
    const float after = robot.shieldEnergyCurr;
    rig.scene.StepSeconds(0.5f);
    EXPECT_NEAR(robot.shieldEnergyCurr, std::min(after + 0.1f, 0.6f), 0.005f);
    rig.scene.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(robot.shieldEnergyCurr, 0.6f);

    // A blow that empties a raised shield breaks it and ends the block.
    robot.StartBlocking();
    robot.shieldReduceDamagePercent = 1.0f;
    robot.OnHitTaken(0.7f);
    EXPECT_FALSE(robot.blocking);
    EXPECT_FLOAT_EQ(robot.shieldEnergyCurr, 0.0f);
}

// Both dodges used and the energy below half: the defence fails, so the loop attacks instead.
TEST(PlayerEnemy, WithNoDodgeAndTooLittleEnergyTheDefenceFails) {
    LeagueRobotRig rig(30);
    game::PlayerEnemy& robot = *InFight(rig).robot;
    robot.dodgeRightReady = robot.dodgeLeftReady = false;
    robot.shieldEnergyCurr = robot.shieldEnergyHalf * 0.9f;
    for (int coin : {0, 1}) {
        engine::Random::QueueIntDraws({coin});
        EXPECT_FALSE(robot.TryDefend());
    }
    EXPECT_FALSE(robot.blocking);
    robot.shieldEnergyCurr = robot.shieldEnergyHalf;
    EXPECT_TRUE(robot.TryDefend()) << "half the energy is enough to block";
    EXPECT_TRUE(robot.blocking);
}

// A blow on the raised shield drains its share of the blow as passed in, lets through the
// blocked share, and meets the blocked reaction: the shield flashes toward full opacity, the
// blocked sound and a 35 ms pulse; no punched reaction.
TEST(PlayerEnemy, ABlowOnTheRaisedShieldDrainsItIsReducedAndFlashesTheShield) {
    LeagueFight fight;
    ASSERT_TRUE(fight.InFight());
    game::PlayerEnemy& robot = *fight.robot;
    robot.health = 100.0f;
    game::PlayerEnemyShield* shield = fight.RaiseShield();
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->material);
    const float energy = robot.shieldEnergyCurr;
    const float taken = fight.Hit(0.2f);
    EXPECT_NEAR(taken, 0.2f * robot.blockedDamageMultiplier, 1e-5f);
    EXPECT_LT(robot.blockedDamageMultiplier, 1.0f);
    EXPECT_NEAR(robot.shieldEnergyCurr, energy - robot.shieldReduceDamagePercent * 0.2f, 1e-5f);
    EXPECT_TRUE(robot.blocking) << "the shield held";
    EXPECT_FALSE(robot.restrictActionsOnPunchedCondition) << "no punched reaction";
    EXPECT_EQ(engine::AudioJournal::CountPlays("blocked"), 1);
    EXPECT_EQ(engine::AudioJournal::CountPlays("league_robot_dmg"), 0);
    EXPECT_EQ(LeagueFight::LastPulse(), 35);
    float brightest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {  // before the block's checker lowers it at 0.2 s
        fight.game.scene.Step(GameSceneFixture::kFrame);
        brightest = std::max(brightest, shield->material->color.a);
    }
    EXPECT_GT(brightest, shield->alphaShown + 0.1f) << "the flash";
    EXPECT_TRUE(shield->meshRenderer->Enabled());
}

// A blow that empties the shield is still reduced, breaks the shield (it goes dark at its
// empty colour, its debris flies off with the broken-shield sound) and meets the normal hit
// reaction; until the energy is back to half the robot cannot block again.
TEST(PlayerEnemy, ABlowThatEmptiesTheShieldIsStillReducedAndBreaksIt) {
    LeagueFight fight;
    ASSERT_TRUE(fight.InFight());
    game::PlayerEnemy& robot = *fight.robot;
    robot.health = 100.0f;
    game::PlayerEnemyShield* shield = fight.RaiseShield();
    ASSERT_NE(shield, nullptr);
    robot.shieldEnergyCurr = 0.01f;
    game::Enemy::lastTimeColorBlinked = -10.0f;
    const float taken = fight.Hit(0.2f);
    EXPECT_NEAR(taken, 0.2f * robot.blockedDamageMultiplier, 1e-5f) << "reduced although it broke";
    EXPECT_FALSE(robot.blocking);
    EXPECT_FLOAT_EQ(robot.shieldEnergyCurr, 0.0f);
    EXPECT_FALSE(shield->meshRenderer->Enabled());
    EXPECT_TRUE(shield->partsParent && shield->partsParent->ActiveSelf()) << "the debris";
    EXPECT_EQ(engine::AudioJournal::CountPlays("energy_shield_broken"), 1);
    const engine::Color empty = shield->energyGradient.Evaluate(0.0f);
    EXPECT_NEAR(shield->material->color.r, empty.r, 1e-4f);
    EXPECT_NEAR(shield->material->color.g, empty.g, 1e-4f);
    EXPECT_EQ(engine::AudioJournal::CountPlays("blocked"), 0) << "not the blocked reaction";
    EXPECT_TRUE(robot.restrictActionsOnPunchedCondition);
    const engine::AudioEvent* hurt = LastPlayOf("league_robot_dmg");
    ASSERT_NE(hurt, nullptr);
    EXPECT_FLOAT_EQ(hurt->volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(hurt->pitch, 1.1f);
    EXPECT_EQ(LeagueFight::LastPulse(), 15) << "a hit on no part";

    robot.dodgeRightReady = robot.dodgeLeftReady = false;
    fight.Seconds(0.5f);
    EXPECT_FALSE(robot.TryDefend()) << "no energy to block with";
}

// A killing blow while the robot aims: the attack is cancelled, the robot is knocked out with
// its loud hit sound and a 50 ms pulse, the director books the win, and later blows change
// nothing. A raised shield breaks as it falls.
TEST(PlayerEnemy, AKillingBlowWhileItAimsCancelsTheAttackAndKnocksItOut) {
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "behind its shield" : "aiming");
        LeagueFight fight;
        ASSERT_TRUE(fight.InFight());
        game::PlayerEnemy& robot = *fight.robot;
        game::PlayerEnemyShield* shield = nullptr;
        if (shielded)
            shield = fight.RaiseShield();
        else
            ASSERT_TRUE(robot.TryPrepareAttack());
        robot.health = 0.05f;
        fight.Hit(0.5f);
        EXPECT_TRUE(robot.knockedOut);
        EXPECT_FLOAT_EQ(robot.health, 0.0f);
        EXPECT_FALSE(robot.attackPreparing || robot.attackStarted) << "the aim was cancelled";
        EXPECT_FALSE(robot.blocking || robot.dodging);
        EXPECT_FALSE(robot.behave);
        const engine::AudioEvent* hurt = LastPlayOf("league_robot_dmg");
        ASSERT_NE(hurt, nullptr);
        EXPECT_FLOAT_EQ(hurt->volumeScale, 0.6f);
        EXPECT_FLOAT_EQ(hurt->pitch, 0.875f);
        EXPECT_EQ(LeagueFight::LastPulse(), 50);
        if (shield) {
            EXPECT_FALSE(shield->meshRenderer->Enabled());
            EXPECT_EQ(engine::AudioJournal::CountPlays("energy_shield_broken"), 1);
        }
        fight.Hit(0.5f);
        EXPECT_EQ(engine::AudioJournal::CountPlays("league_robot_dmg"), 0) << "a blow on the fallen robot";
        EXPECT_GE(fight.game.StepUntil([] { return game::GameManager::inst->GetGameState() !=
                                                   game::GameStateType::ACTIVE; }, 10.0),
                  0.0)
            << "the win follows";
    }
}
