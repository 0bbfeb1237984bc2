/*
 * Reads the equipment table into a checked EquipmentCatalogue and builds the inventory's item
 * pools and equipment slots in the scene. Parsing runs from rarities and decorations down to
 * pools, items and specs, and a catalogue reaches the caller only if the root reader is still
 * sound at the end. BuildEquipment is the entry to the scene half: prefabs are registered and the
 * weapon pool made before the template cards, because the cards look up and park their fighting
 * components there. Both halves lean on the numeric order of EquipType, which indexes the kind
 * names and the kind icons. With no catalogue at hand the pools stay empty, while the slots are
 * still built.
 */
#include "content/inventory/EquipmentContent.h"

#include <iterator>
#include <optional>
#include <set>

#include "content/battle/WeaponsContent.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePool.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/battle/equipment/TotalDMG.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeSystem.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::World;
using game::EquipType;

// Indexed by the numeric value of EquipType, so the order here must follow that enum. The
// spellings are also what the table's "eqType" must match letter for letter, and they name the
// pool and icon objects.
constexpr const char* kKindNames[] = {"WEAPON_MEELE", "WEAPON_GUN", "SHIELD", "ARMOUR_TOP", "ARMOUR_BOTTOM"};

// The robot-side component classes, with the kind of item each one fights with, whether the
// component may wait for its first need, and whether its Init switches it off. A component
// built later also runs later in each frame, so only those whose frame hooks touch nothing but
// their own objects wait (the guns spin their barrels or wings, the plain shield has none); a
// melee weapon follows its socket in LateUpdate after the robot's bones, and an energy shield's
// energy, which hits read, drains in Update before the fighters act.
struct ComponentClass {
    // Does two jobs: it is compared with an item's "equipment" text from the table, and it is the
    // prefab name given to Prefabs::Instantiate.
    const char* name;
    EquipType kind;
    bool waits;
    bool offAfterInit;
};
// PlayerArmourComponent has a row for each armour kind. A lookup by name alone stops at the first
// row, so rows that share a name must also share their two flags.
constexpr ComponentClass kComponentClasses[] = {
    {"MeleeHammer", EquipType::WEAPON_MEELE, false, true},
    {"MeleeSciFiAxe", EquipType::WEAPON_MEELE, false, true},
    {"MeleeSpikesGauntlet", EquipType::WEAPON_MEELE, false, true},
    {"MeleeSword0", EquipType::WEAPON_MEELE, false, true},
    {"MeleeSwordBig", EquipType::WEAPON_MEELE, false, true},
    {"MeleeDaggerKnuckles", EquipType::WEAPON_MEELE, false, true},
    {"WeaponMinigun", EquipType::WEAPON_GUN, true, true},
    {"WeaponPlasmaGun", EquipType::WEAPON_GUN, true, true},
    {"WeaponRocketLauncher", EquipType::WEAPON_GUN, true, true},
    {"Shield0", EquipType::SHIELD, true, false},
    {"EnergyShield", EquipType::SHIELD, false, true},
    {"EnergyShield_Deflector", EquipType::SHIELD, false, true},
    {"EnergyShieldHands", EquipType::SHIELD, false, true},
    {"PlayerArmourComponent", EquipType::ARMOUR_TOP, false, false},
    {"PlayerArmourComponent", EquipType::ARMOUR_BOTTOM, false, false},
};

// Looks up by name alone and returns a pointer into the constant table. It stays valid for the
// whole run, which lets the deferred builder in BuildTemplateCard keep it.
const ComponentClass* FindComponentClass(const std::string& name) {
    for (const ComponentClass& c : kComponentClasses)
        if (name == c.name) return &c;
    return nullptr;
}

// Tests name and kind as a pair instead of asking FindComponentClass for the kind: that would
// return the ARMOUR_TOP row for PlayerArmourComponent and turn away every valid ARMOUR_BOTTOM
// item.
bool ComponentFits(const std::string& name, EquipType kind) {
    for (const ComponentClass& c : kComponentClasses)
        if (name == c.name && kind == c.kind) return true;
    // Reached both for an unknown name and for a known name under the wrong kind; the caller
    // reports the two alike.
    return false;
}

// Marks a field as mandatory: its absence becomes a rejection on the reader. Fields that are read
// without this check are optional ones.
bool Require(JsonObjectReader& r, const char* name) {
    if (r.Has(name)) return true;
    r.Reject(name, "is missing");
    return false;
}

// The position of the matching name becomes the enum value: "SHIELD" is found at index 2 and gives
// static_cast<EquipType>(2). On a mismatch the reader is rejected and `kind` is left as it was.
bool ReadKind(JsonObjectReader& r, EquipType& kind) {
    std::string name;
    r.Read("eqType", name);
    // The bound equals the length of kKindNames; a new kind needs both to grow together.
    for (int i = 0; i < 5; ++i) {
        if (name == kKindNames[i]) {
            kind = static_cast<EquipType>(i);
            return true;
        }
    }
    r.Reject("eqType", "is not an item kind");
    return false;
}

bool ReadCompareType(JsonObjectReader& r, game::EquipmentSpec::CompareType& type) {
    std::string name;
    r.Read("typeName", name);
    // Walks the enum by number and compares each value's ToString text, so the names live in one
    // place. It takes Add_attack as the last value and expects no gaps before it; a value placed
    // after Add_attack would not be recognised.
    for (int i = 0; i <= static_cast<int>(game::EquipmentSpecCompareType::Add_attack); ++i) {
        const auto t = static_cast<game::EquipmentSpecCompareType>(i);
        if (name == game::ToString(t)) {
            type = t;
            return true;
        }
    }
    r.Reject("typeName", "is not a spec kind");
    return false;
}

// Reports failure through the reader and not by a return value, so the caller must test Ok()
// before it keeps the spec.
void ReadSpec(JsonObjectReader& r, game::EquipmentSpec& spec) {
    if (!Require(r, "itemSpecID") || !Require(r, "typeName") || !Require(r, "valueStd")) return;
    r.Read("itemSpecID", spec.itemSpecID);
    // The range is judged only after a sound read, so that a failed read is not reported as a
    // negative id.
    if (r.Ok() && spec.itemSpecID < 0) r.Reject("itemSpecID", "is negative");
    ReadCompareType(r, spec.typeName);
    r.Read("valueAppend", spec.valueAppend);
    r.Read("valueStd", spec.valueStd);
    r.Read("upStep", spec.upStep);
    r.Read("upStepAsPercent", spec.upStepAsPercent);
    r.Read("levelProgressPercent", spec.levelProgressPercent);
    r.Read("hasTopValue", spec.hasTopValue);
    // The top value is mandatory just when the spec says it has one; a spec without a cap may
    // leave it out.
    if (spec.hasTopValue && Require(r, "valueTop")) r.Read("valueTop", spec.valueTop);
}

// The list has no Require, so an item may come without camera poses. On a bad pose it returns
// early with the sound ones already appended, which does no harm because the rejected catalogue is
// dropped as a whole.
void ReadCameraPoses(JsonObjectReader& r, std::vector<game::TransformValues>& poses) {
    for (JsonObjectReader& pose : r.ReadObjects("camSpecifiedPositions")) {
        std::vector<float> position;
        std::vector<float> rotation;
        if (!Require(pose, "position") || !Require(pose, "rotation")) return;
        pose.Read("position", position);
        pose.Read("rotation", rotation);
        if (!pose.Ok()) return;
        if (position.size() != 3) pose.Reject("position", "is not three numbers");
        if (rotation.size() != 3) pose.Reject("rotation", "is not three numbers");
        // The sizes must be settled before the indexing below: a position of two numbers would
        // otherwise be read past its end.
        if (!pose.Ok()) return;
        // The table gives no scale for a pose, so it is fixed at one.
        poses.emplace_back(engine::Vector3{position[0], position[1], position[2]},
                           engine::Vector3{rotation[0], rotation[1], rotation[2]}, engine::Vector3::One());
    }
}

// Fills `item` step by step and may return with it half filled; the caller looks at the reader's
// Ok() before storing it.
void ReadItem(JsonObjectReader& r, EquipType kind, ItemTemplateRecord& item) {
    for (const char* name :
         {"Item_Unique_ID", "itemName", "Price", "equipment", "picture", "upgradeableSpecs"})
        if (!Require(r, name)) return;
    r.Read("Item_Unique_ID", item.Item_Unique_ID);
    if (r.Ok() && item.Item_Unique_ID < 0) r.Reject("Item_Unique_ID", "is negative");
    r.Read("itemName", item.itemName);
    r.Read("Price", item.Price);
    r.Read("twoHandsWeapon", item.twoHandsWeapon);
    r.Read("equipment", item.equipment);
    // The kind comes from the pool that holds the item, so "Shield0" listed in a WEAPON_GUN pool
    // is rejected here, before any object is built from it.
    if (r.Ok() && !ComponentFits(item.equipment, kind))
        r.Reject("equipment", "is not a component of this kind");
    r.Read("picture", item.picture);
    ReadCameraPoses(r, item.camSpecifiedPositions);
    // Spec ids must be unique within one item; two different items may use the same spec id, since
    // the set starts empty for each item.
    std::set<int> specIDs;
    for (JsonObjectReader& s : r.ReadObjects("upgradeableSpecs")) {
        game::EquipmentSpec spec;
        ReadSpec(s, spec);
        // Leaves before the insert, so that the id of a spec that failed to read is neither
        // recorded nor reported as a repeat.
        if (!s.Ok()) return;
        if (!specIDs.insert(spec.itemSpecID).second) {
            s.Reject("itemSpecID", "repeats an id of the same item");
            return;
        }
        item.upgradeableSpecs.push_back(spec);
    }
}

void ReadRarities(JsonObjectReader& r, std::vector<RarityRecord>& rarities) {
    if (!Require(r, "rarities")) return;
    for (JsonObjectReader& e : r.ReadObjects("rarities")) {
        RarityRecord rarity;
        // Preset to opaque white, the colour of a rarity whose record names none.
        std::vector<float> color{1, 1, 1, 1};
        if (!Require(e, "name") || !Require(e, "sprite")) return;
        e.Read("name", rarity.name);
        e.Read("sprite", rarity.sprite);
        e.Read("color", color);
        if (!e.Ok()) return;
        if (color.size() != 3 && color.size() != 4) {
            e.Reject("color", "is not three or four numbers");
            return;
        }
        // Three numbers mean an opaque colour: [0.2, 0.4, 0.8] becomes (0.2, 0.4, 0.8, 1.0), while
        // a fourth number is taken as the alpha.
        rarity.color = {color[0], color[1], color[2], color.size() == 4 ? color[3] : 1.0f};
        rarities.push_back(rarity);
    }
    // At least one rarity is needed because BuildPools takes the first one's sprite as the
    // background of the template cards. The Ok test keeps an earlier, more exact error in place.
    if (r.Ok() && rarities.empty()) r.Reject("rarities", "is empty");
}

void ReadDecorations(JsonObjectReader& r, CardDecorationLayout& d) {
    if (!Require(r, "decorations")) return;
    JsonObjectReader e = r.ReadObject("decorations");
    if (!Require(e, "kindIcons")) return;
    e.Read("kindIcons", d.kindIcons);
    // The count must equal the number of kinds, five here, because BuildDecorationTemplates uses
    // an icon's index to read kKindNames; a sixth icon would run past that array.
    if (e.Ok() && d.kindIcons.size() != std::size(kKindNames))
        e.Reject("kindIcons", "is not one icon per item kind");
    // The positions from here on are optional, unlike the icon list.
    e.Read("kindIconX", d.kindIconX);
    e.Read("kindIconY", d.kindIconY);
    e.Read("levelLabelX", d.levelLabelX);
    e.Read("levelLabelY", d.levelLabelY);
    e.Read("upgradeBadgeX", d.upgradeBadgeX);
    e.Read("upgradeBadgeY", d.upgradeBadgeY);
    e.Read("newItemBadgeX", d.newItemBadgeX);
    e.Read("newItemBadgeY", d.newItemBadgeY);
    e.Read("equippedMarkerX", d.equippedMarkerX);
    e.Read("equippedMarkerY", d.equippedMarkerY);
    e.Read("mergeUnavailableX", d.mergeUnavailableX);
    e.Read("mergeUnavailableY", d.mergeUnavailableY);
}

}  // namespace

bool ParseEquipmentCatalogue(engine::JsonObjectReader& reader, EquipmentCatalogue& out,
                             std::string& error) {
    // Everything is gathered in a local catalogue and moved to `out` at the very end, so a failed
    // parse leaves the caller's catalogue untouched.
    EquipmentCatalogue catalogue;
    ReadRarities(reader, catalogue.rarities);
    ReadDecorations(reader, catalogue.decorations);
    // These sets span the whole table: a kind may have one pool, and an item id may occur once
    // across all pools, not just once within its own.
    std::set<int> kinds;
    std::set<int> ids;
    if (Require(reader, "pools")) {
        for (JsonObjectReader& p : reader.ReadObjects("pools")) {
            EquipmentPoolRecord pool;
            // The order matters: ReadKind runs only when both fields are present. Breaking out is
            // enough on failure, since the reader's state is tested once after the loops.
            if (!Require(p, "eqType") || !Require(p, "items") || !ReadKind(p, pool.eqType)) break;
            if (!kinds.insert(static_cast<int>(pool.eqType)).second) {
                p.Reject("eqType", "repeats a kind of another pool");
                break;
            }
            for (JsonObjectReader& i : p.ReadObjects("items")) {
                ItemTemplateRecord item;
                ReadItem(i, pool.eqType, item);
                if (!i.Ok()) break;
                if (!ids.insert(item.Item_Unique_ID).second) {
                    i.Reject("Item_Unique_ID", "repeats the id of another item");
                    break;
                }
                pool.items.push_back(std::move(item));
            }
            // The inner loop's break ends just that loop. This test carries the failure outward,
            // so the pool with the bad item is not stored. It relies on a rejection in a nested
            // reader showing in the reader it came from.
            if (!p.Ok()) break;
            catalogue.pools.push_back(std::move(pool));
        }
        // Single pools may be empty, but the table as a whole may not; `ids` holds one entry per
        // accepted item and so doubles as the item count.
        if (reader.Ok() && ids.empty()) reader.Reject("pools", "hold no item");
    }
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(catalogue);
    return true;
}

bool ParseEquipmentCatalogue(std::string_view text, const std::string& label, EquipmentCatalogue& out,
                             std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, label);
    return ParseEquipmentCatalogue(reader, out, error);
}

namespace {

// A function-local static is constructed on the first call, so the cache does not depend on the
// order in which other global objects are initialised. The loading and lookup functions below
// share this one instance.
TableCache<EquipmentCatalogue>& Cache() {
    static TableCache<EquipmentCatalogue> cache("equipment.json", "the equipment catalogue", ParseEquipmentCatalogue);
    return cache;
}

template <class T>
T& AddOn(World& world, const std::string& name, Transform* parent) {
    return world.CreateObject(name, parent).AddComponent<T>();
}

// Leaves the anchors at the component's defaults; a caller that wants a screen edge sets them on
// the returned rect, as BuildSlot does.
engine::RectTransform& AddRect(GameObject& go, engine::Vector2 size, engine::Vector2 position = {}) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

// The image comes back by reference so that callers can still switch off raycastTarget or reach
// its object.
engine::Image& AddImage(World& world, const std::string& name, Transform* parent, const std::string& sprite,
                        engine::Vector2 size, engine::Vector2 position = {}) {
    GameObject& go = world.CreateObject(name, parent);
    AddRect(go, size, position);
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

// A pulse that rises fast and settles back: the slots' squash and the badge's number pop.
engine::AnimationCurve PulseCurve() {
    // Goes from 0 to a peak of 1 at 0.35 and is back at 0 at 1.0, so whatever it drives ends where
    // it began.
    return {{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

void BuildDecorationTemplates(World& world, game::EquipTypePoolsController& pools,
                              const CardDecorationLayout& d) {
    GameObject& holder = world.CreateObject("CardDecorations", &pools.GetTransform());
    // The holder goes off before anything is put under it, so the templates are never active in
    // the scene while they are being built.
    holder.SetActive(false);
    Transform* root = &holder.GetTransform();

    engine::Image& merge = AddImage(world, "MergeUnavailable", root, "card_merge_unavailable", {180, 220},
                                    {d.mergeUnavailableX, d.mergeUnavailableY});
    // Switched off itself as well as through the holder, so that it would still be hidden under an
    // active parent until something turns it on. The equipped marker and the two badges are
    // treated the same way.
    merge.GetGameObject().SetActive(false);
    // Decorations never take a tap: the card's background button answers it, also under the
    // merge-unavailable cover.
    merge.raycastTarget = false;
    pools.prefab_mergeUnavailableNotif = merge.GetGameObject();

    engine::Image& equipped = AddImage(world, "Equipped", root, "card_equipped_marker", {40, 40},
                                       {d.equippedMarkerX, d.equippedMarkerY});
    equipped.GetGameObject().SetActive(false);
    equipped.raycastTarget = false;
    pools.prefab_selectedInSlotNotif = equipped.GetGameObject();

    // The list is filled in kind order, so an icon's index is its EquipType value. The icons keep
    // their own active flag on, and just the inactive holder hides them here.
    for (size_t k = 0; k < d.kindIcons.size(); ++k) {
        engine::Image& icon = AddImage(world, "KindIcon_" + std::string(kKindNames[k]), root, d.kindIcons[k],
                                       {36, 36}, {d.kindIconX, d.kindIconY});
        icon.raycastTarget = false;
        pools.prefabs_eqTypeImg.emplace_back(icon.GetGameObject());
    }

    // Left active like the kind icons, so it shows as soon as its parent is active; the number is
    // a child object.
    GameObject& level = world.CreateObject("Level", root);
    AddRect(level, {80, 36}, {d.levelLabelX, d.levelLabelY});
    GameObject& levelText = world.CreateObject("Text", &level.GetTransform());
    AddRect(levelText, {80, 36});
    levelText.AddComponent<engine::Text>().text = "1";
    pools.prefab_itemLvl = level;

    engine::Image& upgrade =
        AddImage(world, "UpgradeBadge", root, "badge_upgrade", {34, 34}, {d.upgradeBadgeX, d.upgradeBadgeY});
    upgrade.GetGameObject().SetActive(false);
    upgrade.raycastTarget = false;
    pools.prefab_itemNotification_lvlUp = upgrade.GetGameObject();

    engine::Image& fresh =
        AddImage(world, "NewBadge", root, "badge_new", {44, 28}, {d.newItemBadgeX, d.newItemBadgeY});
    fresh.GetGameObject().SetActive(false);
    fresh.raycastTarget = false;
    pools.prefab_itemNotification_new = fresh.GetGameObject();
}

// The component's tree, parked under the weapon pool. One that its Init switches off is built
// off (under `offParent`, itself off, then moved), so that its parts do not wake and leave the
// scene's lists again before they are first shown.
game::AbstractEquipment* BuildComponent(const ComponentClass& c, Transform* offParent, Transform* weaponPool) {
    // Built straight in the weapon pool when the component stays on after Init, or when there is
    // no inactive parent to build it under.
    if (!c.offAfterInit || !offParent)
        return engine::Prefabs::Instantiate<game::AbstractEquipment>(c.name, weaponPool);
    auto* equipment = engine::Prefabs::Instantiate<game::AbstractEquipment>(c.name, offParent);
    // A prefab that yields nothing is passed on as null, and the item is then left without a
    // component.
    if (!equipment) return nullptr;
    // This must come before the move: once out of the inactive parent, only its own flag keeps the
    // component from waking in the weapon pool.
    equipment->GetGameObject().SetActive(false);
    equipment->GetTransform().SetParent(weaponPool, false);
    return equipment;
}

// A template card: the background (with the card's button) first, the picture second.
void BuildTemplateCard(World& world, Transform* pool, const ItemTemplateRecord& record,
                       const std::string& bgSprite, Transform* weaponPool) {
    GameObject& card = world.CreateObject(record.itemName, pool);
    AddRect(card, {180, 220});
    engine::Image& bg = AddImage(world, "Bg", &card.GetTransform(), bgSprite, {180, 220});
    bg.GetGameObject().AddComponent<engine::Button>();
    // The picture lies over the background, so it must let taps through to the button there.
    AddImage(world, "Picture", &card.GetTransform(), record.picture, {150, 150}, {0, 10}).raycastTarget = false;

    auto& item = card.AddComponent<game::EquipItem>();
    item.Item_Unique_ID = record.Item_Unique_ID;
    item.itemName = record.itemName;
    item.Price = record.Price;
    item.twoHandsWeapon = record.twoHandsWeapon;
    item.camSpecifiedPositions = record.camSpecifiedPositions;
    item.upgradeableSpecs = record.upgradeableSpecs;
    // The component that fights with the item, parked until a slot equips it.
    const ComponentClass* component = FindComponentClass(record.equipment);
    // The card is already complete at this point; an item whose prefab is not registered is still
    // shown, but has no component to fight with.
    if (!component || !engine::Prefabs::IsRegistered(record.equipment)) return;
    // Components that may not wait are built at once, with the inactive template pool as the
    // parent that keeps them asleep.
    if (!component->waits) {
        item.equipment = BuildComponent(*component, pool, weaponPool);
        return;
    }
    // The template pool is off for good, as no one sees a template.
    const engine::Ref<GameObject> off(&pool->GetGameObject());
    // The builder runs at some later time, so both parents are held as Refs and tested then,
    // instead of as raw pointers that might outlive their objects.
    const engine::Ref<GameObject> parking(&weaponPool->GetGameObject());
    // Capturing the item by reference works because the builder is stored in that same item. If
    // the template pool is gone by then, BuildComponent gets a null `offParent` and builds
    // directly in the weapon pool.
    item.equipmentPart.SetBuilder([&item, component, off, parking] {
        item.equipment = BuildComponent(*component, off ? &off->GetTransform() : nullptr,
                                        parking ? &parking->GetTransform() : nullptr);
    });
}

void BuildPools(World& world, game::EquipTypePoolsController& pools, const EquipmentCatalogue& catalogue,
                Transform* weaponPool) {
    pools.rarityLvlNames.clear();
    for (const RarityRecord& rarity : catalogue.rarities) {
        pools.rarityLvlNames.push_back(rarity.name);
        pools.rarityLvlColors.push_back(rarity.color);
        pools.rarityLvlSprites.push_back(rarity.sprite);
    }
    BuildDecorationTemplates(world, pools, catalogue.decorations);
    // Template cards wear the first rarity's background, so the order of the table's rarities
    // matters. The empty test guards front(), which must not be called on an empty list.
    const std::string bgSprite =
        catalogue.rarities.empty() ? std::string() : catalogue.rarities.front().sprite;
    for (const EquipmentPoolRecord& record : catalogue.pools) {
        // Authored inactive: templates are cards no one sees.
        GameObject& poolObject = world.CreateObject(
            std::string("Pool_") + kKindNames[static_cast<int>(record.eqType)], &pools.GetTransform());
        // Must stay ahead of the card loop: BuildTemplateCard uses this object as the inactive
        // parent under which components are built without waking.
        poolObject.SetActive(false);
        poolObject.AddComponent<game::EquipTypePool>().eqType = record.eqType;
        for (const ItemTemplateRecord& item : record.items)
            BuildTemplateCard(world, &poolObject.GetTransform(), item, bgSprite, weaponPool);
    }
}

struct SlotLayout {
    // Also the slot's index in the controller's equipSlots.
    game::EquipSlotType type;
    const char* name;
    engine::Vector2 anchor;  // the screen edge of its column
    // An offset from the anchor: with anchor (1, 0.5), a position of (-100, 260) lies 100 units in
    // from the right edge and 260 above the middle.
    engine::Vector2 position;
    game::TransformValues camera;
};

void BuildSlot(World& world, game::EquipSlotsController& slots, const SlotLayout& layout) {
    GameObject& go = world.CreateObject(layout.name, &slots.GetTransform());
    auto& rect = AddRect(go, {160, 160}, layout.position);
    // Equal minimum and maximum anchors pin the slot to a point, so its size stays 160 by 160
    // whatever the screen measures.
    rect.anchorMin = rect.anchorMax = layout.anchor;
    // Scales the slot with all its children, so it covers 176 units on screen, not 160; spacing
    // between slots has to allow for that.
    go.GetTransform().localScale = {1.1f, 1.1f, 1.1f};
    auto& slot = go.AddComponent<game::EquipSlot>();
    slot.equipSlotType = layout.type;
    slot.cameraStdPos = layout.camera;

    slot.go_emptyParent =
        AddImage(world, "Empty", &go.GetTransform(), "slot_empty", {160, 160}).GetGameObject();
    GameObject& filled = world.CreateObject("Item", &go.GetTransform());
    AddRect(filled, {160, 160});
    slot.go_itemParent = filled;
    Transform* item = &filled.GetTransform();
    engine::Image& bg = AddImage(world, "Bg", item, "card_bg_common", {160, 160});
    bg.GetGameObject().AddComponent<engine::Button>();
    slot.img_bg = bg;
    engine::Image& picture = AddImage(world, "Picture", item, "slot_empty", {130, 130});
    // As on the cards, the picture and the badges above the background leave taps to its button.
    picture.raycastTarget = false;
    slot.selectedImg = picture;
    slot.rt_selectedImg = picture.GetGameObject().GetComponent<engine::RectTransform>();
    GameObject& level = world.CreateObject("Level", item);
    AddRect(level, {70, 30}, {0, -62});
    slot.text_itemLvl = level.AddComponent<engine::Text>();
    engine::Image& newBadge = AddImage(world, "NewBadge", item, "badge_new", {44, 28}, {-56, 62});
    newBadge.raycastTarget = false;
    slot.go_notification_newItem = newBadge.GetGameObject();
    engine::Image& lvlUpBadge = AddImage(world, "UpgradeBadge", item, "badge_upgrade", {34, 34}, {60, -60});
    lvlUpBadge.raycastTarget = false;
    slot.go_notification_lvlUp = lvlUpBadge.GetGameObject();
    // Filed under the number of its type and not in build order, so the lookup does not depend on
    // how BuildSlots orders its layouts.
    slots.equipSlots[static_cast<size_t>(layout.type)] = slot;
}

void BuildTotalDamageBadge(World& world, game::EquipSlotsController& slots) {
    GameObject& go = world.CreateObject("TotalDMG", &slots.GetTransform());
    auto& rect = AddRect(go, {300, 70}, {0, -205});  // under the counters' row
    // Pinned to the middle of the top edge, which makes the -205 above a distance down from the
    // top.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    go.AddComponent<engine::Image>().color = {0.08f, 0.1f, 0.14f, 0.85f};
    auto& badge = go.AddComponent<game::TotalDMG>();
    GameObject& content = world.CreateObject("Content", &go.GetTransform());
    // The shift of 320 exceeds the badge's width of 300, so the content starts out beside the
    // badge and not on it. The sword and the number are children of this wrapper and move with it.
    badge.rt_innerWrapper = AddRect(content, {300, 70}, {-320, 0});
    badge.rt_sword = AddImage(world, "Sword", &content.GetTransform(), "icon_sword", {48, 48}, {-110, 0})
                         .GetGameObject()
                         .GetComponent<engine::RectTransform>();
    GameObject& number = world.CreateObject("Number", &content.GetTransform());
    badge.rt_txtQuant = AddRect(number, {200, 60}, {30, 0});
    badge.txt_quant = number.AddComponent<engine::Text>();
    // A pulse like PulseCurve, but with its peak halfway, at 0.5 instead of 0.35.
    badge.curve_easedIn_easedOut = {
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    badge.color_better = {0.35f, 1.0f, 0.35f, 1.0f};
    badge.color_worse = {1.0f, 0.35f, 0.3f, 1.0f};
    badge.blip = engine::AudioClip::Create("blip", 0.06f);
    badge.blipVolume = 0.6f;
    // One clip serves both outcomes, told apart by pitch: higher for a gain, lower for a loss.
    badge.blipPitch_better = 1.25f;
    badge.blipPitch_worse = 0.8f;
    slots.totalDmg = badge;
}

void BuildSlots(World& world, Transform* root, game::InventoryMenu& menu) {
    GameObject& go = world.CreateObject("EquipSlotsController", root);
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Stretched over the whole root with no size of its own, so that the slots' anchors of 0 and 1
    // fall on the root's edges.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& slots = go.AddComponent<game::EquipSlotsController>();
    // Overshoots to 1.08 at 0.7 before it settles at 1, which gives the slots a slight bounce as
    // they appear.
    slots.showUpCurve = {{0.0f, 0.0f, 0.0f, 2.5f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    slots.curve_slotApplyItem = PulseCurve();
    using game::EquipSlotType;
    using game::TransformValues;
    // The right hand's slot stands at the left edge and the left hand's at the right. In the side
    // columns the slots sit at heights 260 and 40, which are 220 apart; at a scaled height of 176
    // that leaves a gap of 44.
    const SlotLayout layouts[] = {
        {EquipSlotType::HAND_R,
         "Slot_HandR",
         {0, 0.5f},
         {100, 260},
         TransformValues({0.6f, 1.5f, -1.8f}, {6, -14, 0}, {1, 1, 1})},
        {EquipSlotType::HAND_L,
         "Slot_HandL",
         {1, 0.5f},
         {-100, 260},
         TransformValues({-0.6f, 1.5f, -1.8f}, {6, 14, 0}, {1, 1, 1})},
        {EquipSlotType::SHIELD,
         "Slot_Shield",
         {0.5f, 0},
         {0, 860},  // above the inventory panel's card list
         TransformValues({-0.3f, 1.3f, -1.7f}, {4, 10, 0}, {1, 1, 1})},
        {EquipSlotType::ARMOUR_TOP,
         "Slot_ArmourTop",
         {0, 0.5f},
         {100, 40},
         TransformValues({0.0f, 1.7f, -2.1f}, {8, 0, 0}, {1, 1, 1})},
        {EquipSlotType::ARMOUR_BOTTOM,
         "Slot_ArmourBottom",
         {1, 0.5f},
         {-100, 40},
         TransformValues({0.0f, 0.8f, -2.0f}, {-4, 0, 0}, {1, 1, 1})},
    };
    for (const SlotLayout& layout : layouts)
        BuildSlot(world, slots, layout);
    BuildTotalDamageBadge(world, slots);
    menu.equipSlotsController = slots;
}

}  // namespace

bool LoadEquipmentCatalogue(const std::string& dataDir, std::string& error) {
    return Cache().Load(dataDir, error);
}

TableCacheBase& EquipmentCatalogueCache() {
    return Cache();
}

// Can return null, so callers must test the result, as BuildEquipment does.
const EquipmentCatalogue* CurrentEquipmentCatalogue() {
    return Cache().Find();
}

void BuildEquipment(World& world, Transform* inventoryRoot, game::InventoryMenu& menu) {
    GameObject& poolsObject = world.CreateObject("EquipTypePoolsController", inventoryRoot);
    poolsObject.AddComponent<engine::RectTransform>();
    auto& pools = poolsObject.AddComponent<game::EquipTypePoolsController>();
    // Has to run before BuildPools, since BuildTemplateCard asks whether each component's prefab
    // is registered and would otherwise leave the items without one.
    RegisterEquipmentPrefabs();
    // Made ahead of the cards because their components are parked under it.
    Transform& weaponPool = BuildWeaponPool(world);
    if (const EquipmentCatalogue* catalogue = CurrentEquipmentCatalogue())
        BuildPools(world, pools, *catalogue, &weaponPool);
    // The menu gets the controller even when no catalogue was found and it holds no pools.
    menu.equipTypePoolsController = pools;

    BuildSlots(world, inventoryRoot, menu);
}

}  // namespace content
