/*
 * Books a defeat at once, shows its panels after a delay and then leaves by one of two ways. Apply
 * does the bookkeeping and starts DefeatRoutine, with lastBattleIsPVP carrying the kind of fight
 * across the wait. OnButtonRetryPressed pays the coins and goes on to CLEANUP. GSt_revive instead
 * restores the player and, after three timed steps, enters ACTIVE again.
 */
#include "game/battle/GSt_levelLost.h"

#include <string>

#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_active.h"
#include "game/battle/GSt_cleanup.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/HealthBar.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/ReviveParticles.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/PlanetsMenu.h"
#include "game/services/AdsController.h"
#include "game/services/kit/QirvoSDK.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedText.h"
#include "game/ui/GUImessage.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/Menu_Gamover_Fail.h"

namespace game {

namespace {
GSt_levelLost lostInstance;
GSt_levelLost::GSt_revive reviveInstance;
}  // namespace
GSt_levelLost* const GSt_levelLost::inst = &lostInstance;
GSt_levelLost::GSt_revive* const GSt_levelLost::GSt_revive::inst = &reviveInstance;

void GSt_levelLost::Apply() {
    ClearInputHandlers();
    if (EnemyController::inst) EnemyController::inst->OnPlayerDefeated();
    // Started before lastBattleIsPVP is set further down. This works because the routine reads the
    // flag only after its first wait, so keep that wait ahead of the check.
    if (GameManager::inst) GameManager::inst->StartRoutine(DefeatRoutine());
    if (ControlButtonsController::inst) ControlButtonsController::inst->Hide();
    if (HUD_HealthBar_new::inst) HUD_HealthBar_new::inst->Hide();
    VibrationUnit::VibrateLevelLost();

    const int level = PlayerPrefsController::level;
    QirvoSDK::TrackLevelEvents(LevelEvents::Fail, level);
    MyFirebaseRemoteConfig::LogEvent("level_" + std::to_string(level) + "_lose");
    // Kept here: the league's bookkeeping below clears its flag.
    lastBattleIsPVP = PVPscreenMenu::pvpBattleStarted;
    TrackLastBattleResult(false, lastBattleIsPVP);
    // A defeat leaves the level as it was, hence >= here, while the win state uses > on a level
    // already raised. With a grace level of 3, both losing and winning level 3 activate the
    // banner.
    if (level >= MyFirebaseRemoteConfig::banner_grace_level) PlayerPrefsController::WriteBannerActivated();
    // A defeat is passed as the enemy's remaining health made negative: 0.4 left becomes -0.4. A
    // win passes the player's health with its sign unchanged.
    PVPscreenMenu::CheckTournamentState(
        EnemyController::inst ? -EnemyController::inst->getHealthPercent() : 0.0f, -1);
    if (PlanetsMenu::inst) PlanetsMenu::inst->OnMissionFail();
    // A revive takes this mark back at the start of its own Apply.
    PlayerPrefsController::playerRobotIsDamaged(true);
}

engine::Routine GSt_levelLost::DefeatRoutine() {
    co_await engine::WaitSeconds{waitAndShowMenuFail};
    if (GUImessage::inst) GUImessage::inst->ShowDefeat();
    // The kind of fight is checked before the level, so a league match at level 5 gets the small
    // panel. Other fights get the fail menu from level 3 on, and the small panel at levels 1 and
    // 2.
    if (lastBattleIsPVP) {
        if (MenuGamover::inst) MenuGamover::inst->Show(false, false);
        lastBattleIsPVP = false;
    } else if (PlayerPrefsController::level > 2) {
        if (Menu_Gamover_Fail::inst) Menu_Gamover_Fail::inst->ShowUp();
    } else {
        if (MenuGamover::inst) MenuGamover::inst->Show(false, true);
    }
    if (HealthBar::inst) HealthBar::inst->HideDown(0.5f);
}

void GSt_levelLost::OnButtonRetryPressed() {
    // Read before the coins are added, so the effect can count up from the old balance: with 100
    // coins it starts at 100 and adds 25.
    const int goldaBefore = PlayerPrefsController::golda;
    PlayerPrefsController::AddGolda(GOLDA_FOR_LVL_FAIL, false, true);
    if (EnemyController::inst) EnemyController::inst->OnLevelLost();
    // Captures nothing, so the coin effect can call it at any later time. Without the effect it
    // runs at once.
    auto toCleanup = [] {
        if (GameManager::inst) GameManager::inst->SetGameState(GSt_cleanup::inst);
        if (GUImessage::inst) GUImessage::inst->CancelRemote();
    };
    if (EarnedCoinsEffect::inst)
        EarnedCoinsEffect::inst->Play(toCleanup, goldaBefore, GOLDA_FOR_LVL_FAIL, true);
    else
        toCleanup();
    if (AdsController::inst) AdsController::inst->Interstitial_LevelFinished(false);
    if (ChallengeLvlProgressBar::inst) ChallengeLvlProgressBar::inst->HideDown(0.3f);
}

void GSt_levelLost::GSt_revive::Apply() {
    PlayerPrefsController::playerRobotIsDamaged(false);
    if (GUImessage::inst) GUImessage::inst->CancelRemote();
    if (PlayerController::inst) PlayerController::inst->Revive();
    if (ObservableParent::inst) ObservableParent::inst->OnRevive();
    if (ReviveParticles::inst) ReviveParticles::inst->Play();
    if (EarnedText::inst) EarnedText::inst->Hide();
    if (TweenController::inst) TweenController::inst->StartRoutine(ReviveRoutine());
    if (SoundPlayer::inst) SoundPlayer::inst->PlayRevive();
}

engine::Routine GSt_levelLost::GSt_revive::ReviveRoutine() {
    // The three waits add up to 2.5 seconds: the player teases at 1.5, the buttons, health bar and
    // enemy follow at 1.9, and ACTIVE begins at 2.5.
    co_await engine::WaitSeconds{revive_wait_1};
    if (PlayerController::inst) PlayerController::inst->Tease();
    if (GUImessage::inst) GUImessage::inst->ShowFight();
    if (ReviveParticles::inst) ReviveParticles::inst->Stop();
    co_await engine::WaitSeconds{revive_wait_2};
    if (ControlButtonsController::inst) ControlButtonsController::inst->OnGoActive();
    PlayerController* player = PlayerController::inst.Get();
    if (HUD_HealthBar_new::inst && player)
        HUD_HealthBar_new::inst->Show(player->getHealthPercent(), player->GetArmorPercent(true),
                                      player->getShowArmor());
    if (EnemyController::inst) EnemyController::inst->Tease();
    co_await engine::WaitSeconds{revive_wait_3};
    // Raised only around the state change, where GSt_active::Apply reads it to skip the lessons.
    // Left on, it would suppress the lessons of later fights too.
    revive = true;
    if (GameManager::inst) GameManager::inst->SetGameState(GSt_active::inst);
    revive = false;
    // The enemy may act again only after ACTIVE has been entered.
    if (EnemyController::inst) EnemyController::inst->SetBehaviourAllowed(true);
}

}  // namespace game
