// The tab badges and attention animations on the whole scene at the main menu: the shop's wiggle
// and combo badge, the inventory's new-item and level-up badges, the loot-box count, pulse
// rhythm, refresh and tooltip, the missions' level rule and core-boosted refresh, the league's
// saved badge, and that a disabled tab shows none.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/core/ContentStatics.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"
#include "support/GameSceneFixture.h"

using game::LootBoxType;
using game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

namespace {

// The main menu of a level with the bar fully shown.
struct MenuScene {
    // Steps until the bar is fully on, so a test starts from a settled menu. An EXPECT is used
    // because the ASSERT macros return from the function and cannot stand in a constructor.
    explicit MenuScene(int level) : game(level) {
        EXPECT_TRUE(game.StepUntilOn(game::NewMainMenu::inst->flowChecker));
    }
    GameSceneFixture game;
};

// Size of the icon's turn in degrees, whichever way it leans: a stored 350 becomes -10 and gives
// 10.
float IconTurn(const game::MM_Btn& tab) {
    const float z = tab.rt_icon->GetTransform().LocalEulerAngles().z;
    return std::fabs(z > 180.0f ? z - 360.0f : z);
}
float IconScale(const game::MM_Btn& tab) {
    return tab.rt_icon->GetTransform().localScale.x;
}

}  // namespace

TEST(MM_Btn_IAP, WigglesEvery236SecondsWhileEnabledWithOrWithoutOffers) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_IAP::inst;
    // The sample times count from this restart, not from the moment the menu appeared.
    tab.CheckAndStartNotif();  // restarts the wiggle now
    struct Sample {
        float at;
        bool turned;
    };
    // 0.681 s of wiggle, then 1.681 s at rest.
    const Sample samples[] = {{0.2f, true}, {1.2f, false}, {2.2f, false}, {2.6f, true}, {3.6f, false}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // StepSeconds takes a duration, so the difference to the previous sample is stepped: from
        // 0.2 to 1.2 is 1 s. A full cycle is 2.362 s, which puts 2.6 about 0.24 s into the second
        // wiggle.
        menu.game.scene.StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(IconTurn(tab) > 0.01f, s.turned);
    }
    EXPECT_TRUE(tab.go_notification_comboOffer->ActiveSelf()) << "the video combo is on offer";

    tab.SetEnabled(false, false);
    EXPECT_FALSE(tab.tween_notification.IsActive());
    EXPECT_FALSE(tab.go_notification_comboOffer->ActiveSelf());
    // A second passes before the icon is read, so a wiggle that restarted by itself would show.
    // The exact 0 also means the icon was set upright and not stopped in mid-turn.
    menu.game.scene.StepSeconds(1.0f);
    EXPECT_EQ(IconTurn(tab), 0.0f);
    EXPECT_FALSE(tab.go_notification_comboOffer->ActiveSelf());
}

TEST(MM_Btn_Inventory, TheLevelUpBadgePulsesOnlyWhileSomethingCanBeUpgraded) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_Inventory::inst;
    auto& pools = *game::EquipTypePoolsController::inst;
    ASSERT_FALSE(pools.instances_primID_rarLvl.empty());
    const auto& items = pools.instances_primID_rarLvl.begin()->second;
    ASSERT_GT(items.Count(), 0);
    // One unseen item lights the new-item badge while nothing can be upgraded, so the two badges
    // and their tweens can be told apart.
    PlayerPrefsController::SetEquipItemUnseenState(items[0]->itemID_tuple, true);
    tab.CheckAndStartNotif();
    EXPECT_TRUE(tab.go_mainBtnNotification_newEquip->ActiveSelf());
    EXPECT_FALSE(tab.go_mainBtnNotification_levelUp->ActiveSelf());
    EXPECT_TRUE(tab.tween_mainBtn_notification_rotation.IsActive());
    EXPECT_FALSE(tab.tween_mainBtn_notification_canUpgrade.IsActive());

    // The argument becomes the can-upgrade state, so the test needs no item that could really be
    // upgraded.
    tab.CheckAndStartNotif_afterUpgrade(true);
    EXPECT_TRUE(tab.mainBtnHasNotification_canUpgrade);
    EXPECT_TRUE(tab.go_mainBtnNotification_levelUp->ActiveSelf());
    menu.game.scene.StepSeconds(0.2f);
    // A reference to the live scale: the reads after the next call see the new values without
    // fetching it again.
    const auto& badge = tab.rt_mainBtn_canUpgrade->GetTransform().localScale;
    EXPECT_NE(badge.x, 0.92f) << "the squash pulse runs";
    // One axis grows by what the other loses, so the sum stays at 1.84, for example 0.95 and 0.89.
    EXPECT_NEAR(badge.x + badge.y, 2.0f * 0.92f, 1e-4f);

    tab.CheckAndStartNotif_afterUpgrade(false);
    EXPECT_FALSE(tab.go_mainBtnNotification_levelUp->ActiveSelf());
    EXPECT_FALSE(tab.tween_mainBtn_notification_canUpgrade.IsActive());
    // Stopping the pulse must put both axes back to exactly 0.92, or the badge would stay
    // squashed.
    EXPECT_EQ(badge.x, 0.92f);
    EXPECT_EQ(badge.y, 0.92f);
    EXPECT_TRUE(tab.tween_mainBtn_notification_rotation.IsActive()) << "the new-item badge keeps the wiggle";

    // With the upgrade badge already gone, the unseen item was the last reason for the wiggle, so
    // this check has to stop it and set the icon upright.
    PlayerPrefsController::SetEquipItemUnseenState(items[0]->itemID_tuple, false);
    tab.CheckAndStartNotif();
    EXPECT_FALSE(tab.go_mainBtnNotification_newEquip->ActiveSelf());
    EXPECT_FALSE(tab.tween_mainBtn_notification_rotation.IsActive());
    EXPECT_EQ(IconTurn(tab), 0.0f);
}

TEST(MM_Btn_Lootboxes, TheCountBadgeFollowsEveryStoredCountAndHidesWithoutBoxes) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_Lootboxes::inst;
    EXPECT_FALSE(tab.go_notif_hasLootboxesQuantity->ActiveSelf());
    EXPECT_EQ(IconScale(tab), 1.0f);
    PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType::ADVANCED, 2, true);
    PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType::ULTRA, 1, true);
    // The tab is not asked to refresh here: storing a count is enough to update the badge. It
    // shows the sum over the types, 2 + 1 = 3.
    EXPECT_TRUE(tab.go_notif_hasLootboxesQuantity->ActiveSelf());
    EXPECT_EQ(tab.text_notifQuantity->text, "3");
    EXPECT_FALSE(tab.go_notif_canGetLootboxesForRV->ActiveSelf());
    menu.game.scene.StepSeconds(0.5f);
    EXPECT_NE(tab.rt_notifQuantityDeco->GetTransform().LocalEulerAngles().z, 0.0f) << "the decoration spins";

    // After this line two boxes of the other type remain. The badge goes once the total is 0, and
    // the pulse ends with the icon at its normal size.
    PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType::ULTRA, 0, true);
    PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType::ADVANCED, 0, true);
    EXPECT_FALSE(tab.go_notif_hasLootboxesQuantity->ActiveSelf());
    EXPECT_FALSE(tab.tween_notification.IsActive());
    EXPECT_EQ(IconScale(tab), 1.0f);
}

TEST(MM_Btn_Lootboxes, PulsesSixTurnsAndRestsEight) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_Lootboxes::inst;
    PlayerPrefsController::SetLootBoxesOfTypeQuantity(LootBoxType::SIMPLE, 1, true);
    // The count of pulsing turns must start full, as the sample times below are measured from a
    // fresh cycle.
    ASSERT_EQ(tab.notifCounter, 6);
    // 0.27 s a turn: pulsing for 1.62 s, at rest until 3.78 s, pulsing again.
    struct Sample {
        float at;
        bool pulsing;
    };
    // Each turn ends on the frame at or after its 0.27 s, so the rhythm runs a little slow at 60 fps.
    const Sample samples[] = {{0.1f, true}, {1.4f, true}, {1.8f, false}, {3.6f, false}, {4.1f, true}};
    float now = 0.0f;
    // At 60 fps a turn of 0.27 s takes 17 frames, about 0.283 s. Six turns then end near 1.7 s and
    // fourteen near 3.97 s, so the samples at 1.8 and 4.1 still fall in the right phase.
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        menu.game.scene.StepSeconds(s.at - now);
        now = s.at;
        // The small margin over 1 keeps float noise at rest from counting as a pulse; the pulse
        // peaks at 1.12.
        EXPECT_EQ(IconScale(tab) > 1.0001f, s.pulsing);
        EXPECT_LE(IconScale(tab), 1.12f + 1e-4f);
    }
}

TEST(MM_Btn_Lootboxes, ThePeriodicRefreshPicksUpACountStoredElsewhere) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_Lootboxes::inst;
    menu.game.scene.StepSeconds(0.1f);
    // Starts the five-second refresh period here, so the two steps below end at 4.9 and 5.1 s of
    // it.
    tab.timeCapacitor = 0.0f;
    // Written straight to the stored prefs, past the setter that refreshes the badge, so the tab
    // can learn of it only from its own periodic check.
    engine::PlayerPrefs::SetInt(std::string(PlayerPrefsController::LOOT_BOXES_OF_TYPE) + "0", 4);
    menu.game.scene.StepSeconds(4.9f);
    EXPECT_FALSE(tab.go_notif_hasLootboxesQuantity->ActiveSelf());
    menu.game.scene.StepSeconds(0.2f);
    EXPECT_TRUE(tab.go_notif_hasLootboxesQuantity->ActiveSelf());
    EXPECT_EQ(tab.text_notifQuantity->text, "4");
}

TEST(MM_Btn_Lootboxes, TheTooltipIsOfferedTenLevelsAfterTheLastOpening) {
    struct Case {
        int level;
        bool menuOpen;
        bool tutorial;
        bool shown;
        const char* why;
    };
    const Case cases[] = {{15, false, false, true, "ten levels on"},
                          {14, false, false, false, "one level short"},
                          {15, true, false, false, "the loot-box menu is open"},
                          {15, false, true, false, "a menu lesson runs"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each pass builds a whole new scene, so the statics the previous one left behind are
        // reset before the next is built.
        content::ResetContentStatics();
        MenuScene menu(c.level);
        auto& tab = *game::MM_Btn_Lootboxes::inst;
        // Last opened at level 5: level 15 is ten levels on and gets the tooltip, level 14 is nine
        // on and does not.
        PlayerPrefsController::LastTimeOpenedLootBoxes_set(5);
        // Takes away a tooltip the menu may have offered by itself, and the half second after it
        // lets that finish, so the call below starts from hidden.
        tab.HideToolTip();
        menu.game.scene.StepSeconds(0.5f);
        // The state is set directly, without opening the menu, so this condition alone differs
        // from the first case.
        if (c.menuOpen) game::LootBoxesMenuController::inst->flowChecker.currState = FS::ON;
        game::TutorialController::inst->pvpTutorialActive = c.tutorial;  // any menu lesson
        tab.CheckShowToolTip(0.2f);
        // Long enough for the 0.2 s delay and the growth, so a tooltip that is due has reached ON
        // by now.
        menu.game.scene.StepSeconds(1.0f);
        EXPECT_EQ(tab.fch_toolTip.currState == FS::ON, c.shown);
        EXPECT_EQ(tab.rt_openBoxesToolTip->GetGameObject().ActiveSelf(), c.shown);
    }
}

TEST(MM_Btn_Lootboxes, AHideDuringTheDelayCancelsAndDuringTheGrowthShrinksAfterIt) {
    MenuScene menu(15);
    auto& tab = *game::MM_Btn_Lootboxes::inst;
    auto& tip = tab.rt_openBoxesToolTip->GetGameObject();
    PlayerPrefsController::LastTimeOpenedLootBoxes_set(5);
    tab.HideToolTip();
    menu.game.scene.StepSeconds(0.5f);

    tab.CheckShowToolTip(0.5f);
    menu.game.scene.StepSeconds(0.2f);
    // The hide comes 0.2 s into a 0.5 s delay. Nothing is on screen yet, so the state goes to OFF
    // at once with no shrinking.
    tab.HideToolTip();
    EXPECT_EQ(tab.fch_toolTip.currState, FS::OFF);
    // Runs well past the end of the old delay, so a delayed showing that had survived the hide
    // would be seen.
    menu.game.scene.StepSeconds(1.0f);
    EXPECT_FALSE(tip.ActiveSelf()) << "never shown";

    tab.CheckShowToolTip(0.0f);
    menu.game.scene.StepSeconds(0.2f);
    ASSERT_TRUE(tip.ActiveSelf());
    // This hide arrives while the tooltip is growing. It is kept until the growth is done: 0.6 s
    // after the start the tooltip is shrinking, at 0.8 s it is gone.
    tab.HideToolTip();
    EXPECT_EQ(tab.fch_toolTip.currState, FS::FLOW_TO_ON) << "the growth finishes first";
    menu.game.scene.StepSeconds(0.4f);
    EXPECT_EQ(tab.fch_toolTip.currState, FS::FLOW_TO_OFF);
    menu.game.scene.StepSeconds(0.2f);
    EXPECT_EQ(tab.fch_toolTip.currState, FS::OFF);
    EXPECT_FALSE(tip.ActiveSelf());
}

TEST(MM_Btn_Missions, TheBadgeNeverShowsBeforeLevelThree) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        MenuScene menu(level);
        auto& planets = *game::PlanetsSceneController::inst;
        auto& moon = menu.game.scene.Add<game::PlanetScene>("planet");
        moon.planetType = game::PlanetType::MOON;
        moon.costPlanetPointsToUnlock = 10;
        planets.planets.push_back(moon);
        // The points cover the price, 12 against 10, so the level is all that can keep the badge
        // hidden.
        PlayerPrefsController::planetPoints = 12;
        auto& tab = *game::MM_Btn_Missions::inst;
        tab.CheckAndStartNotif();
        EXPECT_EQ(tab.go_notification_unlockPlanet->ActiveSelf(), level >= 3);
    }
}

TEST(MM_Btn_Missions, TheCoreBoostedBadgeIsRecheckedEveryFiveSecondsFromAnotherTab) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_Missions::inst;
    auto& bar = *game::NewMainMenu::inst;
    ASSERT_NE(bar.currMenuBtn.Get(), static_cast<game::MM_Btn*>(game::MM_Btn_PVP::inst.Get()));
    // The re-check runs while a different tab is current, and the line above makes sure this
    // really is a change of tab.
    bar.currMenuBtn = game::MM_Btn_PVP::inst.Get();  // another tab is current
    // Turns the badge on by the argument alone. No boosted mission runs in this scene, so the
    // first re-check finds nothing to show and takes the badge away.
    tab.CheckAndStartNotif_CoreBoostedLvl(true);
    EXPECT_TRUE(tab.cblNotif_active);
    EXPECT_TRUE(tab.go_notification_unlockPlanet->ActiveSelf());
    menu.game.scene.StepSeconds(4.9f);
    EXPECT_TRUE(tab.go_notification_unlockPlanet->ActiveSelf());
    menu.game.scene.StepSeconds(0.2f);
    // The mission has run out: the re-check drops the badge and stops re-checking.
    EXPECT_FALSE(tab.go_notification_unlockPlanet->ActiveSelf());
    EXPECT_FALSE(tab.cblNotif_active);

    bar.currMenuBtn = tab;
    tab.CheckAndStartNotif_CoreBoostedLvl(true);
    // The timer must still be 0 after six seconds: while its own tab is current it does not even
    // count, so no re-check comes due.
    tab.timeCapacitor = 0.0f;
    menu.game.scene.StepSeconds(6.0f);
    EXPECT_TRUE(tab.go_notification_unlockPlanet->ActiveSelf()) << "no re-check while it is the current tab";
    EXPECT_EQ(tab.timeCapacitor, 0.0f);
}

TEST(MM_Btn_PVP, TheBadgeFollowsTheSavedFlagAndADisabledTabShowsNone) {
    MenuScene menu(3);
    auto& tab = *game::MM_Btn_PVP::inst;
    PlayerPrefsController::SetPVPnotificationActive(true, true);
    tab.CheckAndStartNotif();
    EXPECT_TRUE(tab.go_notif->ActiveSelf());
    menu.game.scene.StepSeconds(0.6f);
    EXPECT_GT(IconScale(tab), 1.0f) << "the icon pulses";

    tab.SetEnabled(false, false);
    EXPECT_FALSE(tab.go_notif->ActiveSelf());
    EXPECT_EQ(IconScale(tab), 1.0f);
    // The saved flag is still true here, so the badge staying hidden shows that the disabled state
    // outranks it.
    tab.CheckAndStartNotif();
    EXPECT_FALSE(tab.go_notif->ActiveSelf());

    // No check is called after this line. Enabling reads the saved flag by itself and brings the
    // badge back.
    tab.SetEnabled(true, false);
    EXPECT_TRUE(tab.go_notif->ActiveSelf()) << "enabling refreshes the badge";
    PlayerPrefsController::SetPVPnotificationActive(false, true);
    tab.CheckAndStartNotif();
    EXPECT_FALSE(tab.go_notif->ActiveSelf());
    EXPECT_FALSE(tab.tween_notification.IsActive());
}

TEST(MM_Btn_Lootboxes, ATapOnTheTooltipOpensTheLootBoxMenu) {
    MenuScene menu(15);
    auto& tab = *game::MM_Btn_Lootboxes::inst;
    PlayerPrefsController::LastTimeOpenedLootBoxes_set(5);
    tab.HideToolTip();
    menu.game.scene.StepSeconds(0.5f);
    // No delay this time, and the 0.7 s that follow cover the growth. The state must be ON before
    // the tap.
    tab.CheckShowToolTip(0.0f);
    menu.game.scene.StepSeconds(0.7f);
    ASSERT_EQ(tab.fch_toolTip.currState, FS::ON);
    const engine::Rect r = tab.rt_openBoxesToolTip->GetScreenRect();
    // Taps the middle of the tooltip's screen rectangle: one that starts at 100 and is 40 wide is
    // hit at 120. The tap goes through the input system and not straight to a handler.
    engine::Input::InjectTap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    menu.game.scene.StepSeconds(0.5f);
    EXPECT_EQ(game::NewMainMenu::inst->currMenuBtn.Get(), static_cast<game::MM_Btn*>(&tab));
    // The menu may still be on its way in after half a second, so any state but OFF counts as
    // opened.
    EXPECT_NE(game::LootBoxesMenuController::inst->flowChecker.currState, FS::OFF);
}
