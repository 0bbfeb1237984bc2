// The loot-box screen's whole flow: the first panel it picks, the tab opening the screen,
// eleven boxes bought with one opened, Next, open all and OK, each opening revealed; every item
// and card granted is in the inventory and is still there after a restart over the same save.
#include "game/lootboxes/LootBoxesMenuController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "content/core/ContentStatics.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/lootboxes/CollectedLootHolder.h"
#include "game/lootboxes/LootBox.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootGuarantee.h"
#include "game/lootboxes/LootGuarantee_ItemScreen.h"
#include "game/lootboxes/LootHolderCell.h"
#include "game/lootboxes/LootedListItem.h"
#include "game/lootboxes/Swipe.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/TutorialController.h"
#include "support/TempDir.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using Variant = game::LootBoxSM_NOKO::MenuVariant;

game::LootBoxSM_NOKO& Block() {
    return *game::LootBoxSM_NOKO::inst;
}

TEST(LootBoxesMenuController, ThePanelShownFirstFollowsTheBoxesHeldAndTheCores) {
    // The first four fields are the state before the opening, and shown and block are what it must
    // lead to. Block tells whether the Open/Next/OK block stands on the screen, which goes with
    // holding a box of the type shown.
    struct Case {
        int simple, ultra, cores;
        bool cooling;
        game::LootBoxType shown;
        bool block;
        const char* why;
    };
    // Held boxes come before prices: the first row has no cores and still shows ultra. With no
    // boxes held, a running cooldown lets the cores decide, 60 leading to advanced and 250 to
    // ultra, while free boxes off cooldown lead to simple.
    const Case cases[] = {
        {5, 1, 0, false, game::LootBoxType::ULTRA, true, "the highest type held"},
        {0, 0, 60, true, game::LootBoxType::ADVANCED, false, "free boxes cooling, ultra unaffordable"},
        {0, 0, 0, false, game::LootBoxType::SIMPLE, false, "free boxes available"},
        {0, 0, 250, true, game::LootBoxType::ULTRA, false, "ultra affordable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new game for each row keeps boxes, cores and the cooldown of one row out of the next.
        LootBoxGame game;
        LootBoxGame::Simple().AddLootBoxes(c.simple, true);
        LootBoxGame::Ultra().AddLootBoxes(c.ultra, true);
        game::PlayerPrefsController::cores = c.cores;
        if (c.cooling) LootBoxGame::Simple().buyForAdsCooldownTimer->StartDelay(false);
        // The state has to be complete by now, since the panel is picked as the screen opens.
        ASSERT_TRUE(game.OpenScreen());
        ASSERT_NE(LootBoxGame::LootMenu().currBuyModule.Get(), nullptr);
        EXPECT_EQ(LootBoxGame::LootMenu().currBuyModule->lootBoxType, c.shown);
        EXPECT_EQ(Block().flowChecker.currState == FS::ON, c.block);
        if (c.block) {
            EXPECT_EQ(Block().variant, Variant::OPEN);
            // The quantity counts the type shown: the first row holds five simple boxes and one
            // ultra, and reads x1.
            EXPECT_EQ(Block().text_Quantity->text, "x1");
        }
    }
}

// The loot of the last opening is shown, in the grid or in the list.
bool Revealed() {
    // An opening is laid out by the grid or left to the list, depending on the loot, so the test
    // accepts either one.
    return game::GridLootCollector::inst->flowChecker.currState == FS::ON ||
           game::TotalLootCollector::inst->flowChecker.currState == FS::ON;
}

// What a restart must find again: every owned instance by id with its rarity, and the cards.
using Owned = std::map<std::pair<int, int>, int>;
// Keyed by id, the map compares equal whatever order the pools list their items in. Its value is
// the rarity level, so an item that came back at another rarity would also make two maps differ.
Owned OwnedNow() {
    Owned out;
    for (const auto& [id, list] : InventoryGame::Pools().instances_primID_rarLvl)
        for (int i = 0; i < list.Count(); ++i) out[list[i]->itemID_tuple] = list[i]->currRarityLevel();
    return out;
}

// One start of the program over the save at path. The statics are reset before the store is
// opened, and the scene is built after that, so what a second run owns comes from the file and not
// from the memory of the first.
struct ProgramRun {
    explicit ProgramRun(const std::string& path) {
        content::ResetContentStatics();
        engine::PlayerPrefs::Open(path);
        engine::PlayerPrefs::SetInt(game::PlayerPrefsController::LEVEL_KEY, 5);
        engine::PlayerPrefs::Save();
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        scene.Step(InventoryGame::kFrame);
        // The remote settings arrive about a second after the start, so the run lets them land
        // before a test changes anything.
        scene.StepSeconds(1.2f);
    }
    // Returns the seconds waited, or -1 on a timeout, which is why callers compare with 0.0. The
    // condition is tested before the first frame, so one that already holds returns about zero
    // without stepping the scene.
    double StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
        const double start = engine::Time::TimeSinceStartPrecise();
        while (!done()) {
            if (engine::Time::TimeSinceStartPrecise() - start > maxSeconds) return -1.0;
            scene.Step(InventoryGame::kFrame);
        }
        return engine::Time::TimeSinceStartPrecise() - start;
    }
    // The block must be on, show the wanted face and accept clicks, because the tests call a click
    // handler next. No frame runs before the first test, so going from Next to Next this waits
    // only if the click has already put the block away or shut the input.
    bool UntilBlock(Variant v) {
        return StepUntil([v] {
            return Block().flowChecker.currState == FS::ON && Block().variant == v &&
                   LootBoxGame::LootMenu().CanClick();
        }) >= 0.0;
    }
    // As a member the scene is constructed before the constructor's body runs, so its world is
    // there for the input and the build. It goes away with the run.
    TestScene scene;
};

TEST(LootBoxesMenuController, BuyElevenNextOpenAllAndOkGrantEverythingShownAndSurviveARestart) {
    TempDir dir;
    const std::string save = dir.File("prefs.db");
    Owned owned;
    int cards[4] = {};
    {
        // The braces end this run, and its world with it, before the second one starts on the same
        // file.
        ProgramRun run(save);
        // The seed is fixed after the scene is up, so the rolls do not depend on what the start-up
        // drew.
        engine::Random::InitState(3);
        game::LootBoxesMenuController& menu = LootBoxGame::LootMenu();
        game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
        game::PlayerPrefsController::cores = 100;
        // Taken before the purchase, so that whatever the start already owned drops out of the
        // differences at the end.
        const Owned before = OwnedNow();
        const int cardsBefore = LootBoxGame::CardsTotal();
        game::MM_Btn_Lootboxes::inst->OnClick();  // the loot-box tab
        EXPECT_NE(menu.flowChecker.currState, FS::OFF) << "the tab opens the screen";
        ASSERT_GE(run.StepUntil([&] { return shop.IsOn() && menu.CanClick(); }), 0.0);

        int shownItems = 0, shownCards = 0;
        // Has to run once for each reveal and before the next click, because the active piles hold
        // the current opening's loot. Pile quantities are summed, so a pile of three counts as
        // three.
        auto tally = [&] {
            shownItems += LootBoxGame::PiledItems();
            shownCards += LootBoxGame::PiledCards();
        };
        // The 100 cores pay for exactly eleven boxes. The first is opened at once, which leaves
        // ten, hence the x10 and the offer to open all.
        shop.OnClick_buyMany();
        EXPECT_EQ(game::PlayerPrefsController::cores, 0);
        ASSERT_TRUE(run.UntilBlock(Variant::NEXT));
        tally();
        EXPECT_TRUE(Revealed()) << "the grid or the list shows what the box gave";
        EXPECT_EQ(Block().text_Quantity->text, "x10");
        EXPECT_TRUE(Block().go_openAll->ActiveSelf());

        Block().OnClick_next();
        // The click alone takes no box: the count is still 10 here and is 9 once the block is back
        // on Next.
        EXPECT_EQ(shop.lootBoxesOfType, 10) << "Next rolls only once the fresh box has landed";
        ASSERT_TRUE(run.UntilBlock(Variant::NEXT));
        tally();
        EXPECT_EQ(shop.lootBoxesOfType, 9);

        // The nine boxes left are opened as a single reveal, so one tally covers them and the
        // block ends on OK.
        Block().OnClick_openAll();
        ASSERT_TRUE(run.UntilBlock(Variant::OK));
        tally();
        EXPECT_EQ(shop.lootBoxesOfType, 0);
        EXPECT_FALSE(Block().go_Quantity->ActiveSelf());

        EXPECT_TRUE(Revealed());
        Block().OnClick_ok();
        ASSERT_GE(run.StepUntil([&] { return shop.IsOn() && menu.CanClick(); }), 0.0) << "back to the shop";
        ASSERT_GE(run.StepUntil([] { return !Revealed(); }), 0.0) << "OK puts the reveal away";
        // One box from the purchase, one from Next and nine from open all make eleven.
        EXPECT_EQ(game::PlayerPrefsController::GetTrackedLootBoxesOpened(false), 11);

        owned = OwnedNow();
        // This holds only if each item shown became an instance with an id of its own and none
        // owned before was lost, since the map keeps one entry per id.
        EXPECT_EQ(static_cast<int>(owned.size() - before.size()), shownItems);
        EXPECT_EQ(LootBoxGame::CardsTotal() - cardsBefore, shownCards);
        // Guards the two equalities above, which would also hold if nothing had been shown or
        // granted.
        EXPECT_EQ(shownItems + shownCards > 11, true);
        // The counts are copied out because the second run resets the statics they are read from.
        for (int k = 0; k < 4; ++k) cards[k] = InventoryGame::Cards().cardsAmounts[static_cast<size_t>(k)];
        engine::PlayerPrefs::Save();
    }
    // Nothing is granted in this run, so the items, their rarities and the four card counts can
    // match only if the save carried them.
    ProgramRun again(save);
    EXPECT_EQ(OwnedNow(), owned);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(InventoryGame::Cards().cardsAmounts[static_cast<size_t>(k)], cards[k]) << k;
    EXPECT_EQ(LootBoxGame::Simple().lootBoxesOfType, 0);
}

}  // namespace

namespace {

TEST(LootBoxesMenuController, DuringTheLessonTheScreenStaysOpenAndOnlyTheLessonsBoxSells) {
    LootBoxGame game;
    // The lesson is switched on before the screen opens, so that the opening goes to the lesson's
    // shop instead of the panel it would pick from boxes and cores.
    game::TutorialController::inst->lootboxTutorialActive = true;
    game::PlayerPrefsController::tutorialLootBoxStage = 0;
    game::PlayerPrefsController::golda = 100;
    game::LootBoxesMenuController& menu = LootBoxGame::LootMenu();
    ASSERT_TRUE(menu.ShowUp());
    game::LootBoxSM_buyTutorial& lesson = *game::LootBoxSM_buyTutorial::inst;
    ASSERT_GE(game.StepUntil([&] { return lesson.IsOn() && menu.CanClick(); }), 0.0);
    EXPECT_EQ(menu.currBuyModule.Get(), &lesson);
    EXPECT_EQ(menu.swipeBoxesController->flowChecker.currState, FS::OFF) << "no switcher in the lesson";

    // Asked to close, the screen must not even start to: its flow is still ON right after the
    // call.
    menu.HideDown();
    EXPECT_EQ(menu.flowChecker.currState, FS::ON) << "the lesson keeps the screen open";
    // The handler is called directly, without a pointer press. It buys the lesson's box, which
    // takes all 100 golda.
    lesson.OnButtonReleased();
    EXPECT_EQ(game::PlayerPrefsController::golda, 0);
    // Three seconds let the opening play through to its reveal, so that a block still OFF
    // afterwards means it was held back and not merely late.
    game.scene.StepSeconds(3.0f);
    EXPECT_EQ(menu.lootHoldersShown, 1);
    EXPECT_EQ(Block().flowChecker.currState, FS::OFF) << "no Next or OK while the lesson runs";
}

}  // namespace

namespace {

// The reveal's cells, rows and cards are most of the screen's objects: the start-up builds
// none of them, and each way in builds what it reaches, left as the start-up would have left it.
TEST(LootBoxesMenuController, TheRevealIsBuiltByItsFirstNeedNotByTheStartUp) {
    // The four parts that are built on need: the grid's cells, the list's rows, the lesson's loot
    // cards and the guarantee's detail card.
    struct Built {
        bool cells, rows, cards, detail;
    };
    struct Case {
        const char* why;
        std::function<void(game::LootBoxesMenuController&, game::UnitedLoot_EquipItem&)> reach;
        Built built;
    };
    // Declared ahead of the table because the functions in it capture it by reference and are
    // called later, in the loop.
    game::MyList<game::UnitedLoot_UpCard*> noCards{4};
    const Case cases[] = {
        {"the screen's first show", [](game::LootBoxesMenuController& menu, game::UnitedLoot_EquipItem&) { menu.ShowUp(); },
         {true, true, true, true}},
        {"an opening the grid lays out",
         [&](game::LootBoxesMenuController& menu, game::UnitedLoot_EquipItem& pile) {
             game::MyList<game::UnitedLoot_EquipItem*> items{4};
             items.Add(&pile);
             ASSERT_TRUE(menu.gridLootCollector->TryToProcessUnitedLoot(items, noCards));
             EXPECT_TRUE(menu.gridLootCollector->cellsByRows[0].cells[0]->IsPrepared());
         },
         {true, false, false, false}},
        {"an opening left to the list",
         [&](game::LootBoxesMenuController& menu, game::UnitedLoot_EquipItem& pile) {
             game::MyList<game::UnitedLoot_EquipItem*> items{4};
             items.Add(&pile);
             menu.totalLootCollector->ProcessUnitedLoot(items, noCards);
             EXPECT_EQ(menu.totalLootCollector->list_LLIs.Count(), 5) << "the template and four copies";
             EXPECT_EQ(menu.totalLootCollector->list_LLUCs.Count(), 4) << "one card row per kind";
             EXPECT_TRUE(menu.totalLootCollector->list_LLIs[0]->GetGameObject().ActiveSelf());
         },
         {false, true, false, false}},
        {"the lesson's opening",
         [](game::LootBoxesMenuController& menu, game::UnitedLoot_EquipItem&) {
             game::Loot cards(game::LootType::UPCARD, 1);
             cards.itemName = "cards";
             game::MyList<game::Loot*> loot{4};
             loot.Add(&cards);
             menu.PrepareLootHolders(loot);
             EXPECT_TRUE(menu.collectedLootHolders[0]->IsPlaced());
         },
         {false, false, true, false}},
        {"the guarantee's banner",
         [](game::LootBoxesMenuController& menu, game::UnitedLoot_EquipItem&) { menu.lootGuarantee->ShowUp(); },
         {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The plain inventory game is used on purpose: the loot-box fixture readies the list's
        // rows as it settles, and the check for no rows at start-up would then fail.
        InventoryGame game;
        game.scene.StepSeconds(1.2f);
        game::LootBoxesMenuController& menu = LootBoxGame::LootMenu();
        game::GridLootCollector& grid = *menu.gridLootCollector;
        game::TotalLootCollector& list = *menu.totalLootCollector;
        game::LootGuarantee& banner = *menu.lootGuarantee;
        // These four checks are the starting point for each row. Without them a part built at
        // start-up would pass for one built by the way in.
        EXPECT_FALSE(grid.cellsByRows[0].cells[0]) << "no cell at start-up";
        EXPECT_EQ(list.list_LLIs.Count(), 0) << "no list row at start-up";
        EXPECT_FALSE(menu.collectedLootHolders[0]) << "no lesson card at start-up";
        EXPECT_FALSE(banner.itemScreen) << "no detail card at start-up";
        game::Loot loot(game::LootType::EQUIP, 0);
        loot.lootedItem = LootBoxGame::Give(LootBoxGame::kHammer);
        game::UnitedLoot_EquipItem pile(loot);
        // Counted after the hammer and its pile are made, so that the growth checked below comes
        // from the way in and not from this setup.
        const size_t objectsBefore = game.scene.world.ObjectCount();

        // An ASSERT that fails inside one of these functions returns from that function alone, so
        // the checks below still run.
        c.reach(menu, pile);
        // Equality is checked in both directions: a way in must build what it needs and leave the
        // rest pending. The banner's row, for one, expects the detail card built and the cells,
        // rows and lesson cards still waiting.
        EXPECT_EQ(!grid.cellRows.Pending(), c.built.cells);
        EXPECT_EQ(!list.rowTemplates.Pending(), c.built.rows);
        EXPECT_EQ(!menu.lootHolderCards.Pending(), c.built.cards);
        EXPECT_EQ(!banner.itemScreenPart.Pending(), c.built.detail);
        EXPECT_GT(game.scene.world.ObjectCount(), objectsBefore);
        if (c.built.cells) {
            for (const auto& row : grid.cellsByRows)
                for (const auto& cell : row.cells) {
                    ASSERT_TRUE(cell) << "all sixteen cells";
                }
        }
        if (c.built.cards) {
            // The loop starts at 1 because the lesson's row has put its single loot on the first
            // card. The other three must be there but inactive.
            for (size_t i = 1; i < 4; ++i) {
                ASSERT_TRUE(menu.collectedLootHolders[i]);
                EXPECT_FALSE(menu.collectedLootHolders[i]->GetGameObject().ActiveSelf()) << "readied hidden";
            }
        }
        // The detail card stays inactive even when the banner itself was shown: building it must
        // not put it on the screen.
        if (c.built.detail) {
            ASSERT_TRUE(banner.itemScreen);
            EXPECT_FALSE(banner.itemScreen->GetGameObject().ActiveSelf());
        }
    }
}

// The screen's looping effects live on the tween host, not on the screen's objects: closing the
// screen must stop every one of them, or they would run on through the fights.
TEST(LootBoxesMenuController, ClosingTheScreenStopsEveryLoopingEffect) {
    LootBoxGame game;
    game::PlayerPrefsController::cores = 0;
    // Two advanced boxes held make the screen open on that shop with the block on its Open face,
    // so the description, the banner and the caption all have effects to run.
    LootBoxGame::Advanced().AddLootBoxes(2, true);
    game::LootBoxesMenuController& menu = LootBoxGame::LootMenu();
    ASSERT_TRUE(game.OpenScreen());
    game::LootGuarantee& banner = *menu.lootGuarantee;
    game::LootBoxDescription& desc = *LootBoxGame::Advanced().lootboxDescription;
    game::Swipe& swipe = *menu.swipeBoxesController;
    // The three effects start at different moments, so the test waits for a frame on which all of
    // them run together.
    ASSERT_GE(game.StepUntil([&] { return desc.tween_bgRay.IsActive() && banner.tween_guaranteeTxt_posY_fx.IsActive() &&
                                          swipe.tween_arrowsShake.IsActive(); }),
              0.0);
    ASSERT_TRUE(Block().tween_textCurrScaleFX.IsActive());
    // The table points at the tween members themselves, so the loop at the end reads their state
    // after the closing and not a copy made before it.
    const game::Tween* loops[] = {&desc.tween_bgRay,
                                  &banner.tween_guaranteeTxt_posY_fx,
                                  &banner.tween_star_rot_fx,
                                  &banner.tween_quantLeftScale_fx,
                                  &swipe.tween_arrowsShake,
                                  &Block().tween_textCurrScaleFX,
                                  &Block().tween_textOpenAllScaleFX};

    menu.HideDown();
    game.scene.StepSeconds(1.0f);
    // The effects are checked once the screen is fully off, so one started again on the way out
    // would be caught too.
    ASSERT_EQ(menu.flowChecker.currState, FS::OFF);
    // The index is printed on a failure and names the entry in the table: 0 is the shine, 6 the
    // open-all caption.
    for (size_t i = 0; i < std::size(loops); ++i) EXPECT_FALSE(loops[i]->IsActive()) << i;
}

}  // namespace
