// The tab bar: its layout arithmetic and switch on a bar of its own with stand-in tabs, its
// level rules, banner heights and tutorial focus in the whole scene.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Canvas.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/AdsController.h"
#include "game/services/SkipitFX.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/MM_Btn.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"

using FS = game::FlowChecker::FlowState;
using game::PlayerPrefsController;

namespace {

// A tab without a menu behind it. It counts the calls the bar makes and answers the bar's two
// questions from canShow and canHide, so a test can refuse a switch from either side.
struct StubTab : game::MM_Btn {
    void Init() override { BaseInit(); }
    bool CanShowUpThisMenu() override { return canShow; }
    bool CanHideDownThisMenu() override { return canHide; }
    void ShowUpThisMenu() override { ++shows; }
    void HideDownThisMenu() override { ++hides; }
    void ToggleThisMenuOn() override { ++toggles; }
    void CheckAndStartNotif() override {}
    void StopNotif() override {}
    bool canShow = true;
    bool canHide = true;
    int shows = 0;
    int hides = 0;
    int toggles = 0;
};

// A 1000-unit bar with five 150-unit tabs, the first and last pinned to its ends.
struct BarFixture {
    // Builds the bar by hand, without the game's scene. The tabs and the curve are in place before
    // Init, which works out the layout from them.
    BarFixture() {
        scene.Add<game::TweenController>("tweens").Init();
        auto& canvas = scene.Add<engine::Canvas>("GUI");
        engine::GameObject& barGo = scene.Object("bar", &canvas.GetTransform());
        auto& rect = barGo.AddComponent<engine::RectTransform>();
        // Both anchors are the same point, so sizeDelta is the bar's real size and not an offset
        // from its parent's.
        rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
        rect.sizeDelta = {1000.0f, 190.0f};
        menu = &barGo.AddComponent<game::NewMainMenu>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& go = scene.Object("tab", &barGo.GetTransform());
            auto& r = go.AddComponent<engine::RectTransform>();
            // Tabs 0 to 3 are placed by their lower left corner, so X is the distance from the
            // bar's left end to the tab's left edge. Tab 4 hangs from the right end, where x = 0
            // means flush with it.
            const float corner = i == 4 ? 1.0f : 0.0f;
            r.anchorMin = r.anchorMax = r.pivot = {corner, 0.0f};
            r.sizeDelta = {100.0f, 150.0f};
            auto& tab = go.AddComponent<StubTab>();
            engine::GameObject& bg = scene.Object("bg", &go.GetTransform());
            bg.AddComponent<engine::RectTransform>();
            bg.AddComponent<engine::Button>();
            tabs.push_back(&tab);
            menu->buttons.emplace_back(&tab);
        }
        menu->curve_scaleIn = engine::AnimationCurve::Linear(0, 0, 1, 1);
        menu->Init();
    }
    float Width(int i) const { return tabs[i]->rt->sizeDelta.x; }
    float X(int i) const { return tabs[i]->rt->anchoredPosition.x; }
    // Brings the bar fully up at level 2, the lowest at which it shows. The ASSERT leaves only
    // this helper, so a failure is reported but the calling test goes on.
    void Show() {
        PlayerPrefsController::level = 2;
        menu->ShowUp(nullptr);
        scene.StepSeconds(0.3f);
        ASSERT_EQ(menu->flowChecker.currState, FS::ON);
    }

    // Holds the objects that the raw pointers below refer to, so they are good for as long as the
    // fixture is.
    TestScene scene;
    game::NewMainMenu* menu = nullptr;
    std::vector<StubTab*> tabs;
};

}  // namespace

TEST(NewMainMenu, SmallAndLargeTabsFillTheBarExactly) {
    BarFixture bar;
    // Four small tabs and one 1.25 times as wide fill the bar: 1000 / (4 + 1.25) = 190.48, and the
    // large one takes 190.476 * 1.25 = 238.10.
    EXPECT_NEAR(bar.menu->width_min, 190.48f, 0.005f);
    EXPECT_FLOAT_EQ(bar.menu->height_min, 150.0f);
    // 150 * 1.25 * 1.1 = 206.25.
    EXPECT_NEAR(bar.menu->heightMax, 150.0f * 1.25f * 1.1f, 1e-3f);
    // Before a selection the tabs stand at equal shares of the bar, 1000 / 5 = 200 apart.
    for (int i = 1; i < 4; ++i)
        EXPECT_FLOAT_EQ(bar.X(i), 200.0f * static_cast<float>(i));  // a, 2a, 3a before any selection
    EXPECT_FALSE(bar.menu->GetGameObject().ActiveSelf());           // Init ends hidden

    // The selection is laid out within the call, even though the bar is hidden.
    bar.menu->ToggleMenuElementOn(bar.tabs[1]);
    EXPECT_EQ(bar.tabs[1]->toggles, 1);
    EXPECT_NEAR(bar.Width(1), 238.10f, 0.005f);
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i)
        sum += bar.Width(i);
    EXPECT_NEAR(sum, 1000.0f, 1e-3f);
    // The tab after the large one begins where it ends, so the row has no gap or overlap.
    EXPECT_NEAR(bar.X(2), bar.X(1) + bar.Width(1), 1e-4f);
    EXPECT_FLOAT_EQ(bar.X(4), 0.0f);  // pinned to the right end, never moved
}

TEST(NewMainMenu, ASwitchSwapsTheTabsAndIgnoresTapsUntilItEnds) {
    BarFixture bar;
    // Gives the bar a current tab to switch away from. This path calls the tab's toggle and not
    // its show.
    bar.menu->ToggleMenuElementOn(bar.tabs[0]);
    bar.tabs[3]->OnClick();  // hidden bar: ignored
    EXPECT_EQ(bar.tabs[3]->shows, 0);
    bar.Show();

    bar.tabs[0]->OnClick();  // the current tab
    EXPECT_EQ(bar.tabs[0]->shows, 0);
    bar.tabs[2]->OnClick();
    // Both menus get their calls at the tap, before the widths have finished moving.
    EXPECT_EQ(bar.tabs[0]->hides, 1);
    EXPECT_EQ(bar.tabs[2]->shows, 1);
    bar.scene.StepSeconds(0.1f);
    bar.tabs[3]->OnClick();  // within the switch
    EXPECT_EQ(bar.tabs[3]->shows, 0);
    // 0.25 s after the tap the switch is over: the new tab is current and large, and the old one
    // is back to the small width.
    bar.scene.StepSeconds(0.15f);
    EXPECT_EQ(bar.menu->currMenuBtn.Get(), bar.tabs[2]);
    EXPECT_NEAR(bar.Width(2), 238.10f, 0.01f);
    EXPECT_NEAR(bar.Width(0), 190.48f, 0.01f);
    EXPECT_NEAR(bar.X(3), bar.X(2) + bar.Width(2), 1e-3f);

    // Both menus are asked; either refusing stops the switch.
    bar.tabs[2]->canHide = false;
    bar.tabs[3]->OnClick();
    EXPECT_EQ(bar.tabs[3]->shows, 0);
    // Allowed again, so that only the ticket's flash can be the reason for the next refusal.
    bar.tabs[2]->canHide = true;
    bar.scene.Add<game::SkipitFX>("skipit").Fire(nullptr);  // a ticket pays: taps wait for its flash
    bar.tabs[3]->OnClick();
    EXPECT_EQ(bar.tabs[3]->shows, 0);
}

TEST(NewMainMenu, SlidesFromBelowTheEdgeAndHidesToInactive) {
    BarFixture bar;
    PlayerPrefsController::level = 2;
    bar.menu->ShowUp(bar.tabs[3]);  // the tab's menu opens as the bar slides in
    EXPECT_EQ(bar.tabs[3]->shows, 1);
    // The slide starts a whole heightMax below the edge, with nothing of the bar in view, and ends
    // at its resting y of -4.
    EXPECT_NEAR(bar.menu->rt->anchoredPosition.y, -bar.menu->heightMax, 1e-3f);
    bar.scene.StepSeconds(0.3f);
    EXPECT_EQ(bar.menu->flowChecker.currState, FS::ON);
    EXPECT_FLOAT_EQ(bar.menu->rt->anchoredPosition.y, -4.0f);
    bar.menu->HideDown();
    bar.scene.StepSeconds(0.2f);
    EXPECT_EQ(bar.menu->flowChecker.currState, FS::OFF);
    EXPECT_FALSE(bar.menu->GetGameObject().ActiveSelf());
}

TEST(NewMainMenu, ShowsFromLevelTwoAndOpensInventoryAndLeagueAtThree) {
    struct Case {
        int level;
        bool shown;
        bool inventoryAndLeague;
    };
    // Levels 1 to 3 cover both borders: the bar comes at 2, the inventory and the league at 3.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.level);
        GameSceneFixture game(c.level);
        auto* menu = game::NewMainMenu::inst.Get();
        EXPECT_EQ(GameSceneFixture::Showing(menu->flowChecker), c.shown);
        EXPECT_EQ(game::MM_Btn_Inventory::inst->isEnabled(), c.inventoryAndLeague);
        EXPECT_EQ(game::MM_Btn_PVP::inst->isEnabled(), c.inventoryAndLeague);
        if (c.shown) {
            EXPECT_EQ(menu->currMenuBtn.Get(), game::MM_Btn_Missions::inst.Get());
            EXPECT_EQ(game::ButtonPlay::inst->flowChecker.currState, FS::FLOW_TO_ON);  // on the missions tab
        }
        // This static outlives the scene and would carry over into the next pass of the loop.
        game::GameState::lastLevel = 0;
    }
}

TEST(NewMainMenu, FollowsTheBannerAtOnceWhileShown) {
    GameSceneFixture game(4);
    auto* menu = game::NewMainMenu::inst.Get();
    ASSERT_TRUE(game.StepUntilOn(menu->flowChecker));
    EXPECT_FLOAT_EQ(menu->rt->anchoredPosition.y, -4.0f);
    PlayerPrefsController::WriteBannerActivated();
    // No frame is stepped between the call and the check, so the bar has to jump and not slide.
    game::AdsController::inst->ShowBanner();
    EXPECT_FLOAT_EQ(menu->rt->anchoredPosition.y, 71.5f);
    // Added to the raised rest position, 71.5, this delta gives -heightMax: the bar still hides
    // just below the edge.
    EXPECT_NEAR(menu->posY_hiddenDelta, -(menu->heightMax + 71.5f), 1e-3f);
    game::AdsController::inst->HideBanner(true);
    EXPECT_FLOAT_EQ(menu->rt->anchoredPosition.y, -4.0f);
}

TEST(NewMainMenu, TutorialFocusKeepsTheOtherTabsStandardState) {
    GameSceneFixture game(4);
    auto* menu = game::NewMainMenu::inst.Get();
    auto* loot = game::MM_Btn_Lootboxes::inst.Get();
    auto* inventory = game::MM_Btn_Inventory::inst.Get();
    // Only the box tab stays enabled. The usual state of the others is kept in stdEnabled, from
    // which RestoreButtonsEnabled brings them back.
    menu->PrepareForTutorial(loot, true);
    EXPECT_TRUE(loot->isEnabled());
    EXPECT_FALSE(inventory->isEnabled());
    EXPECT_TRUE(inventory->stdEnabled);
    EXPECT_EQ(inventory->img_bg->color, menu->color_bg_deact);
    EXPECT_TRUE(menu->go_collider->ActiveSelf());
    // The play button goes away as well, so it cannot be used to leave the lesson.
    EXPECT_EQ(game::ButtonPlay::inst->flowChecker.currState, FS::OFF);
    menu->RestoreButtonsEnabled();
    EXPECT_TRUE(inventory->isEnabled());
    EXPECT_EQ(inventory->img_bg->color, menu->color_bg_unselected);
}
