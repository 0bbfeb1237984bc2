/*
 * Builds the inventory's scene objects in code, taking sizes, colours and curves from a table read
 * out of inventory.json. Each public builder fetches that table, creates the objects under their
 * parents, stores references to them in the game components and hands those components to the
 * menu. The merge panel and the item card are split in two: their roots are made at once with the
 * table's values, while a builder lambda holds the rest until the first show. Both lambdas fetch
 * the table again when they run and read colours that were stored on the component, so those must
 * be set beforehand. Sibling order matters throughout, because a later child lies over an earlier
 * one.
 */
#include "content/inventory/InventoryContent.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeItemSlot.h"
#include "game/inventory/MergeSpecsController.h"
#include "game/inventory/MergeSystem.h"
#include "game/inventory/SpecUpgradeController.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/inventory/_Plus1effect.h"
#include "game/inventory/_UnlockEffect.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// The canvas is 1080 wide, so a centred card leaves 90 on either side. The positions in
// BuildItemCard count from the card's centre and are written for this size: the lowest buttons
// reach -565 and the card ends at -590.
constexpr Vector2 kCardSize{900.0f, 1180.0f};

// The authored values of data/inventory.json, with the same values as defaults. Positions are
// on the 1080 x 1920 reference canvas.
struct InventoryTable {
    // The bottom edge of the panel, since BuildInventoryPanel puts the pivot there. With the
    // default height the top edge comes to 190 + 560 = 750.
    float panelShownY = 190.0f;  // just above the tab bar
    float panelHeight = 560.0f;
    // Pairs are held as vectors so that the reader can fill them. They must have exactly two
    // entries, because Cell() and CellSpacing() index 0 and 1 without a check; the defaults have
    // two, and ToPair refuses a list of another length.
    std::vector<float> listCell{160.0f, 196.0f};
    std::vector<float> listCellSpacing{12.0f, 14.0f};
    int listColumns = 6;
    int specRows = 6;  // at least the largest spec count of the catalogue (4)
    // With the defaults the centre lands at 190 + 560 + 745 = 1495 on the 1920 canvas. The panel
    // is 380 tall, so it covers 1305 to 1685.
    float mergePanelAboveList = 745.0f;  // the merge panel's centre over the panel's top edge
    engine::Color colorUpgradeOn{0.2f, 0.75f, 0.25f, 1.0f};
    engine::Color colorUpgradeOff{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color colorUpgradeUnderlayOn{0.1f, 0.45f, 0.15f, 1.0f};
    engine::Color colorUpgradeUnderlayOff{0.25f, 0.25f, 0.25f, 1.0f};
    engine::Color colorUpgradeTextOff{0.7f, 0.7f, 0.7f, 1.0f};
    engine::Color colorReadyDotOff{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Color colorReadyDotNotReady{1.0f, 0.6f, 0.1f, 1.0f};
    engine::Color colorReadyDotReady{0.2f, 1.0f, 0.3f, 1.0f};
    engine::Color colorFlaskDisabled{0.45f, 0.45f, 0.45f, 1.0f};
    // The first two numbers of a key are its time and value. This curve starts and ends at 1, so
    // the label comes back to its own size after swelling to 1.45 at time 0.3; a replacement in
    // the table should end at 1 as well, or the label keeps the last scale.
    engine::AnimationCurve curveItemLvlScale{{0.0f, 1.0f, 0.0f, 0.0f}, {0.3f, 1.45f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    engine::AnimationCurve curveUpgradeTypeHintScale{{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    engine::AnimationCurve curveUpgradeTypeHintRotation{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 12.0f, 0.0f, 0.0f}, {0.6f, -8.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // The whole move happens in the first 0.3 of the time and the value then rests at 0 until 1.
    // The rotation below has its keys inside the same 0.3, so a change to one timing usually needs
    // the other changed too.
    engine::AnimationCurve curveBtnAdsScale{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    engine::AnimationCurve curveBtnAdsRotation{{0.0f, 0.0f, 0.0f, 0.0f}, {0.1f, 10.0f, 0.0f, 0.0f}, {0.2f, -10.0f, 0.0f, 0.0f},
                                               {0.3f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    engine::AnimationCurve curveFastInEasedOut{{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // Fully opaque from 0.15 to 0.7, with a short fade on either side. BuildItemScreen gives this
    // one curve to both floating effects, so an edit changes the two together.
    engine::AnimationCurve curveFloatingTextAlpha{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {0.7f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // Unlike the level curve this one ends at 0: the shape grows to 1.15 and then shrinks away.
    engine::AnimationCurve curveMergeScaleOut{{0.0f, 1.0f, 0.0f, 0.0f}, {0.3f, 1.15f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    engine::AnimationCurve curveMergeResultUpScale{{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    engine::AnimationCurve curveFlaskPress{{0.0f, 1.0f, 0.0f, 0.0f}, {0.3f, 0.7f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};

    // Safe to index only while the two-entry rule of the vectors holds.
    Vector2 Cell() const { return {listCell[0], listCell[1]}; }
    Vector2 CellSpacing() const { return {listCellSpacing[0], listCellSpacing[1]}; }
};

// An absent entry keeps its default; one of the wrong shape refuses the table.
void ToColor(engine::JsonObjectReader& r, const char* name, engine::Color& out) { ReadColor(r, name, out); }

// Reads into an optional so that the default curve in `out` is replaced only when ReadCurve has
// delivered one. Reading straight into `out` would leave no way to tell an absent entry from a
// present one.
void ToCurve(engine::JsonObjectReader& r, const char* name, engine::AnimationCurve& out) {
    std::optional<engine::AnimationCurve> curve;
    ReadCurve(r, name, curve);
    if (curve) out = std::move(*curve);
}

// Reads a two-number entry, with `min` and `max` applied to both numbers. The values go through a
// local vector, so `out` keeps its old pair on every path that refuses the entry.
void ToPair(engine::JsonObjectReader& r, const char* name, std::vector<float>& out, float min, float max) {
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    // Also returns when an earlier entry has already failed, since the reader carries its state
    // through the whole table. The table is refused in that case anyway.
    if (!r.Ok()) return;
    // The size test must come first, as the others index both entries. The range tests are negated
    // as a whole so that a NaN, which fails every comparison, is refused too. For example a
    // listCell of [160] fails on size, and [0, 196] fails because its minimum is 1.
    if (v.size() != 2 || !(v[0] >= min && v[0] <= max) || !(v[1] >= min && v[1] <= max)) {
        // The bounds are cast to whole numbers for the message, which reads "wants two numbers
        // from 1 to 10000" for listCell. A fractional bound would be shown truncated.
        r.Reject(name, "wants two numbers from " + std::to_string(static_cast<int>(min)) + " to " +
                           std::to_string(static_cast<int>(max)));
        return;
    }
    out = v;
}

constexpr float kMaxScreenLength = 10000.0f;  // pixels; far past any screen
constexpr int kMaxListColumns = 32;
constexpr int kMaxSpecRows = 32;  // each row is a built object

// Declared ahead because Cache() passes it to the cache's constructor. The definition sits in a
// second unnamed namespace, which within one source file is the same namespace, so both name one
// function.
bool ParseInto(engine::JsonObjectReader& root, InventoryTable& out, std::string& error);

// A static inside the function is constructed on the first call, so the cache exists whenever
// someone asks for it, whatever the order in which other global objects start up. Every access to
// the kept table goes through here.
TableCache<InventoryTable>& Cache() {
    static TableCache<InventoryTable> cache("inventory.json", "the inventory table", ParseInto);
    return cache;
}

}  // namespace

namespace {

// Fills a local table that begins with the defaults and moves it to `out` only after every entry
// has been accepted. A refused table therefore leaves `out` as it was, never half old and half
// new. A new entry needs a field with a default in InventoryTable and a read here.
bool ParseInto(engine::JsonObjectReader& r, InventoryTable& out, std::string& error) {
    InventoryTable t;
    ReadNumber(r, "panelShownY", t.panelShownY, -kMaxScreenLength, kMaxScreenLength);
    ReadNumber(r, "panelHeight", t.panelHeight, 0.0f, kMaxScreenLength);
    ToPair(r, "listCell", t.listCell, 1.0f, kMaxScreenLength);
    ToPair(r, "listCellSpacing", t.listCellSpacing, 0.0f, kMaxScreenLength);
    // At least one column, because the list's width is computed from this count: with 0 columns
    // and a spacing of 12 it would be 0 * 160 + (0 - 1) * 12 = -12.
    ReadCount(r, "listColumns", t.listColumns, 1, kMaxListColumns);
    // never fewer rows than the largest item has specs
    ReadCount(r, "specRows", t.specRows, 4, kMaxSpecRows);
    ReadNumber(r, "mergePanelAboveList", t.mergePanelAboveList, -kMaxScreenLength, kMaxScreenLength);
    ToColor(r, "colorUpgradeOn", t.colorUpgradeOn);
    ToColor(r, "colorUpgradeOff", t.colorUpgradeOff);
    ToColor(r, "colorUpgradeUnderlayOn", t.colorUpgradeUnderlayOn);
    ToColor(r, "colorUpgradeUnderlayOff", t.colorUpgradeUnderlayOff);
    ToColor(r, "colorUpgradeTextOff", t.colorUpgradeTextOff);
    ToColor(r, "colorReadyDotOff", t.colorReadyDotOff);
    ToColor(r, "colorReadyDotNotReady", t.colorReadyDotNotReady);
    ToColor(r, "colorReadyDotReady", t.colorReadyDotReady);
    ToColor(r, "colorFlaskDisabled", t.colorFlaskDisabled);
    ToCurve(r, "curveItemLvlScale", t.curveItemLvlScale);
    ToCurve(r, "curveUpgradeTypeHintScale", t.curveUpgradeTypeHintScale);
    ToCurve(r, "curveUpgradeTypeHintRotation", t.curveUpgradeTypeHintRotation);
    ToCurve(r, "curveBtnAdsScale", t.curveBtnAdsScale);
    ToCurve(r, "curveBtnAdsRotation", t.curveBtnAdsRotation);
    ToCurve(r, "curveFastInEasedOut", t.curveFastInEasedOut);
    ToCurve(r, "curveFloatingTextAlpha", t.curveFloatingTextAlpha);
    ToCurve(r, "curveMergeScaleOut", t.curveMergeScaleOut);
    ToCurve(r, "curveMergeResultUpScale", t.curveMergeResultUpScale);
    ToCurve(r, "curveFlaskPress", t.curveFlaskPress);
    // The reads above report nothing themselves; a failure stays in the reader and is picked up by
    // this one check. It has to come after the last read.
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Parses a table from text in memory and makes it the one the builders use. Keep() is reached only
// after a successful parse, so a bad text returns false with `error` set and does not touch the
// cache. Objects built earlier keep the values they were given.
bool ParseInventoryTable(const std::string& text, const std::string& what, std::string& error) {
    InventoryTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadInventoryTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Hands out the base type, so that callers can treat this table like the others without knowing
// InventoryTable, which is private to this source file.
TableCacheBase& InventoryTableCache() {
    return Cache();
}

namespace {

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), the defaults when even that fails.
const InventoryTable& ReadInventoryTable() {
    return Cache().Get();
}

// Adds a RectTransform pinned to one point of the parent. With both anchors equal, sizeDelta is
// the plain width and height, and `pos` counts from that anchor. Since it adds the component, it
// is meant for an object that has none yet; for objects made by Node, fetch the existing one with
// GetComponent, as the builders below do.
engine::RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto& r = go.AddComponent<engine::RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

// Stretches the object over its whole parent. With the anchors in opposite corners sizeDelta is
// the difference from the parent's size, so 0 means equal and a negative value insets it;
// BuildInventoryPanel relies on that for its border.
engine::RectTransform& Fill(GameObject& go) {
    auto& r = go.AddComponent<engine::RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return r;
}

// The base of the helpers below: an object with its rectangle already in place. The default anchor
// is the parent's centre, so most positions in the builders are offsets from there.
GameObject& Node(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f}) {
    GameObject& go = w.CreateObject(name, parent);
    Rect(go, anchor, pos, size);
    return go;
}

// Returns the component rather than the object, so a caller can go on setting it or reach the
// object through GetGameObject(). With no sprite given the sprite name stays empty and only the
// colour is set.
engine::Image& Img(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                   engine::Color color, const std::string& sprite = "") {
    GameObject& go = Node(w, name, parent, pos, size);
    auto& img = go.AddComponent<engine::Image>();
    img.color = color;
    img.sprite = sprite;
    img.raycastTarget = false;  // decoration; buttons and blockers turn it back on
    return img;
}

engine::Text& Txt(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                  const std::string& text, float fontSize = 36.0f) {
    GameObject& go = Node(w, name, parent, pos, size);
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

// A button: a coloured image that takes the tap, with a label.
GameObject& Btn(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                engine::Color color, const std::string& label) {
    // Img switches the raycast target off, so it has to be switched on again here for the button
    // to receive taps. The label is a child of the same size as the button, which keeps its text
    // centred; an empty label creates no child.
    engine::Image& img = Img(w, name, parent, pos, size, color);
    img.raycastTarget = true;
    img.GetGameObject().AddComponent<engine::Button>();
    if (!label.empty()) Txt(w, "Label", &img.GetTransform(), {0, 0}, size, label, 34.0f);
    return img.GetGameObject();
}

// Play on awake is turned off so that waking the object, for instance when its panel first shows,
// does not set off the effect. Game code has to start it.
engine::ParticleSystem& Particles(World& w, const std::string& name, Transform* parent) {
    GameObject& go = Node(w, name, parent, {0, 0}, {10, 10});
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.playOnAwake = false;
    return ps;
}

// A sine swing over one unit of time, sampled at its extremes: the merge slots read it at 8 and
// 10 times the tween's value, so it wraps.
engine::AnimationCurve Oscillation() {
    // The 41 keys stand a quarter apart and run from 0 to 10, enough for a tween from 0 to 1 read
    // at 10 times its value. Even i gives 0; i = 5 gives time 1.25 and value 1, i = 7 gives time
    // 1.75 and value -1. One full swing thus takes one unit of time.
    engine::AnimationCurve c;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) * 0.25f;
        const float v = (i % 4 == 1) ? 1.0f : (i % 4 == 3) ? -1.0f : 0.0f;
        c.AddKey(engine::Keyframe{t, v, 0.0f, 0.0f});
    }
    return c;
}

// Shared by the inventory's inner panel and the merge panel's background, so the two keep one
// look.
const engine::Color kPanel{0.09f, 0.12f, 0.18f, 0.96f};
const engine::Color kFrame{0.3f, 0.42f, 0.62f, 1.0f};

// Above the panel's top right corner, as the outfit button stands above its left one: inside
// the panel it would lie under the list's first row.
void BuildFlask(World& w, Transform* panel, game::InventoryMenu& menu, const InventoryTable& t) {
    // Anchored to the panel's top right corner. At 140 by 110, the offset of -90 and 62 leaves 20
    // to the right edge and puts the lower edge 62 - 55 = 7 above the panel.
    GameObject& go = Node(w, "FlaskBtn", panel, {-90, 62}, {140, 110}, {1, 1});
    auto& flask = go.AddComponent<game::FlaskBtn>();
    // A dark plate under the white frame, so the frame and its caption read over the arena.
    Img(w, "Plate", &go.GetTransform(), {0, 0}, {140, 110}, {0.08f, 0.1f, 0.14f, 0.85f}).raycastTarget = false;
    flask.img_whiteBG = Img(w, "WhiteBG", &go.GetTransform(), {0, 0}, {140, 110}, engine::Color::White(), "cell_outline");
    // The frame, not the plate, takes the tap, so the Button goes on the frame's object and the
    // frame's raycast target is switched on.
    flask.img_whiteBG->raycastTarget = true;
    flask.btn = flask.img_whiteBG->GetGameObject().AddComponent<engine::Button>();
    // Created before the flask so that it lies under it. Each has its own rectangle, which lets
    // FlaskBtn move or scale the two separately.
    flask.rt_flaskShadow = Img(w, "Shadow", &go.GetTransform(), {4, -4}, {60, 70}, {0, 0, 0, 0.4f})
                               .GetGameObject()
                               .GetComponent<engine::RectTransform>();
    flask.rt_flask = Img(w, "Flask", &go.GetTransform(), {0, 6}, {60, 70}, {0.4f, 0.9f, 0.6f, 1.0f}, "icon_flask")
                         .GetGameObject()
                         .GetComponent<engine::RectTransform>();
    flask.text_merge = Txt(w, "Text", &go.GetTransform(), {0, -40}, {140, 30}, "MERGE", 24.0f);
    flask.go_lock = Img(w, "Lock", &go.GetTransform(), {40, 30}, {36, 36}, {0.8f, 0.8f, 0.8f, 1.0f}, "icon_lock")
                        .GetGameObject();
    flask.notif_canMerge =
        Img(w, "Badge", &go.GetTransform(), {-60, 48}, {30, 30}, {1.0f, 0.25f, 0.2f, 1.0f}, "badge_new").GetGameObject();
    flask.chemPE = Particles(w, "ChemPE", &go.GetTransform());
    flask.curve_flask = t.curveFlaskPress;
    flask.color_disabled = t.colorFlaskDisabled;
    menu.flaskBtn = flask;
}

// Builds one slot of the merge panel; `resulting` marks the slot that shows the outcome.
// Everything visible goes under "Body", whose rectangle is the slot's rt_wrapper, so the body can
// be scaled or shifted while the slot itself keeps its place in the panel.
game::MergeItemSlot& BuildMergeSlot(World& w, Transform* parent, const std::string& name, Vector2 pos,
                                    bool resulting) {
    GameObject& go = Node(w, name, parent, pos, {170, 200});
    auto& slot = go.AddComponent<game::MergeItemSlot>();
    slot.resulting = resulting;
    GameObject& body = Node(w, "Body", &go.GetTransform(), {0, 0}, {170, 200});
    slot.rt_wrapper = body.GetComponent<engine::RectTransform>();
    slot.img_itemBg = Img(w, "Bg", &body.GetTransform(), {0, 0}, {170, 200}, engine::Color::White(), "slot_empty");
    // The same sprite the background starts with; change both together.
    slot.spr_stdBg = "slot_empty";
    slot.img_itemRender = Img(w, "Render", &body.GetTransform(), {0, 8}, {130, 130}, engine::Color::White(), "slot_empty");
    slot.rt_itemRender = slot.img_itemRender->GetComponent<engine::RectTransform>();
    slot.pe_selected = Particles(w, "Selected", &body.GetTransform());
    slot.pe_disintegration.emplace_back(Particles(w, "Disintegration", &body.GetTransform()));
    GameObject& lvl = Node(w, "Level", &body.GetTransform(), {0, -80}, {80, 34});
    // The text sits on this very object, so switching go_itemLvl off hides the level text as well.
    slot.go_itemLvl = lvl;
    slot.txt_itemLvl = lvl.AddComponent<engine::Text>();
    // The result slot gets no release button. Its go_releaseBtn and releaseBtn stay unset, so code
    // that handles all slots alike has to test them first.
    if (!resulting) {
        GameObject& release = Btn(w, "Release", &body.GetTransform(), {70, 86}, {44, 44}, {0.85f, 0.2f, 0.2f, 1.0f}, "x");
        slot.go_releaseBtn = release;
        slot.releaseBtn = release.GetComponent<engine::Button>();
    }
    slot.sound_selectedInSlot = engine::AudioClip::Create("merge_slot_in", 0.1f);
    return slot;
}

// The slots, texts, spec rows, buttons and effects under the merge panel's root, which is
// switched off whenever they are built after start-up: they first wake when the panel shows.
void BuildMergePanelParts(World& w, game::MergeSystem& merge, const InventoryTable& t) {
    // Runs once MergeSystem's panel is first needed. It expects the dot colours from
    // BuildMergePanel to be in place already, and the order of creation sets what lies on top:
    // background, mask, content, then the particle effects.
    Transform* root = &merge.GetTransform();
    // Between the panel and the list; the slots lie over it and keep their taps.
    merge.go_mainCollider = Node(w, "Background", root, {0, -400}, {1080, 420});
    merge.go_mainCollider->AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
    merge.go_mainCollider->AddComponent<engine::Button>();
    engine::Image& maskBg = Img(w, "MaskBG", root, {0, 0}, {1040, 380}, kPanel);
    maskBg.raycastTarget = true;  // the panel takes the taps over the list below it
    merge.rtWrapperMaskBG = maskBg.GetGameObject().GetComponent<engine::RectTransform>();
    merge.rtBottomBlackLine =
        Img(w, "BottomLine", root, {0, -190}, {1040, 6}, {0, 0, 0, 1}).GetGameObject().GetComponent<engine::RectTransform>();
    // The same size and centre as the mask's background, so positions inside match those of the
    // panel. One rectangle serves as both the content's wrapper and its position, so a change
    // through either field moves the same object.
    GameObject& content = Node(w, "MaskContent", root, {0, 0}, {1040, 380});
    merge.rtWrapperMaskContent = content.GetComponent<engine::RectTransform>();
    merge.rtWrapperMaskContentPosition = merge.rtWrapperMaskContent;
    Transform* c = &content.GetTransform();

    // The slots are 170 wide and 190 apart, at x = -420, -230 and -40, which leaves gaps of 20.
    // The third ends at 45 and the result slot begins at 330 - 85 = 245, with the ready dot at 200
    // between them.
    for (int i = 0; i < 3; ++i)
        merge.mSlots_incoming[static_cast<size_t>(i)] =
            BuildMergeSlot(w, c, "Incoming" + std::to_string(i), {-420.0f + 190.0f * static_cast<float>(i), 40}, false);
    merge.mSlot_resulting = BuildMergeSlot(w, c, "Result", {330, 40}, true);

    merge.text_resultItemName = Txt(w, "ResultName", c, {330, 170}, {300, 40}, "", 30.0f);
    merge.text_resultItemRarLvl = Txt(w, "NextRarity", c, {330, -90}, {300, 36}, "", 28.0f);
    merge.text_selectItemsHint = Txt(w, "Hint", c, {0, 170}, {700, 40}, "Select three equal items", 30.0f);
    merge.text_mergeDone = Txt(w, "Done", c, {0, 170}, {700, 40}, "Merged!", 32.0f);
    GameObject& rows = Node(w, "MergedSpecs", c, {-180, -115}, {660, 150});
    merge.go_itemMergedSpecsWrapper = rows;
    // Two columns, filled left to right: i / 2 is a whole-number division that gives the line. Row
    // 3 stands at x = 165, y = 50 - 48 = 2. The default six rows end at -46 - 22 = -68, inside the
    // wrapper's lower edge at -75; a larger specRows runs past it.
    for (int i = 0; i < t.specRows; ++i) {
        const float x = i % 2 == 0 ? -165.0f : 165.0f;
        const float y = 50.0f - 48.0f * static_cast<float>(i / 2);
        GameObject& row = Node(w, "Row" + std::to_string(i), &rows.GetTransform(), {x, y}, {320, 44});
        auto& ctl = row.AddComponent<game::MergeSpecsController>();
        ctl.specNameTxt = Txt(w, "Name", &row.GetTransform(), {-80, 0}, {180, 40}, "", 24.0f);
        ctl.specValueTxt = Txt(w, "Value", &row.GetTransform(), {80, 0}, {120, 40}, "", 24.0f);
        ctl.rt_value = ctl.specValueTxt->GetComponent<engine::RectTransform>();
        ctl.upgradedAmountTxt = Txt(w, "Amount", &row.GetTransform(), {150, 0}, {100, 30}, "", 20.0f);
        ctl.upgradedAmountTxt->color = {0.3f, 1.0f, 0.3f, 1.0f};
        ctl.rt_upgradedAmount = ctl.upgradedAmountTxt->GetComponent<engine::RectTransform>();
        ctl.img_specIcon = Img(w, "Icon", &row.GetTransform(), {-160, 0}, {30, 30}, engine::Color::White(), "icon_bolt");
        ctl.rt_specIcon = ctl.img_specIcon->GetComponent<engine::RectTransform>();
        merge.mSpecsControllers_pool.emplace_back(ctl);
    }

    GameObject& close = Btn(w, "Close", c, {460, 150}, {70, 70}, {0.6f, 0.2f, 0.2f, 1.0f}, "X");
    merge.btnVar_close = close;
    merge.btn_close = close.GetComponent<engine::Button>();
    // Reset lies exactly over Close, just as MergeOff lies over Merge below. They are alternatives
    // for one place, so only one of each pair should be active at a time.
    GameObject& reset = Btn(w, "Reset", c, {460, 150}, {70, 70}, {0.7f, 0.5f, 0.1f, 1.0f}, "R");
    merge.btnVar_reset = reset;
    merge.btn_reset = reset.GetComponent<engine::Button>();
    merge.go_btnMerge = Btn(w, "Merge", c, {420, -150}, {180, 70}, {0.2f, 0.75f, 0.3f, 1.0f}, "MERGE");
    merge.go_btnMergeOff = Btn(w, "MergeOff", c, {420, -150}, {180, 70}, {0.35f, 0.35f, 0.35f, 1.0f}, "MERGE");
    merge.go_btnMergeOk = Btn(w, "MergeOk", c, {250, -150}, {140, 70}, {0.25f, 0.55f, 0.95f, 1.0f}, "OK");
    merge.img_readyDot = Img(w, "ReadyDot", c, {200, 40}, {26, 26}, merge.color_dot_off);
    merge.pes_readyDot.emplace_back(Particles(w, "ReadyPE", &merge.img_readyDot->GetTransform()));
    // The new rarity's name rises by 54 from just over the slot's top edge.
    GameObject& rarHolder = Node(w, "NewRarityHolder", &merge.mSlot_resulting->GetTransform(), {0, 80}, {200, 40});
    // The label hangs in a holder so that its own position starts at 0, and the rise can be
    // written as an offset. The holder and the tap button belong to the slot itself and not to its
    // body, so an animated body does not carry them along.
    GameObject& rarLabel = Node(w, "NewRarity", &rarHolder.GetTransform(), {0, 0}, {200, 40});
    merge.rt_Item_BG_rarLvlTxt = rarLabel.GetComponent<engine::RectTransform>();
    merge.text_Item_BG_rarLvlTxt = rarLabel.AddComponent<engine::Text>();
    merge.text_Item_BG_rarLvlTxt->alignment = engine::TextAnchor::MiddleCenter;
    merge.text_Item_BG_rarLvlTxt->fontSize = 34.0f;
    GameObject& tap = Node(w, "TapToEquip", &merge.mSlot_resulting->GetTransform(), {0, -128}, {220, 46});
    merge.rt_TapToEquipBtnFX = tap.GetComponent<engine::RectTransform>();
    merge.btn_TapToEquip = tap.AddComponent<engine::Button>();
    tap.AddComponent<engine::Image>().color = {0.25f, 0.55f, 0.95f, 1.0f};
    merge.text_TapToEquip = Txt(w, "TapText", &tap.GetTransform(), {0, 0}, {220, 50}, "Tap to equip", 26.0f).GetGameObject();
    merge.text_Equipped = Txt(w, "Equipped", &tap.GetTransform(), {0, 0}, {220, 50}, "Equipped", 26.0f).GetGameObject();
    merge.pes_sparks_merging.emplace_back(Particles(w, "Sparks", root));
    merge.pe_sparks_complete = Particles(w, "SparksComplete", root);
    merge.pe_corners = Particles(w, "Corners", root);
    merge.bg_pe = Particles(w, "BgPE", root);
}

// The panel's root with its authored values at start-up (the loot grid's suspense reads the
// oscillation; the badges ask the groups); its parts are handed to it for its first show.
void BuildMergePanel(World& w, Transform* panel, game::InventoryMenu& menu, const InventoryTable& t) {
    // High on the screen, above the robot's side slots.
    GameObject& go = Node(w, "MergeSystem", panel, {0, t.mergePanelAboveList}, {1040, 380}, {0.5f, 1.0f});
    auto& merge = go.AddComponent<game::MergeSystem>();
    // Nearly transparent, yet still able to catch taps. It is created after the list, so it lies
    // over it, and at 600 tall it overlaps the default 560 panel by 20 above and below. It starts
    // disabled; while enabled it keeps taps from the list.
    engine::Image& blocker = Img(w, "InventoryBlocker", panel, {0, 0}, {1080, 600}, {0, 0, 0, 0.01f});
    blocker.raycastTarget = true;
    blocker.SetEnabled(false);
    merge.inventoryMenuCollider = blocker;

    // These colours must be stored before the builder can run, because BuildMergePanelParts reads
    // color_dot_off for the ready dot.
    merge.color_dot_off = t.colorReadyDotOff;
    merge.color_dot_notReady = t.colorReadyDotNotReady;
    merge.color_dot_ready = t.colorReadyDotReady;
    merge.curve_oscillation = Oscillation();
    merge.curve_scaleOut = t.curveMergeScaleOut;
    merge.curve_mSlotResult_upScale = t.curveMergeResultUpScale;
    merge.sound_mergeStart = engine::AudioClip::Create("merge_start", 0.4f);
    merge.sound_mergeOk = engine::AudioClip::Create("merge_ok", 0.5f);
    // The lambda holds references to the world and to this component, so both must still exist at
    // the first show. The table is not captured but fetched again when the lambda runs.
    merge.panel.SetBuilder([&w, &merge] { BuildMergePanelParts(w, merge, ReadInventoryTable()); });
    menu.mergeSystem = merge;
}

}  // namespace

void BuildInventoryPanel(World& w, Transform* /*root*/, game::InventoryMenu& menu) {
    const InventoryTable& t = ReadInventoryTable();
    // The rectangle goes on the menu's own object. Its anchors span the parent's bottom edge, so a
    // width of 0 means the full width, and the pivot at the bottom makes the height grow upwards
    // from panelShownY.
    auto& rect = menu.GetGameObject().AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0, t.panelHeight};
    rect.anchoredPosition = {0, t.panelShownY};
    menu.rt = rect;
    Transform* panel = &menu.GetTransform();
    GameObject& outline = w.CreateObject("Outline", panel);
    Fill(outline);
    outline.AddComponent<engine::Image>().color = kFrame;
    menu.go_outline = outline;
    GameObject& inner = w.CreateObject("InnerWrapper", panel);
    auto& innerRect = Fill(inner);
    // 12 smaller than the parent in each direction, which is 6 on every side. The outline behind
    // it shows through there as the border, so the outline has to be created first.
    innerRect.sizeDelta = {-12, -12};
    inner.AddComponent<engine::Image>().color = kPanel;
    menu.go_innerWrapper = inner;
    menu.rt_decoParent = innerRect;

    GameObject& listGo = w.CreateObject("ItemsScrollList", &inner.GetTransform());
    auto& listRect = listGo.AddComponent<engine::RectTransform>();
    listRect.anchorMin = listRect.anchorMax = {0.5f, 1.0f};
    listRect.pivot = {0.5f, 1.0f};
    const auto columns = static_cast<float>(t.listColumns);
    // The width of all columns plus the gaps between them, one fewer than the columns. By default
    // 6 * 160 + 5 * 12 = 1020, which fits into the inner panel's 1068 on a 1080 canvas. Larger
    // cells or more columns need the same check.
    listRect.sizeDelta = {columns * t.Cell().x + (columns - 1.0f) * t.CellSpacing().x, 10};
    auto& grid = listGo.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = t.Cell();
    grid.spacing = t.CellSpacing();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = t.listColumns;
    grid.padding.top = 20;
    auto& list = listGo.AddComponent<game::ItemsScrollListController>();
    list.rt = listRect;
    list.trans = &listGo.GetTransform();
    // Inactive, so whatever is parented to it is hidden without being destroyed.
    GameObject& junk = w.CreateObject("Junkyard", panel);
    junk.SetActive(false);
    list.junkyard = &junk.GetTransform();
    menu.itemsScrollListController = list;

    // Created after the list in the same parent, so it lies over the list, dims it and catches its
    // taps.
    GameObject& blocker = Node(w, "ListBlocker", &inner.GetTransform(), {0, 0}, {1080, t.panelHeight});
    blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0.3f};
    menu.go_scrollListCollider = blocker;
    BuildFlask(w, panel, menu, t);
    BuildMergePanel(w, panel, menu, t);
}

namespace {

// The card's spec rows were the first to start up, so their arrow's place is every row's.
constexpr Vector2 kCardArrowPos{280, -13.5f};
// The place and size are shared by the rows of BuildItemCard and by PlaceArrows in
// BuildItemScreen, so that both agree. The height of 27 is twice the 13.5 offset, which puts the
// arrow's top edge on the row's middle line.
constexpr Vector2 kCardArrowSize{30, 27};

// The card under the screen's closer, with its authored values; built on its first show.
void BuildItemCard(World& w, game::EquipItemScreen& s, const InventoryTable& table) {
    // Expects the screen's upgrade colours to be set, as the upgrade button takes its first
    // colours from them. The card is created after the screen's effects, hence the explicit
    // sibling index below.
    Transform* t = &s.GetTransform();
    GameObject& main = Node(w, "Main", t, {0, 57}, kCardSize);
    // Above the closer and under the effects built with the screen.
    if (s.go_mainBgBtnBck) main.GetTransform().SetSiblingIndex(s.go_mainBgBtnBck->GetTransform().GetSiblingIndex() + 1);
    main.AddComponent<engine::Image>().color = {0.11f, 0.14f, 0.22f, 1.0f};
    s.goMain = main;
    s.rtMain = main.GetComponent<engine::RectTransform>();
    Transform* m = &main.GetTransform();
    GameObject& close = Btn(w, "Close", m, {400, 540}, {80, 80}, {0.6f, 0.2f, 0.2f, 1.0f}, "X");
    s.btnClose = close.GetComponent<engine::Button>();
    // The picture, the equipped marker and the rays are children of this background, so their
    // positions count from its centre and not from the card's.
    s.itemBg = Img(w, "ItemBg", m, {-230, 330}, {320, 380}, engine::Color::White(), "card_bg_common");
    s.itemRender = Img(w, "ItemRender", &s.itemBg->GetTransform(), {0, 10}, {260, 260}, engine::Color::White(), "slot_empty");
    s.go_equipped = Img(w, "Equipped", &s.itemBg->GetTransform(), {-120, -150}, {50, 50}, {0.3f, 1, 0.3f, 1}, "card_equipped_marker")
                        .GetGameObject();
    s.itemName = Txt(w, "Name", m, {180, 470}, {480, 60}, "", 44.0f);
    s.rarityLvl = Txt(w, "Rarity", m, {180, 410}, {480, 44}, "", 32.0f);
    // An outer rectangle with the text inside it, so the level can be scaled through rt_itemLvl
    // without touching the text's own layout.
    GameObject& lvl = Node(w, "Level", m, {180, 330}, {480, 60});
    s.rt_itemLvl = lvl.GetComponent<engine::RectTransform>();
    s.itemLvl_text = Txt(w, "Text", &lvl.GetTransform(), {0, 0}, {480, 60}, "", 40.0f);

    GameObject& pool = w.CreateObject("SpecIconsPool", m);
    pool.SetActive(false);
    s.transSpecIconsPool = &pool.GetTransform();
    // One row per spec, 62 apart from 90 downwards. The default six end at 90 - 310 = -220, with
    // the lower edge at -248, just over the price line, which starts at -278. A seventh row would
    // stand at -282 and overlap that line, so raising specRows means moving the parts below.
    for (int i = 0; i < table.specRows; ++i) {
        GameObject& row = Node(w, "Spec" + std::to_string(i), m, {0, 90.0f - 62.0f * static_cast<float>(i)}, {820, 56});
        auto& ctl = row.AddComponent<game::SpecUpgradeController>();
        ctl.img_specIcon = Img(w, "Icon", &row.GetTransform(), {-380, 0}, {44, 44}, engine::Color::White(), "icon_bolt");
        ctl.rt_specIcon = ctl.img_specIcon->GetComponent<engine::RectTransform>();
        ctl.specNameTxt = Txt(w, "Name", &row.GetTransform(), {-180, 0}, {340, 50}, "", 32.0f);
        ctl.specValueTxt = Txt(w, "Value", &row.GetTransform(), {150, 0}, {220, 50}, "", 34.0f);
        ctl.rt_value = ctl.specValueTxt->GetComponent<engine::RectTransform>();
        ctl.upgradedAmountTxt = Txt(w, "Amount", &row.GetTransform(), {330, 0}, {140, 40}, "", 28.0f);
        ctl.upgradedAmountTxt->color = {0.3f, 1.0f, 0.3f, 1.0f};
        ctl.rt_upgradedAmount = ctl.upgradedAmountTxt->GetComponent<engine::RectTransform>();
        ctl.img_specArrow = Img(w, "Arrow", &row.GetTransform(), kCardArrowPos, kCardArrowSize, engine::Color::White(), "icon_arrow_up");
        ctl.rt_specArrow = ctl.img_specArrow->GetComponent<engine::RectTransform>();
        s.itemSpecsControllers.emplace_back(ctl);
    }

    s.coins_inStock = Txt(w, "CoinsInStock", m, {-200, -300}, {200, 44}, "", 34.0f);
    s.coins_price = Txt(w, "CoinsPrice", m, {-40, -300}, {160, 44}, "", 34.0f);
    s.cards_inStock = Txt(w, "CardsInStock", m, {160, -300}, {120, 44}, "", 34.0f);
    s.cards_price = Txt(w, "CardsPrice", m, {270, -300}, {120, 44}, "", 34.0f);
    s.img_upgradeCardImg = Img(w, "CardKind", m, {360, -300}, {50, 64}, engine::Color::White(), "upgrade_card");
    s.rt_upgradeCardImg = s.img_upgradeCardImg->GetComponent<engine::RectTransform>();

    GameObject& up = Node(w, "UpgradeStd", m, {0, -400}, {420, 100});
    s.go_btnUpgrade_std = up;
    // Created before the face and set 6 lower, so a thin strip of it shows under the button. Only
    // the face takes taps and carries the Button.
    s.btnUpgradeUnderlay = Img(w, "Underlay", &up.GetTransform(), {0, -6}, {420, 100}, s.colorBntUpgrade_underlay_on);
    s.btnUpgradeBg = Img(w, "Bg", &up.GetTransform(), {0, 0}, {420, 100}, s.colorBntUpgrade_on);
    s.btnUpgradeBg->raycastTarget = true;
    s.btnUpgrade_std = s.btnUpgradeBg->GetGameObject().AddComponent<engine::Button>();
    s.btnUpgradeTxt = Txt(w, "Text", &up.GetTransform(), {0, 0}, {420, 100}, "UPGRADE", 40.0f);
    s.go_upgradeNotification = Img(w, "Badge", &up.GetTransform(), {200, 44}, {36, 36}, {1, 0.25f, 0.2f, 1}, "badge_upgrade").GetGameObject();
    // In the same place and size as the standard upgrade button, so the two are meant to be shown
    // in turn.
    GameObject& ads = Btn(w, "UpgradeAds", m, {0, -400}, {420, 100}, {0.95f, 0.6f, 0.15f, 1.0f}, "FREE UPGRADE");
    s.go_btnUpgrade_ads = ads;
    s.btnUpgrade_ads = ads.GetComponent<engine::Button>();
    // Both icons lie on one spot under a shared parent, so one animated rectangle moves whichever
    // of them is active.
    GameObject& icons = Node(w, "Icons", &ads.GetTransform(), {-170, 0}, {60, 60});
    s.rt_btnUpgrade_imgParent = icons.GetComponent<engine::RectTransform>();
    s.go_btnUpgrade_adsIcon = Img(w, "AdsIcon", &icons.GetTransform(), {0, 0}, {56, 56}, engine::Color::White(), "icon_video").GetGameObject();
    s.go_btnUpgrade_skipitsIcon =
        Img(w, "SkipitIcon", &icons.GetTransform(), {0, 0}, {56, 56}, engine::Color::White(), "icon_skipit").GetGameObject();

    const engine::Color equip{0.25f, 0.55f, 0.95f, 1.0f};
    const engine::Color remove{0.55f, 0.3f, 0.3f, 1.0f};
    // Equip and remove share a place in each pair. The single button stands in the middle and
    // would overlap the left and right ones, which cover -400 to -20 and 20 to 400; show either
    // the single one or the two sides.
    s.go_btnSingle_equip = Btn(w, "SingleEquip", m, {0, -520}, {380, 90}, equip, "EQUIP");
    s.go_btnSingle_remove = Btn(w, "SingleRemove", m, {0, -520}, {380, 90}, remove, "REMOVE");
    s.go_btnLeft_equip = Btn(w, "LeftEquip", m, {-210, -520}, {380, 90}, equip, "LEFT HAND");
    s.go_btnLeft_remove = Btn(w, "LeftRemove", m, {-210, -520}, {380, 90}, remove, "REMOVE");
    s.go_btnRight_equip = Btn(w, "RightEquip", m, {210, -520}, {380, 90}, equip, "RIGHT HAND");
    s.go_btnRight_remove = Btn(w, "RightRemove", m, {210, -520}, {380, 90}, remove, "REMOVE");
    s.rt_equipBtn_single = s.go_btnSingle_equip->GetComponent<engine::RectTransform>();
    s.rt_equipBtn_left = s.go_btnLeft_equip->GetComponent<engine::RectTransform>();
    s.rt_equipBtn_right = s.go_btnRight_equip->GetComponent<engine::RectTransform>();

    s.rt_raysEffect = Img(w, "Rays", &s.itemBg->GetTransform(), {0, 0}, {60, 380}, {1, 1, 1, 0.25f}, "ray").GetGameObject().GetComponent<engine::RectTransform>();
    s.rt_raysEffect->GetGameObject().GetComponent<engine::Image>()->raycastTarget = false;
    // The background is 320 wide and so ends at -160 and 160. A ray 60 wide centred on -200 or 200
    // lies wholly outside it, so a sweep between these points starts and finishes clear of the
    // card's picture.
    s.rt_raysStartPoint = Node(w, "RaysStart", &s.itemBg->GetTransform(), {-200, 0}, {1, 1}).GetComponent<engine::RectTransform>();
    s.rt_raysFinishPoint = Node(w, "RaysFinish", &s.itemBg->GetTransform(), {200, 0}, {1, 1}).GetComponent<engine::RectTransform>();
    s.upgradePE = Particles(w, "UpgradePE", m);
}

}  // namespace

void BuildItemScreen(World& w, Transform* root, game::InventoryMenu& menu) {
    const InventoryTable& table = ReadInventoryTable();
    GameObject& go = w.CreateObject("EquipItemScreen", root);
    Fill(go);
    auto& s = go.AddComponent<game::EquipItemScreen>();
    // Set before the builder is registered, because BuildItemCard reads the two "on" colours when
    // it creates the upgrade button.
    s.colorBntUpgrade_on = table.colorUpgradeOn;
    s.colorBntUpgrade_off = table.colorUpgradeOff;
    s.colorBntUpgrade_underlay_on = table.colorUpgradeUnderlayOn;
    s.colorBntUpgrade_underlay_off = table.colorUpgradeUnderlayOff;
    s.colorBntUpgradeTxt_off = table.colorUpgradeTextOff;
    Transform* t = &go.GetTransform();
    GameObject& closer = w.CreateObject("BgCloser", t);
    Fill(closer);
    closer.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
    closer.AddComponent<engine::Button>();
    // BuildItemCard uses this object's sibling index to put the card directly above it.
    s.go_mainBgBtnBck = closer;
    s.main.SetBuilder([&w, &s] { BuildItemCard(w, s, ReadInventoryTable()); });
    // Handed over now, since the card's rows do not exist until its first show and arrows may be
    // wanted before that.
    game::SpecUpgradeController::PlaceArrows(kCardArrowPos, kCardArrowSize);
    s.itemUpgradeSnd = engine::AudioClip::Create("item_upgrade", 0.5f);
    s.curve_itemLvlScale = table.curveItemLvlScale;
    s.curveScale_upgradeTypeHint = table.curveUpgradeTypeHintScale;
    s.curveRotation_upgradeTypeHint = table.curveUpgradeTypeHintRotation;
    s.curveScale_btnAds = table.curveBtnAdsScale;
    s.curveRotation_btnAdsImgs = table.curveBtnAdsRotation;
    s.curve_fastIn_easedOut = table.curveFastInEasedOut;
    menu.eqItemScreen = s;

    // This effect and the unlock effect are built with the screen, outside the card's builder, so
    // the menu holds valid references to them before any card has been shown.
    GameObject& plus = Node(w, "Plus1Effect", t, {0, 0}, {10, 10});
    auto& p = plus.AddComponent<game::_Plus1effect>();
    p.txt = Txt(w, "Text", &plus.GetTransform(), {0, 0}, {10, 4}, "+1", 2.0f);
    p.particles = Particles(w, "PE", &plus.GetTransform());
    p.curve_alpha = table.curveFloatingTextAlpha;
    p.sound = engine::AudioClip::Create("plus_one", 0.2f);
    menu._plus1effect = p;
    GameObject& unlock = Node(w, "UnlockEffect", t, {0, 0}, {10, 10});
    auto& u = unlock.AddComponent<game::_UnlockEffect>();
    u.lock_img = Img(w, "Lock", &unlock.GetTransform(), {0, 0}, {4, 4}, engine::Color::White(), "icon_lock");
    u.particles = Particles(w, "PE", &unlock.GetTransform());
    u.curve_alpha = p.curve_alpha;
    menu._unlockEffect = u;
}

// Adds one picture per sprite under the upgrade cards controller, or does nothing when the manager
// has none. Each call appends four more entries, so it should run once per controller.
void BuildUpgradeCardPictures(World& w, game::GameManager& manager) {
    game::UpgradeCardsController* cards = manager.upCardsController.Get();
    if (!cards) return;
    // The order fixes the index of each picture in imgs_cards: 0 melee, 1 gun, 2 shield, 3 armour.
    // The string serves both as the object's name and as its sprite.
    const char* sprites[] = {"card_melee", "card_gun", "card_shield", "card_armour"};
    for (const char* sprite : sprites) {
        GameObject& go = w.CreateObject(sprite, &cards->GetTransform());
        go.AddComponent<engine::RectTransform>();
        auto& img = go.AddComponent<engine::Image>();
        img.sprite = sprite;
        cards->imgs_cards.emplace_back(img);
    }
}

}  // namespace content
