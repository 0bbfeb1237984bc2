#pragma once
// The single owner of every item template and every owned item instance. At start-up it
// registers the templates, rebuilds the instances from the save store and files them in two
// indexes that the inventory, item screen, merge, tutorials and daily missions walk directly:
// by base id (highest rarity first) and by rarity (lowest base id first). It makes new items
// for loot, removes merged ones, re-files an item whose rarity rose, and holds the rarity
// tables and the card decorations every card uses. A template's equipment may wait for its
// first need (a slot that equips the item): it is built and initialised then.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"

namespace game {

class AbstractEquipment;
class EquipItem;
class Loot;

class EquipTypePoolsController : public engine::Behaviour {
public:
    using ItemID = std::pair<int, int>;

    EquipTypePoolsController();
    ~EquipTypePoolsController() override;

    void OnDestroy() override;

    // Once, from the inventory's start-up.
    void Init();

    // One new owned item of the wished base (any item of it, or none for a random base) at
    // the given rarity, in the shared one-entry list: the next call overwrites the entry, so a
    // caller copies what it needs at once.
    MyList<Loot*>& GenerateLoot(EquipItem* certainLootWish, int rarityLvl, bool defaultUpgradeLvl);
    // Creates, initialises, files and lists a new instance of someItem's base; a basePrefabID
    // below 0 is looked up by base id.
    EquipItem* InstantiateItem(EquipItem* someItem, int baseItemRarityLvl, int baseItemUpgradeLvl,
                               int basePrefabID);
    // Registers a new instance in the save store only (its card is made at the next start)
    // and returns its sub id: the lowest dead one, else a new one.
    static int CreateSilentItem(int itemUID, int rarityLvl);
    void RemoveItem(EquipItem* item);
    // Re-files an instance whose rarity was just raised from prevRarLvl.
    void ItemHasNewRarityLvl(EquipItem* item, int prevRarLvl);

    EquipItem* GetItemByTupleID(ItemID tuple) const;
    // The base's first instance (its highest rarity), or none.
    EquipItem* GetFirstItemOfPrimaryID(int itemID) const;
    // Builds the base's equipment first when it is still waiting.
    AbstractEquipment* GetAbstractEquipmentForItem(const EquipItem* item);
    // A fresh, uninitialised, unfiled copy of the template with that base id; of a random
    // template when uid < 0 or no template has it.
    EquipItem* GetInstance(int uid);

    std::string Get_Rarity_Name(int rarLvl) const;
    engine::Color Get_Rarity_Color(int rarLvl) const;
    std::string Get_Rarity_Sprite(int rarLvl) const;

    void AddItem_byRarLvl(EquipItem* item);
    void AddItem_byPrimID(EquipItem* item);

    // The template index of a base id, or -1.
    int FindTemplateIndex(int uid) const;

    static void ResetStatics();

    static inline engine::Ref<EquipTypePoolsController> inst;
    static constexpr float MAX_ADDITIONAL_UPGRADE_LVL_PERCENT = 0.05f;

    std::vector<engine::Ref<engine::GameObject>> prefabs_eqTypeImg;  // by EquipType
    engine::Ref<engine::GameObject> prefab_itemLvl;
    engine::Ref<engine::GameObject> prefab_itemNotification_lvlUp;
    engine::Ref<engine::GameObject> prefab_itemNotification_new;
    engine::Ref<engine::GameObject> prefab_mergeUnavailableNotif;
    engine::Ref<engine::GameObject> prefab_selectedInSlotNotif;
    std::vector<engine::Color> rarityLvlColors;  // rarity r at r - 1
    std::vector<std::string> rarityLvlSprites;
    std::vector<std::string> rarityLvlNames{"common", "rare", "super", "ultra"};
    MyList<Loot*> loot;
    std::map<int, MyList<EquipItem*>> instances_primID_rarLvl;
    std::map<int, MyList<EquipItem*>> instances_rarLvl_primID;
    std::vector<engine::Ref<EquipItem>> itemsPrefabs;
    MyList<engine::Ref<AbstractEquipment>> abstractEquipmentFromPrefabs;

private:
    // A copy of template p's card under this controller, with the template's local position
    // (z 0) and scale 1; not initialised.
    EquipItem& CopyTemplate(int p);
    EquipItem& MakeInstance(int p, int subID);
    // Takes the template's built equipment over: initialised, listed for p, and cleared from
    // the template, as no copy fights with it.
    void AdoptEquipment(EquipItem& tmpl, int p);

    std::unique_ptr<Loot> lootEntry;
    bool inited = false;
};

}  // namespace game
