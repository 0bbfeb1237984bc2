#include "game/enemies/league/PlayerEnemy.h"

#include <gtest/gtest.h>

#include "game/enemies/EnemyController.h"
#include "support/TestScene.h"

// The director's league match and the player's controller meet the same robot type: the match
// prepares it as the current enemy, and the release hook is one of its own members.
TEST(PlayerEnemy, TheLeagueMatchFacesTheOneLeagueRobot) {
    TestScene scene;
    auto& enemies = scene.Add<game::EnemyController>("Enemies");
    auto& robot = scene.Object("LeagueRobot", &enemies.GetTransform()).AddComponent<game::PlayerEnemy>();
    robot.enemyType = game::EnemyType::PVP;
    enemies.enemyPlayer = robot;
    enemies.Init();
    enemies.PreparePvP(0.5f, nullptr);
    EXPECT_EQ(enemies.enemyCurr.Get(), &robot);
    ASSERT_TRUE(enemies.isPlayerEnemy());
    auto* opponent = dynamic_cast<game::PlayerEnemy*>(enemies.enemyCurr.Get());
    ASSERT_EQ(opponent, &robot);
    opponent->OnPlayerReleasedAttack();
}
