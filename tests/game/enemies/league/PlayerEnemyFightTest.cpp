// The league robot's defence: dodges per side with their reloads and invulnerable moment, the
// shield's energy drained while held and regrown up to its full, and the fall-back to an attack.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/game/enemies/league/LeagueRobotRig.h"

namespace {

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
