// The item screen: the price of a level, the split of levels between the spec groups, the paid
// and the free upgrade with what they pay and advance, the buttons' states, the show and hide
// refusals, the equip buttons' variants and the comparison colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/DeferredPart.h"
#include "engine/services/ServicePanels.h"
#include "engine/services/Services.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/SpecUpgradeController.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuarantee.h"
#include "game/meta/DailyMissionsController.h"
#include "game/ui/OopsMsg.h"
#include "support/TestScene.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace {

using game::EquipItemScreen;
using game::EquipType;
using FS = game::FlowChecker::FlowState;
using Spec = game::EquipmentSpec::CompareType;

// In these rows the whole quotient level / every counts the price steps taken so far. The cards
// are that quotient plus 1, and the coins climb with it from start until max cuts them off. With
// 100, 3, 1000, level 5 gives 5 / 3 = 1, hence 200 coins and 2 cards.
TEST(EquipItemScreen, APriceFollowsTheRemoteUpgradeCosts) {
    struct Case {
        int start, every, max;
        int level, coins, cards;
    };
    // Level 27 lands exactly on the cap (9 steps, 100 + 9 * 100 = 1000). Level 30 would come to
    // 1100 and is held at 1000, yet its cards go on to 11, so max bounds the coins alone. An every
    // of 0 means no steps and must not be divided by: level 40 still costs 150. The last row has
    // max winning even over a larger start, 400 down to 300.
    const Case cases[] = {
        {100, 3, 1000, 1, 100, 1},  {100, 3, 1000, 2, 100, 1},   {100, 3, 1000, 3, 200, 2},
        {100, 3, 1000, 5, 200, 2},  {100, 3, 1000, 6, 300, 3},   {100, 3, 1000, 27, 1000, 10},
        {100, 3, 1000, 30, 1000, 11}, {150, 0, 1000, 1, 150, 1}, {150, 0, 1000, 40, 150, 1},
        {400, 0, 300, 2, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "/" << c.every << "/" << c.max << " level " << c.level);
        // The costs are static state, so they are replaced for each row before the price is asked;
        // PriceForLevel itself is given the level alone.
        game::MyFirebaseRemoteConfig::upgrade_costs = {c.start, c.every, c.max};
        const EquipItemScreen::Price p = EquipItemScreen::PriceForLevel(c.level);
        EXPECT_EQ(p.coins, c.coins);
        EXPECT_EQ(p.cards, c.cards);
    }
}

// An item with specs 0..3 (even and odd groups), some of them maxed.
struct SplitItem {
    // The scene member is already constructed when this body runs. The in-memory preferences are
    // opened before the item is added, so whatever the item may read or save goes there.
    explicit SplitItem(std::vector<int> ids) {
        engine::PlayerPrefs::OpenInMemory();
        item = &scene.Add<game::EquipItem>("item");
        for (int id : ids) {
            game::EquipmentSpec s;
            s.itemSpecID = id;
            item->upgradeableSpecs.push_back(s);
        }
    }
    // Collects what ShareLevels hands out through its callback, as one total for each index of
    // upgradeableSpecs. Adding rather than assigning keeps the total right if an index is reported
    // more than once, and a spec that is not reported stays at 0.
    std::vector<int> Share(int n, int level) {
        std::vector<int> got(item->upgradeableSpecs.size(), 0);
        EquipItemScreen::ShareLevels(*item, n, level, [&](int i, int k) { got[static_cast<size_t>(i)] += k; });
        return got;
    }
    TestScene scene;
    // Belongs to the scene above, so it must not be used after this struct is gone.
    game::EquipItem* item = nullptr;
};

// A level goes to one group, picked by the level it starts from, and each open spec of that group
// gets the whole level, not a part of it. Three levels from level 1 start at 1, 2 and 3, so they
// go even, odd, even: 2 for specs 0 and 2, 1 for specs 1 and 3.
TEST(EquipItemScreen, LevelsAlternateBetweenTheSpecGroupsUntilOneIsMaxed) {
    SplitItem s({0, 1, 2, 3});
    using V = std::vector<int>;
    EXPECT_EQ(s.Share(1, 1), (V{1, 0, 1, 0})) << "from level 1 the even group";
    EXPECT_EQ(s.Share(1, 2), (V{0, 1, 0, 1})) << "from level 2 the odd group";
    EXPECT_EQ(s.Share(1, 3), (V{1, 0, 1, 0}));
    EXPECT_EQ(s.Share(1, 4), (V{0, 1, 0, 1}));
    EXPECT_EQ(s.Share(3, 1), (V{2, 1, 2, 1})) << "odd n from an odd level: the extra to the even group";
    EXPECT_EQ(s.Share(3, 2), (V{1, 2, 1, 2}));
    EXPECT_EQ(s.Share(4, 1), (V{2, 2, 2, 2}));
    // The closed specs add up from here on, so the order of these checks matters. A level from 2
    // would be the odd group's, but with both its specs closed it passes to the even group instead
    // of being lost. Once spec 2 is closed too, spec 0 takes both levels from level 5, whichever
    // group's turn it is.
    s.item->upgradeableSpecs[1].canUpgrade = false;
    s.item->upgradeableSpecs[3].canUpgrade = false;
    EXPECT_EQ(s.Share(1, 2), (V{1, 0, 1, 0})) << "the odd group is maxed: all to the even one";
    s.item->upgradeableSpecs[2].canUpgrade = false;
    EXPECT_EQ(s.Share(2, 5), (V{2, 0, 0, 0})) << "a maxed spec takes nothing";

    // With one spec, one of the groups is empty. The levels starting at 2, 3 and 4 would
    // alternate, but all three land on the spec that exists.
    SplitItem one({1});
    EXPECT_EQ(one.Share(3, 2), (V{3})) << "a single spec takes every level";
}

// Makes one paid upgrade for each kind of item, in a fresh InventoryGame each time, and follows it
// through the item, the saved level, the coins, the cards of that kind, the mission, the weaken
// bonus and the tracked count. The stock is set before the screen opens, so the card's texts can
// be checked against known numbers.
TEST(EquipItemScreen, APaidUpgradeSpendsCoinsAndCardsOfTheItemsKindAndAdvancesItsMission) {
    struct Case {
        int uid;
        EquipType kind;
        // A pointer to member, so the table can name the mission's field and the loop can apply it
        // to the live controller.
        game::DailyMission game::DailyMissionsController::*mission;
    };
    const Case cases[] = {
        {InventoryGame::kHammer, EquipType::WEAPON_MEELE, &game::DailyMissionsController::dm_upgradeWeapon},
        {InventoryGame::kBulwark, EquipType::SHIELD, &game::DailyMissionsController::dm_upgradeShield},
        {InventoryGame::kGreaves, EquipType::ARMOUR_BOTTOM, &game::DailyMissionsController::dm_upgradeArmour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        InventoryGame game;
        ASSERT_TRUE(game.OpenInventory());
        // An item the player already owns is used as it stands, and one is given otherwise. Either
        // way the checks below need it to be at level 1.
        game::EquipItem* item = InventoryGame::Owned(c.uid) ? InventoryGame::Owned(c.uid) : InventoryGame::Give(c.uid);
        game::DailyMission& mission = game::DailyMissionsController::inst.Get()->*c.mission;
        // Active with 3 needed, so a single upgrade moves the mission to 1 of 3 without completing
        // it.
        mission.currState = game::DailyMission::State::ACTIVE;
        mission.amountNeeded = 3;
        // The level 1 price is 100 coins and 1 card, so 150 coins and 2 cards must be left after
        // the click.
        InventoryGame::SetCoinsAndCards(250, c.kind, 3);
        ASSERT_TRUE(game.OpenScreen(item));
        EquipItemScreen& screen = InventoryGame::Screen();
        EXPECT_EQ(screen.coins_price->text, "/100");
        EXPECT_EQ(screen.cards_price->text, "/1");
        EXPECT_EQ(screen.cards_inStock->text, "3");
        EXPECT_TRUE(InventoryGame::Shown(screen.go_upgradeNotification));
        // Both totals are read before the click, because the test checks how far they move and not
        // their absolute values.
        const float bonus = game::EnemyController::upgradeWeakenBonus();
        const int tracked = game::PlayerPrefsController::GetTrackedUpgradesQuantity(false);

        screen.btnUpgrade_std->onClick();
        EXPECT_EQ(item->currUpgradeLevel(), 2);
        EXPECT_EQ(game::PlayerPrefsController::GetItemLevel(item->itemID_tuple), 2);
        EXPECT_EQ(game::PlayerPrefsController::golda, 150);
        EXPECT_EQ(InventoryGame::Cards().GetUpCardsAmount(c.kind), 2);
        EXPECT_EQ(mission.amountHas, 1);
        EXPECT_NEAR(game::EnemyController::upgradeWeakenBonus(), bonus + 0.33f, 1e-5f);
        EXPECT_EQ(game::PlayerPrefsController::GetTrackedUpgradesQuantity(false), tracked + 1);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check: whatever follows the level number, such as a cursor, is ignored.
        EXPECT_EQ(screen.itemLvl_text->text.rfind("等级 : 2", 0), 0u);
    }
}

// The row prints the product of Damage and Rounds, not the bare damage, and its gain text is
// scaled by the same rounds. Both expected texts are built from the gun's own spec values, so they
// follow its authored numbers.
TEST(EquipItemScreen, AWeaponsDamageRowShowsDamageTimesRoundsAndSoDoesItsGain) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    game::EquipItem* gun = InventoryGame::Give(InventoryGame::kStormGun);
    InventoryGame::SetCoinsAndCards(1000, EquipType::WEAPON_GUN, 5);
    ASSERT_TRUE(game.OpenScreen(gun));
    game::SpecUpgradeController& row = *InventoryGame::Screen().spec_damage;
    const float rounds = gun->GetSpecValue(Spec::Rounds);
    const float damage = gun->GetSpecValue(Spec::Damage);
    EXPECT_EQ(row.specValueTxt->text, game::EquipmentSpec::FloatToString(damage * rounds));
    InventoryGame::Screen().btnUpgrade_std->onClick();  // from level 1: the even group, damage among it
    // The gain is the new damage less the old, times the rounds read before the click. Asserting
    // that it is above 0 keeps the text check from passing on an upgrade that did not reach
    // damage.
    const float gained = gun->GetSpecValue(Spec::Damage) - damage;
    ASSERT_GT(gained, 0.0f);
    EXPECT_EQ(row.upgradedAmountTxt->text, "+" + game::EquipmentSpec::FloatToString(gained * rounds));
}

// Here 40 coins fall short while 5 cards are enough, and one shortage is sufficient to swap the
// paid button for the free one. The stock texts are judged separately, coins red and cards green.
// The free route is then tried with an advert that is too short, with one that is long enough, and
// with none available.
TEST(EquipItemScreen, ShortOfCoinsTheFreeButtonPulsesAndAConfirmedVideoGivesALevelForNothing) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
    InventoryGame::SetCoinsAndCards(40, EquipType::WEAPON_MEELE, 5);
    ASSERT_TRUE(game.OpenScreen(hammer));
    EquipItemScreen& screen = InventoryGame::Screen();
    EXPECT_FALSE(InventoryGame::Shown(screen.go_btnUpgrade_std));
    EXPECT_TRUE(InventoryGame::Shown(screen.go_btnUpgrade_ads));
    EXPECT_TRUE(screen.tween_btnAds.IsActive());
    EXPECT_EQ(screen.coins_inStock->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(screen.cards_inStock->color, (engine::Color{0, 1, 0, 1}));
    // This answers for the paid upgrade, so it is false even though the free button can still give
    // a level.
    EXPECT_FALSE(EquipItemScreen::CheckCanUpgradeItem(hammer));

    engine::Services::GetLocalAdverts()->rewardedSeconds = 2.0;  // too short to count
    screen.btnUpgrade_ads->onPointerDown({});
    // The condition is never true, so this simply lets 2.5 seconds pass, longer than the 2-second
    // advert, before checking that the level has not moved.
    game.StepUntil([] { return false; }, 2.5);
    EXPECT_EQ(hammer->currUpgradeLevel(), 1);

    engine::Services::GetLocalAdverts()->rewardedSeconds = 4.0;
    screen.btnUpgrade_ads->onPointerDown({});
    // The level must not arrive before the advert has run, so the elapsed time has to exceed 3.9
    // of its 4 seconds. The unchanged 40 coins and 5 cards below show that nothing was paid.
    EXPECT_GT(game.StepUntil([&] { return hammer->currUpgradeLevel() == 2; }), 3.9);
    EXPECT_EQ(game::PlayerPrefsController::golda, 40);
    EXPECT_EQ(InventoryGame::Cards().GetUpCardsAmount(EquipType::WEAPON_MEELE), 5);
    EXPECT_TRUE(InventoryGame::Logged("RV_upgrade"));

    // With no advert to play and skipits at 0, the press has to end in the ADS_OOPS message.
    engine::Services::GetLocalAdverts()->rewardedAvailable = false;
    game::PlayerPrefsController::skipits = 0;
    screen.btnUpgrade_ads->onPointerDown({});
    EXPECT_EQ(game::OopsMsg::inst->txt->text, game::OopsMsg::inst->ADS_OOPS);
}

// In the window: the mouse presses FREE UPGRADE, the advert plays on its panel, and the level
// comes once the player closes it after its countdown.
TEST(EquipItemScreen, FreeUpgradeWorksWithTheMouseThroughTheAdvertsPanel) {
    InventoryGame game;
    // Ask leaves the outcome to the player, so the test must close the advert itself before the
    // reward can come.
    engine::Services::GetLocalAdverts()->answer = engine::LocalAdvertService::Answer::Ask;
    ASSERT_TRUE(game.OpenInventory());
    game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
    InventoryGame::SetCoinsAndCards(40, EquipType::WEAPON_MEELE, 5);
    ASSERT_TRUE(game.OpenScreen(hammer));
    EquipItemScreen& screen = InventoryGame::Screen();
    game.scene.StepSeconds(0.5f);
    game.Click(screen.btnUpgrade_ads->GetGameObject());
    auto* panels = game.scene.world.FindObjectOfType<engine::ServicePanels>();
    // An assertion, not an expectation, because panels is dereferenced below; the && also stops a
    // null pointer from being followed here.
    ASSERT_TRUE(panels && panels->go_advert->ActiveSelf());
    // Steps 0.1 seconds past the countdown. Reaching its end gives nothing by itself: the level is
    // still 1 until the close button is clicked.
    game.scene.StepSeconds(static_cast<float>(engine::Services::GetLocalAdverts()->rewardedSeconds) + 0.1f);
    EXPECT_EQ(hammer->currUpgradeLevel(), 1);
    game.Click(panels->btn_close->GetGameObject());
    EXPECT_EQ(hammer->currUpgradeLevel(), 2);
}

// Maxed means that no spec can be upgraded, not that the level number is high: the label still
// reads 1. The paid button stays visible but greyed and inactive, and the free one is hidden, so
// neither route is offered.
TEST(EquipItemScreen, AMaxedItemShowsTheGreyedButtonAndAGreenLevelWithoutCursor) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
    for (game::EquipmentSpec& s : hammer->upgradeableSpecs)
        s.canUpgrade = false;
    // Plentiful stock, so the refusals below come from the closed specs and not from a shortage.
    InventoryGame::SetCoinsAndCards(5000, EquipType::WEAPON_MEELE, 9);
    ASSERT_TRUE(game.OpenScreen(hammer));
    EquipItemScreen& screen = InventoryGame::Screen();
    EXPECT_TRUE(InventoryGame::Shown(screen.go_btnUpgrade_std));
    EXPECT_FALSE(InventoryGame::Shown(screen.go_upgradeNotification));
    EXPECT_FALSE(screen.btnUpgrade_std->interactable);
    EXPECT_EQ(screen.btnUpgradeBg->color, screen.colorBntUpgrade_off);
    EXPECT_EQ(screen.btnUpgradeTxt->color, screen.colorBntUpgradeTxt_off);
    EXPECT_FALSE(InventoryGame::Shown(screen.go_btnUpgrade_ads));
    EXPECT_EQ(screen.itemLvl_text->color, (engine::Color{0, 1, 0, 1}));
    // Time passes before an exact comparison, so a cursor appearing later in the label would be
    // caught, which a prefix check would miss.
    game.StepUntil([] { return false; }, 1.5);
    EXPECT_EQ(screen.itemLvl_text->text, "等级 : 1");
    EXPECT_FALSE(EquipItemScreen::CheckCanUpgradeItem(hammer));
    // The handler is invoked directly on the greyed button, and the level must still stay at 1.
    screen.btnUpgrade_std->onClick();
    EXPECT_EQ(hammer->currUpgradeLevel(), 1);
}

// Takes flowChecker through a full round: off, showing, on, switching to another item, on again,
// hiding, off. ShowUp and HideDown tell by their result whether the request was accepted.
TEST(EquipItemScreen, ShowAndHideAreRefusedMidwayAndForTheItemAlreadyShown) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    EquipItemScreen& screen = InventoryGame::Screen();
    game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
    game::EquipItem* shield = InventoryGame::Owned(InventoryGame::kTrainingShield);
    EXPECT_FALSE(screen.HideDown()) << "not open";
    EXPECT_TRUE(screen.ShowUp(hammer));
    EXPECT_FALSE(screen.ShowUp(shield)) << "while showing";
    EXPECT_FALSE(screen.HideDown()) << "while showing";
    ASSERT_TRUE(game.StepUntilOn(screen.flowChecker));
    // Being refused as the same item also shows that the earlier refused ShowUp(shield) did not
    // replace the hammer.
    EXPECT_FALSE(screen.ShowUp(hammer)) << "the same item";
    EXPECT_TRUE(screen.ShowUp(shield)) << "another item switches the card";
    EXPECT_EQ(screen.shownItem.Get(), shield);
    // Switching is a showing of its own, so the test waits for the on state again before it asks
    // to hide.
    ASSERT_TRUE(game.StepUntilOn(screen.flowChecker));
    EXPECT_TRUE(screen.HideDown());
    EXPECT_FALSE(screen.HideDown()) << "while hiding";
    EXPECT_GT(game.StepUntil([&] { return screen.flowChecker.currState == FS::OFF; }), 0.0);
    // The shown item must be let go on closing; if it stayed set, the rule against showing the
    // same item twice could block reopening it.
    EXPECT_FALSE(screen.shownItem);
    EXPECT_FALSE(InventoryGame::Shown(screen.goMain));
}

TEST(EquipItemScreen, TheEquipButtonsFollowTheItemsHandsAndWhereItIsWorn) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    InventoryGame::UnequipAll();
    EquipItemScreen& screen = InventoryGame::Screen();
    game::EquipItem* bulwark = InventoryGame::Give(InventoryGame::kBulwark);
    game::EquipItem* sword = InventoryGame::Give(InventoryGame::kGreatsword);
    game::EquipItem* gun = InventoryGame::Give(InventoryGame::kStormGun);
    // Gives the visibility of the six buttons in a fixed order: single equip, single remove, then
    // the same pair for left and for right. The references are read at each call, so the lambda
    // can be defined before the card has been built.
    auto shown = [&] {
        std::vector<bool> v;
        for (auto* go : {&screen.go_btnSingle_equip, &screen.go_btnSingle_remove, &screen.go_btnLeft_equip,
                         &screen.go_btnLeft_remove, &screen.go_btnRight_equip, &screen.go_btnRight_remove})
            v.push_back(InventoryGame::Shown(*go));
        return v;
    };
    auto pulsing = [&] {
        std::vector<engine::RectTransform*> v;
        // LastID is an index and not a count, hence the <=. For the empty result expected below it
        // has to be less than 0 when nothing pulses.
        for (int i = 0; i <= screen.list_equipBtnsToScale.LastID(); ++i)
            v.push_back(screen.list_equipBtnsToScale[i]);
        return v;
    };
    using B = std::vector<bool>;
    using P = std::vector<engine::RectTransform*>;

    ASSERT_TRUE(game.OpenScreen(bulwark));
    // Taken after the first OpenScreen, since the card is built on its first need and these
    // references may be unset before that.
    engine::RectTransform* single = screen.rt_equipBtn_single.Get();
    engine::RectTransform* left = screen.rt_equipBtn_left.Get();
    engine::RectTransform* right = screen.rt_equipBtn_right.Get();
    EXPECT_EQ(shown(), (B{true, false, false, false, false, false}));
    EXPECT_EQ(pulsing(), (P{single})) << "its slot is empty";
    screen.go_btnSingle_equip->GetComponent<engine::Button>()->onClick();
    EXPECT_TRUE(InventoryGame::Shown(screen.go_equipped));
    EXPECT_EQ(shown(), (B{false, true, false, false, false, false}));
    EXPECT_EQ(pulsing(), P{});

    ASSERT_TRUE(game.OpenScreen(sword));
    EXPECT_EQ(shown(), (B{true, false, false, false, false, false})) << "two hands: the single pair";

    // An item that fits either hand swaps the single pair for a left and a right pair. With both
    // hands empty, both equip buttons pulse.
    ASSERT_TRUE(game.OpenScreen(gun));
    EXPECT_EQ(shown(), (B{false, false, true, false, true, false}));
    EXPECT_EQ(pulsing(), (P{left, right}));
    screen.go_btnRight_equip->GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(InventoryGame::Slots().slotHandR->selectedItem.Get(), gun);
    EXPECT_EQ(shown(), (B{false, false, true, false, false, true}));
    EXPECT_EQ(pulsing(), (P{left}));
    // Equipping the left hand moves the gun rather than doubling it: the right slot empties, its
    // button returns to equip and starts pulsing, and the left one turns to remove.
    screen.go_btnLeft_equip->GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(InventoryGame::Slots().slotHandL->selectedItem.Get(), gun);
    EXPECT_FALSE(InventoryGame::Slots().slotHandR->selectedItem);
    EXPECT_EQ(shown(), (B{false, false, false, true, true, false}));
    EXPECT_EQ(pulsing(), (P{right}));
    // Removing puts the gun in no slot, so the card returns to the state it had when the gun was
    // first opened.
    screen.go_btnLeft_remove->GetComponent<engine::Button>()->onClick();
    EXPECT_FALSE(gun->selectedInSlot);
    EXPECT_FALSE(InventoryGame::Shown(screen.go_equipped));
    EXPECT_EQ(shown(), (B{false, false, true, false, true, false}));
}

// Worn and shown are two copies of the same hammer that differ in rarity, so any colour comes from
// rarity alone. Higher rarity means more damage but a shorter reload, and both must count as
// better; comparing by size alone would colour the reload row the wrong way round.
TEST(EquipItemScreen, RowsCompareWithTheWornItemAndASmallerValueWinsForANegativeStep) {
    const engine::Color white = engine::Color::White();
    const engine::Color better = game::SpecUpgradeController::color_betterSpec;
    const engine::Color worse = game::SpecUpgradeController::color_worseSpec;
    struct Case {
        int shownRarity, wornRarity;
        engine::Color damage, reload;
        float arrowY;  // the damage row's arrow y-scale; 0: hidden
    };
    const Case cases[] = {
        {2, 1, better, better, 1.0f},
        {1, 2, worse, worse, -1.0f},
        {1, 1, white, white, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shownRarity << " against " << c.wornRarity);
        InventoryGame game;
        ASSERT_TRUE(game.OpenInventory());
        InventoryGame::UnequipAll();
        game::EquipItem* worn = InventoryGame::Give(InventoryGame::kHammer, c.wornRarity);
        // The worn copy has to be in its slot before the screen opens, or the rows would have
        // nothing to compare with.
        InventoryGame::Slots().FindAndUseSlotForItem(worn, false);
        game::EquipItem* shown = InventoryGame::Give(InventoryGame::kHammer, c.shownRarity);
        ASSERT_TRUE(game.OpenScreen(shown));
        const EquipItemScreen& screen = InventoryGame::Screen();
        const game::SpecUpgradeController& damage = *screen.itemUpgradeableSpecs_curr[0];
        const game::SpecUpgradeController& reload = *screen.itemUpgradeableSpecs_curr[3];
        // The rows are picked by position, so this makes sure that row 3 really is the reload
        // before its colour is judged.
        ASSERT_EQ(reload.maintainedSpec->typeName, Spec::Reload);
        EXPECT_EQ(damage.specValueTxt->color, c.damage);
        EXPECT_EQ(reload.specValueTxt->color, c.reload);
        const bool arrow = damage.rt_specArrow->GetGameObject().ActiveSelf();
        EXPECT_EQ(arrow, c.arrowY != 0.0f);
        // The scale is checked only while the arrow is visible: 1 points it up for a better value,
        // -1 flips it down for a worse one.
        if (arrow) {
            EXPECT_FLOAT_EQ(damage.arrowCurrScale.y, c.arrowY);
        }
    }
}

// The rows held a spec by its address in the item's list: a list assigned afresh (as an item
// takes its template's specs) moved it, and a worn item merged away or destroyed left the rows
// reading freed memory when they next compared. They hold it by its item and place.
TEST(EquipItemScreen, RowsFollowTheirSpecThroughANewListAndLetGoOfADestroyedItem) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    InventoryGame::UnequipAll();
    game::EquipItem* worn = InventoryGame::Give(InventoryGame::kHammer, 1);
    InventoryGame::Slots().FindAndUseSlotForItem(worn, false);
    game::EquipItem* shown = InventoryGame::Give(InventoryGame::kHammer, 2);
    ASSERT_TRUE(game.OpenScreen(shown));
    EquipItemScreen& screen = InventoryGame::Screen();
    game::SpecUpgradeController& damage = *screen.itemUpgradeableSpecs_curr[0];
    ASSERT_TRUE(damage.specToCompare);

    // The copy is made while the item still holds its old block, so the two addresses must differ.
    // Moving it in hands the item the new block, and an address kept from before would then be
    // stale.
    std::vector<game::EquipmentSpec> copied = shown->upgradeableSpecs;
    copied.reserve(copied.capacity() * 4);  // a new block, as a larger list gets
    shown->upgradeableSpecs = std::move(copied);
    // The row has to arrive at the element's new address without being told about the change.
    EXPECT_EQ(damage.maintainedSpec, &shown->upgradeableSpecs[0]);

    InventoryGame::Unequip(worn);
    engine::Destroy(&worn->GetGameObject());
    // Frames are stepped so that the destruction has gone through before the row is read.
    game.scene.StepFrames(2);
    EXPECT_FALSE(damage.specToCompare) << "the destroyed item's spec reads as none";
    // Colours are recomputed by hand with nothing left to compare against; the row must fall back
    // to white and not keep its last verdict.
    damage.UpdateColors();
    EXPECT_EQ(damage.specValueTxt->color, engine::Color::White());
}

// The card is built on its first need, a show or a survey of the scene, above the closer; its
// set-up runs once, its badge joins the inventory's pulse at the others' scale, and its rows'
// arrows stand where the card's own stand though the loot guarantee's rows started up first.
TEST(EquipItemScreen, TheCardIsBuiltOnItsFirstNeedAsIfItHadBeenThereFromTheStart) {
    // The two rounds differ in what builds the card: the survey builds it hidden ahead of the
    // show, or the show builds it itself. All checks after OpenScreen are shared, so both ways
    // must end in the same state.
    for (const bool surveyed : {false, true}) {
        SCOPED_TRACE(surveyed ? "surveyed" : "shown");
        InventoryGame game;
        ASSERT_TRUE(game.OpenInventory());
        EquipItemScreen& screen = InventoryGame::Screen();
        EXPECT_TRUE(screen.main.Pending());
        EXPECT_EQ(screen.GetTransform().ChildCount(), 3) << "the closer and the two effects";
        game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
        InventoryGame::SetCoinsAndCards(250, EquipType::WEAPON_MEELE, 3);
        screen.SwitchPos_main();
        screen.ResetSpecIcons();
        EXPECT_TRUE(EquipItemScreen::CheckCanUpgradeItem(hammer));
        EXPECT_TRUE(screen.main.Pending()) << "none of these needs the card";
        // Builds the loot guarantee's rows ahead of the card. ArrowPosX is static and shared by
        // all rows, so this order would expose a value left there by the wrong ones; the card must
        // still end up with 280.
        game::LootBoxesMenuController::inst->lootGuarantee->itemScreenPart.Ensure();

        if (surveyed) {
            engine::DeferredPart::EnsureAll();
            ASSERT_TRUE(screen.goMain);
            EXPECT_FALSE(InventoryGame::Shown(screen.goMain)) << "built hidden";
        }
        ASSERT_TRUE(game.OpenScreen(hammer));
        ASSERT_TRUE(screen.main.Built());
        EXPECT_EQ(screen.goMain->GetTransform().GetSiblingIndex(), 1);
        EXPECT_EQ(screen.itemName->text, hammer->itemName);
        EXPECT_TRUE(InventoryGame::Shown(screen.go_upgradeNotification));
        EXPECT_FLOAT_EQ(game::SpecUpgradeController::ArrowPosX, 280.0f) << "the card's arrow, as authored";

        const engine::RectTransform* badge = screen.go_upgradeNotification->GetComponent<engine::RectTransform>();
        // A reference to the live list, not a copy, so the count at the end sees whatever a second
        // show may have added.
        const std::vector<engine::Ref<engine::RectTransform>>& pulsed = InventoryGame::Menu().rts_upgradeNotifs;
        ASSERT_FALSE(pulsed.empty());
        // A badge that joins late must take over the scale the others have at this moment, or it
        // would pulse out of step with them.
        EXPECT_EQ(badge->GetTransform().localScale, pulsed.front()->GetTransform().localScale);

        screen.btnClose->onPointerUp(engine::PointerEventData{});
        ASSERT_GT(game.StepUntil([&] { return screen.flowChecker.currState == FS::OFF; }), 0.0) << "the close button acts";
        ASSERT_TRUE(game.OpenScreen(InventoryGame::Owned(InventoryGame::kTrainingShield)));
        // The card has been closed and shown again by now. Had its set-up run twice, the badge
        // would be in the list twice.
        EXPECT_EQ(std::count_if(pulsed.begin(), pulsed.end(), [&](const auto& b) { return b.Get() == badge; }), 1)
            << "set up once";
    }
}

}  // namespace
