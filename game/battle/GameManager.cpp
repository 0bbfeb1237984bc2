/*
 * Brings the game up, switches its states and reports battles, milestones and purchases to the
 * attribution service. Awake claims the single instance and initialises the subsystems; Start then
 * opens the tab bar and enters the first state, so no state's Apply runs from here before the
 * subsystems are ready. Afterwards each state change goes through SetGameState, which calls the
 * new state's Apply directly. The reporting methods are independent of the state machine: they
 * read the saved preferences, build an event and send it.
 */
#include "game/battle/GameManager.h"

#include <string>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/GSt_init.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/RewardsToShow.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/TweenController.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/FakeNames.h"
#include "game/meta/MedalTournament.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PatrolScreen.h"
#include "game/planets/PlanetsMenu.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IncomeVIP.h"
#include "game/services/NotificationController.h"
#include "game/services/RateUs.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/Income.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/RewardCatcher.h"
#include "game/ui/TipsOnFail.h"

namespace game {

namespace {
// These words go out in the level_type parameter, so renaming one changes the reported data. The
// return after the switch covers a value outside the enumeration.
const char* LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::ORDINARY:
            return "ORDINARY";
        case LevelType::PVP:
            return "PVP";
        case LevelType::BOSS:
            return "BOSS";
        case LevelType::CORE_BOOSTED:
            return "CORE_BOOSTED";
        case LevelType::CHALLENGE:
            return "CHALLENGE";
    }
    return "ORDINARY";
}

// A missing scene reference is an authoring fault; the call is skipped so the run goes on.
template <class T>
T* Required(const engine::Ref<T>& ref, const char* name) {
    if (!ref) engine::Log::Error(std::string("GameManager: scene reference missing: ") + name);
    return ref.Get();
}

void Activate(const engine::Ref<engine::GameObject>& object, const char* name) {
    if (engine::GameObject* go = Required(object, name)) go->SetActive(true);
}

// The call text serves only the error line for an empty reference. T must be a complete type here,
// which is why this file includes the subsystems' headers while the class header just declares
// their names.
template <class T>
void InitOn(const engine::Ref<T>& ref, const char* call) {
    if (T* target = Required(ref, call)) target->Init();
}
}  // namespace

void GameManager::Awake() {
    // A second copy, for instance from loading the scene again, removes its whole object and
    // leaves before InitSubsystems, so the subsystems are not initialised twice and inst keeps
    // pointing at the first.
    if (inst && inst != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
    // Whatever turns the editor keys on has to do so after this line, or the setting is lost.
    isEditor = false;
    // The lambda reads the flag when it is called, so a later change of isEditor is seen without
    // installing it again.
    MyFirebaseRemoteConfig::isEditor = [] { return GameManager::isEditor; };
    // Set before the start-up calls: TimeScaleHandler.Init already starts a routine on inst.
    inst = this;
    InitSubsystems();
}

void GameManager::InitSubsystems() {
    // A fresh store gets its first values from many of these; they are made durable together,
    // in one transaction instead of one per write.
    const engine::PlayerPrefs::SaveBatch batch;
    PlayerPrefsController::Init();
    VibrationUnit::Init();
    TimeScaleHandler::Init();
    InitOn(tweenController, "TweenController.Init");
    InitOn(enemyController, "EnemyController.Init");
    InitOn(backgroundController, "BackgroundController.Init");
    InitOn(playerController, "PlayerController.Init");
    InitOn(mainCamera, "MainCamera.Init");
    InitOn(observableParent, "ObservableParent.Init");
    Activate(go_menuGameoverAds, "go_menuGameoverAds");
    InitOn(upCardsController, "UpgradeCardsController.Init");
    InitOn(notificationController, "NotificationController.Init");
    InitOn(iapController, "IAP_Controller.Init");
    InitOn(income, "Income.Init");
    InitOn(incomeVIP, "IncomeVIP.Init");
    InitOn(rewardCatcher, "RewardCatcher.Init");
    Activate(go_inventorySystem, "go_inventorySystem");
    InitOn(inventoryMenu, "InventoryMenu.Init");
    Activate(go_lootBoxesMenu, "go_lootBoxesMenu");
    InitOn(lootBoxesMenuController, "LootBoxesMenuController.Init");
    InitOn(patrolScreen, "PatrolScreen.Init");
    FakeNames::Init();
    RewardsToShow::Init();
    InitOn(planetsMenu, "PlanetsMenu.Init");
    InitOn(medalTournament, "MedalTournament.Init");
    InitOn(pvpScreenMenu, "PVPscreenMenu.Init");
    InitOn(countersGUI, "CountersGUI.Init");
    InitOn(buttonPlay, "ButtonPlay.Init");
    InitOn(buttonRepair, "ButtonRepair.Init");
    InitOn(tipsOnFail, "TipsOnFail.Init");
    InitOn(rateUs, "RateUs.Init");
    InitOn(adsController, "AdsController.Init");
    // This call sets the health bar's inst and leaves the bar hidden. The entrance in GSt_prepare
    // finds the bar through that inst and skips it while it is empty.
    InitOn(healthBar, "HUD_HealthBar_new.Init");
    InitOn(dmController, "DailyMissionsController.Init");
}

void GameManager::Start() {
    const engine::PlayerPrefs::SaveBatch batch;  // as in InitSubsystems
    // The tab bar is initialised before the state is set, since GSt_init's Apply runs inside the
    // next call and can lead on to a menu. The batch stays open until Start returns, so writes
    // made by that Apply fall within it too.
    if (NewMainMenu* menu = Required(newMainMenu, "newMainMenu")) menu->Init();
    SetGameState(GSt_init::inst);
}

void GameManager::Update() {
    if (isEditor) CheckEditorKeys();
}

// Only the resume acts; going into the background changes nothing here.
void GameManager::OnApplicationPause(bool paused) {
    if (!paused) TimeScaleHandler::UpdateFixedTimeStep(60);
}

// The tests are independent, so with two speed keys in one frame the lower line wins: P and U
// together end at 0.1. Space does not remember the speed: from 0.2 it stops the clock, and the
// next press gives 1, not 0.2.
void GameManager::CheckEditorKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::P)) TimeScaleHandler::SetTimeScale(1.0f);
    if (Input::GetKeyDown(KeyCode::O)) TimeScaleHandler::SetTimeScale(0.333f);
    if (Input::GetKeyDown(KeyCode::I)) TimeScaleHandler::SetTimeScale(0.2f);
    if (Input::GetKeyDown(KeyCode::U)) TimeScaleHandler::SetTimeScale(0.1f);
    if (Input::GetKeyDown(KeyCode::Y)) TimeScaleHandler::SetTimeScale(0.05f);
    if (Input::GetKeyDown(KeyCode::L)) TimeScaleHandler::SetTimeScale(7.0f);
    // Directly on the clock: the physics step and a running slow-motion ramp stay as they are.
    if (Input::GetKeyDown(KeyCode::Space))
        engine::Time::SetTimeScale(engine::Time::TimeScale() == 0.0f ? 1.0f : 0.0f);
}

GameStateType GameManager::GetGameState() const {
    return currentGameState ? currentGameState->stateType : GameStateType::INIT;
}

void GameManager::SetGameState(GameState* newState) {
    // Null is ignored as well, so once a state has been set the machine is never without one.
    if (!newState || newState == currentGameState) return;
    currentGameState = newState;
    engine::Log::Infof("game state: {}", StateName(newState->stateType));
    // If this Apply switches to another state, the inner switch finishes first and the rest of the
    // outer Apply then runs with the inner state current. Nothing may be added after this call
    // that assumes newState is still the current one.
    newState->Apply();
}

const char* GameManager::StateName(GameStateType type) {
    switch (type) {
        case GameStateType::INIT:
            return "INIT";
        case GameStateType::PREPARE:
            return "PREPARE";
        case GameStateType::ACTIVE:
            return "ACTIVE";
        case GameStateType::LEVEL_COMPLETE:
            return "LEVEL_COMPLETE";
        case GameStateType::LEVEL_LOST:
            return "LEVEL_LOST";
        case GameStateType::REVIVE:
            return "REVIVE";
        case GameStateType::CLEANUP:
            return "CLEANUP";
    }
    return "?";
}

void GameManager::CheckTrackAdjust_lastLevelResult() {
    // The names bind by position, not by meaning. Swapping two numbers of the same type here or in
    // the getter still compiles and silently mislabels the events.
    const auto [level, win, playerHP, enemyHP, playerDMG, enemyDMG, levelType] =
        PlayerPrefsController::TrackLastBattleResult_get();
    // Levels start at 1, so a lower number means there is no battle to report and neither event is
    // sent.
    if (level < 1) return;
    engine::AttributionEvent finished("qxr4tn");
    finished.AddCallbackParameter("level_finished", std::to_string(level));
    finished.AddCallbackParameter("level_number", std::to_string(level));
    finished.AddCallbackParameter("level_type", LevelTypeName(levelType));
    // Coins and cores are read at the moment of sending, while health, damage and result come from
    // the stored record. Anything earned or spent since the fight therefore shows in these two.
    finished.AddCallbackParameter("coins", std::to_string(PlayerPrefsController::golda));
    finished.AddCallbackParameter("cores", std::to_string(PlayerPrefsController::cores));
    finished.AddCallbackParameter("player_HP", std::to_string(playerHP));
    finished.AddCallbackParameter("enemy_HP", std::to_string(enemyHP));
    finished.AddCallbackParameter("player_DMG", std::to_string(playerDMG));
    finished.AddCallbackParameter("enemy_DMG", std::to_string(enemyDMG));
    finished.AddCallbackParameter("upgrades",
                                  std::to_string(PlayerPrefsController::GetTrackedUpgradesQuantity(false)));
    finished.AddCallbackParameter("box_open",
                                  std::to_string(PlayerPrefsController::GetTrackedLootBoxesOpened(true)));
    finished.AddCallbackParameter("result", std::to_string(win));
    engine::Services::GetAttribution().TrackEvent(finished);

    engine::AttributionEvent economy("b7m3wz");
    economy.AddCallbackParameter("economy", std::to_string(level));
    // The first event carries the result as a number, this one as a word: 1 becomes "win" and 0
    // becomes "lose".
    economy.AddCallbackParameter("status", win > 0 ? "win" : "lose");
    AdsController* ads = Required(adsController, "adsController");
    // A missing ads controller costs an error line and this one value; the event is still sent.
    economy.AddCallbackParameter("RV", ads ? ads->LoggedRVsToString() : "(none)");
    engine::Services::GetAttribution().TrackEvent(economy);
}

void GameManager::TrackAdjust_onWin_special() {
    const int level = PlayerPrefsController::level;
    const char* token = nullptr;
    const char* parameter = nullptr;
    // Each case sets both pointers and every other level returns, so neither is null below. With
    // level 18 stored the second pair is sent; with 16 nothing is.
    switch (level) {
        case 15:
            token = "h2e8pv", parameter = "ua3_level_15_win";
            break;
        case 18:
            token = "c9u5fl", parameter = "ua2_level_18_win";
            break;
        case 23:
            token = "y4n7sd", parameter = "ua4_level_23_win";
            break;
        default:
            return;
    }
    engine::AttributionEvent milestone(token);
    milestone.AddCallbackParameter(parameter, std::to_string(level));
    engine::Services::GetAttribution().TrackEvent(milestone);
}

void GameManager::TrackAdjustRevenueEvent(float price, const std::string& transactionID) {
    // The token is read from the settings on first use and then kept. While it is empty, each
    // purchase loads the settings again before giving up.
    if (adjustRevenueToken.empty())
        adjustRevenueToken = QirvoSDKSettings::Load().attributionPurchaseRevenueToken;
    if (adjustRevenueToken.empty()) return;  // the kit's settings switch revenue reporting off
    engine::AttributionEvent revenue(adjustRevenueToken);
    // The price is labelled as dollars without conversion, so the caller must pass a dollar
    // amount.
    revenue.SetRevenue(price, "USD");
    revenue.AddCallbackParameter("TransactionID", transactionID);
    engine::Services::GetAttribution().TrackEvent(revenue);
}

}  // namespace game
