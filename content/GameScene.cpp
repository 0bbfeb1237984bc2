#include "content/GameScene.h"

#include <string>

#include "content/EquipmentContent.h"
#include "content/SoundContent.h"
#include "engine/scene/World.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AmbientTrails.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/HealthBar.h"
#include "game/battle/InputListener.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/ReviveParticles.h"
#include "game/battle/Scope.h"
#include "game/battle/StickmenController.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/WhiteNoise.h"
#include "game/core/TweenController.h"
#include "game/core/save/DummyResolver.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/MedalTournament.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PatrolScreen.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IncomeVIP.h"
#include "game/services/NotificationController.h"
#include "game/services/RateUs.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedText.h"
#include "game/ui/GUImessage.h"
#include "game/ui/Income.h"
#include "game/ui/LoadScreen.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/MissionCompleteText.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/RewardCatcher.h"
#include "game/ui/TipsOnFail.h"
#include "game/ui/TutorialController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;

template <class T>
T& AddOn(World& world, const std::string& name, Transform* parent) {
    return world.CreateObject(name, parent).AddComponent<T>();
}

engine::RectTransform& FillParent(GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

// A button centred at (x, y) canvas units above the bottom centre; the canvas matches the
// headless screen, so canvas units are pixels there.
engine::Button& AddButton(World& world, const std::string& name, Transform* parent, float y,
                          engine::Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.5f, 0.0f};
    rect.anchorMax = {0.5f, 0.0f};
    rect.anchoredPosition = {0.0f, y};
    rect.sizeDelta = size;
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

struct Gui {
    Transform* root = nullptr;
};

// The user interface: the touch area under everything, the menu and its buttons, the HUD
// and the fight's announcer and effects.
void BuildGui(World& world, game::GameManager& manager) {
    GameObject& gui = world.CreateObject("GUI");
    gui.AddComponent<engine::Canvas>();
    Transform* root = &gui.GetTransform();

    GameObject& screen = world.CreateObject("Screen", root);
    FillParent(screen);
    GameObject& listener = world.CreateObject("InputListener", &screen.GetTransform());
    FillParent(listener);
    listener.AddComponent<engine::BoxCollider2D>();
    listener.AddComponent<game::InputListener>();

    auto& play = AddOn<game::ButtonPlay>(world, "ButtonPlay", root);
    play.button = AddButton(world, "Button", &play.GetTransform(), content::kPlayButtonY, {520.0f, 200.0f});
    auto& repair = AddOn<game::ButtonRepair>(world, "ButtonRepair", root);
    repair.button =
        AddButton(world, "Button", &repair.GetTransform(), content::kPlayButtonY, {520.0f, 200.0f});
    manager.buttonPlay = play;
    manager.buttonRepair = repair;

    auto& menu = AddOn<game::NewMainMenu>(world, "NewMainMenu", root);
    AddOn<game::MM_Btn_Missions>(world, "MM_Btn_Missions", &menu.GetTransform());
    AddOn<game::MM_Btn_PVP>(world, "MM_Btn_PVP", &menu.GetTransform());
    AddOn<game::MM_Btn_Inventory>(world, "MM_Btn_Inventory", &menu.GetTransform());
    manager.newMainMenu = menu;

    manager.tipsOnFail = AddOn<game::TipsOnFail>(world, "TipsOnFail", root);
    manager.countersGUI = AddOn<game::CountersGUI>(world, "CountersGUI", root);
    manager.rewardCatcher = AddOn<game::RewardCatcher>(world, "RewardCatcher", root);
    manager.income = AddOn<game::Income>(world, "Income", root);
    manager.upCardsController = AddOn<game::UpgradeCardsController>(world, "UpgradeCardsController", root);
    manager.healthBar = AddOn<game::HUD_HealthBar_new>(world, "HUD_HealthBar_new", root);
    AddOn<game::MenuOptions>(world, "MenuOptions", root);
    AddOn<game::TutorialController>(world, "TutorialController", root);
    AddOn<game::GUImessage>(world, "GUImessage", root);
    AddOn<game::EarnedText>(world, "EarnedText", root);
    AddOn<game::EarnedCoinsEffect>(world, "EarnedCoinsEffect", root);
    AddOn<game::EarnedCoresEffect>(world, "EarnedCoresEffect", root);
    AddOn<game::MissionCompleteText>(world, "MissionCompleteText", root);
    AddOn<game::DarkenScreen>(world, "DarkenScreen", root);
    AddOn<game::LoadScreen>(world, "LoadScreen", root);
    AddOn<game::ChallengeLvlProgressBar>(world, "ChallengeLvlProgressBar", root);
    AddOn<game::Scope>(world, "Scope", root);
    AddOn<game::OopsMsg>(world, "OopsMsg", root);

    auto& buttons = AddOn<game::ControlButtonsController>(world, "ControlButtons", root);
    Transform* panel = &buttons.GetTransform();
    buttons.buttonAttackRight = AddOn<game::ControlButton>(world, "ButtonAttackRight", panel);
    buttons.buttonAttackLeft = AddOn<game::ControlButton>(world, "ButtonAttackLeft", panel);
    buttons.buttonBlock = AddOn<game::ControlButton>(world, "ButtonBlock", panel);
    buttons.buttonDodgeLeft = AddOn<game::ControlButton>(world, "ButtonDodgeLeft", panel);
    buttons.buttonDodgeRight = AddOn<game::ControlButton>(world, "ButtonDodgeRight", panel);
}

// The three roots that the start-up activates: authored inactive.
void BuildActivatedRoots(World& world, game::GameManager& manager) {
    GameObject& gameoverAds = world.CreateObject("MenuGameoverAds");
    gameoverAds.SetActive(false);
    AddOn<game::MenuGamover>(world, "MenuGamover", &gameoverAds.GetTransform());
    AddOn<game::Menu_Gamover_Fail>(world, "Menu_Gamover_Fail", &gameoverAds.GetTransform());
    AddOn<game::MenuGamover_Win_New>(world, "MenuGamover_Win_New", &gameoverAds.GetTransform());
    manager.go_menuGameoverAds = gameoverAds;

    GameObject& inventory = world.CreateObject("InventorySystem");
    inventory.SetActive(false);
    auto& inventoryMenu = AddOn<game::InventoryMenu>(world, "InventoryMenu", &inventory.GetTransform());
    manager.inventoryMenu = inventoryMenu;
    AddOn<game::EquipItemScreen>(world, "EquipItemScreen", &inventory.GetTransform());
    AddOn<game::CustomizationMenu>(world, "CustomizationMenu", &inventory.GetTransform());
    BuildEquipment(world, &inventory.GetTransform(), inventoryMenu);
    manager.go_inventorySystem = inventory;

    GameObject& lootBoxes = world.CreateObject("LootBoxesMenu");
    lootBoxes.SetActive(false);
    manager.lootBoxesMenuController =
        AddOn<game::LootBoxesMenuController>(world, "LootBoxesMenuController", &lootBoxes.GetTransform());
    AddOn<game::LootBoxSM_buySimple>(world, "LootBoxSM_buySimple", &lootBoxes.GetTransform());
    AddOn<game::LootBoxSM_buyAdvanced>(world, "LootBoxSM_buyAdvanced", &lootBoxes.GetTransform());
    AddOn<game::LootBoxSM_buyUltra>(world, "LootBoxSM_buyUltra", &lootBoxes.GetTransform());
    AddOn<game::GridLootCollector>(world, "GridLootCollector", &lootBoxes.GetTransform()).curve_outBack = {
        {0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    manager.go_lootBoxesMenu = lootBoxes;
}

// The arena: location, crowd, camera, the player robot and the enemy roster.
void BuildArena(World& world, game::GameManager& manager) {
    GameObject& arena = world.CreateObject("Arena");
    Transform* root = &arena.GetTransform();
    auto& backgrounds = arena.AddComponent<game::BackgroundController>();
    backgrounds.defaultBackground = AddOn<game::Background>(world, "Background_Earth_0", root);
    manager.backgroundController = backgrounds;
    AddOn<game::AmbientTrails>(world, "AmbientTrails", root);
    AddOn<game::StickmenController>(world, "Stickmen", root);
    manager.mainCamera = AddOn<game::MainCamera>(world, "MainCamera", root);

    auto& player = AddOn<game::PlayerController>(world, "Player", root);
    player.playerRobot = AddOn<game::PlayerRobot>(world, "PlayerRobot", &player.GetTransform());
    auto& upgradeFX = AddOn<game::UpgradeFX>(world, "UpgradeFX", &player.playerRobot->GetTransform());
    upgradeFX.posWeapon = {-0.45f, 1.25f, 0.35f};
    upgradeFX.posMelee = {0.45f, 1.25f, 0.35f};
    manager.playerController = player;
    manager.observableParent =
        AddOn<game::ObservableParent>(world, "ObservableParent", &player.GetTransform());
    AddOn<game::PlayerWinPosDouble>(world, "PlayerWinPosDouble", root);

    auto& enemies = AddOn<game::EnemyController>(world, "Enemies", root);
    auto& first = AddOn<game::Enemy>(world, "Enemy_0", &enemies.GetTransform());
    first.id = 0;
    first.healthTotal = 1.0f;
    first.levelCompleteDelay = 1.0f;
    enemies.enemies.push_back(first);
    manager.enemyController = enemies;
    AddOn<game::CoreItemsController>(world, "CoreItems", root);
    AddOn<game::HealthBar>(world, "EnemyHealthBar", root);
    AddOn<game::WhiteNoise>(world, "WhiteNoise", root);
    AddOn<game::ReviveParticles>(world, "ReviveParticles", root);
}

// Meta screens and the shop side, beside the arena.
void BuildMeta(World& world, game::GameManager& manager) {
    GameObject& meta = world.CreateObject("Meta");
    Transform* root = &meta.GetTransform();
    manager.patrolScreen = AddOn<game::PatrolScreen>(world, "PatrolScreen", root);
    manager.planetsMenu = AddOn<game::PlanetsMenu>(world, "PlanetsMenu", root);
    AddOn<game::PlanetsSceneController>(world, "PlanetsScene", root);
    manager.medalTournament = AddOn<game::MedalTournament>(world, "MedalTournament", root);
    manager.pvpScreenMenu = AddOn<game::PVPscreenMenu>(world, "PVPscreenMenu", root);
    manager.dmController = AddOn<game::DailyMissionsController>(world, "DailyMissions", root);
    manager.notificationController = AddOn<game::NotificationController>(world, "Notifications", root);
    manager.iapController = AddOn<game::IAP_Controller>(world, "IAP_Controller", root);
    manager.incomeVIP = AddOn<game::IncomeVIP>(world, "IncomeVIP", root);
    manager.rateUs = AddOn<game::RateUs>(world, "RateUs", root);
    manager.adsController = AddOn<game::AdsController>(world, "AdsController", root);
}

}  // namespace

void BuildGameScene(engine::World& world) {
    // The resolver comes first: it must hear the kit's one-shot event.
    engine::GameObject& resolver = world.CreateObject("DummyResolver");
    resolver.AddComponent<game::DummyResolver>();

    // Authored inactive and switched on last, so that its start-up finds every object of the
    // scene in place, as a loaded scene would have them.
    engine::GameObject& managerObject = world.CreateObject("GameManager");
    managerObject.SetActive(false);
    auto& tweenController = managerObject.AddComponent<game::TweenController>();
    auto& manager = managerObject.AddComponent<game::GameManager>();
    manager.tweenController = tweenController;

    BuildSoundPlayer(world);
    BuildGui(world, manager);
    BuildActivatedRoots(world, manager);
    BuildArena(world, manager);
    BuildMeta(world, manager);

    engine::GameObject& services = world.CreateObject("Services");
    world.DontDestroyOnLoad(services);
    services.AddComponent<engine::ServicePump>();
    services.AddComponent<game::CloudServicesManager>();

    managerObject.SetActive(true);
}

}  // namespace content
