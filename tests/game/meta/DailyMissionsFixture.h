/*
 * Builds the objects the daily missions need, wires them together and lets a test replace them all
 * while the saved data stays. One type holds what lives for a single run of the game, the other
 * what outlasts it: the store, the clock and the notification service. The outer one prepares
 * these first and then constructs the inner one, whose constructor ends with the controller's own
 * set-up. Tests reach the inner parts through the arrow operator and drive them by showing the
 * button, opening the window and stepping the scene.
 */
#pragma once
// The daily missions without the rest of the game: the controller with its fourteen missions,
// the weekly strip (a bar of ten divisions and milestones at 3, 6 and 10 claims), the main
// button with its badge and dark look, the notifications front and the advert front, on a
// store in memory and a local clock set to a Monday morning. Restart() builds it all again on
// the same store, as the next run of the game finds it.
#include <memory>
#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DM_MsProgressBar.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "game/services/AdsController.h"
#include "game/services/NotificationController.h"
#include "game/services/OfferCooldownTimer.h"
#include "support/TestScene.h"

// One run of the game. The scene owns the objects and the raw pointers only refer to them, so a
// pointer taken from here must not be used after a restart.
struct DailyMissionsParts {
    explicit DailyMissionsParts(int level) {
        game::PlayerPrefsController::Init();
        // The level is set after the preferences are initialised and before anything else is
        // built, so the controllers below start with the level the test asked for.
        game::PlayerPrefsController::level = level;
        // Tweens, notifications and adverts are set up first, so that they are in place when the
        // missions controller is initialised at the end.
        scene.Add<game::TweenController>("tweens").Init();
        scene.Add<game::NotificationController>("notifications").Init();
        ads = &scene.Add<game::AdsController>("ads");
        ads->Init();

        engine::GameObject& strip = scene.Object("Weekly");
        strip.AddComponent<engine::RectTransform>();
        weekly = &strip.AddComponent<game::DM_WeeklyMsRewards>();
        weekly->text_timer = scene.Object("Timer", &strip.GetTransform()).AddComponent<engine::Text>();
        engine::GameObject& barObject = scene.Object("Bar", &strip.GetTransform());
        bar = &barObject.AddComponent<game::DM_MsProgressBar>();
        // Ten divisions match the last milestone, which asks for 10 claims, so each claim
        // corresponds to one division.
        for (int i = 0; i < 10; ++i) bar->divisions.emplace_back(&scene.Object("Division", &barObject.GetTransform()));
        const int steps[] = {3, 6, 10};
        const game::LootBoxType kinds[] = {game::LootBoxType::SIMPLE, game::LootBoxType::ADVANCED,
                                           game::LootBoxType::ULTRA};
        // The milestones give 1 simple, 2 advanced and 3 ultra boxes at 3, 6 and 10 claims, so
        // type and quantity both tell which of them was paid.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& go = scene.Object("Milestone", &strip.GetTransform());
            go.AddComponent<engine::RectTransform>();
            auto& reward = go.AddComponent<game::DM_MsReward>();
            reward.id = i;
            reward.stepsToGet = steps[i];
            reward.lootBoxType = kinds[i];
            reward.lootBoxesQuantity = i + 1;
            engine::GameObject& claim = scene.Object("Claim", &go.GetTransform());
            claim.AddComponent<engine::RectTransform>();
            reward.btn_claim = claim.AddComponent<engine::Button>();
            weekly->rewards.emplace_back(&reward);
        }
        weekly->progressBar = *bar;

        engine::GameObject& buttonObject = scene.Object("DmMainButton");
        buttonObject.AddComponent<engine::RectTransform>();
        buttonObject.AddComponent<engine::Button>();
        button = &buttonObject.AddComponent<game::DM_MainButton>();
        button->go_notification = &scene.Object("Badge", &buttonObject.GetTransform());
        button->go_txtMissions = &scene.Object("Label", &buttonObject.GetTransform());
        engine::GameObject& dark = scene.Object("Darken", &buttonObject.GetTransform());
        button->go_darken = &dark;
        button->text_timer = scene.Object("Timer", &dark.GetTransform()).AddComponent<engine::Text>();
        // The dark look starts hidden, so a test that finds it active knows the button has
        // switched it on.
        dark.SetActive(false);

        // The bottom buttons: refresh under its cooldown, get-more, the all-done panel.
        engine::GameObject& cooldown = scene.Object("RefreshCooldown");
        refreshCooldown = &cooldown.AddComponent<game::OfferCooldownTimer>();
        refreshCooldown->delayID = "dmRefresh";
        engine::GameObject& refreshObject = scene.Object("Refresh");
        refresh = &refreshObject.AddComponent<game::MyButton>();
        // The cooldown holds the refresh button in its list, which ties the two together before
        // the controller gets them.
        refreshCooldown->btns_std.emplace_back(refresh);
        engine::GameObject& moreObject = scene.Object("GetMore");
        getMore = &moreObject.AddComponent<game::MyButton>();

        // The controller comes last because it takes references to the strip, the button and the
        // cooldown built above.
        dm = &scene.Add<game::DailyMissionsController>("DailyMissions");
        dm->weeklyMsRewards = *weekly;
        dm->mainBtn = *button;
        dm->go_refreshMissions = &refreshObject;
        dm->refreshCooldown = *refreshCooldown;
        dm->go_getMoreMissions = &moreObject;
        engine::GameObject& allDone = scene.Object("AllDone");
        dm->go_newMissionsInfo = &allDone;
        dm->txt_newMissionsTimer = scene.Object("Timer", &allDone.GetTransform()).AddComponent<engine::Text>();
        // Init is called only after all the fields above are filled in, so it never meets a
        // half-wired controller.
        dm->Init();
    }

    // The button shows with the planets screen and settles, which runs the day check.
    void ShowButton() {
        button->ShowUp();
        // Half a second of scene time lets the appearance finish. The clock moves on by the same
        // amount, which matters to tests that start close to midnight.
        scene.StepSeconds(0.5f);
    }
    // The window opens from the button and settles.
    void OpenWindow() {
        // The window is opened through the button's own click and not on the controller, so the
        // button's part in it, such as dropping the new-pack badge, runs too. The button should be
        // shown first.
        button->OnClick();
        scene.StepSeconds(0.5f);
    }
    // Returns a copy of the current list, so a caller can go through it while claims or refreshes
    // change the original.
    std::vector<game::DailyMission*> Pack() const {
        std::vector<game::DailyMission*> out;
        for (int i = 0; i < dm->missionsCurr.Count(); ++i) out.push_back(dm->missionsCurr[i]);
        return out;
    }

    TestScene scene;
    game::AdsController* ads = nullptr;
    game::DM_WeeklyMsRewards* weekly = nullptr;
    game::DM_MsProgressBar* bar = nullptr;
    game::DM_MainButton* button = nullptr;
    game::DailyMissionsController* dm = nullptr;
    game::OfferCooldownTimer* refreshCooldown = nullptr;
    game::MyButton* refresh = nullptr;
    game::MyButton* getMore = nullptr;
};

// Keeps what outlives a run and rebuilds the rest on demand. Constructing a second fixture opens a
// new store in memory, whereas Restart keeps the present one.
struct DailyMissionsFixture {
    // Monday 2 March 2026, 09:00 local.
    static engine::DateTime Monday9() { return engine::DateTime(2026, 3, 2, 9, 0, 0); }

    explicit DailyMissionsFixture(int level = 5, engine::DateTime now = Monday9()) : level(level) {
        // The store, the clock and the notification service must be in place before the parts are
        // built, because their set-up already reads preferences and may use the other two.
        engine::PlayerPrefs::OpenInMemory();
        engine::DateTime::SetNow(now);
        engine::Services::SetNotifications(notifications);
        parts.emplace(level);
    }
    void Restart() {
        // The old scene is destroyed before the new one is built, so two controllers never exist
        // side by side. The clock is not reset, and the level is again the one given at the start.
        parts.reset();
        parts.emplace(level);
    }
    DailyMissionsParts& operator*() { return *parts; }
    DailyMissionsParts* operator->() { return &*parts; }

    int level;
    // The service is shared with the engine and survives Restart, so its entries can be checked
    // across runs.
    std::shared_ptr<engine::LocalNotificationService> notifications =
        std::make_shared<engine::LocalNotificationService>();
    // Declared last and therefore destroyed first, while the notification service is still there.
    std::optional<DailyMissionsParts> parts;
};
