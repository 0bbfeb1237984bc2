#pragma once
// A scripted player for whole-scene fights, for the allocation test and the fight benchmark:
// in a loop of six seconds the robot punches (a tap), raises its block and takes a blow on it
// within the perfect window, then dodges to the left and to the right. The enemy is the
// scene's own and cannot be beaten, so the fight stays ACTIVE.
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

struct FightScript {
    static constexpr int kCycleFrames = 360;
    static constexpr int kTrainingShield = 301;

    // From the menu (past the first levels' lessons) into ACTIVE, holding the training shield, with
    // the robot in first person as the camera leaves it. False when ACTIVE was not reached.
    static bool EnterFight(GameSceneFixture& game) {
        game::EquipItem* shield =
            game::EquipTypePoolsController::inst->GetItemByTupleID({kTrainingShield, 0});
        game::EquipSlotsController::inst->FindAndUseSlotForItem(shield, false);
        game::PlayerController::inst->Prepare();  // takes the menu's choice, as the next PREPARE would
        game::PlayerPrefsController::SetEnemy(0, false);  // the script's timing is AngryRobot1's
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        if (game.StepUntilState(game::GameStateType::ACTIVE) < 0.0) return false;
        game::PlayerController::inst->HideBody();
        game::EnemyController::inst->enemyCurr->health = 1000.0f;
        return true;
    }

    // The presses of this frame of the loop, then the frame.
    void Step(GameSceneFixture& game) {
        game::PlayerController& p = *game::PlayerController::inst;
        switch (frame % kCycleFrames) {
            case 0:  // a tap: released when the preparation ends
                p.PrepareAttackHandR();
                p.RequestReleaseAction();
                break;
            case 108:  // the hand has reloaded
                p.StartBlocking();
                p.RequestReleaseAction();
                break;
            case 120:  // a blow in the perfect window
                p.DealDamage(0.05f, 0.0f, game::DamageType::SIMPLE);
                break;
            case 240:  // the block has reloaded
                p.Dodge(true);
                break;
            case 270:
                p.Dodge(false);
                break;
            default:
                break;
        }
        ++frame;
        game.scene.Step(GameSceneFixture::kFrame);
    }

    int frame = 0;
};
