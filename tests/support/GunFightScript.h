#pragma once
// A scripted gunner for whole-scene fights, for the allocation test and the fight benchmark: the
// robot holds a gun (the minigun unless told) in the left hand, where a gun goes first, beside the
// training shield. In a loop of six seconds a finger presses the left attack button, holds it while
// the gun rises (the minigun's burst fires, the plasma gun charges), drags across the enemy and
// back (the aim pivot turns, and its highlight routine marks the body parts the aim passes), then
// lifts (the other guns fire); the robot then blocks a blow in the perfect window and dodges both
// ways while the gun reloads. The scene's enemy cannot be beaten, so the fight stays ACTIVE.
#include <algorithm>

#include "content/battle/ControlButtonsContent.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

struct GunFightScript {
    static constexpr int kCycleFrames = 360;
    static constexpr int kMinigun = 201;
    static constexpr int kPlasmaGun = 203;
    static constexpr int kRocketLauncher = 204;
    static constexpr int kTrainingShield = 301;
    static constexpr int kDragFrames = 90;

    static game::EquipItem* Owned(int id) {
        auto* pools = game::EquipTypePoolsController::inst.Get();
        if (game::EquipItem* item = pools->GetFirstItemOfPrimaryID(id)) return item;
        const int p = pools->FindTemplateIndex(id);
        if (p < 0) return nullptr;
        return pools->InstantiateItem(pools->itemsPrefabs.at(static_cast<size_t>(p)).Get(), 0, 1, p);
    }

    // From the menu (past the first levels' lessons) into ACTIVE with the gun and the shield, the
    // robot in first person as the camera leaves it. False when ACTIVE was not reached.
    static bool EnterFight(GameSceneFixture& game, int gunID = kMinigun) {
        for (int id : {gunID, kTrainingShield}) {
            game::EquipItem* item = Owned(id);
            if (!item) return false;
            game::EquipSlotsController::inst->FindAndUseSlotForItem(item, false);
        }
        game::PlayerController::inst->Prepare();  // takes the menu's choice, as the next PREPARE would
        engine::Random::InitState(12345);  // the fight draws from a known sequence, whatever the menu drew
        game::PlayerPrefsController::SetEnemy(0, false);  // the script's timing is AngryRobot1's
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        if (game.StepUntilState(game::GameStateType::ACTIVE) < 0.0) return false;
        game.scene.StepFrames(40, GameSceneFixture::kFrame);  // the buttons' entrance is over
        game::PlayerController::inst->HideBody();
        game::EnemyController::inst->enemyCurr->health = 1000.0f;
        return true;
    }

    // Where the finger is at frame `f` of the drag: down to the enemy's left arm, across its body
    // to its right arm, up over its head and back to the button (a degree of turn is about 14
    // pixels: 12 degrees a centimetre at 420 dpi).
    static engine::Vector2 FingerAt(int f) {
        const engine::Vector2 from = content::ControlButtonPoints().attackLeft;
        const engine::Vector2 path[] = {from, from + engine::Vector2{-100.0f, -80.0f},
                                        from + engine::Vector2{100.0f, -80.0f},
                                        from + engine::Vector2{0.0f, 50.0f}, from};
        constexpr int kLegs = 4;
        const float legFrames = static_cast<float>(kDragFrames) / kLegs;
        const int leg = std::min(static_cast<int>(static_cast<float>(f) / legFrames), kLegs - 1);
        const float t =
            std::min((static_cast<float>(f) - legFrames * static_cast<float>(leg)) / legFrames, 1.0f);
        return path[leg] + (path[leg + 1] - path[leg]) * t;
    }

    // The touches and presses of this frame of the loop, then the frame.
    void Step(GameSceneFixture& game) {
        game::PlayerController& p = *game::PlayerController::inst;
        const int f = frame % kCycleFrames;
        if (f == 0)
            engine::Input::InjectTouch(0, FingerAt(0), engine::TouchPhase::Began);
        else if (f < kDragFrames)
            engine::Input::InjectTouch(0, FingerAt(f), engine::TouchPhase::Moved);
        else if (f == kDragFrames)
            engine::Input::InjectTouch(0, FingerAt(f), engine::TouchPhase::Ended);
        switch (f) {
            case 150:
                p.StartBlocking();
                p.RequestReleaseAction();
                break;
            case 162:  // a blow in the perfect window
                p.DealDamage(0.05f, 0.0f, game::DamageType::SIMPLE);
                break;
            case 260:
                p.Dodge(true);
                break;
            case 300:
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
