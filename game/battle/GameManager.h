#pragma once
// The one persistent component that starts the game. When the engine creates it with the
// scene it initialises every subsystem by explicit calls in a fixed order; on its first frame
// it opens the main menu's tab bar and enters the first game state. It owns the game-state
// machine, re-applies the frame timing on resume, hosts timed routines that must outlive the
// screens that start them (it survives scene loads) and sends the attribution events.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/GameState.h"
#include "game/battle/GameStateType.h"

namespace game {

class AdsController;
class BackgroundController;
class ButtonPlay;
class ButtonRepair;
class CountersGUI;
class DailyMissionsController;
class EnemyController;
class HUD_HealthBar_new;
class IAP_Controller;
class Income;
class IncomeVIP;
class InventoryMenu;
class LootBoxesMenuController;
class MainCamera;
class MedalTournament;
class NewMainMenu;
class NotificationController;
class ObservableParent;
class PVPscreenMenu;
class PatrolScreen;
class PlanetsMenu;
class PlayerController;
class RateUs;
class RewardCatcher;
class TipsOnFail;
class TweenController;
class UpgradeCardsController;

class GameManager : public engine::Behaviour {
public:

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // INIT until the first frame sets a state.
    GameStateType GetGameState() const;
    // The same state again does nothing; otherwise the new state is current before its Apply
    // runs, so a state that switches on from its Apply nests.
    void SetGameState(GameState* newState);

    // The level-finished and economy events of the last battle, once per battle.
    void CheckTrackAdjust_lastLevelResult();
    // The milestone events of winning levels 15, 18 and 23.
    void TrackAdjust_onWin_special();
    void TrackAdjustRevenueEvent(float price, const std::string& transactionID);

    static const char* StateName(GameStateType type);

    static inline engine::Ref<GameManager> inst;
    // True while the game runs inside an editor; a headless or device build never does.
    static inline bool isEditor = false;
    static void ResetStatics() { isEditor = false; }

    GameState* currentGameState = nullptr;
    engine::Ref<TweenController> tweenController;
    engine::Ref<AdsController> adsController;
    engine::Ref<PlayerController> playerController;
    engine::Ref<MainCamera> mainCamera;
    engine::Ref<ObservableParent> observableParent;
    engine::Ref<engine::GameObject> go_menuGameoverAds;
    engine::Ref<UpgradeCardsController> upCardsController;
    engine::Ref<engine::GameObject> go_inventorySystem;
    engine::Ref<InventoryMenu> inventoryMenu;
    engine::Ref<engine::GameObject> go_lootBoxesMenu;
    engine::Ref<LootBoxesMenuController> lootBoxesMenuController;
    engine::Ref<HUD_HealthBar_new> healthBar;
    engine::Ref<EnemyController> enemyController;
    engine::Ref<BackgroundController> backgroundController;
    engine::Ref<RateUs> rateUs;
    engine::Ref<NotificationController> notificationController;
    engine::Ref<IAP_Controller> iapController;
    engine::Ref<Income> income;
    engine::Ref<IncomeVIP> incomeVIP;
    engine::Ref<RewardCatcher> rewardCatcher;
    engine::Ref<PatrolScreen> patrolScreen;
    engine::Ref<PlanetsMenu> planetsMenu;
    engine::Ref<MedalTournament> medalTournament;
    engine::Ref<PVPscreenMenu> pvpScreenMenu;
    engine::Ref<CountersGUI> countersGUI;
    engine::Ref<ButtonPlay> buttonPlay;
    engine::Ref<ButtonRepair> buttonRepair;
    engine::Ref<TipsOnFail> tipsOnFail;
    engine::Ref<NewMainMenu> newMainMenu;
    engine::Ref<DailyMissionsController> dmController;
    std::string adjustRevenueToken;

private:
    // The subsystems' start-up calls, in their fixed order.
    void InitSubsystems();
    void CheckEditorKeys();
};

}  // namespace game
