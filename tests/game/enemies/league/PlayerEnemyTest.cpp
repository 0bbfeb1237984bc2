#include "game/enemies/league/PlayerEnemy.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/PlayerEnemyBackModule.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/services/VipPack.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"
#include "tests/game/enemies/league/LeagueRobotRig.h"

namespace {

// The preparation's float draws in order, for a non-VIP look with no custom outfit: skill,
// look, the three outfit trials, armour, weapons, damage factor, shield share, shield drain,
// reload, health share.
void QueuePreparation(float healthShare, float damageCoef = 1.0f) {
    engine::Random::QueueFloatDraws({0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, damageCoef, 0.5f, 0.5f, 0.5f,
                                     healthShare});
}

}  // namespace

// The director's league match and the player's controller meet the same robot type: the match
// prepares it as the current enemy, and the release hook is one of its own members.
TEST(PlayerEnemy, TheLeagueMatchFacesTheOneLeagueRobot) {
    TestScene scene;
    auto& enemies = scene.Add<game::EnemyController>("Enemies");
    auto& robot = scene.Object("LeagueRobot", &enemies.GetTransform()).AddComponent<game::PlayerEnemy>();
    enemies.enemyPlayer = robot;
    enemies.Init();
    enemies.PreparePvP(0.5f, nullptr);
    EXPECT_EQ(enemies.enemyCurr.Get(), &robot);
    ASSERT_TRUE(enemies.isPlayerEnemy());
    auto* opponent = dynamic_cast<game::PlayerEnemy*>(enemies.enemyCurr.Get());
    ASSERT_EQ(opponent, &robot);
    opponent->OnPlayerReleasedAttack();
}

// The armour floors of one and two pieces, and an armourless robot that keeps its level-scaled
// total (here capped by the player's strikes) rather than falling back to exactly 1.
TEST(PlayerEnemy, HealthKeepsTheLevelTotalAboveTheArmourFloors) {
    struct Case {
        float oneStrike;
        int armour;
        float healthShare;  // the draw at the low end of the range
        float expected;
        const char* why;
    };
    const Case cases[] = {
        {0.5f, 0, 0.25f, 1.4f, "armourless: the level total capped at 2.8 strikes, not reset to 1"},
        {0.25f, 0, 0.25f, 1.0f, "armourless below 1: floored at 1"},
        {0.25f, 1, 0.25f, 1.1f, "one piece: at least 1.1"},
        {0.25f, 2, 0.3f, 1.2f, "two pieces: at least 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::MyFirebaseRemoteConfig::enemyLifeIncrease_every_level = 0.1f;
        LeagueRobotRig rig(30);
        rig.player->punchDamage = c.oneStrike;
        rig.Counts(c.armour, 0);
        QueuePreparation(c.healthShare);
        engine::Random::QueueIntDraws({0});  // the coin of a single piece
        rig.Prepare();
        EXPECT_EQ(rig.robot->armorQuantity, c.armour);
        EXPECT_NEAR(rig.robot->healthTotal, c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(rig.robot->health, rig.robot->healthTotal);
        EXPECT_EQ(rig.robot->hasBodyParts, c.armour > 0);
    }
}

// One strike of both hands deals d: fists alone get half of it, a weapon and a fist share it by
// their authored weights.
TEST(PlayerEnemy, DamageIsClampedAndSplitByWeaponWeights) {
    struct Case {
        int weapons;
        float damageCoef;
        float total;
        const char* why;
    };
    const Case cases[] = {
        {0, 1.0f, 0.25f, "fists only: half of d = 0.5"},
        {1, 1.0f, 0.5f, "an axe and a fist share d"},
        {1, 0.2f, 0.23f, "below 0.23 of the player's health and armour: raised to it"},
        {1, 3.0f, 0.5f, "above half of it: lowered to it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LeagueRobotRig rig(30);
        rig.player->punchDamage = 0.5f;
        rig.Counts(0, c.weapons);
        QueuePreparation(0.25f, c.damageCoef);
        engine::Random::QueueIntDraws({0, 1});  // the weapon's index, then the hand (tails: right)
        rig.Prepare();
        game::EnemyWeaponAbstract* right = rig.robot->weaponCurrRight.Get();
        game::EnemyWeaponAbstract* left = rig.robot->weaponCurrLeft.Get();
        ASSERT_NE(right, nullptr);
        const float sum = right->damageCurr + (left ? left->damageCurr : 0.0f);
        EXPECT_NEAR(sum, c.total, 1e-5f);
        if (c.weapons == 1) {
            EXPECT_EQ(right, rig.axe);
            EXPECT_EQ(left, rig.fist);
            EXPECT_NEAR(right->damageCurr / left->damageCurr, 3.0f, 1e-4f);
        }
    }
}

// The search walks the list once: with nothing eligible it ends, and the hand stays empty.
TEST(PlayerEnemy, TheWeaponSearchEndsWithoutAnEligibleWeapon) {
    LeagueRobotRig rig(30);
    auto* sword = &rig.scene.Object("BigSword", &rig.robot->GetTransform()).AddComponent<game::EnemyWeapon_BigSword>();
    sword->weaponType = game::PlayerEnemyWeaponType::BIG_SWORD;
    rig.robot->weaponsList = {engine::Ref<game::EnemyWeaponAbstract>(sword)};
    EXPECT_EQ(rig.robot->GetWeapon(nullptr), sword);
    EXPECT_EQ(rig.robot->GetWeapon(rig.axe), nullptr) << "a big sword is never the second weapon";

    rig.robot->weaponsList = {engine::Ref<game::EnemyWeaponAbstract>(rig.axe)};
    rig.Counts(0, 2);
    QueuePreparation(0.25f);
    rig.Prepare();
    EXPECT_EQ(rig.robot->weaponCurrRight.Get(), rig.axe);
    EXPECT_EQ(rig.robot->weaponCurrLeft.Get(), nullptr);
}

TEST(PlayerEnemy, TheVipLookWearsTheSubscriptionsOutfits) {
    LeagueRobotRig rig(30);
    auto& pack = rig.scene.Add<game::VipPack>("VipPack");
    int ids[3] = {4, 7, 2};
    engine::Ref<game::CustomizationCell>* cells[3] = {&pack.cell_color_subscription, &pack.cell_face_subscription,
                                                      &pack.cell_addon_subscription};
    for (int i = 0; i < 3; ++i) {
        auto& cell = rig.scene.Add<game::CustomizationCell>("cell");
        cell.outfitID = ids[i];
        *cells[i] = &cell;
    }
    rig.Counts(0, 0);
    engine::Random::QueueFloatDraws({0.5f, 0.07f});
    int color = -1, face = -1, attach = -1;
    rig.robot->Prepare(0.0f, color, face, attach);
    EXPECT_TRUE(rig.robot->vip);
    EXPECT_EQ(color, 4);
    EXPECT_EQ(face, 7);
    EXPECT_EQ(attach, 2);
}

// Without a player shield the robot's energy is measured against 0.5 H + 0.5, never below 0.5.
TEST(PlayerEnemy, ShieldEnergyWithoutAPlayerShield) {
    struct Case {
        float hardness, shieldShare, full;
    };
    const Case cases[] = {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.15f}, {1.0f, 0.5f, 0.925f}};
    for (const Case& c : cases) {
        LeagueRobotRig rig(30);
        rig.Counts(0, 0);
        engine::Random::QueueFloatDraws({0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 1.0f, c.shieldShare});
        rig.Prepare(c.hardness);
        EXPECT_NEAR(rig.robot->shieldEnergyFull, c.full, 1e-5f);
        EXPECT_NEAR(rig.robot->shieldEnergyHalf, c.full * 0.5f, 1e-5f);
    }
}

// In the game as built, the VIP look finds the subscription's cells though the outfit menu has
// not been opened (it builds its cells on first need), and wears the VIP attachment: the robot
// has one back attachment per attachment outfit, in the outfit menu's order.
TEST(PlayerEnemy, TheVipLookOfTheBuiltGameWearsTheSubscriptionsFaceAttachmentAndColour) {
    GameSceneFixture game(30);
    game::PlayerEnemy& robot = *game::EnemyController::inst->enemyPlayer;
    const game::VipPack& pack = *game::VipPack::inst;
    engine::Random::QueueFloatDraws({0.5f, 0.07f});
    int color = -1, face = -1, attach = -1;
    robot.Prepare(0.0f, color, face, attach);
    EXPECT_TRUE(robot.vip);
    EXPECT_EQ(face, pack.outfit_face_subscription);
    EXPECT_EQ(attach, pack.outfit_addon_subscription);
    EXPECT_EQ(color, pack.outfit_color_subscription);
    ASSERT_NE(robot.backAccessoryCurr.Get(), nullptr);
    EXPECT_EQ(robot.backAccessoryCurr->GetGameObject().name, "Back_Crown");
    EXPECT_TRUE(robot.backAccessoryCurr->GetGameObject().ActiveSelf());

    const auto* cells = game::CustomizationMenu::inst->GetCellsOfType(game::CustomizationType::ATTACH);
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(robot.backAccessories.size(), cells->size());
    for (size_t i = 0; i < cells->size(); ++i) EXPECT_EQ((*cells)[i]->outfitID, static_cast<int>(i));
}
