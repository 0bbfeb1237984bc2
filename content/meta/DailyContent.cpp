/*
 * Reads the daily missions and the patrol from one JSON table and builds both windows with their
 * planets-screen buttons. Parsing fills a local table, checks each entry as it comes and hands the
 * table over only if the reader is still sound. The build functions take the cached table and make
 * at once what has to count without being seen: mission records, milestones and patrol counters.
 * The visible parts wait in builder callbacks, which hold their own copies of the table's lists.
 * The mission cards' callback runs the window frame's first, because the frame makes the list the
 * cards go under.
 */
#include "content/meta/DailyContent.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/services/CooldownTimerContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/MyButton.h"
#include "game/battle/equipment/EquipType.h"
#include "game/core/save/LootBoxType.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DM_MsProgressBar.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/PatrolEarning_golda.h"
#include "game/meta/PatrolEarning_upCard.h"
#include "game/meta/PatrolScreen.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/Income_receivedElement.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using game::DailyMission;
using game::DailyMissionsController;

// ---- the table ----

struct MissionEntry {
    // The name of the controller's field this entry sets up; it must be one of kMissionFields, as
    // MissionField finds the record by it.
    std::string field;
    // Names the mission's saved keys, so a changed id puts the mission on other keys. It also ends
    // the names of the card's object and its two buttons, such as DmCard5 for id 5.
    int id = 0;
    std::string description;
    // The bounds of the amount the mission asks for. They may be equal, which fixes the amount,
    // but max may not be below min.
    int min = 1;
    int max = 1;
    int rewardCores = 20;
    std::string icon = "white";
    Color colour = Color::White();
};

// `steps` counts divisions of the weekly bar from 1: a milestone with 3 belongs to the third
// division. The id names its saved key and has to differ from the other milestones'.
struct MilestoneEntry {
    int id = 0;
    int steps = 1;
    game::LootBoxType box = game::LootBoxType::SIMPLE;
    int quantity = 1;
};

// The id becomes the earning's patrolEarningID and so its saved key; `max` becomes the counter's
// maxQuantity.
struct CardEntry {
    std::string id;
    game::EquipType kind = game::EquipType::WEAPON_MEELE;
    int max = 1;
    std::string icon = "upgrade_card";
};

// The values here are the defaults for fields the table leaves out. The milestones and cards get
// theirs in ParseInto, while the missions have none and must be in the table.
struct DailyTable {
    std::vector<MissionEntry> missions;
    int divisions = 10;
    std::vector<MilestoneEntry> milestones;
    // The placeholder goes to the button's label as it stands; nothing here fills it in.
    std::string getMoreLabel = "+{0}";
    // Left empty, it keeps the curve the weekly strip's component has by itself.
    std::optional<engine::AnimationCurve> sandwatchRotation;
    // The coins gained per step, while coinSteps is the number of steps. With the defaults 12
    // steps of 84 make 1008, just over the 1000 of maxCoins, so the three numbers should be
    // changed together.
    int coinsPerHour = 84;
    int maxCoins = 1000;
    int coinSteps = 12;
    std::vector<CardEntry> cards;
    float claimLabelCenterY = 3.5f;
    Color claimOffColour{0.55f, 0.55f, 0.6f, 1.0f};
    float sceneStartDelay = 0.3f;
    // shotAt is a share of this cycle from 0 to 1, not a time in seconds: 0.45 of 2.2 s puts the
    // shot at 0.99 s.
    float sceneCycle = 2.2f;
    float shotAt = 0.45f;
};

// The fields of the controller, in the order it sets them up.
constexpr std::array<const char*, 14> kMissionFields = {
    "dm_completeMissions", "dm_playPVP",   "dm_fightBoss",    "dm_collectMedals", "dm_breakEnmParts",
    "dm_blockHit",         "dm_dodgeHit",  "dm_earnCoins",    "dm_earnCores",     "dm_openBoxes",
    "dm_upgradeWeapon",    "dm_upgradeArmour", "dm_upgradeShield", "dm_watchRV"};

// The addresses stand in the same order as the names in kMissionFields and are matched by index:
// "dm_playPVP" is at 1 in both. A mission added to one list and not the other would hand back the
// wrong record or read past the end. The pointer leads into `dm` and is good for as long as the
// controller is.
DailyMission* MissionField(DailyMissionsController& dm, const std::string& field) {
    DailyMission* const fields[] = {&dm.dm_completeMissions, &dm.dm_playPVP,       &dm.dm_fightBoss,
                                    &dm.dm_collectMedals,    &dm.dm_breakEnmParts, &dm.dm_blockHit,
                                    &dm.dm_dodgeHit,         &dm.dm_earnCoins,     &dm.dm_earnCores,
                                    &dm.dm_openBoxes,        &dm.dm_upgradeWeapon, &dm.dm_upgradeArmour,
                                    &dm.dm_upgradeShield,    &dm.dm_watchRV};
    for (size_t i = 0; i < kMissionFields.size(); ++i)
        if (field == kMissionFields[i]) return fields[i];
    // No such field. ReadMissions refuses unknown names, so entries of a parsed table do not end
    // here, but callers still test for null.
    return nullptr;
}

// Counted in bytes, not characters: a UTF-8 text in three-byte characters may hold 66 of them.
constexpr size_t kMaxTextBytes = 200;
// Bounds more than the targets: mission and milestone ids and the patrol's maxCoins are checked
// against it too.
constexpr int kMaxTarget = 1'000'000;
constexpr int kMaxReward = 100'000;
// The weekly bar is 760 wide and each division loses 6 to the gap, so at 30 a division is still
// about 19 wide. Past 126 the width would drop below zero.
constexpr int kMaxDivisions = 30;
constexpr int kMaxMilestones = 10;
constexpr int kMaxBoxesAtOnce = 10;  // the most boxes one flight carries
constexpr int kMaxCardKinds = 8;

// The match is exact, capitals included, so "simple" is refused. On failure `out` keeps its value.
bool ParseBox(const std::string& name, game::LootBoxType& out) {
    if (name == "SIMPLE") out = game::LootBoxType::SIMPLE;
    else if (name == "ADVANCED") out = game::LootBoxType::ADVANCED;
    else if (name == "ULTRA") out = game::LootBoxType::ULTRA;
    else return false;
    return true;
}

// The table has to spell the kinds just as the enum does, WEAPON_MEELE included. An unknown name
// leaves `out` alone and returns false.
bool ParseKind(const std::string& name, game::EquipType& out) {
    if (name == "WEAPON_MEELE") out = game::EquipType::WEAPON_MEELE;
    else if (name == "WEAPON_GUN") out = game::EquipType::WEAPON_GUN;
    else if (name == "SHIELD") out = game::EquipType::SHIELD;
    else if (name == "ARMOUR_TOP") out = game::EquipType::ARMOUR_TOP;
    else if (name == "ARMOUR_BOTTOM") out = game::EquipType::ARMOUR_BOTTOM;
    else return false;
    return true;
}

// An absent optional text keeps the default already in `out`. An absent required one is rejected,
// but only while the reader is still sound, so an earlier error is not replaced by this one.
void ReadText(engine::JsonObjectReader& r, const char* name, std::string& out, bool required) {
    if (!r.Has(name)) {
        if (required && r.Ok()) r.Reject(name, "is missing");
        return;
    }
    // Read into a local so that a value of the wrong type or length does not overwrite the
    // default.
    std::string text;
    r.Read(name, text);
    if (!r.Ok()) return;
    // An empty text counts as wrong even where the field is optional: to get the default, leave
    // the field out. 200 bytes pass, 201 do not.
    if (text.empty() || text.size() > kMaxTextBytes)
        r.Reject(name, "wants a text of 1 to " + std::to_string(kMaxTextBytes) + " bytes");
    else
        out = std::move(text);
}

// Declared ahead because Cache() hands this function to the cache, while the definition needs the
// readers further down.
bool ParseInto(engine::JsonObjectReader& root, DailyTable& out, std::string& error);

// The one cache that parsing, loading and building share. As a function's static it is made on the
// first call, so code that runs during start-up can use it whatever the order of the files' own
// statics.
TableCache<DailyTable>& Cache() {
    static TableCache<DailyTable> cache("daily.json", "the daily missions table", ParseInto);
    return cache;
}

// Stops at the first bad entry and returns nothing: ParseInto learns of the failure by asking the
// root reader. Entries before the bad one are already in `t`, which ParseInto then throws away.
void ReadMissions(engine::JsonObjectReader& reader, DailyTable& t) {
    if (!reader.Has("missions")) {
        reader.Reject("missions", "is missing: one entry per daily mission");
        return;
    }
    for (engine::JsonObjectReader& m : reader.ReadObjects("missions")) {
        MissionEntry e;
        ReadText(m, "field", e.field, true);
        ReadCount(m, "id", e.id, 0, kMaxTarget);
        ReadText(m, "description", e.description, true);
        // min and max are each checked against the same range here; their order is compared
        // further down, once both are known to be sound numbers.
        ReadCount(m, "min", e.min, 1, kMaxTarget);
        ReadCount(m, "max", e.max, 1, kMaxTarget);
        ReadCount(m, "rewardCores", e.rewardCores, 0, kMaxReward);
        ReadText(m, "icon", e.icon, false);
        ReadColor(m, "colour", e.colour);
        // The checks below compare values, so they make sense only when all the fields were read
        // well.
        if (!m.Ok()) return;
        // A missing id would stay at 0, which is also a legal id, so its presence has to be asked
        // for instead of its value.
        if (!m.Has("id")) m.Reject("id", "is missing");
        else if (e.max < e.min) m.Reject("max", "is below min");
        else if (std::find(kMissionFields.begin(), kMissionFields.end(), e.field) == kMissionFields.end())
            m.Reject("field", "names no daily mission");
        // Compares with the entries already taken, so the error falls on the later of two twins.
        // The field is tested first: an entry repeated whole is reported for its field and not for
        // its id.
        for (const MissionEntry& other : t.missions) {
            if (!m.Ok()) break;
            if (other.field == e.field) m.Reject("field", "is listed twice");
            else if (other.id == e.id) m.Reject("id", "is used twice: it names the mission's saved keys");
        }
        if (!m.Ok()) return;
        t.missions.push_back(std::move(e));
    }
    // The entries are known to name real missions and to differ, so having 14 of them means each
    // mission is there exactly once. A new mission has to be added to kMissionFields, to
    // MissionField and to the text of this message.
    if (reader.Ok() && t.missions.size() != kMissionFields.size())
        reader.Reject("missions", "wants one entry for each of the 14 daily missions");
}

// The divisions are read first because each milestone's steps are checked against them. With a bar
// of 10, a milestone at 12 is within the general limit of 30 and is still refused.
void ReadMilestones(engine::JsonObjectReader& reader, DailyTable& t) {
    ReadCount(reader, "divisions", t.divisions, 1, kMaxDivisions);
    if (!reader.Has("milestones")) return;
    // The list in the table replaces the defaults whole instead of adding to them. Without the key
    // they stay as ParseInto set them.
    t.milestones.clear();
    for (engine::JsonObjectReader& m : reader.ReadObjects("milestones")) {
        MilestoneEntry e;
        std::string box;
        ReadCount(m, "id", e.id, 0, kMaxTarget);
        ReadCount(m, "steps", e.steps, 1, kMaxDivisions);
        // Read as text first and turned into the enum below, so that a wrong name gives a message
        // listing the names allowed.
        ReadText(m, "box", box, true);
        ReadCount(m, "quantity", e.quantity, 1, kMaxBoxesAtOnce);
        if (!m.Ok()) return;
        if (!ParseBox(box, e.box)) m.Reject("box", "must be SIMPLE, ADVANCED or ULTRA");
        else if (e.steps > t.divisions) m.Reject("steps", "lies past the bar's divisions");
        // An id shared by two milestones would make them share a saved key, and claiming one would
        // count for both.
        for (const MilestoneEntry& other : t.milestones)
            if (m.Ok() && other.id == e.id) m.Reject("id", "is used twice: it names the milestone's saved key");
        if (!m.Ok()) return;
        t.milestones.push_back(e);
    }
    // An empty list is an error and does not mean "no milestones"; leaving the key out means the
    // defaults.
    if (reader.Ok() && (t.milestones.empty() || t.milestones.size() > kMaxMilestones))
        reader.Reject("milestones", "wants 1 to " + std::to_string(kMaxMilestones) + " milestones");
}

// The whole section may be missing, and then the coins, the cards and the scene's timing keep
// their defaults.
void ReadPatrol(engine::JsonObjectReader& reader, DailyTable& t) {
    if (!reader.Has("patrol")) return;
    engine::JsonObjectReader p = reader.ReadObject("patrol");
    ReadCount(p, "coinsPerHour", t.coinsPerHour, 1, kMaxReward);
    ReadCount(p, "maxCoins", t.maxCoins, 1, kMaxTarget);
    ReadCount(p, "coinSteps", t.coinSteps, 1, 1000);
    ReadNumber(p, "claimLabelCenterY", t.claimLabelCenterY, -1000.0f, 1000.0f);
    ReadColor(p, "claimOffColour", t.claimOffColour);
    ReadNumber(p, "sceneStartDelay", t.sceneStartDelay, 0.0f, 60.0f);
    // The lower bound keeps the cycle above zero; shotAt below it is a share of this cycle, hence
    // its range of 0 to 1.
    ReadNumber(p, "sceneCycle", t.sceneCycle, 0.1f, 60.0f);
    ReadNumber(p, "shotAt", t.shotAt, 0.0f, 1.0f);
    // Without a list of cards the four default ones stay; with one they are all replaced.
    if (!p.Has("cards")) return;
    t.cards.clear();
    for (engine::JsonObjectReader& c : p.ReadObjects("cards")) {
        CardEntry e;
        std::string kind;
        ReadText(c, "id", e.id, true);
        ReadText(c, "kind", kind, true);
        ReadCount(c, "max", e.max, 1, 100000);
        ReadText(c, "icon", e.icon, false);
        if (!c.Ok()) return;
        // "golda" is refused as a card's id because BuildPatrol gives that id to the coins'
        // counter, and two earnings with one id would share a saved key.
        if (!ParseKind(kind, e.kind)) c.Reject("kind", "names no equipment kind");
        else if (e.id == "golda") c.Reject("id", "is the coins' own");
        for (const CardEntry& other : t.cards)
            if (c.Ok() && other.id == e.id) c.Reject("id", "is used twice: it names the earning's saved key");
        if (!c.Ok()) return;
        // The order in the table is kept: it is the order of the counters and of the cards in the
        // popup's row.
        t.cards.push_back(std::move(e));
    }
    // At least one card kind is needed once the list is given, and the limit of 8 does not count
    // the coins, which have a card of their own.
    if (reader.Ok() && (t.cards.empty() || t.cards.size() > kMaxCardKinds))
        reader.Reject("patrol", "wants 1 to " + std::to_string(kMaxCardKinds) + " card earnings");
}

}  // namespace

namespace {

// Works on a local table from start to end, so a failed parse leaves `out` as it was. The readers
// below report nothing themselves; the single check after them covers them all.
bool ParseInto(engine::JsonObjectReader& reader, DailyTable& out, std::string& error) {
    DailyTable t;
    // The order is id, steps, box and quantity: milestone 1 gives two SIMPLE boxes at step 3. They
    // are set before ReadMilestones, which clears them if the table brings its own.
    t.milestones = {{1, 3, game::LootBoxType::SIMPLE, 2}, {2, 6, game::LootBoxType::ADVANCED, 1},
                    {3, 10, game::LootBoxType::ULTRA, 1}};
    // Likewise set before ReadPatrol. The order is id, kind, max and icon, with a limit of 24 for
    // each card.
    t.cards = {{"upcard_melee", game::EquipType::WEAPON_MEELE, 24, "icon_card_melee"},
               {"upcard_gun", game::EquipType::WEAPON_GUN, 24, "icon_card_gun"},
               {"upcard_shield", game::EquipType::SHIELD, 24, "icon_card_shield"},
               {"upcard_armour", game::EquipType::ARMOUR_TOP, 24, "icon_card_armour"}};
    ReadMissions(reader, t);
    ReadMilestones(reader, t);
    ReadText(reader, "getMoreLabel", t.getMoreLabel, false);
    ReadCurve(reader, "sandwatchRotation", t.sandwatchRotation);
    ReadPatrol(reader, t);
    // The error is copied out while the reader still stands, and nothing of the half-filled table
    // is handed on.
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Holds a text to the same rules as the file, as both go through ParseInto. Only a sound table is
// kept, and the build functions called afterwards use it; windows built earlier have copied their
// numbers and do not change.
bool ParseDailyTable(const std::string& text, const std::string& what, std::string& error) {
    DailyTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

// Loading and parsing meet in the cache, which was given ParseInto when it was made.
bool LoadDailyTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Hands out the same cache by its base type, so the list of tables can hold it without knowing
// DailyTable.
TableCacheBase& DailyTableCache() {
    return Cache();
}

namespace {

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up).
const DailyTable& ReadDailyTable() {
    return Cache().Get();
}

// ---- building blocks ----

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Color kPanel{0.09f, 0.12f, 0.24f, 0.97f};
constexpr Color kCard{0.16f, 0.2f, 0.38f, 1.0f};
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.72f};
constexpr Color kTrack{0.03f, 0.04f, 0.1f, 1.0f};

// Both anchors are on one point, so `size` is the real size and `position` the offset from that
// point. With the anchor {1, 1}, {-115, -300} means 115 left of and 300 below the parent's top
// right corner. It adds the RectTransform, so it is called once for an object, and not together
// with Stretch.
engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = kMiddle) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The anchors lie on opposite corners, so sizeDelta is the difference from the parent's size: zero
// fills the parent, and the {-8, -8} a caller sets afterwards leaves a border of 4 all round.
engine::RectTransform& Stretch(GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

// Anchored to the parent's centre with y pointing up, so {0, 500} stands 500 above the middle.
GameObject& Box(World& world, const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, kMiddle, position, size);
    return go;
}

// Touches are off by default, so that a decoration lying over a button lets the tap through.
// Buttons and the darkened backgrounds pass true, as they have to catch it.
engine::Image& Picture(GameObject& go, const std::string& sprite, Color colour = Color::White(), bool touches = false) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = colour;
    image.raycastTarget = touches;
    return image;
}

engine::Image& PictureBox(World& world, const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                          const std::string& sprite, Color colour = Color::White()) {
    return Picture(Box(world, name, parent, position, size), sprite, colour);
}

// Takes no touches either, so a caption does not cover the button under it.
engine::Text& Label(World& world, Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                    const std::string& text, float fontSize, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    GameObject& go = Box(world, name, parent, position, size);
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = align;
    label.raycastTarget = false;
    return label;
}

// A pressable picture with a caption; its object carries the button.
template <class ButtonType = engine::Button>
ButtonType& PressButton(World& world, const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                        const std::string& sprite, Color colour, const std::string& caption, float fontSize) {
    // The picture is made to take touches because it is the button's hit area.
    GameObject& go = Box(world, name, parent, position, size);
    Picture(go, sprite, colour, true);
    auto& button = go.AddComponent<ButtonType>();
    // An empty caption makes no label at all. Callers use this to put their own face on the
    // button, such as the refresh button's, which its cooldown hides, or the patrol claim's two
    // lines.
    if (!caption.empty()) Label(world, &go.GetTransform(), "Text", {0.0f, 0.0f}, size, caption, fontSize);
    return button;
}

// One play lasts 0.4 s at 70 a second, so about 28 particles, and the last is gone after about a
// second. Unlike the other helpers it adds no RectTransform; the patrol places its bursts through
// localPosition.
engine::ParticleSystem& Burst(World& world, Transform* parent, const std::string& name, Color colour, float size) {
    auto& pe = world.CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
    pe.main.playOnAwake = false;
    pe.main.loop = false;
    pe.main.duration = 0.4f;
    pe.main.startLifetime = 0.6f;
    pe.main.startSpeed = 260.0f;
    pe.main.startSize = size;
    pe.main.startColor = colour;
    pe.emission.rateOverTime = 70.0f;
    return pe;
}

// A badge at the top-right corner of a button.
GameObject& Badge(World& world, Transform* parent, Vector2 at) {
    // At {66, 66} on a 180 wide button the badge reaches 66 + 29 = 95, so it sticks out 5 units
    // past the edge at 90.
    GameObject& badge = Box(world, "Badge", parent, at, {58.0f, 58.0f});
    Picture(badge, "badge", {1.0f, 0.2f, 0.2f, 1.0f});
    return badge;
}

// A button of the planets screen's right edge, under the counters.
GameObject& ScreenButton(World& world, Transform* canvas, const std::string& name, float y, Color colour) {
    // Hangs from the canvas's top right corner, so y is negative and grows downwards: -300 for the
    // missions and -505 for the patrol leaves 25 between two buttons 180 high. The right edge
    // stays 25 off the screen's side.
    GameObject& go = world.CreateObject(name, canvas);
    Place(go, {1.0f, 1.0f}, {-115.0f, y}, {180.0f, 180.0f});
    Picture(go, "ui_button_round", colour, true);
    go.AddComponent<engine::Button>();
    return go;
}

// ---- the daily-missions window ----

void SetUpMissionRecord(DailyMission& m, const MissionEntry& e) {
    // Fills only the record's figures and touches no scene object, so the missions can count
    // before their cards are built.
    m.id = e.id;
    m.descriptionRaw = e.description;
    m.amountNeededMin = e.min;
    m.amountNeededMax = e.max;
    m.rewardCoresAmount = e.rewardCores;
}

// Runs once per mission, inside the cards' builder, and stores every part the mission changes
// later in its record. Position 0 is enough, as the list's layout group puts each card in its
// place.
void BuildMissionCard(World& world, DailyMission& m, const MissionEntry& e, Transform* list) {
    GameObject& card = world.CreateObject("DmCard" + std::to_string(e.id), list);
    Place(card, {0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 140.0f});
    m.go_card = card;
    GameObject& body = world.CreateObject("Body", &card.GetTransform());
    // The body fills the card and is the part kept for animation: the layout group sets the place
    // of the card itself, so a movement given to the card would be overwritten.
    m.rt_innerWrapper = Stretch(body);
    Picture(body, "dm_card", kCard);
    PictureBox(world, "Icon", &body.GetTransform(), {-385.0f, 0.0f}, {96.0f, 96.0f}, e.icon, e.colour);
    m.txt_description = Label(world, &body.GetTransform(), "Description", {-60.0f, 32.0f}, {560.0f, 52.0f}, e.description,
                              36.0f, engine::TextAnchor::MiddleLeft);

    GameObject& bar = Box(world, "Bar", &body.GetTransform(), {-60.0f, -28.0f}, {560.0f, 38.0f});
    Picture(bar, "bar_dark", kTrack);
    // Clips the rays, so they can wait beyond the bar's end and are seen just while they cross it.
    bar.AddComponent<engine::RectMask2D>();
    // Inset by 4 on each side: 552 by 30 within the 560 by 38 bar. Filled type with a left origin
    // lets a progress from 0 to 1 be set as the fill amount, without resizing the rect.
    auto fill = [&](const char* name, Color colour) -> engine::Image& {
        GameObject& go = world.CreateObject(name, &bar.GetTransform());
        auto& rect = Stretch(go);
        rect.sizeDelta = {-8.0f, -8.0f};
        engine::Image& img = Picture(go, "white", colour);
        img.type = engine::Image::Type::Filled;
        img.fillMethod = engine::Image::FillMethod::Horizontal;
        img.fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
        return img;
    };
    // Both fills cover the same area and the green one, made second, lies on top. The record keeps
    // both so that it can show either.
    m.img_progressBarFill = fill("Fill", kGold);
    m.img_progressBarFill_ok = fill("FillOk", {0.3f, 0.85f, 0.4f, 1.0f});
    // Two rays, 70 and 30 wide, start at the same x and with alpha 0. That x is the mission's own
    // constant, so the animation and this first place agree.
    for (int i = 0; i < 2; ++i) {
        engine::Image& ray = PictureBox(world, i == 0 ? "Ray1" : "Ray2", &bar.GetTransform(), {DailyMission::PbRayStartX, 0.0f},
                                        {i == 0 ? 70.0f : 30.0f, 38.0f}, "ray", {1.0f, 1.0f, 1.0f, 0.0f});
        (i == 0 ? m.rt_pbRay1 : m.rt_pbRay2) = ray.GetGameObject().GetComponent<engine::RectTransform>();
        (i == 0 ? m.img_pbRay1 : m.img_pbRay2) = ray;
    }
    // Ends at -80 + 60 = -20 and is aligned to the right, while the needed amount starts at 20 and
    // is aligned to the left. Numbers of any length thus grow away from the slash in the middle.
    m.txt_progressHas = Label(world, &bar.GetTransform(), "Has", {-80.0f, 0.0f}, {120.0f, 38.0f}, "0", 30.0f,
                              engine::TextAnchor::MiddleRight);
    Label(world, &bar.GetTransform(), "Slash", {0.0f, 0.0f}, {30.0f, 38.0f}, "/", 30.0f);
    m.txt_progressNeeded = Label(world, &bar.GetTransform(), "Needed", {80.0f, 0.0f}, {120.0f, 38.0f}, "0", 30.0f,
                                 engine::TextAnchor::MiddleLeft);

    GameObject& reward = Box(world, "Reward", &body.GetTransform(), {265.0f, 8.0f}, {110.0f, 110.0f});
    GameObject& cores = world.CreateObject("Cores", &reward.GetTransform());
    // The starting height is the mission's constant, the one its reward movement begins from; a
    // number written here could drift from it.
    m.rt_rewardCores = Place(cores, kMiddle, {0.0f, DailyMission::RewardCoresStartY}, {110.0f, 110.0f});
    PictureBox(world, "Icon", &cores.GetTransform(), {0.0f, 14.0f}, {64.0f, 64.0f}, "icon_core");
    m.txt_rewardCoresAmount = Label(world, &cores.GetTransform(), "Amount", {0.0f, -36.0f}, {110.0f, 40.0f}, "+0", 32.0f);

    const std::string id = std::to_string(e.id);
    // Go, claim and finish all stand at {375, 0}, one for each state of the mission, and the
    // record keeps their objects to switch between them. Claim and finish are made later and would
    // cover the go button if left active with it.
    auto& go = PressButton<game::MyButton>(world, "DmGo" + id, &body.GetTransform(), {375.0f, 0.0f}, {150.0f, 90.0f},
                                           "btn_orange", Color::White(), "GO", 40.0f);
    m.go_go = go.GetGameObject();
    // The claim label is the button's first child: the lesson's hand points at it.
    auto& claim = PressButton<game::MyButton>(world, "DmClaim" + id, &body.GetTransform(), {375.0f, 0.0f},
                                              {150.0f, 90.0f}, "btn_green", Color::White(), "CLAIM", 34.0f);
    m.go_claim = claim.GetGameObject();
    GameObject& finish = Box(world, "Finish", &body.GetTransform(), {375.0f, 0.0f}, {150.0f, 90.0f});
    m.go_finish = finish;
    GameObject& mark = Box(world, "CheckMark", &finish.GetTransform(), {0.0f, 0.0f}, {84.0f, 84.0f});
    Picture(mark, "dm_check");
    m.rt_finishCheckMark = mark.GetComponent<engine::RectTransform>();
}

// The bar's width, over which its divisions and the milestones' places spread.
constexpr float kWeeklyBarWidth = 760.0f;

// The strip's face: its texts, its bar and each milestone's look and claim button. The strip and
// the milestones stand already, keeping the week's count and the milestones' states.
void BuildWeeklyFace(World& world, game::DM_WeeklyMsRewards& weekly, int divisions,
                     const std::vector<MilestoneEntry>& milestones) {
    // Needs what BuildWeeklyStrip made: the strip and the milestones' objects in weekly.rewards.
    // It adds their looks and leaves their records alone.
    Transform* strip = &weekly.GetTransform();
    // Its left corner lies under the options gear: the title starts past it.
    engine::Text& title = Label(world, strip, "Title", {-160.0f, 78.0f}, {320.0f, 50.0f}, "WEEKLY REWARDS", 34.0f,
          engine::TextAnchor::MiddleLeft);
    GameObject& sand = Box(world, "SandWatch", strip, {180.0f, 78.0f}, {46.0f, 46.0f});
    Picture(sand, "dm_sandglass");
    weekly.rt_sandWatch = sand.GetComponent<engine::RectTransform>();
    weekly.text_timer = Label(world, strip, "Timer", {330.0f, 78.0f}, {240.0f, 46.0f}, "", 32.0f,
                              engine::TextAnchor::MiddleLeft);

    // The bar: one division per claimed mission, left to right.
    GameObject& frame = Box(world, "Bar", strip, {0.0f, 18.0f}, {kWeeklyBarWidth + 16.0f, 40.0f});
    Picture(frame, "bar_dark", kTrack);
    frame.AddComponent<engine::RectMask2D>();
    auto& bar = frame.AddComponent<game::DM_MsProgressBar>();
    // With 10 divisions a step is 76, so the first is centred at -380 + 38 = -342 and the last at
    // 342, each 70 wide with a gap of 6.
    const float step = kWeeklyBarWidth / static_cast<float>(divisions);
    for (int i = 0; i < divisions; ++i) {
        GameObject& d = Box(world, "Division" + std::to_string(i), &frame.GetTransform(),
                            {-kWeeklyBarWidth * 0.5f + step * (static_cast<float>(i) + 0.5f), 0.0f}, {step - 6.0f, 28.0f});
        Picture(d, "white", kGold);
        // Each division starts hidden and the bar gets them in order from the left, so showing the
        // first n of them shows n claims.
        d.SetActive(false);
        bar.divisions.emplace_back(&d);
    }
    // Waits at the bar's left end, transparent and switched off. It is made after the divisions
    // and so sweeps over them.
    GameObject& flare = Box(world, "Flare", &frame.GetTransform(), {-kWeeklyBarWidth * 0.5f, 0.0f}, {120.0f, 40.0f});
    Picture(flare, "ray", {1.0f, 1.0f, 1.0f, 0.0f});
    bar.rt_flareFX = flare.GetComponent<engine::RectTransform>();
    flare.SetActive(false);
    weekly.progressBar = bar;
    // Ahead of the milestones, built before them, so drawn under them as when built together.
    Transform* const ahead[] = {&title.GetTransform(), &sand.GetTransform(), &weekly.text_timer->GetTransform(),
                                &frame.GetTransform()};
    // Giving the indices 0 to 3 in turn keeps the four in their own order and moves the milestones
    // behind them. A new part put straight on the strip needs a place in this list too, or it is
    // drawn over the milestones.
    for (int i = 0; i < 4; ++i)
        ahead[i]->SetSiblingIndex(i);

    // Looked up by the box type's number, so the order of the colours must be that of the enum,
    // and a new kind in ParseBox needs a colour here.
    const Color boxColours[] = {{0.45f, 0.9f, 0.45f, 1.0f}, {0.4f, 0.6f, 1.0f, 1.0f}, {1.0f, 0.4f, 0.35f, 1.0f}};
    // The two lists pair up by index, since BuildWeeklyStrip adds one reward per milestone in the
    // same order. Both lengths are tested, so a shorter list just leaves milestones without a
    // face.
    for (size_t i = 0; i < milestones.size() && i < weekly.rewards.size(); ++i) {
        game::DM_MsReward* held = weekly.rewards[i].Get();
        // This milestone's object is gone; the others still get their faces.
        if (!held) continue;
        game::DM_MsReward& reward = *held;
        const MilestoneEntry& e = milestones[i];
        GameObject& go = reward.GetGameObject();
        GameObject& inner = world.CreateObject("Inner", &go.GetTransform());
        reward.rt_innerWrapper = Place(inner, kMiddle, {0.0f, 0.0f}, {110.0f, 110.0f});
        // Larger than the 104 wide background made next, so the glow shows as a ring 23 wide
        // around it.
        GameObject& glow = Box(world, "Glow", &inner.GetTransform(), {0.0f, 0.0f}, {150.0f, 150.0f});
        Picture(glow, "lootbox_halo", {1.0f, 0.9f, 0.4f, 0.85f});
        reward.go_blur = glow;
        reward.img_bg = PictureBox(world, "Bg", &inner.GetTransform(), {0.0f, 0.0f}, {104.0f, 104.0f}, "ui_button_round");
        reward.img_reward = PictureBox(world, "Box", &inner.GetTransform(), {0.0f, 4.0f}, {76.0f, 76.0f}, "lootbox_green");
        PictureBox(world, "Kind", &inner.GetTransform(), {0.0f, 4.0f}, {40.0f, 14.0f}, "white",
                   boxColours[static_cast<int>(e.box)]);
        PictureBox(world, "QuantityBg", &inner.GetTransform(), {34.0f, -38.0f}, {62.0f, 36.0f}, "strip_bg", kTrack);
        Label(world, &inner.GetTransform(), "Quantity", {34.0f, -38.0f}, {62.0f, 36.0f}, "x" + std::to_string(e.quantity), 28.0f);
        // The unseen button hangs from the milestone and not from Inner, so the place to tap stays
        // the same while Inner is moved or scaled.
        GameObject& button = Box(world, "Button", &go.GetTransform(), {0.0f, 0.0f}, {110.0f, 110.0f});
        Picture(button, "white", {1.0f, 1.0f, 1.0f, 0.0f}, true);
        reward.btn_claim = button.AddComponent<engine::Button>();
        GameObject& check = Box(world, "CheckMark", &go.GetTransform(), {34.0f, 34.0f}, {56.0f, 56.0f});
        Picture(check, "dm_check");
        reward.go_checkMark = check;
        // Hidden here as the look of a milestone not yet claimed; the reward keeps the object to
        // show it.
        check.SetActive(false);
    }
}

// The strip and its milestones with their records; the face waits for the window's first show,
// while the records count the week's claims.
game::DM_WeeklyMsRewards& BuildWeeklyStrip(World& world, const DailyTable& t, Transform* body) {
    // The first child of the window's body, made before the frame. BuildWindowFrame later finds
    // the body as this strip's parent, so it must stay a direct child.
    GameObject& strip = Box(world, "DmWeekly", body, {0.0f, 500.0f}, {920.0f, 220.0f});
    Picture(strip, "tips_panel", {0.05f, 0.07f, 0.16f, 0.95f});
    auto& weekly = strip.AddComponent<game::DM_WeeklyMsRewards>();
    if (t.sandwatchRotation) weekly.curve_sandwatchRotation = *t.sandwatchRotation;
    // The count is given at once, because the bar with its divisions comes only with the face.
    // Both take the same number from the table.
    weekly.divisionsToBuild = t.divisions;

    // The milestones stand under the bar where their steps fall.
    const float step = kWeeklyBarWidth / static_cast<float>(t.divisions);
    for (const MilestoneEntry& e : t.milestones) {
        // The middle of the milestone's division: with a step of 76 and steps = 3 this is -380 +
        // 228 - 38 = -190, which is also where BuildWeeklyFace puts the division of index 2.
        const float x = -kWeeklyBarWidth * 0.5f + step * static_cast<float>(e.steps) - step * 0.5f;
        GameObject& go = Box(world, "DmMilestone" + std::to_string(e.id), &strip.GetTransform(), {x, -52.0f},
                             {110.0f, 110.0f});
        auto& reward = go.AddComponent<game::DM_MsReward>();
        reward.id = e.id;
        reward.stepsToGet = e.steps;
        reward.lootBoxType = e.box;
        reward.lootBoxesQuantity = e.quantity;
        // The order of this list has to stay that of the table's milestones, as the face is
        // matched to it by index.
        weekly.rewards.emplace_back(&reward);
    }
    // The strip is held by a Ref, so if it is gone by then the callback does nothing. The
    // divisions and milestones are copied, which frees it from the cached table, while the world
    // is kept by reference and must outlive it.
    weekly.pieces.SetBuilder([&world, held = engine::Ref<game::DM_WeeklyMsRewards>(&weekly), divisions = t.divisions,
                              milestones = t.milestones] {
        if (game::DM_WeeklyMsRewards* w = held.Get()) BuildWeeklyFace(world, *w, divisions, milestones);
    });
    return weekly;
}

// The refresh button's cooldown, saved under this id.
constexpr const char* kRefreshCooldownID = "dm_refresh";

// The refresh and the get-more buttons fill the same place in one wrapper, so one of them shows at
// a time. The icon is made after them and lies over whichever it is; the texts are shifted 40 to
// the left to leave it the right end.
void BuildVideoButtons(World& world, const std::string& getMoreLabel, DailyMissionsController& dm,
                       Transform* body) {
    GameObject& info = Box(world, "DmAllDone", body, {0.0f, -545.0f}, {760.0f, 70.0f});
    Picture(info, "strip_bg", {0.12f, 0.4f, 0.22f, 0.95f});
    Label(world, &info.GetTransform(), "Text", {-110.0f, 0.0f}, {500.0f, 76.0f}, "ALL DONE! NEW MISSIONS IN", 32.0f);
    dm.txt_newMissionsTimer = Label(world, &info.GetTransform(), "Timer", {250.0f, 0.0f}, {200.0f, 76.0f}, "", 36.0f);
    dm.txt_newMissionsTimer->color = kGold;
    dm.go_newMissionsInfo = info;

    GameObject& wrapper = Box(world, "RvButtons", body, {0.0f, -670.0f}, {900.0f, 130.0f});
    dm.rt_rvBtnsWrapper = wrapper.GetComponent<engine::RectTransform>();
    // The refresh button under its cooldown: while it runs the face gives way to the time left.
    auto& refresh = PressButton<game::MyButton>(world, "DmRefresh", &wrapper.GetTransform(), {0.0f, 0.0f},
                                               {560.0f, 130.0f}, "btn_green", Color::White(), "", 40.0f);
    // A separate object for the text, so that hiding it leaves the button's picture standing under
    // the timer. The timer gets the same place and size and fills the gap exactly.
    GameObject& face = Box(world, "Face", &refresh.GetTransform(), {-40.0f, 0.0f}, {460.0f, 130.0f});
    Label(world, &face.GetTransform(), "Text", {0.0f, 0.0f}, {460.0f, 130.0f}, "REFRESH MISSIONS", 40.0f);
    // Built with the same id that BuildDailyMissions gives the controller as refreshCooldownID.
    // They must stay equal, or the controller would start one cooldown and the button show
    // another.
    game::OfferCooldownTimer& timer =
        BuildCooldownTimer(world, &refresh.GetTransform(), kRefreshCooldownID, {-40.0f, 0.0f},
                           {460.0f, 130.0f}, 48.0f, Color::White());
    timer.gos_std.emplace_back(&face);
    timer.btns_std.emplace_back(&refresh);
    dm.go_refreshMissions = refresh.GetGameObject();
    dm.refreshCooldown = timer;

    auto& more = PressButton<game::MyButton>(world, "DmGetMore", &wrapper.GetTransform(), {0.0f, 0.0f},
                                            {560.0f, 130.0f}, "btn_orange", Color::White(), "", 40.0f);
    dm.txt_getMoreMissions =
        Label(world, &more.GetTransform(), "Text", {-40.0f, 0.0f}, {460.0f, 130.0f}, getMoreLabel, 40.0f);
    dm.go_getMoreMissions = more.GetGameObject();

    // The two pictures lie on one spot and stand for two ways to pay for the button, so the
    // controller keeps each one's object to choose between them. Their wrapper's rect moves both.
    GameObject& icons = Box(world, "AdsIcon", &wrapper.GetTransform(), {215.0f, 0.0f}, {84.0f, 84.0f});
    dm.rt_adsImgWrapper = icons.GetComponent<engine::RectTransform>();
    dm.go_adsImg = PictureBox(world, "Video", &icons.GetTransform(), {0.0f, 0.0f}, {84.0f, 84.0f}, "icon_video").GetGameObject();
    dm.go_skipitsImg = PictureBox(world, "Skipit", &icons.GetTransform(), {0.0f, 0.0f}, {84.0f, 84.0f}, "icon_skipit").GetGameObject();
    dm.pe_missionsRV_button = Burst(world, &wrapper.GetTransform(), "RvButtonFX", {0.5f, 1.0f, 0.6f, 1.0f}, 16.0f);
}

// The frame round the weekly strip, which stands already: the strip goes back between the
// close button and the list, so it is drawn over the panel and under the list as when the
// window is built whole.
void BuildWindowFrame(World& world, DailyMissionsController& dm, Transform* strip,
                      const std::string& getMoreLabel) {
    // The body is found through the strip, so the callback needs no reference of its own to it.
    Transform* body = strip->Parent();
    GameObject& light = Box(world, "Light", body, {0.0f, 620.0f}, {1000.0f, 600.0f});
    dm.img_light = Picture(light, "ray", {0.6f, 0.8f, 1.0f, 0.35f});
    dm.rt_light = light.GetComponent<engine::RectTransform>();
    Picture(Box(world, "Panel", body, {0.0f, 0.0f}, {980.0f, 1560.0f}), "tips_panel", kPanel);
    GameObject& header = Box(world, "Header", body, {0.0f, 695.0f}, {640.0f, 100.0f});
    Picture(header, "strip_bg", {0.25f, 0.55f, 1.0f, 1.0f});
    Label(world, &header.GetTransform(), "Text", {0.0f, 0.0f}, {640.0f, 100.0f}, "DAILY MISSIONS", 52.0f);
    // Last of the parts that belong under the strip.
    dm.btn_close = PressButton(world, "DmClose", body, {425.0f, 695.0f}, {100.0f, 100.0f}, "btn_close",
                               Color::White(), "", 30.0f);
    // The strip was the body's first child, with the light, panel, header and close button added
    // after it and so over it. Moving it to the end here puts it above those, and what is built
    // below still goes over it. A part added to this function therefore belongs above or below
    // this line by whether the strip should cover it.
    strip->SetAsLastSibling();

    // The list: the pack's cards top down in their list positions, clipped to its area.
    GameObject& viewport = Box(world, "List", body, {0.0f, -55.0f}, {920.0f, 880.0f});
    viewport.AddComponent<engine::RectMask2D>();
    GameObject& content = world.CreateObject("Content", &viewport.GetTransform());
    // Anchor and pivot are both at the top middle, so the list grows downwards from the viewport's
    // upper edge. BuildMissionCard's parents are found through this reference, which the cards'
    // builder tests.
    dm.rt_missionsContent = Place(content, {0.5f, 1.0f}, {0.0f, 0.0f}, {920.0f, 880.0f}, {0.5f, 1.0f});
    // Sets places but not sizes: with control and expansion off the cards keep their 900 by 140.
    // At a spacing of 8, six cards take 6 * 140 + 5 * 8 = 880, just the height of the viewport,
    // and further ones are clipped.
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8.0f;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    // Made after the list, so the buttons and the two effects that follow are drawn over it.
    BuildVideoButtons(world, getMoreLabel, dm, body);
    dm.pe_missionClaim = Burst(world, body, "ClaimFX", kGold, 18.0f);
    dm.pe_milestoneReward = Burst(world, body, "MilestoneFX", {1.0f, 0.95f, 0.5f, 1.0f}, 22.0f);
}

// The darkening lies over the icon and label, and the badge is made after it and so stays bright.
game::DM_MainButton& BuildDmMainButton(World& world, Transform* canvas) {
    GameObject& go = ScreenButton(world, canvas, "DmMainButton", -300.0f, {0.2f, 0.45f, 0.95f, 1.0f});
    auto& button = go.AddComponent<game::DM_MainButton>();
    GameObject& icon = Box(world, "Icon", &go.GetTransform(), {0.0f, 14.0f}, {110.0f, 110.0f});
    Picture(icon, "dm_button");
    button.rt_img = icon.GetComponent<engine::RectTransform>();
    button.go_txtMissions = Label(world, &go.GetTransform(), "Label", {0.0f, -62.0f}, {180.0f, 44.0f}, "DAILY", 34.0f)
                                .GetGameObject();
    GameObject& dark = Box(world, "Darken", &go.GetTransform(), {0.0f, 0.0f}, {180.0f, 180.0f});
    Picture(dark, "ui_button_round", {0.0f, 0.0f, 0.0f, 0.6f});
    // A child of the darkening, so the time shows and hides together with it. It stands where the
    // DAILY label is, which is why that label's object is kept as well.
    button.text_timer = Label(world, &dark.GetTransform(), "Timer", {0.0f, -62.0f}, {180.0f, 44.0f}, "", 32.0f);
    button.go_darken = dark;
    dark.SetActive(false);
    button.go_notification = Badge(world, &go.GetTransform(), {66.0f, 66.0f});
    return button;
}

}  // namespace

// The controller's object goes under `root` and not under the window, so switching the window off
// does not switch it off too. The controller is made after the main button and the weekly strip
// because it takes references to both.
DailyMissionsController& BuildDailyMissions(World& world, Transform* root, Transform* canvas) {
    // The callbacks below copy the label and the missions out of this table, so a table kept later
    // does not mix with the one this window was built from.
    const DailyTable& t = ReadDailyTable();
    // The button stands on the planets screen; the window opens over it.
    game::DM_MainButton& button = BuildDmMainButton(world, canvas);

    GameObject& window = world.CreateObject("DailyMissionsWindow", canvas);
    Stretch(window);
    GameObject& dim = world.CreateObject("Darken", &window.GetTransform());
    Stretch(dim);
    // Covers the whole canvas and takes touches, so taps beside the window do not reach the
    // planets screen under it.
    engine::Image& collider = Picture(dim, "white", kDim, true);
    dim.AddComponent<engine::Button>();

    GameObject& body = Box(world, "Body", &window.GetTransform(), {0.0f, 0.0f}, {980.0f, 1560.0f});
    game::DM_WeeklyMsRewards& weekly = BuildWeeklyStrip(world, t, &body.GetTransform());

    GameObject& go = world.CreateObject("DailyMissions", root);
    auto& dm = go.AddComponent<DailyMissionsController>();
    dm.img_collider = collider;
    dm.rt_innerWrapper = body.GetComponent<engine::RectTransform>();
    dm.weeklyMsRewards = weekly;
    dm.mainBtn = button;
    // The same constant that BuildVideoButtons gives the cooldown timer.
    dm.refreshCooldownID = kRefreshCooldownID;
    // The records are filled now, before either builder runs, as the missions count with the
    // window closed. The order of entries here does not matter, since each finds its record by
    // name.
    for (const MissionEntry& e : t.missions)
        if (DailyMission* m = MissionField(dm, e.field)) SetUpMissionRecord(*m, e);
    // The frame shows only in the open window; the strip it stands round keeps the week's count.
    dm.frame.SetBuilder(
        [&world, &dm, strip = engine::Ref<Transform>(&weekly.GetTransform()), label = t.getMoreLabel] {
            // Without the strip there is no body to build in, so the frame is left out; the cards'
            // callback then finds no list and stops as well.
            if (strip) BuildWindowFrame(world, dm, strip.Get(), label);
        });
    // The cards show only in the open window, and the records they draw keep counting without them.
    dm.cards.SetBuilder([&world, &dm, missions = t.missions] {
        // The cards need the frame's list, so the frame is built first if it does not stand yet.
        // Without this call the cards would depend on which of the two builders happens to run
        // first.
        dm.frame.Ensure();
        engine::RectTransform* list = dm.rt_missionsContent.Get();
        if (!list) return;
        // The cards are added in the table's order, so that order is the one they first have in
        // the list.
        for (const MissionEntry& e : missions)
            if (DailyMission* m = MissionField(dm, e.field))
                BuildMissionCard(world, *m, e, &list->GetTransform());
    });
    // Hangs from the window itself and is made at once, so it is there without the frame.
    dm.pe_missionsRV_fullscreen = Burst(world, &window.GetTransform(), "RvFullscreenFX", {0.5f, 0.85f, 1.0f, 1.0f}, 26.0f);
    dm.snd_claim2 = engine::AudioClip::Create("dm_claim", 0.8f);
    dm.snd_refresh = engine::AudioClip::Create("dm_refresh", 0.9f);
    return dm;
}

namespace {

// Everything the patrol popup shows, under its own object, in the order it is drawn.
void BuildPatrolParts(World& world, game::PatrolScreen& screen, const std::vector<CardEntry>& cardEntries,
                      game::PatrolEarning_golda* coins,
                      const std::vector<engine::Ref<game::PatrolEarning_upCard>>& cards) {
    // Each child is made after those it must cover: the darkening first, then the body with its
    // header, scene and texts. `coins` and the entries of `cards` may be null, and their cards are
    // then built without a counter.
    GameObject& go = screen.GetGameObject();
    GameObject& dim = world.CreateObject("Darken", &go.GetTransform());
    Stretch(dim);
    screen.img_darkenScreen_collider = Picture(dim, "white", kDim, true);
    screen.btn_darkenScreen_collider = dim.AddComponent<engine::Button>();

    GameObject& body = Box(world, "Body", &go.GetTransform(), {0.0f, 40.0f}, {940.0f, 1240.0f});
    screen.rt_wrapper = body.GetComponent<engine::RectTransform>();
    Picture(body, "tips_panel", kPanel);
    GameObject& header = Box(world, "Header", &body.GetTransform(), {0.0f, 565.0f}, {600.0f, 100.0f});
    Picture(header, "strip_bg", {0.15f, 0.6f, 0.45f, 1.0f});
    Label(world, &header.GetTransform(), "Text", {0.0f, 0.0f}, {600.0f, 100.0f}, "PATROL", 54.0f);
    screen.btnBck = PressButton(world, "PatrolBack", &body.GetTransform(), {405.0f, 565.0f}, {100.0f, 100.0f},
                                "btn_close", Color::White(), "", 30.0f);

    // The patrol scene: the robot on its round, a monster in its sights.
    GameObject& scene = Box(world, "Scene", &body.GetTransform(), {0.0f, 300.0f}, {860.0f, 380.0f});
    Picture(scene, "patrol_scene");
    PictureBox(world, "Robot", &scene.GetTransform(), {-250.0f, -40.0f}, {190.0f, 190.0f}, "patrol_robot");
    PictureBox(world, "Monster", &scene.GetTransform(), {260.0f, -30.0f}, {170.0f, 170.0f}, "patrol_monster");
    screen.pe_shot = Burst(world, &scene.GetTransform(), "Shot", {1.0f, 0.85f, 0.35f, 1.0f}, 14.0f);
    // Placed through the transform, as Burst gives no RectTransform. The shot starts at the
    // robot's front, whose picture ends at -250 + 95 = -155, and the hit below lies on the monster
    // around 260.
    screen.pe_shot->GetTransform().localPosition = {-150.0f, -10.0f, 0.0f};
    screen.pe_monster = Burst(world, &scene.GetTransform(), "Hit", {0.7f, 1.0f, 0.4f, 1.0f}, 20.0f);
    screen.pe_monster->GetTransform().localPosition = {250.0f, -20.0f, 0.0f};
    screen.go_topScene = scene;

    GameObject& progress = Box(world, "InProgress", &body.GetTransform(), {-20.0f, 60.0f}, {600.0f, 70.0f});
    Label(world, &progress.GetTransform(), "Text", {0.0f, 0.0f}, {600.0f, 70.0f}, "ON PATROL", 48.0f);
    screen.go_txtInProgress = progress;
    // An object of its own, so that switching it on and off does not shift the centred text beside
    // it.
    screen.go_underscore = Label(world, &progress.GetTransform(), "Underscore", {150.0f, 0.0f}, {40.0f, 70.0f}, "_", 48.0f)
                               .GetGameObject();
    // At the same height as the text for a running patrol, so the two take turns.
    GameObject& complete = Box(world, "Complete", &body.GetTransform(), {0.0f, 60.0f}, {700.0f, 70.0f});
    Label(world, &complete.GetTransform(), "Text", {0.0f, 0.0f}, {700.0f, 70.0f}, "PATROL COMPLETE!", 48.0f).color = kGold;
    screen.go_txtComplete = complete;
    screen.text_timeElapsed = Label(world, &body.GetTransform(), "Elapsed", {0.0f, -10.0f}, {600.0f, 60.0f}, "", 40.0f);

    // The earnings' cards in a row, each shown once its counter holds something.
    GameObject& earnings = Box(world, "Earnings", &body.GetTransform(), {0.0f, -190.0f}, {880.0f, 170.0f});
    // The group keeps the cards' own size and centres the row. With the four default cards and the
    // coins, all five take 5 * 150 + 4 * 16 = 814 of the 880.
    auto& row = earnings.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 16.0f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    GameObject& templates = Box(world, "IncomeTemplates", &go.GetTransform(), {0.0f, 0.0f}, {10.0f, 10.0f});
    // Switched off before anything is put in, so the elements below neither show nor wake here;
    // they are there to be copied.
    templates.SetActive(false);
    // Makes one card of the row and gives it to its counter. It takes the counter by its base
    // type, so the coins and the upgrade cards go through the same steps.
    auto earning = [&](game::PatrolEarning* counter, const std::string& name, const std::string& icon) -> GameObject& {
        GameObject& e = Box(world, name, &earnings.GetTransform(), {0.0f, 0.0f}, {150.0f, 160.0f});
        Picture(e, "dm_card", kCard);
        PictureBox(world, "Icon", &e.GetTransform(), {0.0f, 22.0f}, {96.0f, 96.0f}, icon);
        // Hidden until its counter has something to show; a card with no counter stays hidden, as
        // nothing holds it.
        e.SetActive(false);
        engine::Text& quantity = Label(world, &e.GetTransform(), "Quantity", {0.0f, -52.0f}, {150.0f, 44.0f}, "x0", 34.0f);
        if (counter) {
            counter->card = e;
            counter->textQuantity = quantity;
        }
        return e;
    };
    earning(coins, "Coins", "icon_coin");
    // Entry and counter are paired by index: BuildPatrol adds the counters in the order of the
    // same list.
    for (size_t i = 0; i < cardEntries.size(); ++i) {
        const CardEntry& c = cardEntries[i];
        // Null when the list is shorter or the counter is gone, and both uses below test for it.
        game::PatrolEarning_upCard* counter = i < cards.size() ? cards[i].Get() : nullptr;
        earning(counter, "Cards_" + c.id, c.icon);
        // The element the rewards popup gets a copy of.
        GameObject& element = Box(world, "Income_" + c.id, &templates.GetTransform(), {0.0f, 0.0f}, {150.0f, 150.0f});
        PictureBox(world, "Icon", &element.GetTransform(), {0.0f, 16.0f}, {100.0f, 100.0f}, c.icon);
        Label(world, &element.GetTransform(), "Amount", {0.0f, -55.0f}, {150.0f, 44.0f}, "x0", 36.0f);
        auto& income = element.AddComponent<game::Income_receivedElement>();
        // The counter keeps the element itself and not its object, which is enough to copy it for
        // the rewards.
        if (counter) counter->incomeElement = income;
    }

    // Made without a caption because it carries two lines, the claim text at 22 and the countdown
    // at -32.
    auto& claim = PressButton(world, "PatrolClaim", &body.GetTransform(), {0.0f, -440.0f}, {560.0f, 150.0f}, "btn_green",
                              Color::White(), "", 40.0f);
    screen.btnClaim = claim;
    screen.img_btnClaim = claim.GetGameObject().GetComponent<engine::Image>();
    screen.text_btnClaim = Label(world, &claim.GetTransform(), "Text", {0.0f, 22.0f}, {540.0f, 70.0f}, "CLAIM", 52.0f);
    // Kept so that the text can be moved: the screen also gets claimLabelCenterY, 3.5 by default,
    // as its height when centred on the button.
    screen.rt_textClaim = screen.text_btnClaim->GetGameObject().GetComponent<engine::RectTransform>();
    screen.text_timer_btnClaim = Label(world, &claim.GetTransform(), "Countdown", {0.0f, -32.0f}, {540.0f, 50.0f}, "", 34.0f);
}

}  // namespace

// Only the button, the popup's empty object and the counters are made here; the rest waits for the
// builder at the end. The table's figures are copied into the components, so they hold whatever
// table is kept later.
game::PatrolScreen& BuildPatrol(World& world, Transform* canvas) {
    const DailyTable& t = ReadDailyTable();
    GameObject& buttonGo = ScreenButton(world, canvas, "PatrolButton", -505.0f, {0.15f, 0.6f, 0.45f, 1.0f});
    auto& button = buttonGo.AddComponent<game::Patrol_MainButton>();
    PictureBox(world, "Icon", &buttonGo.GetTransform(), {0.0f, 16.0f}, {110.0f, 110.0f}, "patrol_button");
    // The time and the claim text share one place under the icon, so one of them shows at a time.
    button.text_time = Label(world, &buttonGo.GetTransform(), "Time", {0.0f, -62.0f}, {180.0f, 44.0f}, "", 32.0f);
    button.text_claim = Label(world, &buttonGo.GetTransform(), "ClaimLabel", {0.0f, -62.0f}, {180.0f, 44.0f}, "CLAIM!", 34.0f);
    button.text_claim->color = kGold;
    button.go_notification = Badge(world, &buttonGo.GetTransform(), {66.0f, 66.0f});

    GameObject& go = world.CreateObject("PatrolScreen", canvas);
    Stretch(go);
    auto& screen = go.AddComponent<game::PatrolScreen>();
    screen.mainBtn = button;
    screen.startDelayTime = t.sceneStartDelay;
    screen.animTotalTime = t.sceneCycle;
    // A share of animTotalTime, as read by ReadPatrol within 0 to 1.
    screen.shootTimePecent = t.shotAt;
    screen.textClaim_posY_center = t.claimLabelCenterY;
    screen.color_bntClaim_off = t.claimOffColour;

    // The counters count with the popup hidden (the planets screen's button asks them), so they
    // live on the popup's own object; their cards come with the rest on the first show.
    screen.go_earnings = go;
    auto& coins = go.AddComponent<game::PatrolEarning_golda>();
    // The id ReadPatrol refuses for cards, so this saved key stays the coins' own. Change it in
    // both places.
    coins.patrolEarningID = "golda";
    // The counter's limit is in steps and not in coins; the limit in coins is maxGolda below.
    coins.maxQuantity = t.coinSteps;
    coins.addGoldaForStep = t.coinsPerHour;
    coins.maxGolda = t.maxCoins;
    // Filled in the table's order, which BuildPatrolParts relies on to match each counter with its
    // icon and name.
    std::vector<engine::Ref<game::PatrolEarning_upCard>> cards;
    for (const CardEntry& c : t.cards) {
        auto& card = go.AddComponent<game::PatrolEarning_upCard>();
        card.patrolEarningID = c.id;
        card.equipTypeUpCard = c.kind;
        card.maxQuantity = c.max;
        cards.emplace_back(&card);
    }
    // The counters are held by Ref, so one that is gone by then reads as null, and the entries are
    // a copy of the table's. `screen` and `world` are plain references and have to outlive the
    // callback, which the screen keeps as its own part.
    screen.parts.SetBuilder([&world, &screen, coinsRef = engine::Ref<game::PatrolEarning_golda>(&coins),
                             cards = std::move(cards), cardEntries = t.cards] {
        BuildPatrolParts(world, screen, cardEntries, coinsRef.Get(), cards);
    });
    return screen;
}

}  // namespace content
