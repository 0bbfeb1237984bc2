// The menu lessons: which start when, what each step shows, what ends them and what they save.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameStatics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/inventory/FlaskBtn.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/ui/tutorial/JHand.h"
#include "game/ui/tutorial/RoundHoleInst.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/CollectedLootHolder.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/MM_Btn.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"
#include "game/ui/tutorial/ShopHint.h"
#include "support/GameSceneFixture.h"
#include "support/PlanetMapFixture.h"
#include "support/TempDir.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace {

using game::PlayerPrefsController;
using game::TutorialController;
using P = PlayerPrefsController;
// Item id passed to InventoryGame::Give. The merge and reveal tests hand out three of these, which
// is enough for the merge lesson to start.
constexpr int kAxe = 103;

// Reads inst on each call instead of keeping a reference, because many tests build one scene after
// another and must talk to the controller of the current one.
TutorialController& Tut() {
    return *TutorialController::inst;
}
game::ShopHint& Arrow() {
    return *Tut().shopHint;
}

// The menu of a level from a fresh save with nothing to spend, so no lesson has started.
struct Fresh {
    // Listed as the first base of the scene structs, so the statics are reset before the store is
    // opened and before the scene is built.
    Fresh() { game::ResetGameStatics(); }
};
// `save` writes into the store before the game reads it.
struct Stored {
    // The store lives in memory, so a case leaves no file behind. An empty save is skipped, since
    // calling an empty std::function throws.
    explicit Stored(const std::function<void()>& save) {
        engine::PlayerPrefs::OpenInMemory();
        if (save) save();
    }
};
// Construction order carries the meaning here: Fresh, then Stored, then the game member, whatever
// the initializer list looks like. A scene built before the store was filled would start without
// the saved steps.
struct MenuScene : Fresh, Stored {
    explicit MenuScene(int level, const std::function<void()>& save = nullptr)
        : Stored(save), game(level, false, "", false) {
        // Half a second lets the menu come up and run its own start check, so a lesson that the
        // save allows is already running when the constructor returns.
        game.scene.StepSeconds(0.5f, GameSceneFixture::kFrame);
    }
    void Seconds(float s) { game.scene.StepSeconds(s, GameSceneFixture::kFrame); }
    GameSceneFixture game;
};

// The bar lets only `tab` be pressed, and the arrow stands over it.
void ExpectHeldOn(game::MM_Btn* tab) {
    for (const auto& b : game::NewMainMenu::inst->buttons)
        EXPECT_EQ(b->isEnabled(), b.Get() == tab) << b->GetGameObject().name;
    EXPECT_TRUE(Arrow().showing);
    EXPECT_EQ(Arrow().GetTransform().Parent(), &tab->img_outline->GetTransform());
}

// Each row sets up one start condition and asks one check directly. Most refusals differ from a
// starting row in a single respect, so a failure names the condition that broke: 100 coins start
// the shield box on level 2, 99 do not; 50 cores start the gun box, 49 do not.
TEST(TutorialControllerMenu, EachStartCheckWantsItsLevelItsSavedStepsAndWhatItSpends) {
    struct Case {
        const char* why;
        int level;
        std::function<void()> save;
        std::function<bool(TutorialController&)> check;
        // A function and not a pointer, because the table is built before any case's scene exists
        // and each scene has its own buttons.
        std::function<game::MM_Btn*()> tab;  // none: the check must fail
    };
    // Returns a check bound to one stage, so a row can ask for a stage that differs from the saved
    // one, as the row with saved stage 0 and box(1) does.
    const auto box = [](int stage) { return [stage](TutorialController& t) { return t.CheckStartLootBoxTutorial(stage); }; };
    const auto shop = [](TutorialController& t) { return t.CheckStartIAPTutorial(); };
    const auto eleven = [](TutorialController& t) { return t.CheckStartLbox11Tutorial(); };
    const auto league = [](TutorialController& t) { return t.CheckStartPvpTutorial(); };
    const auto lootTab = [] { return static_cast<game::MM_Btn*>(game::MM_Btn_Lootboxes::inst.Get()); };
    const auto shopTab = [] { return static_cast<game::MM_Btn*>(game::MM_Btn_IAP::inst.Get()); };
    const auto leagueTab = [] { return static_cast<game::MM_Btn*>(game::MM_Btn_PVP::inst.Get()); };
    // Eleven boxes cost ten single prices. Taking the price from the config keeps the row that is
    // one core short right at the limit if the price changes.
    const int elevenCores = game::MyFirebaseRemoteConfig::green_box_price_cores * 10;
    const Case cases[] = {
        {"the shield box, affordable", 2, [] { P::golda = 100; }, box(0), lootTab},
        {"the shield box, a coin short", 2, [] { P::golda = 99; }, box(0), nullptr},
        {"the shield box on the first level", 1, [] { P::golda = 100; }, box(0), nullptr},
        {"a stage other than the saved one", 2, [] { P::golda = 100; }, box(1), nullptr},
        {"the gun box after the shop", 3,
         [] { P::tutorialLootBoxStage = 1; P::tutorialIAP_Complete = true; P::cores = 50; }, box(1), lootTab},
        {"the gun box before the shop", 3, [] { P::tutorialLootBoxStage = 1; P::cores = 50; }, box(1), nullptr},
        {"the gun box without its cores", 3,
         [] { P::tutorialLootBoxStage = 1; P::tutorialIAP_Complete = true; P::cores = 49; }, box(1), nullptr},
        {"past the last stage", 3, [] { P::tutorialLootBoxStage = 2; P::golda = 100; }, box(2), nullptr},
        {"the shop after the shield box", 3, [] { P::tutorialLootBoxStage = 1; }, shop, shopTab},
        {"the shop on level 2", 2, [] { P::tutorialLootBoxStage = 1; }, shop, nullptr},
        {"the shop before the shield box", 3, [] {}, shop, nullptr},
        {"the shop done", 3, [] { P::tutorialLootBoxStage = 1; P::SetTutorialIAP_Complete(); }, shop, nullptr},
        {"eleven boxes", 4, [=] { P::tutorialLootBoxStage = 2; P::cores = elevenCores; }, eleven, lootTab},
        {"eleven boxes on level 3", 3, [=] { P::tutorialLootBoxStage = 2; P::cores = elevenCores; }, eleven, nullptr},
        {"eleven boxes before the gun box", 4, [=] { P::tutorialLootBoxStage = 1; P::cores = elevenCores; }, eleven,
         nullptr},
        {"eleven boxes a core short", 4, [=] { P::tutorialLootBoxStage = 2; P::cores = elevenCores - 1; }, eleven,
         nullptr},
        {"eleven boxes with green boxes held", 4,
         [=] {
             P::tutorialLootBoxStage = 2;
             P::cores = elevenCores;
             // A single green box in hand is enough to refuse the lesson, although the level, the
             // saved stage and the cores all fit.
             game::LootBoxSM_buySimple::inst->lootBoxesOfType = 1;
         },
         eleven, nullptr},
        {"eleven boxes done", 4,
         [=] {
             P::tutorialLootBoxStage = 2;
             P::cores = elevenCores;
             // Everything else matches the row that starts, so only the saved completion can be
             // the reason for the refusal.
             P::SetTutorial_LBox11_Complete();
         },
         eleven, nullptr},
        {"the league unlocked", 3, [] { P::SetPVPcurrState(game::PVPscreenMenuState::ACTIVE, true); }, league,
         leagueTab},
        {"the league locked", 3, [] {}, league, nullptr},
        {"the league done", 3,
         [] {
             // The league is unlocked here as in the row that starts, which leaves the saved
             // completion as the only difference.
             P::SetPVPcurrState(game::PVPscreenMenuState::ACTIVE, true);
             P::SetTutorialPvpComplete();
         },
         league, nullptr},
        {"another lesson runs", 2,
         [] {
             P::golda = 100;
             // The flag is set by hand instead of starting the league lesson. The coins and level
             // would start the shield box, so the refusal comes from the running lesson alone.
             Tut().pvpTutorialActive = true;
         },
         box(0), nullptr},
        {"tutorials ignored", 2,
         [] {
             P::golda = 100;
             Tut().ignoreTutorials = true;
         },
         box(0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Built without a save, so the menu's own start check finds nothing to offer and the
        // assertion below holds for every row.
        MenuScene menu(c.level);
        ASSERT_FALSE(Tut().InMenuTutorialActive);
        // Applied only now, with the scene already up. The static fields change under a running
        // menu, and the lesson can then be started by the row's own check instead of the one at
        // start-up.
        c.save();
        const bool started = c.check(Tut());
        EXPECT_EQ(started, c.tab != nullptr);
        // Leaves before c.tab is called, since it is empty in the rows that must fail. A wrong
        // result has already been recorded by the expectation above.
        if (!started || !c.tab) continue;
        EXPECT_TRUE(Tut().InMenuTutorialActive);
        menu.Seconds(0.3f);
        ExpectHeldOn(c.tab());
        // One lesson at a time: every other check now fails.
        P::golda = 100000;
        // Money is raised far above each price so that a refusal below cannot be put down to cost.
        P::cores = 100000;
        // Asks for the stage that is saved, so a mismatched stage is not the reason either. In the
        // shield box row, level 2 with stage 0 and plenty of coins is refused only because a
        // lesson is running.
        EXPECT_FALSE(Tut().CheckStartLootBoxTutorial(P::tutorialLootBoxStage));
        EXPECT_FALSE(Tut().CheckStartIAPTutorial());
        EXPECT_FALSE(Tut().CheckStartPvpTutorial());
    }
}

// The controller's own rectangle. The arrow hangs on it while it points at the loot card, instead
// of being parented to its target as it is on tabs and buttons.
engine::Transform* PanelTransform() {
    return &Tut().rectTransform->GetTransform();
}

// Compares with each tab's stdEnabled and not with true, so a tab that is normally off does not
// count as still held. This is the released state that ExpectHeldOn's state must return to.
bool StandardTabsEnabled() {
    for (const auto& b : game::NewMainMenu::inst->buttons)
        if (b->isEnabled() != b->stdEnabled) return false;
    return true;
}

// The box lesson's first steps, pressed as the player would: the tab, then the box's buy
// button once the arrow is on it. Ends with the loot on its card and the arrow over it.
void BuyTheLessonsBox(MenuScene& menu, int stageBefore) {
    auto* lootTab = game::MM_Btn_Lootboxes::inst.Get();
    lootTab->OnClick();
    // Checked with no frame stepped since the click: the darkening and the bar's collider must go
    // within OnClick itself.
    EXPECT_FALSE(game::DarkenScreen::inst->showing);
    EXPECT_FALSE(game::NewMainMenu::inst->go_collider->ActiveSelf());
    game::LootBoxSM_buyTutorial& box = *game::LootBoxSM_buyTutorial::inst;
    ASSERT_TRUE(menu.game.StepUntilOn(box.flowChecker));
    // The box module being on is not enough, as the menu controller may still refuse clicks.
    // Waiting for both keeps the purchase below from being ignored.
    ASSERT_GE(menu.game.StepUntil([] { return game::LootBoxesMenuController::inst->CanClick(); }, 5.0), 0.0);
    menu.Seconds(0.6f);
    EXPECT_EQ(Arrow().GetTransform().Parent(), &box.rt_btn->GetTransform());
    EXPECT_TRUE(Arrow().showing);
    // The tab cannot be left and nothing is saved before the box is bought.
    EXPECT_FALSE(lootTab->CanHideDownThisMenu());
    // Reads the store and not the static field, because what counts is what a restart would find.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_LOOTBOX, 0), stageBefore);

    // The stage is saved within this call, before the reveal plays. From then on a restart counts
    // the box as bought, which the restart test at the end of the file relies on.
    box.OnButtonReleased();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_LOOTBOX, 0), stageBefore + 1);
    EXPECT_FALSE(Arrow().showing);
    // The arrow was just seen hidden, so the result must be above zero, while the waits for
    // CanClick also accept zero. The reveal has up to 8 s to bring the arrow back.
    ASSERT_GT(menu.game.StepUntil([] { return Arrow().showing; }, 8.0), 0.0);
    EXPECT_EQ(Arrow().GetTransform().Parent(), PanelTransform());
    ASSERT_GE(menu.game.StepUntil([] { return game::LootBoxesMenuController::inst->CanClick(); }, 5.0), 0.0);
}

// The shield box at level 2, the item on the card taken where the arrow points.
TEST(TutorialControllerMenu, TheShieldBoxLessonLeadsToTheBoxAndEndsOnTheMissionsTabAtTheFirstEquip) {
    MenuScene menu(2);
    P::golda = 100;
    // The coins were set after the menu's own check had run, so the lesson has to be started by
    // hand.
    ASSERT_TRUE(Tut().CheckStartLootBoxTutorial(0));
    EXPECT_TRUE(game::DarkenScreen::inst->showing);
    menu.Seconds(0.3f);
    BuyTheLessonsBox(menu, 0);
    game::CollectedLootHolder& card = *game::LootBoxesMenuController::inst->collectedLootHolders[0];
    ASSERT_TRUE(card.GetGameObject().ActiveInHierarchy());
    // The player taps where the arrow points: on the card.
    menu.Seconds(0.3f);
    const engine::Rect cardRect = card.GetComponent<engine::RectTransform>()->GetScreenRect();
    // Proves that the hole lies on the card before it is used as the tap point. Without this, a
    // misplaced arrow would only show up as a lesson that does not end.
    ASSERT_TRUE(cardRect.Contains(Arrow().HoleScreenPoint()));
    // Goes through the input system and not through the card's handler, so the path from the arrow
    // to the touch is tested too. The three frames that follow let the tap be handled.
    engine::Input::InjectTap(Arrow().HoleScreenPoint());
    menu.game.scene.StepFrames(3, GameSceneFixture::kFrame);
    EXPECT_FALSE(Tut().lootboxTutorialActive);
    // Only those three frames have passed, so the tab change on level 2 has no delay, unlike the
    // 0.95 s from level 3 on.
    EXPECT_EQ(game::NewMainMenu::inst->currMenuBtn.Get(), game::MM_Btn_Missions::inst.Get()) << "at once on level 2";
    EXPECT_TRUE(StandardTabsEnabled());
    menu.Seconds(1.0f);
    // Looks at the renderer and not at showing, and only after a second, so that the arrow has had
    // time to disappear from the screen.
    EXPECT_FALSE(Arrow().arrowRender->Enabled());
    EXPECT_EQ(game::ButtonPlay::inst->flowChecker.currState, game::FlowChecker::FlowState::ON);
    // The lesson must end with the shield really in a slot, not merely with its flag cleared.
    EXPECT_TRUE(game::EquipSlotsController::inst->FindFirstSlotWithItem(Tut().shieldItem.Get(), true));
}

// From level 3 on the lesson opens the Missions tab 0.95 s after the equip, and only for a
// player still on the loot-box tab.
TEST(TutorialControllerMenu, LaterTheLessonOpensTheMissionsTabOnlyForAPlayerStillOnTheBoxes) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "gone to the inventory" : "still on the boxes");
        // Past the shop's lesson, whose cores pay for the gun box, and the map's.
        MenuScene menu(3, [] {
            // Written to the store before the scene exists, so the menu finds stage 1, the shop
            // done and exactly the 50 cores the gun box needs, and starts the lesson by itself.
            // The map's lesson is marked done so that it does not compete.
            engine::PlayerPrefs::SetInt(P::TUTORIAL_LOOTBOX, 1);
            engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
            engine::PlayerPrefs::SetInt(P::TUTORIAL_WORLD_MAP, 1);
            engine::PlayerPrefs::SetInt(P::CORES_KEY, 50);
        });
        EXPECT_TRUE(Tut().lootboxTutorialActive) << "the menu's own check started it";
        menu.Seconds(0.3f);
        BuyTheLessonsBox(menu, 1);
        // Called directly in place of a tap on the card, which the shield box test covers. The
        // lesson's flag drops at once; only the tab change waits.
        Tut().CheckEquipItemIsSelected();
        EXPECT_FALSE(Tut().lootboxTutorialActive);
        game::MM_Btn* inventory = game::MM_Btn_Inventory::inst.Get();
        if (leaves) inventory->OnClick();
        // Brackets the delay: 0.85 s is still short of 0.95 s, so the tab must not have changed,
        // and the 0.2 s below bring the total to 1.05 s, past it.
        menu.Seconds(0.85f);
        game::MM_Btn* now = game::NewMainMenu::inst->currMenuBtn.Get();
        EXPECT_EQ(now, leaves ? inventory : game::MM_Btn_Lootboxes::inst.Get());
        menu.Seconds(0.2f);
        now = game::NewMainMenu::inst->currMenuBtn.Get();
        // A player who went to the inventory must stay there, so the delayed step has to look at
        // the current tab when it fires and not when it was set up.
        EXPECT_EQ(now, leaves ? inventory : game::MM_Btn_Missions::inst.Get());
    }
}

// The shop's side is a stand-in here: a rectangle as its tutorial combo offer, and the two
// calls the shop makes.
TEST(TutorialControllerMenu, TheShopLessonPointsAtTheComboOfferAndHoldsTheBarForTheGunBox) {
    for (const bool cores : {true, false}) {
        SCOPED_TRACE(cores ? "the offer's cores landed" : "no cores for the gun box");
        MenuScene menu(3);
        engine::GameObject& offer = menu.game.scene.Object("ComboOffer", &menu.game.scene.world.Find("GUI")->GetTransform());
        // Has to be in place before the shop tab is clicked, because the arrow is sent to this
        // rectangle afterwards.
        Arrow().iapComboOfferTutorialRt = offer.AddComponent<engine::RectTransform>();
        P::tutorialLootBoxStage = 1;
        ASSERT_TRUE(Tut().CheckStartIAPTutorial());
        EXPECT_TRUE(game::DarkenScreen::inst->showing);
        menu.Seconds(0.3f);
        ExpectHeldOn(game::MM_Btn_IAP::inst.Get());

        game::MM_Btn_IAP::inst->OnClick();
        Tut().CheckIAPMenuClicked();
        EXPECT_FALSE(game::DarkenScreen::inst->showing);
        // The arrow moves with a delay: after 0.1 s it must not yet be on the offer, and after 0.3
        // s in total it must be.
        menu.Seconds(0.1f);
        EXPECT_NE(Arrow().GetTransform().Parent(), &offer.GetTransform());
        menu.Seconds(0.2f);
        EXPECT_EQ(Arrow().GetTransform().Parent(), &offer.GetTransform());
        EXPECT_TRUE(Arrow().showing);

        // The cores land before the lesson is told of the click, so they are already there when
        // the gun box is checked.
        if (cores) P::AddCores(50, true, true);
        Tut().CheckIAP_ComboOfferClicked();
        EXPECT_FALSE(Tut().iapTutorialActive);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_IAP, 0), 1);
        // Finishing the shop's lesson does not free the bar. This holds with and without the
        // cores, because the decision belongs to the gun box check that comes next.
        EXPECT_FALSE(game::MM_Btn_Missions::inst->isEnabled()) << "held until the gun box";
        // With 50 cores the check starts the next lesson and the bar moves to the loot-box tab.
        // Without them it returns false and, as the branch below shows, also restores the bar. A
        // caller that skipped it would leave the tabs held.
        EXPECT_EQ(Tut().CheckStartLootBoxTutorial(1), cores);
        if (cores) {
            menu.Seconds(0.3f);
            ExpectHeldOn(game::MM_Btn_Lootboxes::inst.Get());
        } else {
            EXPECT_TRUE(StandardTabsEnabled()) << "let go when the gun box cannot follow";
        }
    }
}

// The rule in the table: the lesson is saved when it was running or when a battle started. Only
// opening the league screen without the lesson leaves it unsaved, so it can still be shown later.
TEST(TutorialControllerMenu, TheLeagueLessonIsSavedByOpeningTheLeagueOrByAnyMatchStart) {
    struct Case {
        bool running;
        bool battleStarted;
        bool saved;
        const char* why;
    };
    const Case cases[] = {{true, false, true, "the league screen opened"},
                          {true, true, true, "a match started"},
                          {false, true, true, "a match started without the lesson"},
                          {false, false, false, "the league screen opened without the lesson"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MenuScene menu(3);
        P::SetPVPcurrState(game::PVPscreenMenuState::ACTIVE, true);
        if (c.running) {
            ASSERT_TRUE(Tut().CheckStartPvpTutorial());
        }
        // Called in each row, also when no lesson runs. The bar must come out in its standard
        // state either way.
        Tut().OnPvpTutorialComplete(c.battleStarted);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_PVP, 0) == 1, c.saved);
        EXPECT_FALSE(Tut().pvpTutorialActive);
        EXPECT_TRUE(StandardTabsEnabled());
        EXPECT_FALSE(game::NewMainMenu::inst->go_collider->ActiveSelf());
    }
}

// The daily-missions window is a stand-in here: rectangles for its button, a claimable mission
// and a claimable milestone, wired through the lessons' seams.
struct DailyMissionsStandIn {
    explicit DailyMissionsStandIn(MenuScene& menu) {
        engine::Transform* gui = &menu.game.scene.world.Find("GUI")->GetTransform();
        button = &menu.game.scene.Object("DM_MainButton", gui).AddComponent<engine::RectTransform>();
        mission = &menu.game.scene.Object("Mission", gui).AddComponent<engine::RectTransform>();
        // The mission and the milestone stand well apart, so a comparison of screen points can
        // tell which one the arrow is on.
        mission->anchoredPosition = {0.0f, 200.0f};
        milestone = &menu.game.scene.Object("Milestone", gui).AddComponent<engine::RectTransform>();
        milestone->anchoredPosition = {300.0f, 500.0f};
        Tut().dmMainButtonRT = [this] { return button; };
        // Null is the answer for nothing to claim. The flags are read at each call, so a test can
        // change them in the middle of a lesson.
        Tut().dmMissionToClaimRT = [this] { return missionClaimable ? mission : nullptr; };
        Tut().dmMilestoneToClaimRT = [this] { return milestoneClaimable ? milestone : nullptr; };
        Tut().dmMainButtonUpdateSiblingID = [this](int id) { siblingID = id; };
    }
    engine::RectTransform* button = nullptr;
    engine::RectTransform* mission = nullptr;
    engine::RectTransform* milestone = nullptr;
    bool missionClaimable = true;
    bool milestoneClaimable = false;
    // Starts at a value that neither expectation uses: the lesson sets the collider's index plus
    // one, and its end sets -1. A lesson that never called the callback would therefore be
    // noticed.
    int siblingID = -2;
};

TEST(TutorialControllerMenu, TheDailyClaimEndsAfterTheMissionOrGoesOnToAClaimableMilestone) {
    for (const bool milestone : {false, true}) {
        SCOPED_TRACE(milestone ? "a milestone to claim" : "no milestone");
        MenuScene menu(3);
        DailyMissionsStandIn dm(menu);
        Tut().CheckStartDmTutorial_Claim();
        ASSERT_TRUE(Tut().dmClaimTutorialActive);
        EXPECT_TRUE(Tut().DmTutorialActive);
        EXPECT_TRUE(Tut().go_planetsMenuTutorialCollider->ActiveSelf());
        // The button is moved to just after the collider among its siblings: with the collider at
        // index 4 it is given 5. That puts it past the collider that is active during the lesson.
        EXPECT_EQ(dm.siblingID, Tut().go_planetsMenuTutorialCollider->GetTransform().GetSiblingIndex() + 1);
        EXPECT_EQ(Arrow().GetTransform().Parent(), &dm.button->GetTransform());

        Tut().OnDmWindowClicked(false);
        // The arrow first fades and then waits, so it is still hidden at 0.5 s and is on the
        // mission by 0.8 s.
        menu.Seconds(0.5f);
        EXPECT_FALSE(Arrow().showing) << "faded, then half a second";
        menu.Seconds(0.3f);
        EXPECT_EQ(Arrow().GetTransform().Parent(), &dm.mission->GetTransform());

        // Must be set before the claim, because the controller decides within that call whether to
        // go on to the milestone.
        dm.milestoneClaimable = milestone;
        // The argument tells the two claims apart: true is the mission's reward and saves its own
        // step, false is the milestone's and saves the other.
        Tut().OnDmRewardClaimClicked(true);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("dm_9t", 0), 1);
        EXPECT_FALSE(Tut().dmClaimTutorialActive);
        EXPECT_EQ(Tut().dmMilestoneClaimTutorialActive, milestone);
        if (milestone) {
            menu.Seconds(0.4f);
            // Compares screen points to within one unit. The milestone is offset from the mission
            // by 300 across and 300 up or down, so an arrow left on the mission fails.
            EXPECT_NEAR(Arrow().HoleScreenPoint().x, dm.milestone->PivotScreenPosition().x, 1.0f);
            EXPECT_NEAR(Arrow().HoleScreenPoint().y, dm.milestone->PivotScreenPosition().y, 1.0f);
            EXPECT_TRUE(Tut().go_planetsMenuTutorialCollider->ActiveSelf());
            Tut().OnDmRewardClaimClicked(false);
            EXPECT_EQ(engine::PlayerPrefs::GetInt("dm_10t", 0), 1);
        } else {
            EXPECT_NE(engine::PlayerPrefs::GetInt("dm_10t", 0), 1);
        }
        // Both routes meet here, whether the lesson ended after the mission or after the
        // milestone. Each must put back the collider, the button's place and the tabs.
        EXPECT_FALSE(Tut().DmTutorialActive);
        EXPECT_FALSE(Tut().go_planetsMenuTutorialCollider->ActiveSelf());
        EXPECT_EQ(dm.siblingID, -1);
        EXPECT_TRUE(StandardTabsEnabled());
        menu.Seconds(0.3f);
        EXPECT_FALSE(Arrow().arrowRender->Enabled());
    }
}

// A milestone that a daily mission's reward makes claimable starts its lesson only on the
// same terms as every other start.
TEST(TutorialControllerMenu, TheMilestoneClaimARewardStartsWaitsForOtherLessonsAndHonoursIgnore) {
    struct Case {
        bool otherLesson;
        bool ignore;
        bool starts;
        const char* why;
    };
    const Case cases[] = {{false, false, true, "nothing else runs"},
                          {true, false, false, "the league lesson holds the bar"},
                          {false, true, false, "tutorials ignored"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MenuScene menu(3);
        DailyMissionsStandIn dm(menu);
        // With the mission's lesson already marked as done, the claim below can only lead to the
        // milestone's.
        P::DM_firstTimeClaim_tutorComplete_set();
        dm.milestoneClaimable = true;
        if (c.otherLesson) {
            P::SetPVPcurrState(game::PVPscreenMenuState::ACTIVE, true);
            ASSERT_TRUE(Tut().CheckStartPvpTutorial());
        }
        Tut().ignoreTutorials = c.ignore;
        Tut().OnDmRewardClaimClicked(true);
        EXPECT_EQ(Tut().dmMilestoneClaimTutorialActive, c.starts);
        // Longer than the arrow needs to reach a milestone, so in the refused cases it has had
        // every chance to move.
        menu.Seconds(0.6f);
        if (c.starts) {
            EXPECT_EQ(Arrow().GetTransform().Parent(), &dm.milestone->GetTransform());
        }
        if (c.otherLesson) {
            // A refused milestone must also leave the running lesson untouched: the arrow is still
            // on the league tab and the bar still held there.
            ExpectHeldOn(game::MM_Btn_PVP::inst.Get());
        }
    }
}

// Past the boxes', the shop's and the map's lessons.
void PastTheFirstLessons() {
    engine::PlayerPrefs::SetInt(P::TUTORIAL_LOOTBOX, 2);
    engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    engine::PlayerPrefs::SetInt(P::TUTORIAL_WORLD_MAP, 1);
}

// Passing null asks that no slot at all can be pressed, as during the merge lesson. Empty entries
// and slots without a button are skipped.
bool OnlySlotInteractable(const game::EquipSlot* only) {
    for (const auto& slot : game::EquipSlotsController::inst->equipSlots)
        if (slot && slot->button && slot->button->interactable != (slot.Get() == only)) return false;
    return true;
}

// Upgrading needs coins; without them the button opens the shop instead, the lesson still
// ends, and, never saved, it comes again.
TEST(TutorialControllerMenu, TheUpgradeLessonLeadsToTheUpgradeButtonAndEndsUnsavedWithoutCoins) {
    for (const bool coins : {true, false}) {
        SCOPED_TRACE(coins ? "with the coins" : "a coin short");
        MenuScene menu(6, PastTheFirstLessons);
        game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
        // The lesson points at an equipped item, so the hammer has to sit in a slot before the
        // check is made.
        InventoryGame::Slots().FindAndUseSlotForItem(hammer, false);
        InventoryGame::SetCoinsAndCards(1000, game::EquipType::WEAPON_MEELE, 10);
        ASSERT_TRUE(Tut().CheckStartItemUpgradeTurorial());
        // The slot comes from the controller, and the next line confirms that it holds the hammer.
        // The later checks on the arrow and on the other slots use this same slot.
        game::EquipSlot* slot = Tut().slotWithUpgradeableItem.Get();
        ASSERT_EQ(slot->selectedItem.Get(), hammer);
        menu.Seconds(0.3f);
        ExpectHeldOn(game::MM_Btn_Inventory::inst.Get());

        game::MM_Btn_Inventory::inst->OnClick();
        ASSERT_TRUE(menu.game.StepUntilOn(InventoryGame::Menu().flowChecker));
        menu.Seconds(0.7f);
        EXPECT_EQ(Arrow().GetTransform().Parent(), &slot->rt->GetTransform());
        EXPECT_TRUE(OnlySlotInteractable(slot));
        EXPECT_TRUE(InventoryGame::Menu().go_scrollListCollider->ActiveSelf());
        // The flask and spray buttons would lead away from the slot, so they are refused while
        // this lesson runs.
        EXPECT_FALSE(Tut().FlaskBtn_CanClick());
        EXPECT_FALSE(Tut().SprayBtn_CanClick());

        // Taken away only now, since the lesson was started with 1000 coins. This is the player
        // who runs out between the start of the lesson and the upgrade.
        if (!coins) P::golda = 0;
        ASSERT_TRUE(InventoryGame::Screen().ShowUp(hammer));
        ASSERT_TRUE(menu.game.StepUntilOn(InventoryGame::Screen().flowChecker));
        menu.Seconds(0.5f);
        EXPECT_FALSE(InventoryGame::Screen().btnClose->interactable);
        EXPECT_FALSE(InventoryGame::Screen().HideDown()) << "the card stays on the lesson's item";
        // All three ways off the card are tried: its close button, HideDown and opening another
        // item. Each must be refused, or the lesson would lose its target.
        EXPECT_FALSE(InventoryGame::Screen().ShowUp(InventoryGame::Owned(InventoryGame::kTrainingShield)));
        // The arrow has followed the upgrade button.
        const engine::Rect button =
            InventoryGame::Screen().go_btnUpgrade_std->GetComponent<engine::RectTransform>()->GetScreenRect();
        // Only the height is compared, with one button height of tolerance, so small offsets of
        // the arrow do not matter.
        EXPECT_LT(std::abs(Arrow().HoleScreenPoint().y - button.Center().y), button.height);

        // Read before the click, so the result can be judged as one level up or no change.
        const int level = hammer->currUpgradeLevel();
        InventoryGame::Screen().OnBtnUpgradeStd();
        EXPECT_FALSE(Tut().itemUpgradeTutorialActive);
        EXPECT_EQ(hammer->currUpgradeLevel(), coins ? level + 1 : level);
        // Saved only if the upgrade really took place. The lesson's flag and its locks are dropped
        // in both cases.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_UPGR, 0) == 1, coins);
        EXPECT_TRUE(InventoryGame::Screen().btnClose->interactable);
        EXPECT_FALSE(InventoryGame::Menu().go_scrollListCollider->ActiveSelf());
        EXPECT_TRUE(StandardTabsEnabled());
        for (const auto& s : InventoryGame::Slots().equipSlots)
            if (s && s->button) {
                EXPECT_TRUE(s->button->interactable);
            }
        // Back to the map, where the next check comes from.
        game::MM_Btn_Missions::inst->OnClick();
        menu.Seconds(1.0f);
        // Refills coins and cards, so the answer below depends on the saved step alone and not on
        // what the first upgrade used up.
        InventoryGame::SetCoinsAndCards(1000, game::EquipType::WEAPON_MEELE, 10);
        EXPECT_EQ(Tut().CheckStartItemUpgradeTurorial(), !coins) << "offered again only while unsaved";
    }
}

TEST(TutorialControllerMenu, TheMergeLessonLocksThePanelUntilTheMergeIsDone) {
    MenuScene menu(8, PastTheFirstLessons);
    std::vector<game::EquipItem*> axes;
    // Three copies of one item are what the merge lesson needs to start.
    for (int i = 0; i < 3; ++i)
        axes.push_back(InventoryGame::Give(kAxe));
    ASSERT_TRUE(Tut().CheckStartMergeTurorial());
    menu.Seconds(0.3f);
    ExpectHeldOn(game::MM_Btn_Inventory::inst.Get());
    game::MM_Btn_Inventory::inst->OnClick();
    ASSERT_TRUE(menu.game.StepUntilOn(InventoryGame::Menu().flowChecker));
    menu.Seconds(0.5f);
    EXPECT_EQ(Arrow().GetTransform().Parent(), &game::FlaskBtn::inst->rt_flask->GetTransform());
    // Null stands for no slot at all: the way on is the flask, so the equipped items cannot be
    // opened.
    EXPECT_TRUE(OnlySlotInteractable(nullptr));
    EXPECT_TRUE(Tut().FlaskBtn_CanClick());

    game::FlaskBtn::inst->OnClick();
    game::MergeSystem& merge = InventoryGame::Merge();
    ASSERT_TRUE(menu.game.StepUntilOn(merge.flowChecker));
    menu.Seconds(0.4f);
    EXPECT_EQ(Arrow().GetTransform().Parent(), &InventoryGame::Menu().rt_decoParent->GetTransform());
    // The list's collider is lifted just for the pick and comes back once an axe is chosen, which
    // is why it is checked at each step.
    EXPECT_FALSE(InventoryGame::Menu().go_scrollListCollider->ActiveSelf()) << "the list takes the pick";
    EXPECT_FALSE(merge.btn_close->interactable);
    EXPECT_FALSE(merge.btn_reset->interactable);
    EXPECT_FALSE(Tut().FlaskBtn_CanClick()) << "the panel stays open";

    // A tap at the item's real place on the screen, which also shows that nothing covers the list.
    // One tap on the first axe is enough to send the arrow on to the merge button.
    engine::Input::InjectTap(axes[0]->rt->GetScreenRect().Center());
    menu.Seconds(0.4f);
    EXPECT_EQ(Arrow().GetTransform().Parent(), &merge.go_btnMerge->GetTransform());
    EXPECT_TRUE(InventoryGame::Menu().go_scrollListCollider->ActiveSelf());
    merge.OnMergeClicked();
    EXPECT_FALSE(Arrow().showing);
    // The merge runs over several frames, so the end of the lesson, its saved step and the
    // released buttons are checked only once it is no longer in progress.
    ASSERT_GT(menu.game.StepUntil([&] { return !merge.mergeInProgress; }), 0.0);
    EXPECT_FALSE(Tut().mergeTutorialActive);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_MRG, 0), 1);
    EXPECT_TRUE(merge.btn_close->interactable);
    EXPECT_TRUE(merge.btn_reset->interactable);
    EXPECT_FALSE(InventoryGame::Menu().go_scrollListCollider->ActiveSelf());
    EXPECT_TRUE(StandardTabsEnabled());
}

// The map's lesson at level 3: the hand on the easiest mission, then on the card's Play. Only
// the mission's start saves it; closing the card or moving the map gives it up for next time.
// The end of a box's reveal with none of its kind left tries the upgrade lesson, then the
// merge; with boxes left the Next button is the way on.
TEST(TutorialControllerMenu, ARevealEndingWithNoBoxLeftOffersTheUpgradeThenTheMerge) {
    enum class Lesson { NONE, UPGRADE, MERGE };
    struct Case {
        bool upgradeable;
        int boxesLeft;
        Lesson expected;
    };
    // The axes are given in all rows, so a merge is possible each time. Row one shows that the
    // upgrade goes first, row two that the merge follows when there is nothing to upgrade, and row
    // three that two boxes left hold back both.
    const Case cases[] = {{true, 0, Lesson::UPGRADE}, {false, 0, Lesson::MERGE}, {true, 2, Lesson::NONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "upgradeable " << c.upgradeable << ", boxes left " << c.boxesLeft);
        MenuScene menu(8, PastTheFirstLessons);
        for (int i = 0; i < 3; ++i)
            InventoryGame::Give(kAxe);
        if (c.upgradeable) {
            game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
            InventoryGame::Slots().FindAndUseSlotForItem(hammer, false);
            InventoryGame::SetCoinsAndCards(1000, game::EquipType::WEAPON_MEELE, 10);
        }
        game::LootBoxesMenuController& boxes = *game::LootBoxesMenuController::inst;
        ASSERT_TRUE(boxes.sm_modules_buy[0]);
        // No box is opened here, so the module that the end of a reveal looks at is set by hand,
        // along with its count of boxes left.
        boxes.currBuyModule = boxes.sm_modules_buy[0].Get();
        boxes.currBuyModule->lootBoxesOfType = c.boxesLeft;
        boxes.OnLootShowUpComplete();
        // Both flags are checked in each row, so the first also proves that the merge does not
        // start alongside the upgrade.
        EXPECT_EQ(Tut().itemUpgradeTutorialActive, c.expected == Lesson::UPGRADE);
        EXPECT_EQ(Tut().mergeTutorialActive, c.expected == Lesson::MERGE);
    }
}

TEST(TutorialControllerMenu, TheMapLessonIsSavedOnlyByStartingTheMission) {
    enum class End { CLOSE_CARD, SWIPE, PLAY };
    struct Case {
        End end;
        bool saved;
        const char* why;
    };
    const Case cases[] = {{End::CLOSE_CARD, false, "the card closed"},
                          {End::SWIPE, false, "the map swiped"},
                          {End::PLAY, true, "the card's Play"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // This test uses the map's fixture and not MenuScene, so the statics have to be reset by
        // hand before each case.
        game::ResetGameStatics();
        PlanetMapFixture map(3, [] { engine::PlayerPrefs::SetInt(P::TUTORIAL_LOOTBOX, 1); });
        map.Seconds(1.0f);
        // The map starts the lesson by itself during the first second; the test only confirms it.
        ASSERT_TRUE(Tut().planetMissionTutorialActive);
        game::JHand& hand = *game::JHand::inst;
        engine::RectTransform* easiest = map.menu->missionBtnsWrapper->GetSimplestMissionRT();
        EXPECT_EQ(hand.GetTransform().Parent(), &easiest->GetTransform());
        EXPECT_TRUE(game::RoundHoleInst::inst->showing);

        // OnMissionClicked takes an index while the wrapper gives the easiest mission as a
        // rectangle, so the index is found by comparing the two. It stays -1 if no pointer
        // matches.
        int pointer = -1;
        for (size_t i = 0; i < map.menu->missionBtnsWrapper->rts_missionPointersBtns.size(); ++i)
            if (map.menu->missionBtnsWrapper->rts_missionPointersBtns[i].Get() == easiest) pointer = static_cast<int>(i);
        map.menu->OnMissionClicked(pointer);
        map.Seconds(0.7f);
        game::PlanetMissionScreen& card = *game::PlanetMissionScreen::inst;
        EXPECT_EQ(hand.GetTransform().Parent(), &card.rt_btnPlay->GetTransform());

        // Exactly one of the three endings is played. All of them must end the lesson, but only
        // the mission's start may save it.
        if (c.end == End::CLOSE_CARD) card.HideDown();
        if (c.end == End::SWIPE) map.menu->OnScreenTapOrSwipe();
        if (c.end == End::PLAY) map.menu->HideDown(true);
        EXPECT_FALSE(Tut().planetMissionTutorialActive);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(P::TUTORIAL_WORLD_MAP, 0) == 1, c.saved);
        map.Seconds(0.6f);
        EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
        if (!c.saved) {
            // Nothing but the saved step decides whether the lesson returns, so after a given-up
            // lesson the very next check must start it again.
            EXPECT_TRUE(Tut().CheckStartPlanetMissionTutorial()) << "offered at the next check";
        }
    }
}

// One run of the program on a save file; a kill at its end: what was not saved is lost.
struct FileStore {
    explicit FileStore(const std::string& path, const std::function<void()>& save) {
        engine::PlayerPrefs::Open(path);
        if (save) save();
        // Written out at once, so the prepared values are in the file even if the game saves
        // nothing during the run.
        engine::PlayerPrefs::Save();
    }
    // Closes without a Save call of its own, so the next run depends on what the game saved by
    // itself.
    ~FileStore() { engine::PlayerPrefs::Close(); }
};
// As with MenuScene, the bases come before the game, so the store is open when the scene is built.
// In reverse, the scene is destroyed first and the store closed after it.
struct ProgramRun : Fresh, FileStore {
    ProgramRun(const std::string& path, int level, const std::function<void()>& save = nullptr)
        : FileStore(path, [&] {
              // The level goes in through the store and the scene is given 0, unlike MenuScene, so
              // the game has to read it from the file as a real start does.
              engine::PlayerPrefs::SetInt(P::LEVEL_KEY, level);
              if (save) save();
          }),
          game(0, false, "", false) {
        game.scene.StepSeconds(0.5f, GameSceneFixture::kFrame);
    }
    void Seconds(float s) { game.scene.StepSeconds(s, GameSceneFixture::kFrame); }
    GameSceneFixture game;
};

// A restart in the middle of a lesson shows the lesson again, held on its tab with the arrow
// over it, or the bar free and no arrow: never a bar held for nothing.
TEST(TutorialControllerMenu, ARestartMidLessonShowsTheLessonAgainOrLeavesTheBarFree) {
    struct Case {
        const char* why;
        int level;
        std::function<void()> save;
        std::function<void(ProgramRun&)> playUntilTheKill;
        std::function<game::MM_Btn*()> tabAfter;  // none: no lesson after the restart
    };
    const auto lootTab = [] { return static_cast<game::MM_Btn*>(game::MM_Btn_Lootboxes::inst.Get()); };
    const auto shopTab = [] { return static_cast<game::MM_Btn*>(game::MM_Btn_IAP::inst.Get()); };
    // Takes a function that finds the tab and calls it only during the run, since the button does
    // not exist when the table is built.
    const auto openTab = [](game::MM_Btn* (*tab)()) {
        return [tab](ProgramRun& run) {
            tab()->OnClick();
            run.Seconds(1.5f);
        };
    };
    const Case cases[] = {
        {"the shield box's lesson on its tab", 2, [] { engine::PlayerPrefs::SetInt(P::GOLD_KEY, 100); },
         openTab([] { return static_cast<game::MM_Btn*>(game::MM_Btn_Lootboxes::inst.Get()); }), lootTab},
        {"the shield box bought, not yet taken", 2, [] { engine::PlayerPrefs::SetInt(P::GOLD_KEY, 100); },
         [](ProgramRun& run) {
             game::MM_Btn_Lootboxes::inst->OnClick();
             ASSERT_TRUE(run.game.StepUntilOn(game::LootBoxSM_buyTutorial::inst->flowChecker));
             run.game.StepUntil([] { return game::LootBoxesMenuController::inst->CanClick(); }, 5.0);
             // The purchase saves stage 1 at once and the run ends during the reveal. After the
             // restart the shield box is no longer due, and at level 2 the shop's lesson is not
             // due yet, so the bar must be free.
             game::LootBoxSM_buyTutorial::inst->OnButtonReleased();
             run.Seconds(0.5f);
         },
         nullptr},
        {"the shop open", 3, [] { engine::PlayerPrefs::SetInt(P::TUTORIAL_LOOTBOX, 1); },
         [](ProgramRun& run) {
             game::MM_Btn_IAP::inst->OnClick();
             // The shop is opened but nothing is bought, so no step is saved and the restart shows
             // the shop's lesson again.
             Tut().CheckIAPMenuClicked();
             run.Seconds(0.5f);
         },
         shopTab},
        {"the shop's combo paid, its cores not yet landed", 3, [] { engine::PlayerPrefs::SetInt(P::TUTORIAL_LOOTBOX, 1); },
         [](ProgramRun& run) {
             game::MM_Btn_IAP::inst->OnClick();
             Tut().CheckIAPMenuClicked();
             run.Seconds(0.5f);
             // The cores are added and the shop's step is saved before the kill. The restart then
             // finds stage 1, the shop done and 50 cores, and goes straight to the gun box.
             P::AddCores(50, true, true);
             Tut().CheckIAP_ComboOfferClicked();
         },
         lootTab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        {
            // Lives in an inner scope so that its scene and store are gone before the second run
            // opens the same file.
            ProgramRun run(path, c.level, c.save);
            ASSERT_TRUE(Tut().InMenuTutorialActive);
            c.playUntilTheKill(run);
        }
        // No save function this time: apart from the level, the run sees only what the first one
        // left in the file.
        ProgramRun restart(path, c.level);
        restart.Seconds(0.3f);
        EXPECT_EQ(static_cast<bool>(Tut().InMenuTutorialActive), c.tabAfter != nullptr);
        if (c.tabAfter) {
            ExpectHeldOn(c.tabAfter());
        } else {
            EXPECT_TRUE(StandardTabsEnabled());
            EXPECT_FALSE(game::NewMainMenu::inst->go_collider->ActiveSelf());
            EXPECT_FALSE(Arrow().arrowRender->Enabled());
        }
    }
}

}  // namespace
