#include "content/battle/AnnouncerContent.h"
#include "content/battle/ControlButtonsContent.h"
#include "content/battle/EndOfFightContent.h"
#include "content/scene/Builders.h"
#include "content/scene/GameScene.h"
#include "content/services/ShopContent.h"
#include "content/ui/CountersAndToastContent.h"
#include "content/ui/MenuExtrasContent.h"
#include "content/ui/RewardFlightContent.h"
#include "content/ui/TabBadgesContent.h"
#include "content/ui/TutorialContent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GameManager.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/InputListener.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/services/SkipitFX.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedText.h"
#include "game/ui/GUI_Parent.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "game/ui/LoadScreen.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/MissionCompleteText.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/ReviveTimer.h"
#include "game/ui/RewardCatcher.h"
#include "game/ui/TipsOnFail.h"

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

// A rectangle at (x, y) from its parent's anchor point.
engine::RectTransform& AddRect(GameObject& go, engine::Vector2 anchor, engine::Vector2 pos,
                               engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return rect;
}

// The Play or Repair button: a wrapper at the bottom centre whose button sits kSlideButtonOffset
// above it, so the shown wrapper heights put the button where the player expects it.
void BuildSlideButton(World& world, game::SlideInButton& slide, const char* sprite) {
    FillParent(slide.GetGameObject());
    GameObject& wrapper = world.CreateObject("Wrapper", &slide.GetTransform());
    slide.rt_wrapper = AddRect(wrapper, {0.5f, 0.0f}, {0.0f, kSlideButtonNoAdsY}, {0.0f, 0.0f});
    GameObject& go = world.CreateObject("Button", &wrapper.GetTransform());
    AddRect(go, {0.5f, 0.5f}, {0.0f, kSlideButtonOffset}, {520.0f, 200.0f});
    go.AddComponent<engine::Image>().sprite = sprite;
    go.AddComponent<engine::Button>();
}

// The picture on a tab, by its kind's name.
std::string TabIcon(const std::string& tab) {
    if (tab == "MM_Btn_IAP") return "icon_tab_shop";
    if (tab == "MM_Btn_Inventory") return "icon_tab_inventory";
    if (tab == "MM_Btn_Missions") return "icon_tab_missions";
    if (tab == "MM_Btn_Lootboxes") return "icon_tab_lootboxes";
    return "icon_tab_league";
}

// One tab: a background that takes the tap, an outline, the icon and its label. The first tab
// is pinned to the bar's left end and the last to its right end; the bar places the others.
template <class T>
T& BuildTab(World& world, Transform* bar, const std::string& name, bool last, bool enabled) {
    GameObject& go = world.CreateObject(name, bar);
    const engine::Vector2 corner = last ? engine::Vector2{1.0f, 0.0f} : engine::Vector2{0.0f, 0.0f};
    AddRect(go, corner, {0.0f, 0.0f}, {200.0f, kTabHeight}, corner);
    auto& tab = go.AddComponent<T>();
    GameObject& bg = world.CreateObject("Bg", &go.GetTransform());
    FillParent(bg);
    tab.img_bg = bg.AddComponent<engine::Image>();
    bg.AddComponent<engine::Button>().interactable = enabled;
    GameObject& outline = world.CreateObject("Outline", &go.GetTransform());
    FillParent(outline);
    auto& outlineImg = outline.AddComponent<engine::Image>();
    outlineImg.raycastTarget = false;
    tab.img_outline = outlineImg;
    GameObject& icon = world.CreateObject("Icon", &go.GetTransform());
    tab.rt_icon = AddRect(icon, {0.5f, 0.5f}, {0.0f, 12.0f}, {90.0f, 90.0f});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.sprite = TabIcon(name);
    iconImage.raycastTarget = false;
    GameObject& label = world.CreateObject("Label", &go.GetTransform());
    tab.rt_txt = AddRect(label, {0.5f, 0.0f}, {0.0f, 22.0f}, {180.0f, 36.0f});
    label.AddComponent<engine::Text>().text = name.substr(7);
    return tab;
}

void BuildMainMenu(World& world, game::GameManager& manager, Transform* root) {
    GameObject& barGo = world.CreateObject("NewMainMenu", root);
    auto& barRect = barGo.AddComponent<engine::RectTransform>();
    barRect.anchorMin = {0.0f, 0.0f};
    barRect.anchorMax = {1.0f, 0.0f};
    barRect.pivot = {0.5f, 0.0f};
    barRect.sizeDelta = {0.0f, kTabHeight * 1.25f};
    auto& menu = barGo.AddComponent<game::NewMainMenu>();
    Transform* bar = &barGo.GetTransform();
    auto& shop = BuildTab<game::MM_Btn_IAP>(world, bar, "MM_Btn_IAP", false, true);
    auto& inventory = BuildTab<game::MM_Btn_Inventory>(world, bar, "MM_Btn_Inventory", false, false);
    auto& missions = BuildTab<game::MM_Btn_Missions>(world, bar, "MM_Btn_Missions", false, true);
    auto& lootboxes = BuildTab<game::MM_Btn_Lootboxes>(world, bar, "MM_Btn_Lootboxes", false, true);
    auto& league = BuildTab<game::MM_Btn_PVP>(world, bar, "MM_Btn_PVP", true, false);
    menu.buttons = {shop, inventory, missions, lootboxes, league};
    BuildTabBadges(world, {shop, inventory, missions, lootboxes, league});
    menu.color_outline_selected = {1.0f, 0.86f, 0.3f, 1.0f};
    menu.color_outline_unselected = {0.22f, 0.27f, 0.38f, 1.0f};
    menu.color_outline_deact = {0.3f, 0.3f, 0.3f, 1.0f};
    menu.color_bg_selected = {0.96f, 0.6f, 0.16f, 1.0f};
    menu.color_bg_unselected = {0.14f, 0.19f, 0.29f, 1.0f};
    menu.color_bg_deact = {0.22f, 0.22f, 0.22f, 1.0f};
    // The growing tab overshoots its height a little before it settles.
    menu.curve_scaleIn = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 2.5f}, {0.6f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    GameObject& blocker = world.CreateObject("MainMenuCollider", root);
    FillParent(blocker);
    blocker.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    // Just under the bar: it holds back what lies below while the bar's tabs take taps.
    blocker.GetTransform().SetSiblingIndex(barGo.GetTransform().GetSiblingIndex());
    blocker.SetActive(false);
    menu.go_collider = blocker;
    manager.newMainMenu = menu;
}

// One row of reward elements, centred however many there are.
void RewardGrid(GameObject& go) {
    auto& grid = go.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {150.0f, 150.0f};
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
}

// The rewards popup: layout 1 (panel, frame, rays and a grid), layout 2 (a plain background and
// a grid), the close button over both, and the parking place of old elements.
void BuildIncome(World& world, game::GameManager& manager, Transform* root) {
    GameObject& go = world.CreateObject("Income", root);
    AddRect(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 200.0f});
    auto& income = go.AddComponent<game::Income>();
    GameObject& var1 = world.CreateObject("Var1", &go.GetTransform());
    FillParent(var1);
    income.go_var1 = var1;
    GameObject& panel1 = world.CreateObject("Panel", &var1.GetTransform());
    AddRect(panel1, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 420.0f});
    panel1.AddComponent<engine::Image>().color = {0.12f, 0.16f, 0.26f, 0.95f};
    GameObject& waves = world.CreateObject("Waves", &var1.GetTransform());
    income.rt_waves_var1 = AddRect(waves, {0.5f, 0.5f}, {0.0f, 0.0f}, {1100.0f, 1100.0f});
    waves.AddComponent<engine::Image>().color = {1.0f, 0.9f, 0.5f, 0.35f};
    GameObject& title1 = world.CreateObject("Title", &var1.GetTransform());
    AddRect(title1, {0.5f, 0.5f}, {0.0f, 240.0f}, {700.0f, 110.0f});
    title1.AddComponent<engine::Image>().color = {0.96f, 0.6f, 0.16f, 1.0f};
    GameObject& grid1 = world.CreateObject("Grid", &var1.GetTransform());
    AddRect(grid1, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 220.0f});
    RewardGrid(grid1);
    GameObject& var2 = world.CreateObject("Var2", &go.GetTransform());
    FillParent(var2);
    income.go_var2 = var2;
    GameObject& bg2 = world.CreateObject("Bg", &var2.GetTransform());
    AddRect(bg2, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 260.0f});
    bg2.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
    GameObject& grid2 = world.CreateObject("Grid", &var2.GetTransform());
    AddRect(grid2, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 220.0f});
    RewardGrid(grid2);
    GameObject& close = world.CreateObject("BtnClose", &go.GetTransform());
    AddRect(close, {0.5f, 0.5f}, {390.0f, 190.0f}, {110.0f, 110.0f});
    income.img_btn = close.AddComponent<engine::Image>();
    income.img_btn->sprite = "btn_close";
    close.AddComponent<engine::Button>();
    GameObject& junkyard = world.CreateObject("IncomeJunkyard", root);
    junkyard.SetActive(false);
    income.junkyard = &junkyard.GetTransform();
    manager.income = income;
}

// The revive offer's countdown with its star, fill and digit, the video button with its icons
// and light ray, and the cores button with its price, built on the first offer. Shown heights
// are the authored ones; the code keeps them as deltas from the hidden heights.
void BuildReviveCountdown(World& world, game::Menu_Gamover_Fail& fail) {
    GameObject& timerRoot = world.CreateObject("ReviveTimer", &fail.GetTransform());
    timerRoot.SetActive(false);  // wakes once its parts are in place
    FillParent(timerRoot);
    timerRoot.GetTransform().SetAsFirstSibling();  // under "no, thanks", as authored
    auto& timer = timerRoot.AddComponent<game::ReviveTimer>();
    fail.reviveTimer = timer;

    GameObject& timerGo = world.CreateObject("Timer", &timerRoot.GetTransform());
    AddRect(timerGo, {0.5f, 0.5f}, {0.0f, kReviveTimerY}, {360.0f, 360.0f});
    timer.timerTrans = &timerGo.GetTransform();
    GameObject& star = world.CreateObject("Star", &timerGo.GetTransform());
    AddRect(star, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 520.0f});
    timer.star_trans = &star.GetTransform();
    timer.star_sr = star.AddComponent<engine::SpriteRenderer>();
    timer.star_sr->sprite = "revive_star";
    GameObject& fill = world.CreateObject("MaskFill", &timerGo.GetTransform());
    AddRect(fill, {0.5f, 0.5f}, {0.0f, -4.0f}, {300.0f, 300.0f});
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.sprite = "revive_fill";
    fillImage.raycastTarget = false;
    timer.maskFill = &fill.GetTransform();
    GameObject& digit = world.CreateObject("Digit", &timerGo.GetTransform());
    AddRect(digit, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
    digit.GetTransform().localScale = {0.13f, 0.13f, 0.13f};
    auto& digitTxt = digit.AddComponent<engine::Text>();
    digitTxt.fontSize = 1800.0f;
    digitTxt.alignment = engine::TextAnchor::MiddleCenter;
    timer.timerTXT = digitTxt;
    timer.timerTXT_trans = &digit.GetTransform();
    // The digit's bounce: up and back within its 0.35 s.
    timer.timerEffectCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 4.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});

    GameObject& ad = world.CreateObject("BtnAd", &timerRoot.GetTransform());
    AddRect(ad, {0.5f, 0.5f}, {0.0f, kReviveVideoButtonY}, {380.0f, 140.0f});
    ad.AddComponent<engine::Image>().color = {0.2f, 0.75f, 0.3f, 1.0f};
    timer.btnAd = &ad.GetTransform();
    timer.btnAd_button = ad.AddComponent<engine::Button>();
    GameObject& adsIcon = world.CreateObject("AdsIcon", &ad.GetTransform());
    AddRect(adsIcon, {0.5f, 0.5f}, {-120.0f, 0.0f}, {80.0f, 80.0f});
    auto& adsImage = adsIcon.AddComponent<engine::Image>();
    adsImage.sprite = "icon_video";
    adsImage.raycastTarget = false;
    timer.go_adsIcon = adsIcon;
    GameObject& skipIcon = world.CreateObject("SkipitsIcon", &ad.GetTransform());
    AddRect(skipIcon, {0.5f, 0.5f}, {-120.0f, 0.0f}, {80.0f, 80.0f});
    auto& skipImage = skipIcon.AddComponent<engine::Image>();
    skipImage.sprite = "icon_skipit";
    skipImage.raycastTarget = false;
    timer.go_skipitsIcon = skipIcon;
    GameObject& ray = world.CreateObject("LightRay", &ad.GetTransform());
    AddRect(ray, {0.5f, 0.5f}, {-114.0f, 0.0f}, {40.0f, 140.0f});
    auto& rayImage = ray.AddComponent<engine::Image>();
    rayImage.sprite = "ray";
    rayImage.raycastTarget = false;
    timer.lightRay = &ray.GetTransform();

    GameObject& cores = world.CreateObject("BtnCores", &timerRoot.GetTransform());
    AddRect(cores, {0.5f, 0.5f}, {0.0f, kReviveCoresButtonY}, {340.0f, 130.0f});
    timer.btnCores = &cores.GetTransform();
    GameObject& coresBtn = world.CreateObject("Btn", &cores.GetTransform());
    FillParent(coresBtn);
    coresBtn.AddComponent<engine::Image>().color = {0.35f, 0.45f, 0.95f, 1.0f};
    coresBtn.AddComponent<engine::Button>();
    GameObject& price = world.CreateObject("Price", &cores.GetTransform());
    AddRect(price, {0.5f, 0.5f}, {40.0f, 0.0f}, {160.0f, 80.0f});
    timer.txt_reviveCostCores = price.AddComponent<engine::Text>();
    // The buttons' rise overshoots its height, then settles.
    timer.curve_btnsShowUp = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    timerRoot.SetActive(true);
}

// The offer's root with "no, thanks", which the autopilot and input scripts name from the start.
void BuildReviveOffer(World& world, Transform* parent) {
    GameObject& go = world.CreateObject("Menu_Gamover_Fail", parent);
    FillParent(go);
    auto& fail = go.AddComponent<game::Menu_Gamover_Fail>();
    fail.countdown.SetBuilder([&world, &fail] { BuildReviveCountdown(world, fail); });

    GameObject& dull = world.CreateObject("NoThanks", &go.GetTransform());
    AddRect(dull, {0.5f, 0.5f}, {0.0f, kReviveNoThanksY}, {360.0f, 90.0f});
    auto& dullTxt = dull.AddComponent<engine::Text>();
    dullTxt.raycastTarget = true;
    dullTxt.alignment = engine::TextAnchor::MiddleCenter;
    dullTxt.color = {0.85f, 0.85f, 0.85f, 1.0f};
    fail.dull_txt = dullTxt;
    fail.dull_btn = dull.AddComponent<engine::Button>();
}

}  // namespace

// The user interface: the touch area under everything, the menu and its buttons, the HUD
// and the fight's announcer and effects; then the game-over menus, authored inactive for the
// start-up to switch on.
void BuildUi(World& world, game::GameManager& manager) {
    GameObject& gui = world.CreateObject("GUI");
    auto& canvas = gui.AddComponent<engine::Canvas>();
    gui.AddComponent<game::GUI_Parent>().rt_canvas = canvas;
    Transform* root = &gui.GetTransform();

    GameObject& screen = world.CreateObject("Screen", root);
    FillParent(screen);
    GameObject& listener = world.CreateObject("InputListener", &screen.GetTransform());
    FillParent(listener);
    listener.AddComponent<engine::BoxCollider2D>();
    listener.AddComponent<game::InputListener>();
    // Over the scene and under every interface element: the menus, the HUD, the hint and the
    // hand that the darkening sets off stay bright.
    GameObject& darken = world.CreateObject("DarkenScreen", root);
    FillParent(darken);
    darken.AddComponent<engine::SpriteRenderer>().color = {0.0f, 0.0f, 0.0f, 0.72f};
    darken.AddComponent<game::DarkenScreen>();

    auto& play = AddOn<game::ButtonPlay>(world, "ButtonPlay", root);
    BuildSlideButton(world, play, "btn_play");
    auto& repair = AddOn<game::ButtonRepair>(world, "ButtonRepair", root);
    BuildSlideButton(world, repair, "btn_repair");
    manager.buttonPlay = play;
    manager.buttonRepair = repair;
    BuildMainMenu(world, manager, root);

    manager.countersGUI = BuildCounters(world, root);
    manager.rewardCatcher = BuildRewardFlights(world, root);
    BuildIncome(world, manager, root);
    manager.upCardsController = AddOn<game::UpgradeCardsController>(world, "UpgradeCardsController", root);
    manager.healthBar = BuildPlayerHealthBar(world, root);
    BuildMenuOptions(world, root);
    BuildTutorials(world, root);
    BuildGUImessage(world, root);
    AddOn<game::EarnedText>(world, "EarnedText", root);
    BuildFlyEffects(world, root);
    BuildMissionCompleteText(world, root);
    GameObject& load = world.CreateObject("LoadScreen", root);
    FillParent(load);
    load.AddComponent<engine::SpriteRenderer>().color = {0.04f, 0.05f, 0.08f, 1.0f};
    load.AddComponent<game::LoadScreen>();
    BuildSkipitFX(world, root);
    BuildChallengeLvlProgressBar(world, root);
    BuildScope(world, root);

    BuildControlButtons(world, root);
    manager.tipsOnFail = BuildTipsOnFail(world, root);
    BuildOopsMsg(world, root);  // last, so that it lies over the rest of the canvas

    GameObject& gameoverAds = world.CreateObject("MenuGameoverAds");
    gameoverAds.SetActive(false);
    // Its own canvas over the main one, so the end screens take their taps first.
    gameoverAds.AddComponent<engine::Canvas>().sortingOrder = 10;
    BuildMenuGamover(world, &gameoverAds.GetTransform());
    BuildReviveOffer(world, &gameoverAds.GetTransform());
    BuildWinScreen(world, &gameoverAds.GetTransform());
    manager.go_menuGameoverAds = gameoverAds;
}

}  // namespace content
