/*
 * Follows the equipment catalogue from its text to a gun firing in a fight. The parsing tests read
 * the shipped text, or copies damaged by a replacement, and the whole program is run to see it
 * stop with one line. The later tests build the game scene and follow items through the type
 * pools, the slots and the saved preferences, where a gun's component may be built only once a
 * slot equips it. Tests that span a restart share one preferences file, which is closed before the
 * second scene opens it.
 */
#include "content/inventory/EquipmentContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/core/ContentTables.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponMinigun.h"
#include "game/battle/WeaponParent.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/GameSceneFixture.h"
#include "support/GunFightScript.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using content::EquipmentCatalogue;
using game::EquipType;

namespace {

// A file that can't be opened gives an empty text and no error here; parsing that text is what
// fails.
std::string GameCatalogueText() {
    std::ifstream in(std::string(VELKARON_CONTENT_DIR) + "/equipment.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes the first match only. A pattern that isn't found fails the test and returns the text
// unchanged, so a case can't go on unnoticed after the catalogue's wording has moved away from it.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(EquipmentCatalogue, TheGameCatalogueHoldsEveryKindOfItem) {
    EquipmentCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(content::ParseEquipmentCatalogue(GameCatalogueText(), "game", catalogue, error)) << error;
    ASSERT_EQ(catalogue.pools.size(), 5u);
    std::set<std::string> components;
    bool twoHanded = false;
    int free = 0;
    for (const content::EquipmentPoolRecord& pool : catalogue.pools) {
        EXPECT_GE(pool.items.size(), 2u) << static_cast<int>(pool.eqType);
        for (const content::ItemTemplateRecord& item : pool.items) {
            components.insert(item.equipment);
            twoHanded |= item.twoHandsWeapon;
            // A price of zero or less counts as free, and each such item adds one.
            free += item.Price <= 0;
            EXPECT_FALSE(item.upgradeableSpecs.empty()) << item.itemName;
        }
    }
    // Each of these has to be used by at least one item; other components may appear as well.
    for (const char* c : {"MeleeSwordBig", "MeleeSpikesGauntlet", "WeaponMinigun", "WeaponPlasmaGun",
                          "WeaponRocketLauncher", "Shield0", "EnergyShield", "PlayerArmourComponent"})
        EXPECT_TRUE(components.count(c)) << c;
    EXPECT_TRUE(twoHanded);
    EXPECT_GT(free, 0);
    EXPECT_GE(catalogue.rarities.size(), 4u);
}

TEST(EquipmentCatalogue, ADamagedCatalogueIsRefusedWithOneLineNamingTheFault) {
    const std::string good = GameCatalogueText();
    struct Case {
        std::string text;
        const char* fragment;
    };
    // Replace takes the first match, so the indexes in the fragments follow the catalogue's order:
    // the first price of 0 has to be in the first item of the first pool. Turning id 102 into a
    // second 101 makes the repeat, and a minigun among the melee items makes the component of the
    // wrong kind.
    const Case cases[] = {
        {"", "is not a valid object"},
        {good.substr(0, good.size() / 2), "is not a valid object"},
        {Replace(good, "\"Price\": 0,", "\"Price\": \"free\","), "pools[0].items[0].Price is not an integer"},
        {Replace(good, "\"eqType\": \"WEAPON_GUN\"", "\"eqType\": \"LASER\""),
         "pools[1].eqType is not an item kind"},
        {Replace(good, "\"typeName\": \"Damage\"", "\"typeName\": \"Dammage\""),
         "typeName is not a spec kind"},
        {Replace(good, "\"Item_Unique_ID\": 102", "\"Item_Unique_ID\": 101"),
         "repeats the id of another item"},
        {Replace(good, "\"equipment\": \"MeleeHammer\"", "\"equipment\": \"WeaponMinigun\""),
         "equipment is not a component of this kind"},
        {Replace(good, "\"itemName\": \"Scrap Hammer\",", ""), "pools[0].items[0].itemName is missing"},
        {Replace(good, "\"rarities\"", "\"rarity\""), "rarities is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        EquipmentCatalogue catalogue;
        std::string error;
        EXPECT_FALSE(content::ParseEquipmentCatalogue(c.text, "test", catalogue, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_TRUE(catalogue.pools.empty()) << "nothing is kept of a damaged catalogue";
    }
}

TEST(EquipmentCatalogue, TheProgramStopsOnAMissingOrDamagedCatalogue) {
    TempDir dir;
    std::string out;
    // The folder is still empty, so this first run meets a missing catalogue and has to give the
    // system's reason for it.
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    EXPECT_EQ(out, "velkaron: the equipment catalogue " + dir.File("equipment.json") +
                       " cannot be read: No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("d"))) << "stopped before the data folder";

    {
        // A number wrapped in a list is still valid JSON, so the refusal has to come from the
        // check on the field's type, and the message has to name the field.
        std::ofstream(dir.File("equipment.json"))
            << Replace(GameCatalogueText(), "\"valueStd\": 14", "\"valueStd\": [14]");
    }
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    EXPECT_EQ(out.find("velkaron: JSON for the equipment catalogue "), 0u) << out;
    EXPECT_NE(out.find("upgradeableSpecs[0].valueStd is not a number"), std::string::npos) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line";

    { std::ofstream(dir.File("equipment.json")) << GameCatalogueText(); }
    // The folder holds every table the program reads.
    for (const content::ContentTable& table : content::ContentTableList())
        if (std::string(table.name) != "equipment.json")
            std::filesystem::copy_file(std::string(VELKARON_CONTENT_DIR) + "/" + table.name, dir.File(table.name));
    // The same folder with its tables whole runs to a normal exit, which shows that the catalogue
    // alone caused the two stops above.
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 2"), 0);
}

TEST(EquipmentCatalogue, AFreshPlayersStartingEquipmentSurvivesARestart) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    // Looks up inst on each call, so the same lambda serves the first scene and the one built
    // after the restart. A null result means the player doesn't own the item; whether it is
    // unlocked is a separate question.
    const auto owned = [](int id) { return game::EquipTypePoolsController::inst->GetItemByTupleID({id, 0}); };
    float hammerDamage = 0.0f;
    {
        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        TestScene scene;
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        scene.Step();
        ASSERT_TRUE(game::EquipTypePoolsController::inst);
        for (int id : {101, 301}) {
            ASSERT_NE(owned(id), nullptr) << id;
            EXPECT_TRUE(owned(id)->IsUnlocked()) << id;
        }
        for (int id : {102, 201, 401, 501}) {
            ASSERT_NE(owned(id), nullptr) << id;
            EXPECT_FALSE(owned(id)->IsUnlocked()) << id << " is owned but still to be paid";
        }
        EXPECT_EQ(owned(106), nullptr) << "loot-only items are not owned";
        game::EquipSlotsController::inst->FindAndUseSlotForItem(owned(101), false);
        // The upgrade moves the damage away from its starting value. Without it, a restart that
        // lost the saved level could still show the right number.
        owned(101)->GetSpec(game::EquipmentSpec::CompareType::Damage)->Upgrade(3);
        hammerDamage = owned(101)->GetSpecValue(game::EquipmentSpec::CompareType::Damage);
        // Closed while the block still stands, so the second Open has to find everything in the
        // file. The end of the block then removes the first scene before another is built.
        engine::PlayerPrefs::Close();
    }
    ASSERT_TRUE(engine::PlayerPrefs::Open(file));
    TestScene scene;
    engine::Input::Install(scene.world);
    content::BuildGameScene(scene.world);
    scene.Step();
    // Exactly one of each: the second start-up may not hand out the starting items again, neither
    // in the pools nor in the saved quantities.
    for (int id : {101, 102, 201, 301, 401, 501}) {
        EXPECT_EQ(game::EquipTypePoolsController::inst->instances_primID_rarLvl.at(id).Count(), 1) << id;
        EXPECT_EQ(game::PlayerPrefsController::GetEquipItemInstancesQuantity(id), 1) << id;
    }
    EXPECT_EQ(game::EquipSlotsController::inst->Slot(game::EquipSlotType::HAND_R)->selectedItem, owned(101));
    // The floats have to be equal to the last bit, so the value must come back from the save
    // without any rounding of its own.
    EXPECT_EQ(owned(101)->GetSpecValue(game::EquipmentSpec::CompareType::Damage), hammerDamage);
    engine::PlayerPrefs::Close();
}

namespace {

std::vector<game::WeaponMinigun*> Miniguns(engine::World& world) {
    std::vector<game::WeaponMinigun*> found;
    world.FindObjectsOfType(found, true);
    return found;
}

// Gives null when there is no left slot, when the slot has no component yet, and when the
// component isn't a minigun, so callers check the result before using it.
game::WeaponMinigun* LeftHandsGun() {
    const game::EquipSlot* slot = game::EquipSlotsController::inst->Slot(game::EquipSlotType::HAND_L);
    return slot ? dynamic_cast<game::WeaponMinigun*>(slot->itemAbstractEquipment.Get()) : nullptr;
}

}  // namespace

TEST(EquipmentContent, AGunWaitsForTheSlotThatFirstEquipsItThenFights) {
    // The equipment option is turned off because the first check needs it: no gun may exist before
    // a slot asks for one.
    GameSceneFixture game(3, false, "", true, {.equipment = false});
    auto& pools = *game::EquipTypePoolsController::inst;
    EXPECT_TRUE(Miniguns(game.scene.world).empty()) << "no gun is built at start-up";
    // The components are indexed like the templates and stay null until built. Here 201 is a gun
    // still waiting and 101 a melee weapon already there.
    EXPECT_EQ(pools.abstractEquipmentFromPrefabs[pools.FindTemplateIndex(201)].Get(), nullptr);
    EXPECT_NE(pools.abstractEquipmentFromPrefabs[pools.FindTemplateIndex(101)].Get(), nullptr)
        << "a melee weapon keeps its place in the frame";

    ASSERT_TRUE(GunFightScript::EnterFight(game));
    game::WeaponMinigun* gun = LeftHandsGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->equipItem.Get(), pools.GetFirstItemOfPrimaryID(201));
    EXPECT_GE(gun->bullets.size(), 25u) << "initialised as it was built";
    EXPECT_EQ(Miniguns(game.scene.world).size(), 1u) << "the other minigun still waits";
    EXPECT_EQ(pools.GetAbstractEquipmentForItem(pools.GetFirstItemOfPrimaryID(201)), gun) << "built once";

    game::PlayerController& player = *game::PlayerController::inst;
    EXPECT_EQ(player.playerRobot->GetWeaponParent(false)->weapon.Get(), gun) << "in the left hand";
    player.PrepareAttackHandL();
    // The burst has to be seen starting before its end is awaited. Waiting for the end alone would
    // succeed at once, before a round was fired. A negative result means the time ran out.
    ASSERT_GE(game.StepUntil([&] { return gun->tweenBurst.IsActive(); }, 2.0), 0.0);
    ASSERT_GE(game.StepUntil([&] { return !gun->tweenBurst.IsActive(); }, 4.0), 0.0);
    EXPECT_EQ(gun->roundsShot, gun->roundsTotal) << "the burst fires the magazine";
}

TEST(EquipmentContent, AGunEquippedInTheSaveIsBuiltByTheStartUp) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        GameSceneFixture game(0, false, file, true, {.roster = false, .equipment = false});
        game::EquipSlotsController::inst->FindAndUseSlotForItem(
            game::EquipTypePoolsController::inst->GetFirstItemOfPrimaryID(201), false);
        engine::PlayerPrefs::Close();
    }
    GameSceneFixture game(0, false, file, false, {.roster = false, .equipment = false});
    // Nothing is equipped by hand in this second scene, so a gun in the left hand can only come
    // from the slot stored in the file.
    game::WeaponMinigun* gun = LeftHandsGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->equipItem.Get(), game::EquipTypePoolsController::inst->GetFirstItemOfPrimaryID(201));
    EXPECT_GE(gun->bullets.size(), 25u);
    EXPECT_EQ(Miniguns(game.scene.world).size(), 1u);
    engine::PlayerPrefs::Close();
}

TEST(EquipmentContent, EveryComponentWaitsUnderTheWeaponPoolSwitchedOffUntilShown) {
    GameSceneFixture game(3);
    const auto& pools = *game::EquipTypePoolsController::inst;
    int parked = 0;
    for (int p = 0; p < pools.abstractEquipmentFromPrefabs.Count(); ++p) {
        const game::AbstractEquipment* component = pools.abstractEquipmentFromPrefabs[p].Get();
        const engine::Transform* parent = component ? component->GetTransform().Parent() : nullptr;
        // Passes over templates with no component and components whose parent isn't the weapon
        // pool.
        if (!parent || !parent->GetGameObject().GetComponent<game::WeaponPool>()) continue;
        SCOPED_TRACE(component->GetGameObject().name);
        ++parked;
        EXPECT_EQ(component->GetGameObject().ActiveSelf(), component->GetGameObject().name == "Shield0")
            << "the plain shield alone stays on";
    }
    // The loop skips a component that hangs elsewhere without a word, so this total is what
    // notices one that is missing from the pool.
    EXPECT_EQ(parked, 15) << "every weapon and shield, none left under its template";

    ASSERT_TRUE(GunFightScript::EnterFight(game));
    const game::AbstractEquipment* gun = LeftHandsGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->GetGameObject().ActiveInHierarchy()) << "shown in the fight";
}
