/*
 * Builds the first scene and the root of service objects that outlives it. BuildStartScene lays
 * down the service pump, the inactive kit root and a canvas whose starter receives references to
 * the kit, the intro and the consent popup, plus a callback that builds the game scene. Objects
 * are switched off while their components are added and filled in, so that code which runs on
 * waking finds its fields set; the start scene leaves the kit switched off. The two queries at the
 * end read the starter's progress, and each has its own answer for a world without a starter.
 */
#include "content/services/StartScene.h"

#include <string>

#include "content/meta/LeagueUi.h"
#include "content/scene/GameScene.h"
#include "content/services/KitContent.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/ServicePump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/kit/AudioAdManager.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/services/kit/GDPR.h"
#include "game/services/kit/InternetCheckerController.h"
#include "game/services/kit/IntroAnimationController.h"
#include "game/services/kit/MediationManager.h"
#include "game/services/kit/PlaytimeCalculator.h"
#include "game/services/kit/ProgressionAnalyticsManager.h"
#include "game/services/kit/QirvoIAPManager.h"
#include "game/services/kit/RegionIdentifier.h"
#include "game/services/kit/SDKStarter.h"
#include "game/services/kit/SocialSdkManager.h"

namespace content {

namespace {

using namespace leagueui;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;

// Loaded once per run, on its first need, when the program has not loaded the tables itself.
void EnsureKitSettings() {
    // The flag goes up before the load, so a table that fails is logged once and not tried again.
    // Both builders call this; inside BuildStartScene the second call returns at once.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string error;
    if (!LoadKitTable("", error)) engine::Log::Error(error);
}

constexpr Color kIntroBack{0.05f, 0.06f, 0.11f, 1.0f};
constexpr Color kCardColors[] = {
    {0.94f, 0.36f, 0.2f, 1.0f}, {0.98f, 0.7f, 0.18f, 1.0f}, {0.25f, 0.72f, 0.5f, 1.0f}, {0.24f, 0.5f, 0.9f, 1.0f}};

void BuildIntro(World& world, Transform* canvas, game::SDKStarter& starter) {
    GameObject& intro = world.CreateObject("Intro", canvas);
    Stretch(intro);
    Picture(intro, "white", kIntroBack, true);  // takes every touch while it plays
    starter.intro = intro;
    // Inactive while it is wired: its controller starts when the starter shows it.
    intro.SetActive(false);
    auto& controller = intro.AddComponent<game::IntroAnimationController>();
    // The cards wait 2000 units below the middle and narrow by 60 each, which gives widths of 760,
    // 700, 640 and 580. The bound matches the four entries of kCardColors, so a fifth card needs a
    // fifth colour.
    for (int i = 0; i < 4; ++i) {
        GameObject& card = world.CreateObject("Card" + std::to_string(i), &intro.GetTransform());
        controller.cards.push_back(Place(card, kMiddle, {0.0f, -2000.0f}, {760.0f - 60.0f * i, 900.0f}));
        Picture(card, "white", kCardColors[i]);
    }
    GameObject& logo = world.CreateObject("Logo", &intro.GetTransform());
    Place(logo, kMiddle, {0.0f, -20.0f}, {720.0f, 300.0f});
    controller.logo = Picture(logo, "game_logo", {1.0f, 1.0f, 1.0f, 1.0f});
    GameObject& blink = world.CreateObject("EyeBlink", &logo.GetTransform());
    Place(blink, kMiddle, {250.0f, 70.0f}, {60.0f, 60.0f});
    Picture(blink, "badge_star", kGold);
    blink.SetActive(false);
    controller.eyeBlink = blink;
    GameObject& studio = world.CreateObject("StudioLogo", &intro.GetTransform());
    Place(studio, kBottom, {0.0f, 220.0f}, {420.0f, 140.0f});
    controller.studioLogo = Picture(studio, "studio_logo", kWhite);
    controller.cardMoveDuration = 0.45f;
    controller.cardMoveDelay = 0.4f;
    controller.logoAppearenceDuration = 0.7f;
}

// The popup's own picture stretches over the whole canvas and takes the touches, so nothing
// beneath it can be pressed while it is open.
void BuildConsentPopup(World& world, Transform* parent, game::SDKStarter& starter) {
    GameObject& popup = world.CreateObject("GDPR", parent);
    Stretch(popup);
    Picture(popup, "white", {0.02f, 0.03f, 0.06f, 0.82f}, true);
    popup.SetActive(false);
    auto& gdpr = popup.AddComponent<game::GDPR>();
    starter.gdpr = gdpr;
    GameObject& panel = world.CreateObject("Panel", &popup.GetTransform());
    Place(panel, kMiddle, {0.0f, 0.0f}, {900.0f, 1180.0f});
    Picture(panel, "options_panel", kPanel, true);
    Transform* p = &panel.GetTransform();
    GameObject& icon = world.CreateObject("AppIcon", p);
    Place(icon, kMiddle, {0.0f, 400.0f}, {220.0f, 220.0f});
    gdpr.appIcon = Picture(icon, "app_icon", kWhite);
    // The {0} is a placeholder, so this label is handed to the popup as a field. The body text
    // below is final and stays unreferenced.
    gdpr.appName = Label(world, p, "AppName", "{0} cares about your privacy", {0.0f, 210.0f}, {840.0f, 110.0f}, 54.0f,
                         kGold);
    engine::Text& body = Label(world, p, "Body",
                               "We and our partners use data from your device to show adverts, measure them and "
                               "improve the game. Tap Agree to consent. You can read more in our privacy policy "
                               "and terms.",
                               {0.0f, -60.0f}, {800.0f, 380.0f}, 38.0f);
    body.alignment = engine::TextAnchor::UpperLeft;
    body.wordWrap = true;
    gdpr.agreeButton = PressButton(world, p, "Agree", "btn_green", {0.3f, 0.78f, 0.35f, 1.0f}, "AGREE",
                                   {0.0f, -420.0f}, {480.0f, 140.0f});
}

}  // namespace

engine::GameObject& BuildServicesKit(World& world, bool active) {
    EnsureKitSettings();
    GameObject& kit = world.CreateObject("QirvoSDK");
    world.DontDestroyOnLoad(kit);
    // Off before the first component is added: the services then wake together, once all of them
    // exist, instead of one by one while their siblings are still missing.
    kit.SetActive(false);
    Transform* root = &kit.GetTransform();
    world.CreateObject("CloudServicesManager", root).AddComponent<game::CloudServicesManager>();
    world.CreateObject("MediationManager", root).AddComponent<game::MediationManager>();
    world.CreateObject("AudioAdManager", root).AddComponent<game::AudioAdManager>();
    world.CreateObject("QirvoIAPManager", root).AddComponent<game::QirvoIAPManager>();
    world.CreateObject("PlaytimeCalculator", root).AddComponent<game::PlaytimeCalculator>();
    world.CreateObject("SocialSdkManager", root).AddComponent<game::SocialSdkManager>();
    world.CreateObject("ProgressionAnalyticsManager", root).AddComponent<game::ProgressionAnalyticsManager>();
    if (active) kit.SetActive(true);
    return kit;
}

void BuildStartScene(World& world) {
    EnsureKitSettings();
    // The services' answers (web requests above all) arrive through it from the first frame.
    GameObject& pump = world.CreateObject("ServicePump");
    world.DontDestroyOnLoad(pump);
    pump.AddComponent<engine::ServicePump>();

    GameObject& kit = BuildServicesKit(world, false);
    GameObject& start = world.CreateObject("StartScene");
    // Well above the canvases of the VIP popup and its fly-in, which sort at 12 and 13.
    start.AddComponent<engine::Canvas>().sortingOrder = 100;
    start.SetActive(false);  // wakes once its parts are in place
    auto& starter = start.AddComponent<game::SDKStarter>();
    starter.qirvoSDK = kit;
    // The starter gets a callback and not a built scene, so the game scene costs nothing until the
    // callback runs. The world arrives as an argument, so nothing is captured.
    starter.gameScene = [](World& w) { BuildGameScene(w); };
    auto& region = start.AddComponent<game::RegionIdentifier>();
    // The region component has to exist first, because the checker takes a reference to it.
    start.AddComponent<game::InternetCheckerController>().regionIdentifier = region;
    // The loading look under the intro: what shows before the first frame and behind the consent.
    GameObject& splash = world.CreateObject("Splash", &start.GetTransform());
    Stretch(splash);
    Picture(splash, "white", kIntroBack);
    GameObject& splashLogo = world.CreateObject("Logo", &splash.GetTransform());
    Place(splashLogo, kMiddle, {0.0f, 0.0f}, {720.0f, 300.0f});
    Picture(splashLogo, "game_logo", kWhite);
    // The intro and then the consent popup are created after the splash, so they follow it among
    // the canvas's children and are drawn over it, the consent on top.
    BuildIntro(world, &start.GetTransform(), starter);
    BuildConsentPopup(world, &start.GetTransform(), starter);
    start.SetActive(true);
}

// Without a starter the answer is false, as nobody is there to ask the player.
bool StartUpWaitsForConsent(const World& world) {
    const game::SDKStarter* starter = world.FindObjectOfType<game::SDKStarter>(true);
    return starter && starter->IsWaitingForConsent();
}

// Without a starter the answer is true, because a game scene built on its own has no start-up to
// wait for.
bool GameSceneRuns(const World& world) {
    const game::SDKStarter* starter = world.FindObjectOfType<game::SDKStarter>(true);
    return !starter || starter->IsDone();
}

}  // namespace content
