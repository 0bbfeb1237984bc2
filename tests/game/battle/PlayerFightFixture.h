#pragma once
// A fight in ACTIVE on the whole game scene, past the first levels' lessons, with the robot in
// first person as the camera leaves it (its body hidden, the shield readied), optionally holding
// the training shield. Steps a 60 fps clock.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

struct PlayerFightFixture {
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kTrainingShield = 301;

    // enemyID: a roster id to fight in place of the level's own monster.
    explicit PlayerFightFixture(bool withShield = true, int level = 3, int enemyID = -1) : game(level) {
        if (withShield) Equip(kTrainingShield);
        if (enemyID >= 0) game::PlayerPrefsController::SetEnemy(enemyID, false);
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        EXPECT_GT(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
        P().HideBody();
        // The robot's own suites: the enemy stands still, so no block or blow of its own
        // changes what the player's actions do.
        if (game::Enemy* enemy = game::EnemyController::inst->enemyCurr.Get()) enemy->allowBehaviour(false);
        Seconds(0.6);
    }

    // Equips an owned item as the inventory does; the fight's controller takes the menu's
    // choice at the next PREPARE, which this stands for.
    game::EquipItem* Equip(int itemID) {
        game::EquipItem* item = game::EquipTypePoolsController::inst->GetItemByTupleID({itemID, 0});
        EXPECT_NE(item, nullptr) << itemID;
        game::EquipSlotsController::inst->FindAndUseSlotForItem(item, false);
        P().Prepare();
        return item;
    }

    static game::PlayerController& P() { return *game::PlayerController::inst; }
    static game::PlayerRobot& Robot() { return *P().playerRobot; }
    static engine::Animator& RobotAnimator() { return *Robot().animator; }
    void Seconds(double s) { game.scene.StepSeconds(static_cast<float>(s), GameSceneFixture::kFrame); }
    void Frames(int n) { game.scene.StepFrames(n, GameSceneFixture::kFrame); }
    double StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
        return game.StepUntil(done, maxSeconds);
    }
    game::GameStateType State() const { return game.State(); }

    // The robot's next state while a transition runs, else its current one.
    static bool RobotHeadsTo(const char* state) {
        const engine::Animator& a = RobotAnimator();
        return a.IsInTransition(0) ? a.GetNextAnimatorStateInfo(0).IsName(state)
                                   : a.GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    GameSceneFixture game;
};
