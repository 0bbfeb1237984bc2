#include "content/ControlButtonsContent.h"
#include "content/CountersAndToastContent.h"
#include "content/GameScene.h"
#include "content/scene/Builders.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/InputListener.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedText.h"
#include "game/ui/GUI_Parent.h"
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

}  // namespace

// The user interface: the touch area under everything, the menu and its buttons, the HUD
// and the fight's announcer and effects; then the game-over menus, authored inactive for the
// start-up to switch on.
void BuildUi(World& world, game::GameManager& manager) {
    GameObject& gui = world.CreateObject("GUI");
    gui.AddComponent<engine::Canvas>();
    gui.AddComponent<game::GUI_Parent>();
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
    manager.countersGUI = BuildCounters(world, root);
    manager.rewardCatcher = AddOn<game::RewardCatcher>(world, "RewardCatcher", root);
    manager.income = AddOn<game::Income>(world, "Income", root);
    manager.upCardsController = AddOn<game::UpgradeCardsController>(world, "UpgradeCardsController", root);
    manager.healthBar = BuildPlayerHealthBar(world, root);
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
    BuildScope(world, root);

    BuildControlButtons(world, root);
    BuildOopsMsg(world, root);  // last, so that it lies over the rest of the canvas

    GameObject& gameoverAds = world.CreateObject("MenuGameoverAds");
    gameoverAds.SetActive(false);
    AddOn<game::MenuGamover>(world, "MenuGamover", &gameoverAds.GetTransform());
    AddOn<game::Menu_Gamover_Fail>(world, "Menu_Gamover_Fail", &gameoverAds.GetTransform());
    AddOn<game::MenuGamover_Win_New>(world, "MenuGamover_Win_New", &gameoverAds.GetTransform());
    manager.go_menuGameoverAds = gameoverAds;
}

}  // namespace content
