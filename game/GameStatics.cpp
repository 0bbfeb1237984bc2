/*
 * Puts the static state of the game's classes back in one call, then does the same for the engine.
 * Static members live as long as the process, so without this a second game started in the same
 * process would begin with values left by the first. Nearly all the work is delegated: a class
 * knows its own fields and resets them in its ResetStatics, while two fields are assigned here
 * directly. The list is kept by hand, so a class that gains static state has to be added to it.
 */
#include "game/GameStatics.h"

#include "engine/EngineStatics.h"
#include "game/battle/GSt_active.h"
#include "game/battle/GSt_levelLost.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameState.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/RewardsToShow.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/TweenController.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/services/IAP_Controller.h"
#include "game/services/VipPack.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeSystem.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/TotalLootCollector.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DailyMission.h"
#include "game/meta/FakeNames.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/monsters/AngryAlienBlink/AngryAlienBlink.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequenceArrowsPool.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/services/kit/InternetCheckerController.h"
#include "game/services/kit/QirvoSDK.h"
#include "game/services/kit/RegionIdentifier.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/services/kit/RemoteConfigValues.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/FlyingLootboxes3DController.h"

namespace game {

// Singletons' inst fields need nothing: they read empty once their objects are gone.
void ResetGameStatics() {
    // The calls take no arguments and hand nothing back, so no step here can report a failure or
    // stop the ones after it by a return value.
    PlayerPrefsController::ResetStatics();
    MyFirebaseRemoteConfig::ResetStatics();
    RemoteConfigValues::ResetStatics();
    CloudServicesManager::ResetStatics();
    QirvoSDKSettings::ResetStatics();
    QirvoSDK::ResetStatics();
    RegionIdentifier::ResetStatics();
    InternetCheckerController::ResetStatics();
    GameManager::ResetStatics();
    GameState::ResetStatics();
    GSt_prepare::ResetStatics();
    GSt_active::ResetStatics();
    GSt_lvlComplete::ResetStatics();
    GSt_levelLost::ResetStatics();
    MissionDescription::ResetStatics();
    RewardsToShow::ResetStatics();
    TweenController::ResetStatics();
    TimeScaleHandler::ResetStatics();
    VibrationUnit::ResetStatics();
    FakeNames::ResetStatics();
    DM_MsReward::ResetStatics();
    // A single flag is written directly instead of through a reset function; any further static
    // added to DailyMission needs its own line here or a ResetStatics to call.
    DailyMission::invertPivot = false;
    PVPscreenMenu::ResetStatics();
    PlanetsMenu::ResetStatics();
    PlanetsSceneController::ResetStatics();
    PlanetScene::ResetStatics();
    SequenceArrowsPool::ResetStatics();
    MissionPointer::ResetStatics();
    MissionBtnsWrapper::ResetStatics();
    EquipTypePoolsController::ResetStatics();
    EquipSlotsController::ResetStatics();
    UpgradeFX::ResetStatics();
    ItemsScrollListController::ResetStatics();
    MergeSystem::ResetStatics();
    EquipItemScreen::ResetStatics();
    UpgradeCardsController::ResetStatics();
    GridLootCollector::ResetStatics();
    TotalLootCollector::ResetStatics();
    LootBoxSubMenu::ResetStatics();
    // Static calls are bound to the named class at compile time, not dispatched, so a new kind of
    // sub-menu with its own reset is not picked up by the calls already listed.
    LootBoxSM_buySimple::ResetStatics();
    LootBoxSM_buyAdvanced::ResetStatics();
    LootBoxSM_buyUltra::ResetStatics();
    LootBoxSM_buyTutorial::ResetStatics();
    LootBoxesMenuController::ResetStatics();
    LootBoxSM_NOKO::ResetStatics();
    LootBoxSceneController::ResetStatics();
    Enemy::ResetStatics();
    PlayerEnemy::ResetStatics();
    AngryAlienBlink::ResetStatics();
    AdvertisementManager::ResetStatics();
    IAP_Controller::ResetStatics();
    // Cleared by assignment, so code that reads this field afterwards finds null until something
    // sets it again.
    VipPack::inst = nullptr;
    // The engine goes last, so the game resets above all run before this call has touched the
    // engine's statics. A game reset placed below it would work on an engine already put back, and
    // whatever it changed there would carry over into the next game.
    engine::ResetEngineStatics();
}

}  // namespace game
