/*
 * Books a win and its coin reward at once, then plays the win scene on a timer. Apply keeps the
 * reward and the balance from before it in two fields that must last until the win screen closes.
 * WinRoutine passes the reward to the new win screen, and OnButtonNextPressed uses both fields for
 * the coin effect that leads to CLEANUP.
 */
#include "game/battle/GSt_lvlComplete.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_cleanup.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/StickmenController.h"
#include "game/battle/WhiteNoise.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/PlanetsMenu.h"
#include "game/services/kit/QirvoSDK.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/GUImessage.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/MissionCompleteText.h"

namespace game {

namespace {
GSt_lvlComplete instance;
}
GSt_lvlComplete* const GSt_lvlComplete::inst = &instance;

int GSt_lvlComplete::PvpGoldaForHealth(float healthPercent) {
    if (healthPercent < 0.0f) return MIN_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT;
    // The span is 150, so half health gives 75 and a total of 125, and anything above full health
    // stays at 200. Only the part above 50 is rounded; as 50 is even, rounding the total would
    // give the same.
    const float span = MAX_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT - MIN_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT;
    // nearbyint rounds half to even under the default rounding mode: 87.5 gives 88, 162.5 gives 162.
    return MIN_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT +
           static_cast<int>(std::nearbyint(span * std::min(healthPercent, 1.0f)));
}

void GSt_lvlComplete::Apply() {
    // The level, the attempts, the planet's progress and the reward are one change: a kill
    // between their saves once left the next level without its coins.
    engine::PlayerPrefs::SaveBatch batch;
    ClearInputHandlers();
    // Read before LevelComplete raises the level, so both events name the level that was won.
    const int level = PlayerPrefsController::level;
    QirvoSDK::TrackLevelEvents(LevelEvents::Complete, level);
    MyFirebaseRemoteConfig::LogEvent("level_" + std::to_string(level) + "_win");
    if (GameManager::inst) GameManager::inst->TrackAdjust_onWin_special();
    // Copied early, because the league's bookkeeping below clears the flag.
    const bool pvp = PVPscreenMenu::pvpBattleStarted;
    TrackLastBattleResult(true, pvp);
    PlayerPrefsController::LevelComplete();
    // The level here is already the next one: with a grace level of 3, winning level 3 makes it 4
    // and activates the banner.
    if (PlayerPrefsController::level > MyFirebaseRemoteConfig::banner_grace_level)
        PlayerPrefsController::WriteBannerActivated();

    if (BackgroundController::inst) BackgroundController::inst->OnLvlComplete();
    PlayerController* player = PlayerController::inst.Get();
    if (player && player->playerRobot) player->playerRobot->OnGameOver();
    if (StickmenController::inst) StickmenController::inst->OnLvlComplete();
    if (ControlButtonsController::inst) ControlButtonsController::inst->Hide();
    if (HUD_HealthBar_new::inst) HUD_HealthBar_new::inst->Hide();

    if (pvp) {
        // Without a player the health counts as 0, which pays the minimum of 50.
        const float h = player ? player->getHealthPercent() : 0.0f;
        goldaForLvlComplete_default = PvpGoldaForHealth(h);
        PVPscreenMenu::CheckTournamentState(h, -1);
    } else {
        const int planetReward = PlanetsMenu::inst ? PlanetsMenu::inst->OnMissionComplete() : -1;
        // Any planet reward below 1, including the -1 for a missing menu, falls back to 100 coins;
        // a reward of 30 is paid as 30.
        goldaForLvlComplete_default = planetReward < 1 ? MIN_GOLDA_FOR_LVL_COMPLETE_DEFAULT : planetReward;
    }
    // The balance has to be read before the reward is added. The coins are credited here and not
    // on the button press, which only plays the effect.
    goldaBefore = PlayerPrefsController::golda;
    PlayerPrefsController::AddGolda(goldaForLvlComplete_default, false, false);

    if (GameManager::inst) GameManager::inst->StartRoutine(WinRoutine());
    if (WhiteNoise::inst) WhiteNoise::inst->EnableEffect(false, 1.0f);
}

engine::Routine GSt_lvlComplete::WinRoutine() {
    // The first wait belongs to the enemy, which sets its own length; without an enemy the scene
    // goes straight on.
    co_await engine::WaitSeconds{EnemyController::inst ? EnemyController::inst->levelCompleteDelay() : 0.0f};
    if (ObservableParent::inst) ObservableParent::inst->OnLvlComplete();
    if (PlayerController::inst) PlayerController::inst->OnLvlComplete();
    co_await engine::WaitSeconds{lvlComplete_wait_2};
    if (MainCamera::inst) MainCamera::inst->GoWinPos(1.0f);
    if (PlayerWinPosDouble::inst) PlayerWinPosDouble::inst->Show();
    // The level was raised in Apply, so winning level 3 gives 4 and the new screen, while winning
    // level 2 gives 3 and the small panel.
    if (UsesNewWinScreen(PlayerPrefsController::level)) {
        if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->ShowUp(goldaForLvlComplete_default);
    } else {
        if (MenuGamover::inst) MenuGamover::inst->Show(true, true);
    }
    if (MissionCompleteText::inst) MissionCompleteText::inst->Show();
}

void GSt_lvlComplete::OnButtonNextPressed(int goldaAddedOverDefault, int coresAdded) {
    auto toCleanup = [] {
        if (GameManager::inst) GameManager::inst->SetGameState(GSt_cleanup::inst);
        if (GUImessage::inst) GUImessage::inst->CancelRemote();
    };
    if (EarnedCoinsEffect::inst)
        EarnedCoinsEffect::inst->Play(toCleanup, goldaBefore,
                                      goldaForLvlComplete_default + goldaAddedOverDefault, false);
    else
        toCleanup();
    if (coresAdded > 0 && EarnedCoresEffect::inst)
        EarnedCoresEffect::inst->Play(nullptr, PlayerPrefsController::cores - coresAdded, coresAdded, false);
    if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif();
    if (MM_Btn_Missions::inst) MM_Btn_Missions::inst->CheckAndStartNotif();
}

}  // namespace game
