/*
 * Equips items in a small test inventory and checks which slot each one takes, what it pushes out,
 * what is saved and what total damage results. Items go in through FindAndUseSlotForItem, which
 * updates the live slot, the saved selection and the item's card together, so tests look at more
 * than one of them. Start builds the inventory again over the same store, which is how damaged
 * saves are repaired. The later tests follow the equipped items into the damage badge and the
 * choice of an item to compare with.
 */
#include "game/battle/equipment/EquipSlotsController.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/equipment/EquipmentFixture.h"
#include "game/core/save/PlayerPrefsController.h"

using game::EquipItem;
using game::EquipSlotType;
using game::EquipType;
using game::PlayerPrefsController;
using Spec = game::EquipmentSpec::CompareType;
using Tuple = std::pair<int, int>;

namespace {

// Bases 10 and 30 are free and have an instance from the start; the ones at 1000 must be given
// first. Base 15 is the two-handed one, and the halves in 11 and 12 are there to show how the
// total is rounded.
std::vector<TemplateDef> Catalogue() {
    return {
        {10, EquipType::WEAPON_MEELE, 0, false, {MakeSpec(0, Spec::Damage, 20)}},
        {11, EquipType::WEAPON_MEELE, 1000, false, {MakeSpec(0, Spec::Damage, 66.5f)}},
        {12, EquipType::WEAPON_MEELE, 1000, false, {MakeSpec(0, Spec::Damage, 67.5f)}},
        {15, EquipType::WEAPON_MEELE, 1000, true, {MakeSpec(0, Spec::Damage, 40)}},
        {20,
         EquipType::WEAPON_GUN,
         1000,
         false,
         {MakeSpec(0, Spec::Damage, 20), MakeSpec(1, Spec::Rounds, 3)}},
        {21, EquipType::WEAPON_GUN, 1000, false, {MakeSpec(0, Spec::Damage, 5)}},
        {30, EquipType::SHIELD, 0, false, {MakeSpec(0, Spec::Defense, 6)}},
        {40,
         EquipType::ARMOUR_TOP,
         1000,
         false,
         {MakeSpec(0, Spec::Armour, 20), MakeSpec(1, Spec::Add_attack, 10)}},
        {50, EquipType::ARMOUR_BOTTOM, 1000, false, {MakeSpec(0, Spec::Armour, 15)}},
    };
}

class SlotsTest : public ::testing::Test {
protected:
    SlotsTest() {
        // The store must be open before the world is built, because the world reads its saved
        // slots and items from it.
        engine::PlayerPrefs::OpenInMemory();
        Start();
    }
    // Destroys the old world and builds a new one over the same store. Item pointers taken earlier
    // are invalid afterwards, so tests that restart keep id tuples instead.
    void Start() {
        world.reset();
        world.emplace(Catalogue());
    }
    EquipmentWorld& W() { return *world; }
    // Acts as a toggle: an item that is already held is taken off. The wish is a preferred slot
    // and can be overruled.
    void Equip(EquipItem* item, std::optional<EquipSlotType> wish = std::nullopt) {
        W().slots->FindAndUseSlotForItem(item, false, wish);
    }
    // Held reads the live slot and Saved reads the store; after a change both must show the same
    // tuple.
    Tuple Held(EquipSlotType type) { return W().Slot(type).selectedItemID_tuple; }
    Tuple Saved(EquipSlotType type) { return PlayerPrefsController::GetEquipSlot_SelectedItemID(type); }

    std::optional<EquipmentWorld> world;
};

// An empty slot has -1 for both the base id and the sub id, live as well as saved.
constexpr Tuple kEmpty{-1, -1};

}  // namespace

TEST_F(SlotsTest, MeleeWeaponsFillTheRightHandFirst) {
    EquipItem* a = W().Item(10, 0);
    EquipItem* b = W().Give(11);
    EquipItem* c = W().Give(12);
    Equip(a);
    EXPECT_EQ(Held(EquipSlotType::HAND_R), a->itemID_tuple);
    Equip(b);
    EXPECT_EQ(Held(EquipSlotType::HAND_L), b->itemID_tuple) << "the right hand is taken, the left free";
    Equip(c);
    EXPECT_EQ(Held(EquipSlotType::HAND_R), c->itemID_tuple) << "both taken: the right hand is replaced";
    EXPECT_EQ(Held(EquipSlotType::HAND_L), b->itemID_tuple);
    EXPECT_EQ(Saved(EquipSlotType::HAND_R), c->itemID_tuple);
    // The displaced item must lose its link to the slot, otherwise it would still look equipped.
    EXPECT_EQ(a->selectedInSlot, nullptr);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf()) << "its card is back in the list";
    EXPECT_FALSE(c->GetGameObject().ActiveSelf());
}

TEST_F(SlotsTest, GunsPreferTheLeftHandAndABaseStaysInItsHand) {
    EquipItem* gun = W().Give(20);
    EquipItem* otherGun = W().Give(21);
    Equip(gun);
    EXPECT_EQ(Held(EquipSlotType::HAND_L), gun->itemID_tuple);
    Equip(otherGun);
    EXPECT_EQ(Held(EquipSlotType::HAND_R), otherGun->itemID_tuple) << "left taken, right free";

    // Another copy of base 20 replaces the first one in the left hand, although the right hand was
    // wished for, so the same base does not end up in both hands.
    EquipItem* secondOfLeftBase = W().Give(20);
    Equip(secondOfLeftBase, EquipSlotType::HAND_R);
    EXPECT_EQ(Held(EquipSlotType::HAND_L), secondOfLeftBase->itemID_tuple)
        << "a slot holding the same base wins over the preference and the wish";
    EXPECT_EQ(Held(EquipSlotType::HAND_R), otherGun->itemID_tuple);
}

TEST_F(SlotsTest, EquippingTheHeldInstanceUnequipsIt) {
    EquipItem* shield = W().Item(30, 0);
    Equip(shield);
    auto* component =
        static_cast<RecordingEquipment*>(W().Slot(EquipSlotType::SHIELD).itemAbstractEquipment.Get());
    // The component is fetched while the shield is held and kept, so the same object can be asked
    // about the unselect later.
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->equipItem, shield);
    EXPECT_EQ(component->selects, 1);
    // Equipping the very same instance again is the request to take it off.
    Equip(shield);
    EXPECT_EQ(Held(EquipSlotType::SHIELD), kEmpty);
    EXPECT_EQ(Saved(EquipSlotType::SHIELD), kEmpty);
    EXPECT_EQ(component->unselects, 1);
    // The default of 0 shows whether the key was really written: a missing key would read 0, not
    // -1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id015_2", 0), -1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id0155_2", 0), -1);
}

TEST_F(SlotsTest, TwoHandedWeaponsFillBothHandsAndGiveThemBack) {
    EquipItem* gun = W().Give(20);
    EquipItem* sword = W().Give(15);
    Equip(gun);
    Equip(sword);
    EXPECT_EQ(Held(EquipSlotType::HAND_R), sword->itemID_tuple);
    // A two-handed weapon is recorded in both hands under the same tuple, which is how one can be
    // recognised as half held after a load.
    EXPECT_EQ(Held(EquipSlotType::HAND_L), sword->itemID_tuple);
    EXPECT_TRUE(gun->GetGameObject().ActiveSelf());

    EquipItem* hammer = W().Item(10, 0);
    Equip(hammer);
    EXPECT_EQ(Held(EquipSlotType::HAND_R), hammer->itemID_tuple);
    // The left hand stays empty: the gun that the sword pushed out does not come back by itself.
    EXPECT_EQ(Held(EquipSlotType::HAND_L), kEmpty) << "the two-handed weapon left both hands first";
    EXPECT_EQ(Saved(EquipSlotType::HAND_L), kEmpty);
}

TEST_F(SlotsTest, AStartRepairsAHalfHeldTwoHandedWeaponAndAVanishedInstance) {
    // Copied as a tuple because Start destroys the item it comes from.
    const Tuple sword = W().Give(15)->itemID_tuple;
    // Four damaged saves: a two-handed weapon in one hand only, a sub id that does not exist, a
    // base of which nothing is owned, and a selection without a sub id.
    PlayerPrefsController::SetEquipSlot_SelectedItemID(EquipSlotType::HAND_L, sword);
    PlayerPrefsController::SetEquipSlot_SelectedItemID(EquipSlotType::SHIELD, {30, 4});
    PlayerPrefsController::SetEquipSlot_SelectedItemID(EquipSlotType::ARMOUR_TOP, {40, 0});
    PlayerPrefsController::SetEquipSlot_SelectedItemID(EquipSlotType::ARMOUR_BOTTOM, {50, -1});
    Start();
    EXPECT_EQ(Held(EquipSlotType::HAND_R), sword);
    EXPECT_EQ(Held(EquipSlotType::HAND_L), sword);
    EXPECT_EQ(Saved(EquipSlotType::HAND_R), sword);
    EXPECT_EQ(Saved(EquipSlotType::ARMOUR_BOTTOM), (Tuple{50, 0})) << "a selection saved without a sub id";

    // The missing instances are checked after ShowUp, while the half-held sword and the absent sub
    // id are already put right by the start.
    W().slots->ShowUp();
    EXPECT_EQ(Held(EquipSlotType::SHIELD), (Tuple{30, 0})) << "the base's first instance stands in";
    EXPECT_EQ(Saved(EquipSlotType::SHIELD), (Tuple{30, 0}));
    EXPECT_EQ(Held(EquipSlotType::ARMOUR_TOP), kEmpty) << "no instance of the base is left";
    EXPECT_EQ(Saved(EquipSlotType::ARMOUR_TOP), kEmpty);
}

TEST_F(SlotsTest, TotalDamageAddsHandsTimesRoundsAndTheArmoursAttackBonus) {
    Equip(W().Give(20), EquipSlotType::HAND_R);
    Equip(W().Give(40));
    Equip(W().Give(50));
    // The first 10 is a fixed base that is there even with empty hands; the top armour's attack
    // bonus of 10 then raises the 70 by a tenth.
    EXPECT_EQ(W().slots->CalculateTotalVisualDMG(), 77) << "(10 + 20 x 3) x 1.1";

    struct Case {
        int id;
        int total;
    };
    // With the base of 10, 66.5 gives 76.5 and becomes 76, while 67.5 gives 77.5 and becomes 78:
    // halves go to the even number. The two-handed 40 counts once for each hand, 10 + 40 + 40 =
    // 90.
    for (const Case c : {Case{11, 76}, Case{12, 78}, Case{15, 90}}) {
        SCOPED_TRACE(c.id);
        // A new store for each case, otherwise the weapon of the case before would still be
        // equipped and add to the total.
        engine::PlayerPrefs::OpenInMemory();
        Start();
        Equip(W().Give(c.id));
        EXPECT_EQ(W().slots->CalculateTotalVisualDMG(), c.total);
    }
}

TEST_F(SlotsTest, TheBadgeRollsToANewTotalButNotForAShield) {
    W().slots->ShowUp();
    W().scene.StepFrames(60);
    game::TotalDMG& badge = *W().badge;
    ASSERT_TRUE(badge.isActive);
    EXPECT_EQ(badge.txt_quant->text, "10 DMG");

    Equip(W().Item(30, 0));
    // -1 means that no roll has started yet, whereas a finished one leaves 0; that is how an
    // untouched badge is told from one that is done.
    EXPECT_EQ(badge.updateTxtCyclesLeft, -1) << "a shield never changes the total";

    Equip(W().Item(10, 0));
    EXPECT_EQ(badge.totalVisualDMG, 30);
    EXPECT_EQ(badge.updateTxtCyclesLeft, game::TotalDMG::UPDATE_TXT_CYCLED);
    // The text is random during the roll, so its length is all that can be checked.
    EXPECT_EQ(badge.txt_quant->text.size(), std::string("30 DMG").size())
        << "a random number of as many digits";
    // The roll must still be running after 0.35 s and be over 0.2 s later, when the true total
    // replaces the random digits.
    W().scene.StepSeconds(0.35f);
    EXPECT_GT(badge.updateTxtCyclesLeft, 0);
    W().scene.StepSeconds(0.2f);
    EXPECT_EQ(badge.updateTxtCyclesLeft, 0);
    EXPECT_EQ(badge.txt_quant->text, "30 DMG");

    badge.SetTotalVisualDamage(30.4f);
    // 30.4 rounds to the 30 already shown, so the counter must stay at 0.
    EXPECT_EQ(badge.updateTxtCyclesLeft, 0) << "the same total after rounding starts no roll";
}

TEST_F(SlotsTest, ComparesWithTheHandOfTheSameBaseElseTheSameKind) {
    EquipItem* hammer = W().Item(10, 0);
    EquipItem* gun = W().Give(20);
    Equip(hammer);
    Equip(gun);
    // A second copy of base 10 finds the hammer, although a gun is in the other hand.
    EXPECT_EQ(W().slots->FindItemInSlotToCompareSpecs(W().Give(10)), hammer);
    EXPECT_EQ(W().slots->FindItemInSlotToCompareSpecs(W().Give(21)), gun) << "same kind scores higher";
    // The hammer skips its own slot and is left with the gun, so a weapon of another kind will do
    // when nothing closer is held.
    EXPECT_EQ(W().slots->FindItemInSlotToCompareSpecs(hammer), gun) << "never the item itself";
    EXPECT_EQ(W().slots->FindItemInSlotToCompareSpecs(W().Item(30, 0)), nullptr) << "empty shield slot";
}
