/*
 * Builds a complete equipment setup in a TestScene: parent objects first, then their components
 * and public fields, and the Init calls on the pools and slots last. Each TemplateDef becomes one
 * card under the pool of its kind, and each card carries a RecordingEquipment, so a test can count
 * the calls its item makes. Tests then work through the short accessors, which take item ids or
 * slot types and hand back objects living in the scene.
 */
#pragma once
// A small inventory on its own: a tween host, the equipment pools with the given templates,
// the five slots with the badge, and the robot's controller for the punch damage. Building a
// second one over the same store is a restart of the program.
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePool.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/battle/equipment/TotalDMG.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

// A robot-side component that records how the slots drive it.
class RecordingEquipment : public game::AbstractEquipment {
public:
    void Init() override { ++inits; }
    void SelectThisEquip() override { ++selects; }
    void Unselect() override { ++unselects; }
    // The counters start at zero for each card and are never reset here, so a test compares totals
    // since the world was built.
    int inits = 0, selects = 0, unselects = 0;
};

// Describes one template card. The id also names the card and its picture: id 7 gives "card7" and
// sprite "pic7".
struct TemplateDef {
    int id = 0;
    game::EquipType kind = game::EquipType::WEAPON_MEELE;
    int price = 1000;
    bool twoHanded = false;
    std::vector<game::EquipmentSpec> specs;
};

// Sets three fields only; the others keep the defaults of EquipmentSpec, so a test needing a step
// or a top value must set it on the result.
inline game::EquipmentSpec MakeSpec(int id, game::EquipmentSpec::CompareType type, float valueStd) {
    game::EquipmentSpec s;
    s.itemSpecID = id;
    s.typeName = type;
    s.valueStd = valueStd;
    return s;
}

class EquipmentWorld {
public:
    using Spec = game::EquipmentSpec::CompareType;

    explicit EquipmentWorld(const std::vector<TemplateDef>& defs, uint32_t seed = 12345) : scene(seed) {
        scene.Add<game::TweenController>("tweens").Init();
        player = &scene.Add<game::PlayerController>("player");
        player->Init();

        engine::GameObject& poolsObject = scene.Object("pools");
        poolsObject.AddComponent<engine::RectTransform>();
        pools = &poolsObject.AddComponent<game::EquipTypePoolsController>();
        // The index k doubles as the EquipType value, so a definition whose kind lies outside 0 to
        // 4 gets no card.
        for (int k = 0; k < 5; ++k) {
            engine::GameObject& pool = scene.Object("pool", &poolsObject.GetTransform());
            // The pool is switched off before any card is attached, so the cards are built beneath
            // an inactive parent.
            pool.SetActive(false);
            pool.AddComponent<game::EquipTypePool>().eqType = static_cast<game::EquipType>(k);
            for (const TemplateDef& d : defs) {
                // Filtering per pool keeps cards of one kind in the order of the definitions.
                if (static_cast<int>(d.kind) != k) continue;
                engine::GameObject& card = scene.Object("card" + std::to_string(d.id), &pool.GetTransform());
                card.AddComponent<engine::RectTransform>();
                engine::GameObject& bg = scene.Object("Bg", &card.GetTransform());
                bg.AddComponent<engine::RectTransform>();
                bg.AddComponent<engine::Image>();
                bg.AddComponent<engine::Button>();
                engine::GameObject& picture = scene.Object("Picture", &card.GetTransform());
                picture.AddComponent<engine::RectTransform>();
                picture.AddComponent<engine::Image>().sprite = "pic" + std::to_string(d.id);
                auto& item = card.AddComponent<game::EquipItem>();
                item.Item_Unique_ID = d.id;
                item.Price = d.price;
                item.twoHandsWeapon = d.twoHanded;
                item.upgradeableSpecs = d.specs;
                auto& component = card.AddComponent<RecordingEquipment>();
                item.equipment = component;
            }
        }
        pools->rarityLvlSprites = {"bg1", "bg2", "bg3", "bg4"};

        engine::GameObject& slotsObject = scene.Object("slots");
        slots = &slotsObject.AddComponent<game::EquipSlotsController>();
        for (int k = 0; k < 5; ++k) {
            engine::GameObject& go = scene.Object("slot", &slotsObject.GetTransform());
            go.AddComponent<engine::RectTransform>();
            auto& slot = go.AddComponent<game::EquipSlot>();
            slot.equipSlotType = static_cast<game::EquipSlotType>(k);
            slot.text_itemLvl = go.AddComponent<engine::Text>();
            // The slot's type value and its array index are the same k; both have to change
            // together.
            slots->equipSlots[static_cast<size_t>(k)] = slot;
        }
        engine::GameObject& badgeObject = scene.Object("badge", &slotsObject.GetTransform());
        badge = &badgeObject.AddComponent<game::TotalDMG>();
        engine::GameObject& number = scene.Object("number", &badgeObject.GetTransform());
        badge->txt_quant = number.AddComponent<engine::Text>();
        slots->totalDmg = *badge;

        // Both Init calls wait until the cards, slots and badge are wired, and the pools go before
        // the slots.
        pools->Init();
        slots->Init();
    }

    game::EquipItem* Item(int id, int sub) const { return pools->GetItemByTupleID({id, sub}); }
    // The result of Slot() is dereferenced unchecked, so the type must have a slot.
    game::EquipSlot& Slot(game::EquipSlotType type) const { return *slots->Slot(type); }
    // A new owned instance, as loot brings it.
    game::EquipItem* Give(int id, int rarity = 1) {
        // The template index is cast to size_t and used directly, so the id must belong to one of
        // the given definitions.
        return pools->InstantiateItem(
            pools->itemsPrefabs[static_cast<size_t>(pools->FindTemplateIndex(id))].Get(), rarity, 1, -1);
    }
    std::vector<std::pair<int, int>> ByBase(int id) const {
        std::vector<std::pair<int, int>> out;
        // The id needs an entry here before the call. LastID() is the last valid index, hence the
        // inclusive loop bound.
        const auto& list = pools->instances_primID_rarLvl.at(id);
        for (int i = 0; i <= list.LastID(); ++i)
            out.push_back(list[i]->itemID_tuple);
        return out;
    }

    // The scene owns the objects behind the pointers below, so they are valid only while this
    // world lives.
    TestScene scene;
    game::PlayerController* player = nullptr;
    game::EquipTypePoolsController* pools = nullptr;
    game::EquipSlotsController* slots = nullptr;
    game::TotalDMG* badge = nullptr;
};
