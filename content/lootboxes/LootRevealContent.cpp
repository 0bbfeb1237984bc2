/*
 * Builds the loot reveal's objects in code and wires them into the components that drive them.
 * BuildLootReveal makes the lesson's rows, the grid with its confetti and the total-loot list, in
 * that order, and hands them to the menu. The grid's cells, the list's row templates and the
 * lesson's card faces are left to builder callbacks, so their references are filled once those
 * have run. Cells and rows come from prefabs registered by name, and each name is registered
 * before the callback that asks for it is set. ReadLootRevealTable reads the numbers and curves,
 * and a curve the table lacks is replaced by a fallback written where it is used.
 */
#include "content/lootboxes/LootRevealContent.h"

#include <string>

#include "content/core/TableFields.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/inventory/SpecUpgradeController.h"
#include "game/lootboxes/CollectedLootHolder.h"
#include "game/lootboxes/ConfettiFullscreen.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuarantee_ItemScreen.h"
#include "game/lootboxes/LootHolderCell.h"
#include "game/lootboxes/LootedListItem.h"
#include "game/lootboxes/LootedListUpCard.h"
#include "game/lootboxes/TotalLootCollector.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

// Reads into a local first and copies it over when a curve came out. A field that yields none
// therefore leaves `out` as the caller had it.
void ReadCurveInto(engine::JsonObjectReader& r, const char* name, std::optional<engine::AnimationCurve>& out) {
    std::optional<engine::AnimationCurve> c;
    ReadCurve(r, name, c);
    if (c) out = c;
}

// Both anchors sit on one point, so sizeDelta is the node's real size and pos its offset from that
// point of the parent. With the default anchor, {0, 120} puts the node 120 above the parent's
// centre. The RectTransform is added here, which is why callers can fetch it by GetComponent right
// after.
GameObject& Node(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f}) {
    GameObject& go = w.CreateObject(name, parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return go;
}

// The picture is taken out of raycasts, so one drawn over a button does not swallow the button's
// tap. The places that must take a tap add their Image by hand and leave that flag alone.
engine::Image& Img(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Color color,
                   const std::string& sprite = "") {
    auto& img = Node(w, name, parent, pos, size).AddComponent<engine::Image>();
    img.color = color;
    img.sprite = sprite;
    img.raycastTarget = false;
    return img;
}

// Unlike Img, this leaves raycastTarget, the colour and the alignment at the component's defaults.
// An empty text makes a label whose words come later from the component that holds it.
engine::Text& Txt(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                  const std::string& text, float fontSize) {
    auto& t = Node(w, name, parent, pos, size).AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

// `count` plays two parts. A looping effect emits that many a second: with 20 and a lifetime of
// 0.6 s about 12 are alive at once, under the cap of 20. A one-shot has a rate of 0 and emits by a
// burst, where `count` is merely the cap, so raising it does not by itself make the burst bigger.
engine::ParticleSystem& Effect(World& w, const std::string& name, Transform* parent, bool loop, int count) {
    auto& pe = Node(w, name, parent, {0, 0}, {10, 10}).AddComponent<engine::ParticleSystem>();
    // Keeps the effect still when its object wakes; it starts when something plays it.
    pe.main.playOnAwake = false;
    pe.main.loop = loop;
    pe.main.duration = loop ? 1.0f : 0.6f;
    pe.main.startLifetime = 0.6f;
    pe.main.startSize = 12.0f;
    pe.main.maxParticles = count;
    pe.emission.rateOverTime = loop ? static_cast<float>(count) : 0.0f;
    // With a rate of 0 this default burst is all a one-shot emits, so without it nothing would
    // appear.
    if (!loop) pe.emission.bursts.push_back({});
    return pe;
}

// Used both as the face's first tint and as the card's colorStd, so the standard colour a card
// remembers matches what it was built with.
const Color kCardBg{0.16f, 0.2f, 0.3f, 1.0f};

// One grid cell: the outer wrapper flies and pulses, the inner wrapper holds the card face and
// its reverse side.
GameObject& MakeCell(World& w, Transform* parent) {
    // Every part below hangs from this object through PosWrapper and then FxWrapper. Movement set
    // on one wrapper and scaling set on the other add up without overwriting each other or the
    // cell's own place in its row.
    GameObject& go = Node(w, "LootHolderCell", parent, {0, 0}, {240, 300});
    // Hidden from the start: the grid's Init hides every cell before the first frame, so the
    // cells first wake when a reveal shows them, not for a moment at start-up.
    go.SetActive(false);
    auto& cell = go.AddComponent<game::LootHolderCell>();
    GameObject& pos = Node(w, "PosWrapper", &go.GetTransform(), {0, 0}, {240, 300});
    cell.rt_posWrapper = pos.GetComponent<engine::RectTransform>();
    cell.trail = pos.AddComponent<engine::TrailRenderer>();
    // The trail follows PosWrapper and stays off until a flight turns it on, so placing a cell
    // draws no streak. Once on, it keeps the last quarter of a second of the path.
    cell.trail->emitting = false;
    cell.trail->time = 0.25f;
    GameObject& fx = Node(w, "FxWrapper", &pos.GetTransform(), {0, 0}, {240, 300});
    cell.rt_fxWrapper = fx.GetComponent<engine::RectTransform>();
    Transform* f = &fx.GetTransform();
    // Later siblings are drawn over earlier ones, so the face is made back to front. The halo at
    // 290 by 350 and the outline at 248 by 308 stick out 25 and 4 units round the 240 by 300
    // background, and just those rims are seen past it.
    cell.img_rarLvlHalo = Img(w, "Halo", f, {0, 0}, {290, 350}, Color::White(), "banner_glow");
    cell.img_outline = Img(w, "Outline", f, {0, 0}, {248, 308}, Color::White(), "card_frame");
    cell.img_bg = Img(w, "Bg", f, {0, 0}, {240, 300}, kCardBg, "card_bg_common");
    cell.colorStd = kCardBg;
    cell.img_item = Img(w, "Item", f, {0, 30}, {170, 170}, Color::White(), "slot_empty");
    cell.rt_itemImg = cell.img_item->GetComponent<engine::RectTransform>();
    // The shine sweeps inside the card only.
    GameObject& raysMask = Node(w, "RaysMask", f, {0, 0}, {240, 300});
    raysMask.AddComponent<engine::RectMask2D>();
    // The ray starts out of sight: centred at -180 and 40 wide it ends at -160, while the mask's
    // left edge is at -120. It shows when it is moved across the card.
    cell.rt_rays =
        Img(w, "Rays", &raysMask.GetTransform(), {-180, 0}, {40, 300}, {1, 1, 1, 0.25f}, "ray").GetComponent<engine::RectTransform>();
    GameObject& desc = Node(w, "Description", f, {0, -100}, {240, 70});
    cell.go_description = desc;
    cell.txt_description = Txt(w, "Text", &desc.GetTransform(), {0, 0}, {240, 70}, "", 22.0f);
    GameObject& qty = Node(w, "Quantity", f, {80, 120}, {90, 40});
    cell.go_quantity = qty;
    cell.txt_quantity = Txt(w, "Text", &qty.GetTransform(), {0, 0}, {90, 40}, "", 28.0f);
    GameObject& lvl = Node(w, "Level", f, {-90, 120}, {50, 40});
    cell.go_itemLvl = lvl;
    cell.text_itemLvl = Txt(w, "Text", &lvl.GetTransform(), {0, 0}, {50, 40}, "", 24.0f);
    // As large as the face and made after its picture and texts, so while active it hides them.
    // Moving it up in this function would let the item show through the back.
    GameObject& rev = Node(w, "ReverseUltra", f, {0, 0}, {240, 300});
    cell.go_revSide_ultra = rev;
    Img(w, "Back", &rev.GetTransform(), {0, 0}, {240, 300}, Color::White(), "card_bg_ultra");
    cell.txt_revSide_rarLvl = Txt(w, "Rarity", &rev.GetTransform(), {0, 0}, {240, 80}, "", 34.0f);
    // The reverse side's effect loops and goes with its parent, while the reveal's is a single
    // burst on FxWrapper, so it can still be seen once the reverse side is switched off.
    cell.pe_revSide_ultra = Effect(w, "RevSideFx", &rev.GetTransform(), true, 20);
    cell.pe_revealUltra = Effect(w, "RevealFx", f, false, 30);
    cell.rt_pe_revealUltra_stars = Node(w, "Stars", f, {0, 0}, {300, 300}).GetComponent<engine::RectTransform>();
    cell.pe_itemLooted_simple = Effect(w, "Sparkle", f, true, 12);
    // The strip straddles the card's lower edge: it reaches from -135 down to -185, and the card
    // ends at -150.
    GameObject& equip = Node(w, "TapToEquip", f, {0, -160}, {220, 50});
    cell.go_tapToEquip = equip;
    cell.rt_equip_parent = equip.GetComponent<engine::RectTransform>();
    Img(w, "Bg", &equip.GetTransform(), {0, 0}, {220, 50}, {0.95f, 0.6f, 0.15f, 1.0f}, "btn_orange");
    Txt(w, "Text", &equip.GetTransform(), {0, 0}, {220, 50}, "装备", 26.0f);
    cell.go_equipped = Img(w, "Equipped", f, {-90, -120}, {50, 50}, {0.3f, 1, 0.3f, 1}, "card_equipped_marker")
                           .GetGameObject();
    // The whole card takes the tap.
    auto& hit = fx.AddComponent<engine::Image>();
    // Alpha 0 keeps this Image unseen; it is there to give the button on the same object an area
    // to be hit. Being on FxWrapper, that area follows the card as it moves and scales.
    hit.color = {1, 1, 1, 0};
    cell.btn_tapToEquip = fx.AddComponent<engine::Button>();
    return go;
}

// Just the row's size and background follow the table; the columns inside have fixed offsets from
// the centre. With the default width of 620 the row is 580 wide and ends at 290, and the buttons
// at 210 reach 275. A list narrower than 590 would put them past the row's edge, so change the
// offsets together with the width.
GameObject& MakeItemRow(World& w, Transform* parent, const LootRevealTable& t) {
    GameObject& go = Node(w, "LootedListItem", parent, {0, 0}, {t.listWidth - 40.0f, t.listRowHeight});
    auto& row = go.AddComponent<game::LootedListItem>();
    Transform* r = &go.GetTransform();
    // Eight units lower than the row, which leaves a gap of 4 above and below it: 102 of the
    // default 110.
    Img(w, "Bg", r, {0, 0}, {t.listWidth - 40.0f, t.listRowHeight - 8.0f}, {0.12f, 0.15f, 0.22f, 1.0f});
    row.img_itemBg = Img(w, "ItemBg", r, {-230, 0}, {90, 90}, Color::White(), "card_bg_common");
    row.img_iemRender = Img(w, "Item", &row.img_itemBg->GetTransform(), {0, 0}, {80, 80}, Color::White(), "slot_empty");
    // The four kind icons share one spot above the level, so they can be told apart only while one
    // of them is active.
    row.go_icon_gun = Img(w, "IconGun", r, {-160, 30}, {30, 30}, Color::White(), "card_gun").GetGameObject();
    row.go_icon_shield = Img(w, "IconShield", r, {-160, 30}, {30, 30}, Color::White(), "card_shield").GetGameObject();
    row.go_icon_armourTop = Img(w, "IconArmourTop", r, {-160, 30}, {30, 30}, Color::White(), "card_armour").GetGameObject();
    row.go_icon_armourBottom =
        Img(w, "IconArmourBottom", r, {-160, 30}, {30, 30}, {0.8f, 0.8f, 1, 1}, "card_armour").GetGameObject();
    row.text_lvl = Txt(w, "Level", r, {-160, -25}, {40, 36}, "", 24.0f);
    row.text_itemName = Txt(w, "Name", r, {-10, 16}, {240, 40}, "", 26.0f);
    row.text_itemRarLvl = Txt(w, "Rarity", r, {-10, -22}, {240, 34}, "", 22.0f);
    GameObject& qty = Node(w, "Quantity", r, {120, 0}, {60, 40});
    row.go_quantity = qty;
    row.txt_quantity = Txt(w, "Text", &qty.GetTransform(), {0, 0}, {60, 40}, "", 26.0f);
    // Captures by reference, which holds because it is called only inside this function. The
    // button's Image keeps its raycast setting, unlike those made by Img, as it is the area that
    // takes the tap.
    auto button = [&](const char* name, const char* caption, Color color) -> engine::Button& {
        GameObject& b = Node(w, name, r, {210, 0}, {130, 70});
        b.AddComponent<engine::Image>().color = color;
        Txt(w, "Text", &b.GetTransform(), {0, 0}, {130, 70}, caption, 24.0f);
        return b.AddComponent<engine::Button>();
    };
    // Equip and remove lie on the same spot. If both were active, the remove button, made later,
    // would cover the other, so the row also keeps each one's object to switch between them.
    row.btn_equip = button("BtnEquip", "装备", {0.25f, 0.75f, 0.3f, 1.0f});
    row.go_btnVar_equip = row.btn_equip->GetGameObject();
    row.btn_remove = button("BtnRemove", "卸下", {0.8f, 0.3f, 0.25f, 1.0f});
    row.go_btnVar_remove = row.btn_remove->GetGameObject();
    return go;
}

// Half the list less 20: with the default 620 a row is 290 wide, so two side by side take 580 and
// fit in the list.
GameObject& MakeCardRow(World& w, Transform* parent, const LootRevealTable& t) {
    GameObject& go = Node(w, "LootedListUpCard", parent, {0, 0}, {t.listWidth / 2.0f - 20.0f, 50});
    auto& row = go.AddComponent<game::LootedListUpCard>();
    Transform* r = &go.GetTransform();
    row.img_render = Img(w, "Card", r, {-100, 0}, {36, 46}, Color::White(), "upgrade_card");
    row.text_name = Txt(w, "Name", r, {0, 0}, {150, 40}, "", 22.0f);
    row.text_xQuant = Txt(w, "Quantity", r, {110, 0}, {70, 40}, "", 24.0f);
    return go;
}

// The curve wanted, or the fallback when the table gives none.
engine::AnimationCurve Or(const std::optional<engine::AnimationCurve>& c, engine::AnimationCurve fallback) {
    // The table is const here, so its curve is copied; the fallback is this function's own value
    // and can be moved out.
    return c ? *c : std::move(fallback);
}

// The grid's rows, top first, each with its four cells, under its inner layout.
void BuildGridCells(World& w, game::GridLootCollector& grid) {
    // Needs innerLayout, which BuildGrid sets before the builder. With the layout gone it returns
    // and leaves the cell slots as they were.
    Transform* inner = grid.innerLayout.Get();
    if (!inner) return;
    for (int r = 0; r < game::GridLootCollector::ROWS; ++r) {
        // Every row starts at the same place, as do the cells in it; the grid spreads them by its
        // cell pitch. The loop index is both the row's name and its place in cellsByRows, with 0
        // as the top row.
        GameObject& row = Node(w, "Row" + std::to_string(r), inner, {0, 0}, {1080, 320});
        auto& entry = grid.cellsByRows[static_cast<size_t>(r)];
        entry.row = row;
        // The prefab gives cells whose object is inactive, so filling the grid shows nothing yet.
        // If no cell comes back, its slot stays as it was and the loop goes on.
        for (int c = 0; c < game::GridLootCollector::CELLS_IN_ROW; ++c)
            if (auto* cell = engine::Prefabs::Instantiate<game::LootHolderCell>("LootHolderCell", &row.GetTransform()))
                entry.cells[static_cast<size_t>(c)] = *cell;
    }
}

// The cells are not made here: the builder set below keeps references to the world and the grid,
// so both must still stand when it runs. The layout and the prefab are ready before that, as
// BuildGridCells uses both.
void BuildGrid(World& w, Transform* canvas, game::LootBoxesMenuController& menu, const LootRevealTable& t) {
    GameObject& gridGo = Node(w, "GridLootCollector", canvas, {0, 120}, {1080, 1300});
    auto& grid = gridGo.AddComponent<game::GridLootCollector>();
    grid.cellPitchX = t.gridCellPitchX;
    grid.cellPitchY = t.gridCellPitchY;
    // Starts fully transparent, and at 3000 by 4000 reaches far past the 1080 wide grid on all
    // sides, so a tint set later leaves no border. It is the first child and so lies under the
    // cells.
    grid.bgRestoreScale = Img(w, "BgRestoreScale", &gridGo.GetTransform(), {0, 0}, {3000, 4000}, {0, 0, 0, 0});
    GameObject& inner = Node(w, "InnerLayout", &gridGo.GetTransform(), {0, 0}, {1080, 1300});
    grid.innerLayout = inner.GetTransform();
    // The lambda captures nothing, so the registration does not depend on this grid or world and
    // builds in whichever world it is given.
    engine::Prefabs::Register("LootHolderCell",
                              [](World& world, Transform* parent) -> GameObject& { return MakeCell(world, parent); });
    // Most of the screen's objects are these cells, and only an opening shows them: the
    // screen's first show, or an opening before it, builds them.
    grid.cellRows.SetBuilder([&w, &grid] { BuildGridCells(w, grid); });
    // Just its place matters: 380 above the grid's centre, which itself stands 120 above the
    // canvas's, so 500 in all.
    grid.spawnPoint = Node(w, "SpawnPoint", &gridGo.GetTransform(), {0, 380}, {10, 10}).GetComponent<engine::RectTransform>();
    // Comes after InnerLayout among the siblings and covers the same area, so while it is active
    // it gets a tap before the cells do.
    GameObject& restore = Node(w, "BtnRestoreScale", &gridGo.GetTransform(), {0, 0}, {1080, 1300});
    restore.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    grid.btnRestoreScale = restore.AddComponent<engine::Button>();
    // Each key begins with its time and value: the fallback passes the target to 1.1 at 0.6 and
    // settles on 1 at the end.
    grid.curve_outBack = Or(t.curveCellArrival, {{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // One minus the curve above at each key: 1, then 1 - 1.1 = -0.1 at 0.6, then 0. Keep the two
    // in step when changing either, or the overshoot in scale and in path no longer fall together.
    grid.curve_outBack_reversed =
        Or(t.curveCellArrivalPath, {{0.0f, 1.0f, 0.0f, -3.0f}, {0.6f, -0.1f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // The scale is 0 at a quarter of the time, when nothing of the card is seen and its side can
    // change unnoticed.
    grid.curve_revealUltraByScale = Or(t.curveUltraFlip, {{0.0f, 1.0f, 0.0f, 0.0f}, {0.25f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Begins and ends at 0, so a highlighted card comes back to the size it had.
    grid.curve_highlightScale =
        Or(t.curveHighlightPulse, {{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    grid.snd_awaitRevealLoot = engine::AudioClip::Create("loot_await_reveal", 1.4f);
    grid.snd_revealLoot = engine::AudioClip::Create("loot_reveal", 0.6f);
    menu.gridLootCollector = grid;

    // A child of the canvas made after the grid, so it is drawn over the cells. The effects start
    // at its centre with no place of their own, and are single bursts capped at 60, 60 and 80.
    GameObject& confettiGo = Node(w, "ConfettiFullscreen", canvas, {0, 0}, {10, 10});
    auto& confetti = confettiGo.AddComponent<game::ConfettiFullscreen>();
    confetti.fxLeft = Effect(w, "Left", &confettiGo.GetTransform(), false, 60);
    confetti.fxRight = Effect(w, "Right", &confettiGo.GetTransform(), false, 60);
    confetti.fxTop = Effect(w, "Top", &confettiGo.GetTransform(), false, 80);
    menu.confettiFullscreen = confetti;
}

// The root is a bare holder; what is seen hangs from OuterWrapper, so moving or scaling that one
// rect carries the whole list.
void BuildList(World& w, Transform* canvas, game::LootBoxesMenuController& menu, const LootRevealTable& t) {
    GameObject& root = Node(w, "TotalLootCollector", canvas, {0, 0}, {10, 10});
    auto& list = root.AddComponent<game::TotalLootCollector>();
    GameObject& outer = Node(w, "OuterWrapper", &root.GetTransform(), {0, 100}, {t.listWidth, 900});
    list.rt_outerWrapper = outer.GetComponent<engine::RectTransform>();
    Transform* o = &outer.GetTransform();
    list.imgs_header_footer.emplace_back(Img(w, "Header", o, {0, 330}, {t.listWidth, 90}, {0.95f, 0.6f, 0.15f, 1.0f}));
    list.imgs_header_footer.emplace_back(Img(w, "Footer", o, {0, -330}, {t.listWidth, 40}, {0.95f, 0.6f, 0.15f, 1.0f}));
    list.text_header = Txt(w, "HeaderText", o, {0, 330}, {t.listWidth, 80}, "获得的战利品", 40.0f);
    // The height comes from the collector's own constant, so the area starts out in the size that
    // class knows for three and more items.
    GameObject& area = Node(w, "ItemArea", o, {0, 110}, {t.listWidth, game::TotalLootCollector::heightStd_3andMoreItems});
    area.AddComponent<engine::Image>().color = {0.08f, 0.1f, 0.16f, 0.95f};
    list.rt_bgInnerWrapper = area.GetComponent<engine::RectTransform>();
    // Starts with no height, as there are no rows yet.
    GameObject& scroll = Node(w, "ScrollContent", &area.GetTransform(), {0, 0}, {t.listWidth, 0});
    list.trans_scrollList_items = scroll.GetTransform();
    // The table is captured by value because the prefab stays registered after this call, when the
    // caller's table may be gone. The card row's prefab below does the same.
    engine::Prefabs::Register("LootedListItem", [t](World& world, Transform* parent) -> GameObject& {
        return MakeItemRow(world, parent, t);
    });
    engine::Prefabs::Register("LootedListUpCard", [t](World& world, Transform* parent) -> GameObject& {
        return MakeCardRow(world, parent, t);
    });
    // Starts with no width, so its background has nothing to draw until the block is widened.
    GameObject& block = Node(w, "UpCardsCollector", o, {0, -200}, {0, t.listCardBlockHeight});
    block.AddComponent<engine::Image>().color = {0.1f, 0.13f, 0.2f, 0.95f};
    list.go_upCardsCollector = block;
    list.rt_upCardsCollector = block.GetComponent<engine::RectTransform>();
    // Anchored to the block's centre instead of stretched, so it keeps the full list width while
    // the block around it is still 0 wide.
    GameObject& cards = Node(w, "ListUpCards", &block.GetTransform(), {0, 0}, {t.listWidth, t.listCardBlockHeight});
    list.trans_listUpCards = cards.GetTransform();
    // Only an opening shows the rows: the screen's first show, or an opening before it, makes
    // them. Each template goes under its own parent, which holds nothing else.
    list.rowTemplates.SetBuilder([&list] {
        // Finds the prefab by the name registered above, so the two strings must agree. If nothing
        // comes back, the template reference stays as it was.
        if (auto* first = engine::Prefabs::Instantiate<game::LootedListItem>("LootedListItem", list.trans_scrollList_items.Get()))
            list.itemRowTemplate = *first;
        if (auto* first = engine::Prefabs::Instantiate<game::LootedListUpCard>("LootedListUpCard", list.trans_listUpCards.Get()))
            list.cardRowTemplate = *first;
    });
    // The list keeps the object and its rect but not the Button, which has to be fetched from the
    // object.
    GameObject& restore = Node(w, "BtnRestoreScale", o, {0, 0}, {t.listWidth, 56});
    restore.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    restore.AddComponent<engine::Button>();
    list.go_btn_restoreScale = restore;
    list.rt_btn_restoreScale = restore.GetComponent<engine::RectTransform>();
    // Opens past full size, 1.06 at 0.7, and then settles on 1.
    list.curve_showUp = Or(t.curveListOpen, {{0.0f, 0.0f, 0.0f, 2.5f}, {0.7f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    list.sound_openLB = engine::AudioClip::Create("loot_list_open", 0.8f);
    list.pe_confetti = Effect(w, "Confetti", o, false, 60);
    menu.totalLootCollector = list;
}

// The four cards under the lesson's two rows.
void BuildLessonCardFaces(World& w, game::LootBoxesMenuController& menu) {
    // Both rows are needed: if either is gone no card is built at all, and the menu's holders stay
    // as they were.
    engine::RectTransform* rt1 = menu.rt_lootHoldersRow1.Get();
    engine::RectTransform* rt2 = menu.rt_lootHoldersRow2.Get();
    if (!rt1 || !rt2) return;
    Transform* row1 = &rt1->GetTransform();
    Transform* row2 = &rt2->GetTransform();
    for (int i = 0; i < 4; ++i) {
        Transform* row = i < 2 ? row1 : row2;
        // The first card of a row stands alone in the middle; the second sits beside it.
        const float x = (i % 2 == 0) ? 0.0f : 280.0f;
        // Cards 0 and 1 go to the first row, 2 and 3 to the second. Card 3, for example, lands in
        // row 2 at x = 280. The place is relative to the row, so moving a row's rect moves its
        // pair.
        GameObject& go = Node(w, "CollectedLootHolder" + std::to_string(i), row, {x, 500}, {260, 320});
        auto& card = go.AddComponent<game::CollectedLootHolder>();
        card.rt = go.GetComponent<engine::RectTransform>();
        GameObject& pos = Node(w, "PosWrapper", &go.GetTransform(), {0, 0}, {260, 320});
        card.rt_posWrapper = pos.GetComponent<engine::RectTransform>();
        GameObject& fx = Node(w, "FxWrapper", &pos.GetTransform(), {0, 0}, {260, 320});
        card.rt_fxWrapper = fx.GetComponent<engine::RectTransform>();
        Transform* f = &fx.GetTransform();
        card.img_bg = Img(w, "Bg", f, {0, 0}, {260, 320}, kCardBg, "card_bg_common");
        card.colorStd = kCardBg;
        card.img_item = Img(w, "Item", f, {0, 30}, {170, 170}, Color::White(), "slot_empty");
        card.rt_itemImg = card.img_item->GetComponent<engine::RectTransform>();
        GameObject& raysMask = Node(w, "RaysMask", f, {0, 0}, {260, 320});
        raysMask.AddComponent<engine::RectMask2D>();
        // Hidden at first as in the grid's cell: the ray ends at -160, left of the mask's edge at
        // -130.
        card.rt_rays = Img(w, "Rays", &raysMask.GetTransform(), {-180, 0}, {40, 320}, {1, 1, 1, 0.25f}, "ray")
                           .GetComponent<engine::RectTransform>();
        card.txt_description = Txt(w, "Description", f, {0, -100}, {250, 70}, "", 24.0f);
        // The corner offsets follow the bigger card: 260 by 320 against the grid cell's 240 by 300
        // moves each corner out by 10, so {80, 120} there is {90, 130} here.
        GameObject& qty = Node(w, "Quantity", f, {90, 130}, {90, 40});
        card.go_quantity = qty;
        card.txt_quantity = Txt(w, "Text", &qty.GetTransform(), {0, 0}, {90, 40}, "", 28.0f);
        GameObject& lvl = Node(w, "Level", f, {-100, 130}, {50, 40});
        card.go_itemLvl = lvl;
        card.text_itemLvl = Txt(w, "Text", &lvl.GetTransform(), {0, 0}, {50, 40}, "", 20.0f);
        card.pe_itemLooted.emplace_back(Effect(w, "Sparkle", f, true, 12));
        GameObject& equip = Node(w, "TapToEquip", f, {0, -175}, {220, 50});
        card.go_tapToEquip = equip;
        card.rt_tapToEquip = equip.GetComponent<engine::RectTransform>();
        Img(w, "Bg", &equip.GetTransform(), {0, 0}, {220, 50}, {0.95f, 0.6f, 0.15f, 1.0f}, "btn_orange");
        Txt(w, "Text", &equip.GetTransform(), {0, 0}, {220, 50}, "装备", 26.0f);
        // The button's unseen hit area, on FxWrapper so that it moves and scales with the card.
        auto& hit = fx.AddComponent<engine::Image>();
        hit.color = {1, 1, 1, 0};
        card.btn_tapToEquip = fx.AddComponent<engine::Button>();
        // The index is the card's number in the lesson, the same as in its name, so the order of
        // this loop fixes which holder is which.
        menu.collectedLootHolders[static_cast<size_t>(i)] = card;
    }
}

// Anchored to the bottom middle, so the rows keep their height above the screen's lower edge on a
// taller canvas.
void BuildLessonCards(World& w, Transform* canvas, game::LootBoxesMenuController& menu) {
    GameObject& root = Node(w, "CollectedLootHolders", canvas, {0, 0}, {1080, 1000}, {0.5f, 0.0f});
    GameObject& row1 = Node(w, "Row1", &root.GetTransform(), {0, 224}, {1080, 300}, {0.5f, 0.0f});
    GameObject& row2 = Node(w, "Row2", &root.GetTransform(), {0, 104}, {1080, 300}, {0.5f, 0.0f});
    // The rows are made at once and stored before the builder can run: BuildLessonCardFaces finds
    // its parents through these two references.
    menu.rt_lootHoldersRow1 = row1.GetComponent<engine::RectTransform>();
    menu.rt_lootHoldersRow2 = row2.GetComponent<engine::RectTransform>();
    // Only the lesson shows them: built when the screen first shows.
    menu.lootHolderCards.SetBuilder([&w, &menu] { BuildLessonCardFaces(w, menu); });
}

}  // namespace

// The lower bounds keep the derived sizes above zero: at a listWidth of 200 an item row is 160
// wide and a card row 80, and at a listRowHeight of 40 the row's background is still 32 high. Keep
// that in mind before widening a range.
void ReadLootRevealTable(engine::JsonObjectReader& r, LootRevealTable& t) {
    ReadNumber(r, "gridCellPitchX", t.gridCellPitchX, 50.0f, 1000.0f);
    ReadNumber(r, "gridCellPitchY", t.gridCellPitchY, 50.0f, 1000.0f);
    ReadNumber(r, "listWidth", t.listWidth, 200.0f, 2000.0f);
    ReadNumber(r, "listRowHeight", t.listRowHeight, 40.0f, 400.0f);
    ReadNumber(r, "listCardBlockHeight", t.listCardBlockHeight, 0.0f, 1000.0f);
    ReadCurveInto(r, "curveCellArrival", t.curveCellArrival);
    ReadCurveInto(r, "curveCellArrivalPath", t.curveCellArrivalPath);
    ReadCurveInto(r, "curveUltraFlip", t.curveUltraFlip);
    ReadCurveInto(r, "curveHighlightPulse", t.curveHighlightPulse);
    ReadCurveInto(r, "curveListOpen", t.curveListOpen);
}

// The order is also the drawing order on the canvas: the lesson's cards lowest, then the grid, the
// confetti and the list. What is needed of `t` later is copied, so it may go after this call,
// while the world and the menu are kept by reference and must outlive the builders.
void BuildLootReveal(World& world, Transform* canvas, game::LootBoxesMenuController& menu, const LootRevealTable& t) {
    BuildLessonCards(world, canvas, menu);
    BuildGrid(world, canvas, menu, t);
    BuildList(world, canvas, menu, t);
}

game::LootGuarantee_ItemScreen& BuildGuaranteeItemScreen(World& w, Transform* parent) {
    GameObject& go = Node(w, "LootGuarantee_ItemScreen", parent, {0, 150}, {640, 620});
    // Hidden before its parts are added, so that none of them wakes until the banner opens it.
    go.SetActive(false);
    go.AddComponent<engine::Image>().color = {0.09f, 0.12f, 0.18f, 0.97f};
    auto& card = go.AddComponent<game::LootGuarantee_ItemScreen>();
    Transform* c = &go.GetTransform();
    card.img_itemBg = Img(w, "ItemBg", c, {-180, 160}, {220, 260}, Color::White(), "card_bg_common");
    card.img_itemRender = Img(w, "ItemRender", &card.img_itemBg->GetTransform(), {0, 0}, {180, 180}, Color::White(), "slot_empty");
    card.tmp_itemName = Txt(w, "Name", c, {110, 200}, {360, 60}, "", 36.0f);
    card.tmp_itemRarlvl = Txt(w, "Rarity", c, {110, 140}, {360, 44}, "", 28.0f);
    // Four rows, 60 apart: y = -20, -80, -140 and -200. The last ends at -227, inside the card's
    // lower edge at -310; there is room for one more row at that pitch.
    for (int i = 0; i < 4; ++i) {
        GameObject& row = Node(w, "Spec" + std::to_string(i), c, {0, -20.0f - 60.0f * static_cast<float>(i)}, {600, 54});
        auto& ctl = row.AddComponent<game::SpecUpgradeController>();
        ctl.img_specIcon = Img(w, "Icon", &row.GetTransform(), {-260, 0}, {40, 40}, Color::White(), "icon_bolt");
        ctl.rt_specIcon = ctl.img_specIcon->GetComponent<engine::RectTransform>();
        ctl.specNameTxt = Txt(w, "Name", &row.GetTransform(), {-90, 0}, {280, 50}, "", 28.0f);
        ctl.specValueTxt = Txt(w, "Value", &row.GetTransform(), {180, 0}, {200, 50}, "", 30.0f);
        ctl.rt_value = ctl.specValueTxt->GetComponent<engine::RectTransform>();
        ctl.upgradedAmountTxt = Txt(w, "Amount", &row.GetTransform(), {300, 0}, {100, 40}, "", 24.0f);
        ctl.rt_upgradedAmount = ctl.upgradedAmountTxt->GetComponent<engine::RectTransform>();
        ctl.img_specArrow = Img(w, "Arrow", &row.GetTransform(), {260, -13.5f}, {30, 27}, Color::White(), "icon_arrow_up");
        ctl.rt_specArrow = ctl.img_specArrow->GetComponent<engine::RectTransform>();
        // The rows are added top down, so an index in this list is also the row's place on the
        // card.
        card.itemSpecsControllers.emplace_back(ctl);
    }
    // Fits the top right corner: its edges reach 315 and 305, against 320 and 310 for the card.
    GameObject& close = Node(w, "Close", c, {280, 270}, {70, 70});
    close.AddComponent<engine::Image>().color = {0.6f, 0.2f, 0.2f, 1.0f};
    Txt(w, "Text", &close.GetTransform(), {0, 0}, {70, 70}, "X", 36.0f);
    card.btn_close = close.AddComponent<engine::Button>();
    return card;
}

}  // namespace content
