/*
 * Entering this state chooses the location, has the enemy and player robot made ready, and shows
 * either the repair screen or the main menu. Play then starts two timed routines side by side: one
 * brings in the enemy, the other activates the robot, readies the buttons and finally switches to
 * ACTIVE. entranceRunning is set when Play is accepted and cleared just before that switch, so
 * only one entrance runs at a time. The retry flag worked out on entry also decides how the menu
 * opens later, after a repair.
 */
#include "game/battle/GSt_prepare.h"

#include "engine/log/Log.h"
#include "game/battle/AmbientTrails.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_active.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/InputListener.h"
#include "game/battle/MainCamera.h"
#include "game/battle/PlayerController.h"
#include "game/battle/StickmenController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/AdsController.h"
#include "game/services/RateUs.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/GUImessage.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TipsOnFail.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
GSt_prepare instance;
}
GSt_prepare* const GSt_prepare::inst = &instance;

void GSt_prepare::Apply() {
    ClearInputHandlers();
    const int level = PrefsProgress::level;
    retry = PrefsProgress::playerRobotIsDamaged();
    // Compared before lastLevel is overwritten. After a fight on level 5, a win gives 6 against 5
    // and no retry, while a loss gives 5 against 5 and a retry even if the robot is undamaged. On
    // a run's first entry lastLevel is 0, so the damage flag decides.
    if (lastLevel == level) retry = true;
    lastLevel = level;

    BackgroundController* backgrounds = BackgroundController::inst.Get();
    Background* location = nullptr;
    if (level > 2) {
        if (PlanetsSceneController::inst) location = PlanetsSceneController::inst->GetCurrentBG();
        // Until the shop lesson opens the planet map, the Missions tab is the plain Play button and
        // no mission prepares the fight: it is the ordinary level's, as on the first two.
        if (!MM_Btn_Missions::PlanetsMode() && EnemyController::inst) EnemyController::inst->PrepareDefault();
    } else {
        if (backgrounds) location = backgrounds->GetDefaultBG();
        if (EnemyController::inst) EnemyController::inst->PrepareDefault();
    }
    if (backgrounds) {
        // The location must be made current first, because the next call prepares whichever
        // background is current.
        backgrounds->SetCurrBackground(location);
        backgrounds->PrepareCurrBackground(true);
    }
    if (PlayerController::inst) PlayerController::inst->Prepare();

    // After a loss the menu stays closed and the repair button takes its place; ShowMainMenu
    // follows once the repair is done.
    if (retry) {
        if (MainCamera::inst) MainCamera::inst->Prepare();
        if (ButtonRepair::inst) ButtonRepair::inst->Show();
        if (TipsOnFail::inst) TipsOnFail::inst->ShowUp();
    } else {
        ShowMainMenu();
    }
    if (RateUs::inst) RateUs::inst->CheckIfShowUp();
    if (CoreItemsController::inst) CoreItemsController::inst->Preapre();
    if (AmbientTrails::inst) AmbientTrails::inst->Play();
}

// Level 1 gets only the Play button and the camera; later levels get the tab menu and a promo
// routine. It is also called when Play finds no enemy, so it must bear being run again in the same
// state.
void GSt_prepare::ShowMainMenu() {
    const int level = PrefsProgress::level;
    if (level == 1) {
        if (ButtonPlay::inst) ButtonPlay::inst->Show();
        if (MainCamera::inst) MainCamera::inst->Prepare();
    } else {
        PVPscreenMenu::CheckTournamentState(-1.0f, -1);
        const bool toLeague = PVPscreenMenu::CanShowUpAfterBattle();
        // The two tabs are different classes, so both are cast to their common base to give the
        // conditional one type.
        MM_Btn* tab = toLeague ? static_cast<MM_Btn*>(MM_Btn_PVP::inst.Get())
                               : static_cast<MM_Btn*>(MM_Btn_Missions::inst.Get());
        if (NewMainMenu* menu = NewMainMenu::inst.Get()) {
            // retry still holds the value set on entry, so a menu opened after a repair takes this
            // branch.
            if (retry) {
                menu->ShowUp(tab);
            } else {
                menu->ToggleMenuElementOn(tab);
                menu->ShowUp(nullptr);
            }
        }
        if (TweenController::inst)
            TweenController::inst->StartRoutine(toLeague ? PVPscreenMenu::TryToShowIAPpromosCRT()
                                                         : PlanetsMenu::TryToShowIAPpromosCRT());
    }
    if (level == 2 && TutorialController::inst) TutorialController::inst->EnsureBlockIsEquipped();
    if (ChallengeLvlProgressBar::inst) ChallengeLvlProgressBar::inst->Deact();
    if (TipsOnFail::inst) TipsOnFail::inst->HideDown();
    engine::Log::Infof("LEVEL {}", level);
    if (GameManager::inst) GameManager::inst->CheckTrackAdjust_lastLevelResult();
}

void GSt_prepare::OnPlayButtonPressed() {
    if (entranceRunning) {
        engine::Log::Info("Play pressed again during the entrance; ignored");
        return;
    }
    // Checked before entranceRunning is set, since GameManager hosts both routines. Without a host
    // nothing would clear the flag, and each later press would be ignored.
    if (!GameManager::inst) return;
    if (!EnemyIsPrepared()) {
        engine::Log::Info(kNoEnemyLine);
        ShowMainMenu();
        return;
    }
    entranceRunning = true;
    // Built before the entrance's first frame, so the fight starts with the scene it always had.
    if (ControlButtonsController* buttons = ControlButtonsController::inst.Get()) buttons->holders.Ensure();
    if (InputListener::inst) InputListener::inst->MouseDown_delegate = nullptr;
    if (PlayerController::inst) PlayerController::inst->CalculateHealthArmorParams();
    if (MainCamera::inst) MainCamera::inst->GoFirstPerson();
    if (StickmenController::inst) StickmenController::inst->Runaway();

    // Both routines count from this moment: the enemy appears at 0.95 s, the robot activates at
    // 1.75 s, the fight message shows at about 2.08 s, the buttons and health bar come at about
    // 2.48 s, and ACTIVE begins at about 3.08 s.
    GameManager::inst->StartRoutine(GoActiveRoutine());
    GameManager::inst->StartRoutine(ShowEnemyRoutine());

    if (AmbientTrails::inst) AmbientTrails::inst->Stop();
    if (SoundPlayer::inst) {
        const PlanetsMenu* planets = PlanetsMenu::inst.Get();
        // A league match is tested first, so its music wins over anything the planets menu says.
        // Boss missions and enemies with their own music get silence here instead of the battle
        // track.
        if (PVPscreenMenu::pvpBattleStarted)
            SoundPlayer::inst->PlayMusic_pvp();
        else if (planets && (planets->IsBossMission() || planets->EnemyWithOwnMusic()))
            SoundPlayer::inst->StopMusic();
        else
            SoundPlayer::inst->PlayMusic_battle();
    }
    if (!MyFirebaseRemoteConfig::show_banner_in_stage && AdsController::inst)
        AdsController::inst->HideBanner(false);
}

bool GSt_prepare::EnemyIsPrepared() {
    const EnemyController* director = EnemyController::inst.Get();
    const Enemy* enemy = director ? director->enemyCurr.Get() : nullptr;
    // No director, no current enemy and a beaten enemy all give false, so a leftover from the last
    // fight cannot start a new one.
    return enemy && !enemy->knockedOut;
}

engine::Routine GSt_prepare::GoActiveRoutine() {
    co_await engine::WaitSeconds{goActive_wait_1};
    PlayerController* player = PlayerController::inst.Get();
    if (player) player->GoActive();
    co_await engine::WaitSeconds{goActive_wait_2};
    // The player is looked up again after each wait, because a pointer kept across a suspension
    // could outlive its object.
    player = PlayerController::inst.Get();
    if (player) player->Tease();
    if (GUImessage::inst) GUImessage::inst->ShowFight();
    co_await engine::WaitSeconds{goActive_wait_3};
    if (ControlButtonsController* buttons = ControlButtonsController::inst.Get()) {
        buttons->OnGoActive();
        // The same conditions choose the lesson when ACTIVE is entered, so the buttons readied
        // here match the lesson about to start. Without a lesson none is readied here, and ACTIVE
        // calls OnActive instead.
        const bool lesson = GSt_active::FightMayBringLesson();
        const bool blockTutorial =
            lesson && TutorialController::inst && TutorialController::inst->IsTutorialBlockRequired();
        if (lesson && PrefsProgress::level == 1) {
            // Level 1 readies just the right attack and the two dodges. The cast gives the braced
            // list a single element type, which the loop needs.
            for (ControlButton* b : {static_cast<ControlButton*>(buttons->buttonAttackRight.Get()),
                                     buttons->buttonDodgeLeft.Get(), buttons->buttonDodgeRight.Get()})
                if (b) b->OnReady(0.0f, 1.0f);
        } else if (blockTutorial) {
            for (ControlButton* b : buttons->Buttons())
                if (b) b->OnReady(0.0f, 1.0f);
        }
    }
    player = PlayerController::inst.Get();
    if (HUD_HealthBar_new::inst && player)
        HUD_HealthBar_new::inst->Show(player->getHealthPercent(), player->GetArmorPercent(true),
                                      player->getShowArmor());
    co_await engine::WaitSeconds{goActive_wait_4};
    // Cleared before the switch because SetGameState runs the new state's Apply at once, and that
    // code should already see the entrance as over.
    entranceRunning = false;
    if (GameManager::inst) GameManager::inst->SetGameState(GSt_active::inst);
}

engine::Routine GSt_prepare::ShowEnemyRoutine() {
    co_await engine::WaitSeconds{showEnemy_wait};
    if (EnemyController::inst) EnemyController::inst->Appear();
}

}  // namespace game
