/*
 * Reads the customization table from JSON and builds two things from it: the menu where outfits
 * are picked and the preview robot that wears them. The parser rejects out-of-range values, and
 * the builders rely on that, indexing by kind and dividing by the column count without checks of
 * their own. All builders read the one cached table, where an entry's position in its list serves
 * as its id. The costly parts are deferred: the menu's panel and each attachment are handed over
 * as builder callbacks that run later, so the objects those callbacks refer to must still exist
 * then. Menu and preview are built by separate calls and wired to the inventory and the player
 * respectively.
 */
#include "content/inventory/CustomizationContent.h"

#include <memory>
#include <optional>
#include <utility>

#include "content/battle/PlayerRobotContent.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextureTints.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerController.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/ModuleEquipper.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/ColorChanger.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationCellsPool.h"
#include "game/inventory/customization/CustomizeButtonBase.h"
#include "game/inventory/customization/FaceChanger.h"
#include "game/inventory/customization/ModuleOutfit.h"
#include "game/inventory/customization/NameChanger.h"
#include "game/inventory/customization/PlayerCustomizerAnimator.h"
#include "game/inventory/customization/PlayerCustomizerRotator.h"
#include "game/inventory/customization/SprayBtn.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Bounds the kind of tabs and cells in the parser and the loops that make one pool and one id list
// per kind. Because both sides use it, a parsed kind can index those lists directly.
constexpr int kKinds = 3;
// The parser lets 0 to 3 through, and BuildPool casts the number straight to ItemUnlockType, so
// this has to keep step with that enum.
constexpr int kUnlockTypes = 4;

// An absent or empty list leaves the colour's default in place. Any other length than four is
// rejected on the reader, so three numbers without an alpha do not pass.
void ReadColor(JsonObjectReader& r, const char* name, Color& out) {
    std::vector<float> v;
    r.Read(name, v);
    if (v.empty()) return;
    if (v.size() != 4) {
        r.Reject(name, "needs four numbers");
        return;
    }
    out = {v[0], v[1], v[2], v[3]};
}

// ---------------------------------------------------------------- interface pieces

engine::RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 pos, Vector2 size) {
    // Both anchors on one point make sizeDelta the plain size of the element. Callers that want a
    // stretched element overwrite the anchors afterwards and pass a size of zero, which then means
    // no margin to the parent's edges.
    auto& r = go.AddComponent<engine::RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

GameObject& Node(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f}) {
    GameObject& go = w.CreateObject(name, parent);
    Rect(go, anchor, pos, size);
    return go;
}

// Taps pass through unless the caller asks for raycasts, so decoration laid over a button does not
// swallow its taps.
engine::Image& Img(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Color color,
                   const std::string& sprite = "", bool raycast = false) {
    GameObject& go = Node(w, name, parent, pos, size);
    auto& img = go.AddComponent<engine::Image>();
    img.color = color;
    img.sprite = sprite;
    img.raycastTarget = raycast;
    return img;
}

engine::Text& Txt(World& w, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                  const std::string& text, float fontSize) {
    GameObject& go = Node(w, name, parent, pos, size);
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

engine::Button& ButtonOn(engine::Image& img) {
    // Img leaves raycasts off by default, and a button whose image takes none would get no taps.
    img.raycastTarget = true;
    return img.GetGameObject().AddComponent<engine::Button>();
}

// A one-off burst: plays when asked, never on its own when the preview comes in.
engine::ParticleSystem& Burst(World& w, const std::string& name, Transform* parent) {
    auto& fx = w.CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
    fx.main.playOnAwake = false;
    fx.main.loop = false;
    fx.main.duration = 0.5f;
    fx.main.startLifetime = 0.6f;
    return fx;
}

// Gives the object an audio source of its own, so the caller can store it as that cell's or tab's
// click sound.
engine::AudioSource& Click(GameObject& go) {
    auto& source = go.AddComponent<engine::AudioSource>();
    source.clip = engine::AudioClip::Create("customization_click", 0.15f);
    return source;
}

// The parts every cell copies; kept switched off under the panel.
void BuildTemplates(World& w, Transform* panel, game::CustomizationMenu& menu, const CustomizationTable& t) {
    GameObject& holder = Node(w, "CellTemplates", panel, {0, 0}, {0, 0});
    // Switching off the holder hides all the templates at once, while each template's own active
    // flag stays set.
    holder.SetActive(false);
    Transform* h = &holder.GetTransform();
    const Vector2 cell{t.cellWidth, t.cellHeight};

    // Fully transparent but a raycast target: it takes taps over the whole cell without hiding the
    // picture.
    engine::Image& select = Img(w, "BtnSelect", h, {0, 0}, cell, {1, 1, 1, 0.0f}, "", true);
    select.GetGameObject().AddComponent<engine::Button>();
    menu.tmpl_btnSelect = select.GetGameObject();
    // Ten units larger than the cell in both directions, so a rim of 5 shows on each side.
    menu.tmpl_bgOutline =
        Img(w, "BgOutline", h, {0, 0}, {cell.x + 10, cell.y + 10}, t.colorCellUnlockedUnselected, "cell_outline")
            .GetGameObject();

    // Makes a price bar along the cell's lower edge. Its centre lies 20 above that edge and it is
    // 34 high, so it covers 3 to 37 units above the bottom. The icon's centre is 14 in from the
    // bar's left end, and the price is moved 10 to the right to make room for it. An empty icon
    // name leaves the icon out.
    auto unlockButton = [&](const std::string& name, Color color, const std::string& icon) -> GameObject& {
        engine::Image& bg = Img(w, name, h, {0, -cell.y * 0.5f + 20}, {cell.x - 10, 34}, color, "btn_unlock", true);
        bg.GetGameObject().AddComponent<engine::Button>();
        Transform* b = &bg.GetTransform();
        Txt(w, "Price", b, {10, 0}, {cell.x - 36, 32}, "0", 20.0f);
        if (!icon.empty()) Img(w, "Icon", b, {-(cell.x - 10) * 0.5f + 14, 0}, {20, 20}, Color::White(), icon);
        return bg.GetGameObject();
    };
    menu.tmpl_unlockCoins = unlockButton("UnlockCoins", {0.95f, 0.7f, 0.15f, 1}, "icon_coin");
    menu.tmpl_unlockCores = unlockButton("UnlockCores", {0.55f, 0.3f, 0.9f, 1}, "icon_core");
    // Built without an icon because it gets two named ones below, in the same spot. Both are left
    // switched on here; nothing in this function chooses between them.
    GameObject& ads = unlockButton("UnlockAds", {0.2f, 0.75f, 0.35f, 1}, "");
    Img(w, "AdsIcon", &ads.GetTransform(), {-(cell.x - 10) * 0.5f + 14, 0}, {20, 20}, Color::White(), "icon_video");
    Img(w, "SkipitsIcon", &ads.GetTransform(), {-(cell.x - 10) * 0.5f + 14, 0}, {20, 20}, {0.3f, 0.9f, 1.0f, 1},
        "icon_skipit");
    menu.tmpl_unlockAds = ads;
    // Same place and size as the price bars, but made by hand because it carries a fixed caption
    // instead of a price and icon.
    engine::Image& vip =
        Img(w, "UnlockSubscription", h, {0, -cell.y * 0.5f + 20}, {cell.x - 10, 34}, {0.9f, 0.25f, 0.5f, 1},
            "btn_vip", true);
    vip.GetGameObject().AddComponent<engine::Button>();
    Txt(w, "Caption", &vip.GetTransform(), {0, 0}, {cell.x - 14, 32}, "VIP", 20.0f);
    menu.tmpl_unlockSubscription = vip.GetGameObject();
    // The centre is 14 in from the top and right edges, so the 26-wide badge stays one unit inside
    // the corner.
    menu.tmpl_notification =
        Img(w, "NewMark", h, {cell.x * 0.5f - 14, cell.y * 0.5f - 14}, {26, 26}, {0.95f, 0.15f, 0.15f, 1}, "badge")
            .GetGameObject();
}

Color PictureColor(const CustomizationTable& t, const CustomizationTable::Cell& c) {
    // Cells of kind 2 show the tint of the colour their id points at. The upper bound is checked
    // here because the parser only rejects negative ids: with 8 colours, id 7 is tinted and id 8
    // falls back to the pale default, as do the other kinds.
    if (c.kind == 2 && c.id >= 0 && static_cast<size_t>(c.id) < t.colors.size())
        return t.colors[static_cast<size_t>(c.id)].tint;
    return Color{0.85f, 0.88f, 0.95f, 1.0f};
}

// Builds one masked viewport with a grid of the table's cells of this kind, in table order. The
// cells are fully built objects, while their select, outline and unlock parts come from the
// templates the menu holds.
game::CustomizationCellsPool& BuildPool(World& w, Transform* parent, const CustomizationTable& t, int kind) {
    GameObject& viewport = Node(w, "Pool_" + std::to_string(kind), parent, {0, 0}, {680, 440});
    viewport.AddComponent<engine::RectMask2D>();
    auto& pool = viewport.AddComponent<game::CustomizationCellsPool>();
    pool.customizationType = static_cast<game::CustomizationType>(kind);
    pool.scroller = viewport.GetComponent<engine::RectTransform>();
    // Anchored to the viewport's top edge with a height of 0, so the cells' centre anchor falls on
    // that edge and their y simply counts downward from it.
    GameObject& content = Node(w, "Content", &viewport.GetTransform(), {0, 0}, {680, 0}, {0.5f, 1.0f});
    pool.rt = content.GetComponent<engine::RectTransform>();
    int index = 0;
    for (const CustomizationTable::Cell& c : t.cells) {
        if (c.kind != kind) continue;
        const int col = index % t.columns, row = index / t.columns;
        // Counts only the cells of this kind, so cells of other kinds listed in between leave no
        // holes in the grid. It moves on after column and row are taken, so the first cell lands
        // at 0, 0.
        ++index;
        // Centres the columns around 0. With 3 columns, a width of 200 and a spacing of 10, the
        // cells stand at -210, 0 and 210.
        const float x = (static_cast<float>(col) - 0.5f * static_cast<float>(t.columns - 1)) * (t.cellWidth + t.spacingX);
        // The extra half height puts the first row's top on the content's top edge. With a height
        // of 200 and a spacing of 10, row 0 is centred at -100 and row 1 at -310.
        const float y = -static_cast<float>(row) * (t.cellHeight + t.spacingY) - t.cellHeight * 0.5f;
        GameObject& go = Node(w, "Cell_" + std::to_string(c.id), &content.GetTransform(), {x, y},
                              {t.cellWidth, t.cellHeight});
        Img(w, "Picture", &go.GetTransform(), {0, 8}, {t.cellWidth - 24, t.cellHeight - 64}, PictureColor(t, c),
            c.picture);
        Txt(w, "Caption", &go.GetTransform(), {0, t.cellHeight * 0.5f - 12}, {t.cellWidth - 8, 22}, c.caption, 13.0f);
        auto& cell = go.AddComponent<game::CustomizationCell>();
        // The id comes from the table and not from the grid position, so reordering the cells
        // moves them on screen without changing which outfit they stand for.
        cell.outfitID = c.id;
        cell.unlockType = static_cast<game::ItemUnlockType>(c.unlock);
        cell.price = c.price;
        cell.itemName = c.name;
        cell._clickSound = Click(go);
    }
    return pool;
}

void BuildNameChanger(World& w, Transform* menuRoot, Transform* panel, game::CustomizationMenu& menu,
                      const CustomizationTable& t) {
    // Hangs under the menu root and not the panel, so once stretched it covers the whole menu area
    // and not just the panel's 700 units. It starts switched off.
    engine::Image& darken = Img(w, "NameDarken", menuRoot, {0, 0}, {0, 0}, t.colorDarken, "", true);
    auto& darkRect = *darken.GetComponent<engine::RectTransform>();
    darkRect.anchorMin = {0, 0};
    darkRect.anchorMax = {1, 1};
    darken.GetGameObject().SetActive(false);
    GameObject& namePanel = Node(w, "NamePanel", panel, {0, -280}, {520, 64});
    auto& changer = namePanel.AddComponent<game::NameChanger>();
    changer.img_darken = darken;
    changer.colorStd_darken = t.colorDarken;
    changer.rt = namePanel.GetComponent<engine::RectTransform>();
    engine::Image& field = Img(w, "InputField", &namePanel.GetTransform(), {0, 0}, {480, 56}, {0.2f, 0.24f, 0.36f, 1.0f},
                               "input_field", true);
    // Both click handlers capture the component itself through the reference, so they stay valid
    // after this function returns, as long as the name panel exists.
    ButtonOn(field).onClick = [&changer] { changer.ToggleInputOn(); };
    changer.inputField = Txt(w, "Text", &field.GetTransform(), {0, 0}, {460, 56}, "", 30.0f);
    // Tapping the darkening ends the edit, as the keyboard's done key would.
    darken.GetGameObject().AddComponent<engine::Button>().onClick = [&changer] { changer.ToggleInputOff(); };
    menu.nameChanger = changer;
}

}  // namespace

// Far past any authored list; each entry is a built object.
constexpr size_t kMaxEntries = 256;

// Fills a local table and hands it over at the very end, so a failed parse leaves the caller's
// table as it was. Most range checks run only while the reader is still fine, so that a value that
// could not be read is not judged as well.
bool ParseCustomizationTable(engine::JsonObjectReader& r, CustomizationTable& out,
                             std::string& error) {
    CustomizationTable t;
    ReadColor(r, "colorCellLocked", t.colorCellLocked);
    ReadColor(r, "colorCellUnlockedUnselected", t.colorCellUnlockedUnselected);
    ReadColor(r, "colorCellUnlockedSelected", t.colorCellUnlockedSelected);
    ReadColor(r, "colorDarken", t.colorDarken);
    r.Read("previewAnimatorParams", t.previewAnimatorParams);
    // Checked on whatever the list holds after the read, so a table that leaves the key out is
    // measured by its default list. The names become the preview animator's triggers.
    if (r.Ok() && t.previewAnimatorParams.size() != 6)
        r.Reject("previewAnimatorParams", "needs six names: five admire poses and the leave pose");
    std::vector<JsonObjectReader> tabsList = r.ReadObjects("tabs");
    if (r.Ok() && tabsList.size() > kMaxEntries) r.Reject("tabs", "holds more than " + std::to_string(kMaxEntries) + " entries");
    for (JsonObjectReader& e : tabsList) {
        CustomizationTable::Tab tab;
        e.Read("kind", tab.kind);
        e.Read("caption", tab.caption);
        e.Read("unpressed", tab.unpressed);
        e.Read("pressed", tab.pressed);
        // BuildPanel and OutfitIDsByPool use this number as an index without looking again, so a
        // bad kind has to stop here.
        if (e.Ok() && (tab.kind < 0 || tab.kind >= kKinds)) e.Reject("kind", "is not an outfit kind (0 to 2)");
        t.tabs.push_back(tab);
    }
    std::vector<JsonObjectReader> attachmentsList = r.ReadObjects("attachments");
    if (r.Ok() && attachmentsList.size() > kMaxEntries) r.Reject("attachments", "holds more than " + std::to_string(kMaxEntries) + " entries");
    // The position in this list becomes the attachment's id in the equipper, so inserting an entry
    // in the middle shifts the ids of those after it.
    for (JsonObjectReader& e : attachmentsList) {
        CustomizationTable::Attachment a;
        e.Read("name", a.name);
        e.Read("enabledDuration", a.enabledDuration);
        e.Read("disabledDuration", a.disabledDuration);
        e.Read("bodyId", a.bodyId);
        if (e.Ok() && a.bodyId < 0) e.Reject("bodyId", "is negative");
        // The accessory is optional. Without it the kind stays empty, and an empty kind is what
        // BuildAttachment takes as having no accessory to build.
        if (e.Ok() && e.Has("accessory")) {
            JsonObjectReader x = e.ReadObject("accessory");
            CustomizationTable::Accessory& acc = a.accessory;
            x.Read("kind", acc.kind);
            // Caught at load time, long before the attachment is first built. The accessory kinds
            // must therefore be registered before the table is parsed.
            if (x.Ok() && !engine::Prefabs::IsObjectKind(acc.kind)) x.Reject("kind", "is not an accessory kind");
            x.Read("texture", acc.texture);
            ReadColor(x, "tint", acc.tint);
            for (JsonObjectReader& piece : x.ReadObjects("pieces")) {
                CustomizationTable::Accessory::Piece p;
                piece.Read("name", p.name);
                std::vector<float> at;
                piece.Read("position", at);
                // An empty or absent position keeps the piece's default; one, two or four numbers
                // are rejected.
                if (at.size() == 3)
                    p.position = {at[0], at[1], at[2]};
                else if (!at.empty())
                    piece.Reject("position", "needs three numbers");
                acc.pieces.push_back(p);
            }
        }
        t.attachments.push_back(a);
    }
    r.Read("faces", t.faces);
    if (r.Ok() && t.faces.size() > kMaxEntries) r.Reject("faces", "holds more than " + std::to_string(kMaxEntries) + " entries");
    std::vector<JsonObjectReader> colorsList = r.ReadObjects("colors");
    if (r.Ok() && colorsList.size() > kMaxEntries) r.Reject("colors", "holds more than " + std::to_string(kMaxEntries) + " entries");
    // The order matters here too: a colour's position is the id that cells of kind 2 refer to, and
    // the preview's texture and effect lists follow it.
    for (JsonObjectReader& e : colorsList) {
        CustomizationTable::Paint p;
        e.Read("texture", p.texture);
        ReadColor(e, "tint", p.tint);
        t.colors.push_back(p);
    }
    std::vector<JsonObjectReader> cellsList = r.ReadObjects("cells");
    if (r.Ok() && cellsList.size() > kMaxEntries) r.Reject("cells", "holds more than " + std::to_string(kMaxEntries) + " entries");
    for (JsonObjectReader& e : cellsList) {
        CustomizationTable::Cell c;
        e.Read("kind", c.kind);
        e.Read("id", c.id);
        e.Read("unlock", c.unlock);
        e.Read("price", c.price);
        e.Read("name", c.name);
        e.Read("picture", c.picture);
        e.Read("caption", c.caption);
        // Pools are filled by comparing kinds, so a cell with an unknown kind would silently
        // appear in none of them.
        if (e.Ok() && (c.kind < 0 || c.kind >= kKinds)) e.Reject("kind", "is not an outfit kind (0 to 2)");
        if (e.Ok() && (c.unlock < 0 || c.unlock >= kUnlockTypes)) e.Reject("unlock", "is not an unlock type (0 to 3)");
        if (e.Ok() && c.id < 0) e.Reject("id", "is negative");
        if (e.Ok() && c.price < 0) e.Reject("price", "is negative");
        t.cells.push_back(c);
    }
    // Read into loose lists first, so that an absent key can be told from a given one and the
    // table's defaults survive.
    std::vector<float> size, spacing;
    r.Read("cellSize", size);
    r.Read("cellSpacing", spacing);
    r.Read("columns", t.columns);
    // Written as a negated range so that a NaN, which fails every comparison, is rejected too.
    // Zero is refused for a size, while the spacing check below accepts it: 0 by 240 fails here,
    // and a spacing of 0 by 10 passes there.
    if (r.Ok() && !size.empty() && (size.size() != 2 || !(size[0] > 0 && size[0] <= 10000 && size[1] > 0 && size[1] <= 10000)))
        r.Reject("cellSize", "wants two numbers from 0 to 10000");
    if (r.Ok() && !spacing.empty() &&
        (spacing.size() != 2 || !(spacing[0] >= 0 && spacing[0] <= 10000 && spacing[1] >= 0 && spacing[1] <= 10000)))
        r.Reject("cellSpacing", "wants two numbers from 0 to 10000");
    // Runs even after a rejection, which does no harm because the local table is then dropped.
    if (size.size() == 2) t.cellWidth = size[0], t.cellHeight = size[1];
    if (spacing.size() == 2) t.spacingX = spacing[0], t.spacingY = spacing[1];
    // BuildPool divides by the column count and takes the remainder, so zero must not get through.
    if (r.Ok() && (t.columns < 1 || t.columns > 32)) r.Reject("columns", "is not a whole number from 1 to 32");
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

// Wraps the text in a reader and passes it to the overload above, so both entrances apply the same
// rules.
bool ParseCustomizationTable(std::string_view text, const std::string& what, CustomizationTable& out,
                             std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, what);
    return ParseCustomizationTable(reader, out, error);
}

namespace {

TableCache<CustomizationTable>& Cache() {
    // Created on the first call, so it does not depend on the order in which static objects of
    // different source files are set up. Loading, the base-class access and the current table all
    // go through this one object.
    static TableCache<CustomizationTable> cache("customization.json", "the customization table", ParseCustomizationTable);
    return cache;
}

}  // namespace

bool LoadCustomizationTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Hands out the same cache under its base type, for code that does not need to know the table's
// type.
TableCacheBase& CustomizationTableCache() {
    return Cache();
}

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), a menu without outfits when even that fails.
const CustomizationTable& CurrentCustomizationTable() {
    return Cache().Get();
}

namespace {

// The tabs, the pools with their cells, the templates, the close button and the name field,
// built switched off: they first wake when the menu shows.
void BuildPanel(World& world, game::CustomizationMenu& menu) {
    const CustomizationTable& t = CurrentCustomizationTable();
    GameObject& panel = world.CreateObject("Panel", &menu.GetTransform());
    // Switched off before any component is added, so nothing wakes during the build.
    panel.SetActive(false);
    auto& panelRect = panel.AddComponent<engine::RectTransform>();
    // Spans the full width along the bottom edge. With the pivot on that edge, the 700 units of
    // height all extend upward.
    panelRect.anchorMin = {0, 0};
    panelRect.anchorMax = {1, 0};
    panelRect.pivot = {0.5f, 0.0f};
    panelRect.sizeDelta = {0, 700};
    menu.rt = panelRect;
    engine::Image& background = Img(world, "Background", &panel.GetTransform(), {0, 0}, {0, 0}, {0.08f, 0.1f, 0.18f, 0.94f});
    auto& backgroundRect = *background.GetComponent<engine::RectTransform>();
    backgroundRect.anchorMin = {0, 0};
    backgroundRect.anchorMax = {1, 1};
    Transform* p = &panel.GetTransform();
    BuildTemplates(world, p, menu, t);

    GameObject& pools = Node(world, "Pools", p, {0, 20}, {680, 440});
    // Built in kind order, so at this point a pool's index equals its kind. The reordering below
    // depends on that.
    for (int kind = 0; kind < kKinds; ++kind)
        menu.cellsPools.emplace_back(BuildPool(world, &pools.GetTransform(), t, kind));
    for (size_t k = 0; k < t.tabs.size(); ++k) {
        const CustomizationTable::Tab& tab = t.tabs[k];
        // Centres the row at a pitch of 210, which leaves 10 between tabs 200 wide. The image is
        // then moved 30 left, away from the close button at 310: three tabs stand at -240, -30 and
        // 180.
        const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(t.tabs.size() - 1)) * 210.0f;
        engine::Image& img = Img(world, "Tab_" + tab.caption, p, {x - 30, 300}, {200, 70}, {0.25f, 0.3f, 0.45f, 1},
                                 tab.unpressed, true);
        auto& button = img.GetGameObject().AddComponent<game::CustomizeButtonBase>();
        button.button = img.GetGameObject().AddComponent<engine::Button>();
        button.image = img;
        button._unPressedSprite = tab.unpressed;
        button._pressedSprite = tab.pressed;
        button._clickSound = Click(img.GetGameObject());
        // The caption beside the tab's icon, which fills its left end.
        Txt(world, "Caption", &img.GetTransform(), {30, 0}, {130, 60}, tab.caption, 26.0f);
        menu.tabsButtons.emplace_back(button);
    }
    // Tab k must show pool k: put the pools in the tabs' order.
    std::vector<engine::Ref<game::CustomizationCellsPool>> ordered;
    // For tabs of kinds 2, 0 and 1 the menu gets pools 2, 0 and 1. A kind no tab names drops out
    // of the list although its objects exist, and two tabs of one kind share a pool.
    // OutfitIDsByPool must order its lists by the same rule.
    for (const CustomizationTable::Tab& tab : t.tabs) ordered.push_back(menu.cellsPools[static_cast<size_t>(tab.kind)]);
    // Without any tabs the pools stay in kind order.
    if (!ordered.empty()) menu.cellsPools = ordered;

    engine::Image& close = Img(world, "BtnClose", p, {310, 300}, {64, 64}, {0.85f, 0.25f, 0.25f, 1}, "btn_close", true);
    menu.buttonClose = ButtonOn(close);
    Txt(world, "X", &close.GetTransform(), {0, 0}, {60, 60}, "X", 30.0f);
    BuildNameChanger(world, &menu.GetTransform(), p, menu, t);
}

// What the pools will hold, in their order (the tabs' order, else the kinds'), from the table.
std::vector<std::pair<game::CustomizationType, std::vector<int>>> OutfitIDsByPool(const CustomizationTable& t) {
    // Works from the table alone, so the menu knows its outfit ids before the deferred panel and
    // its cells exist.
    std::vector<std::pair<game::CustomizationType, std::vector<int>>> byKind;
    for (int kind = 0; kind < kKinds; ++kind) {
        std::vector<int> ids;
        for (const CustomizationTable::Cell& c : t.cells)
            if (c.kind == kind) ids.push_back(c.id);
        // A kind without cells still gets an entry, with an empty list, so that the index goes on
        // matching the kind.
        byKind.emplace_back(static_cast<game::CustomizationType>(kind), std::move(ids));
    }
    if (t.tabs.empty()) return byKind;
    std::vector<std::pair<game::CustomizationType, std::vector<int>>> ordered;
    // Copied and not moved, because two tabs may name the same kind and each needs the full list.
    for (const CustomizationTable::Tab& tab : t.tabs) ordered.push_back(byKind[static_cast<size_t>(tab.kind)]);
    return ordered;
}

}  // namespace

// Builds what must be there from the start, namely the menu component, the drag area and the spray
// button, and leaves the panel to a builder. The menu is linked to the inventory only through the
// spray button's place in it.
void BuildCustomizationMenu(World& world, Transform* root, game::InventoryMenu& inventory) {
    const CustomizationTable& t = CurrentCustomizationTable();
    GameObject& go = world.CreateObject("CustomizationMenu", root);
    auto& full = go.AddComponent<engine::RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    auto& menu = go.AddComponent<game::CustomizationMenu>();
    menu.color_cell_locked = t.colorCellLocked;
    menu.color_cell_unlocked_unselected = t.colorCellUnlockedUnselected;
    menu.color_cell_unlocked_selected = t.colorCellUnlockedSelected;
    menu.outfitIDsByPool = OutfitIDsByPool(t);

    // The drag area lies under the panel: the upper screen, where the preview stands.
    engine::Image& drag = Img(world, "RotatorArea", &go.GetTransform(), {0, 0}, {0, 0}, {0, 0, 0, 0}, "", true);
    // Stretched over the whole menu and fully transparent; it is there to receive the drags that
    // the rotator component on it handles.
    auto& dragRect = *drag.GetComponent<engine::RectTransform>();
    dragRect.anchorMin = {0, 0};
    dragRect.anchorMax = {1, 1};
    menu.rotator = drag.GetGameObject().AddComponent<game::PlayerCustomizerRotator>();
    // After the drag area, so that it stays under the panel.
    menu.panel.SetBuilder([&world, &menu] { BuildPanel(world, menu); });

    // The spray button stands on the inventory panel's top edge, clear of the cards, and hides with it.
    Transform* holder = inventory.go_innerWrapper ? &inventory.go_innerWrapper->GetTransform() : &inventory.GetTransform();
    // Anchored to the holder's upper left corner. The centre is 66 above the top edge and half the
    // height is 55, so the button clears the edge by 11.
    GameObject& spray = Node(world, "SprayBtn", holder, {90, 66}, {140, 110}, {0, 1});
    // A panel that takes the tap, the spray can above its label.
    engine::Image& sprayImg =
        Img(world, "Bg", &spray.GetTransform(), {0, 0}, {140, 110}, {0.12f, 0.24f, 0.45f, 0.95f}, "", true);
    Img(world, "Icon", &spray.GetTransform(), {0, 14}, {70, 70}, Color::White(), "icon_spray");
    auto& sprayBtn = spray.AddComponent<game::SprayBtn>();
    // The button sits on the background image, which is the raycast target, while SprayBtn sits on
    // the parent node and keeps a reference to it.
    sprayBtn.button = ButtonOn(sprayImg);
    Txt(world, "Text", &spray.GetTransform(), {0, -38}, {140, 26}, "STYLE", 20.0f);
    GameObject& badge = Img(world, "Badge", &spray.GetTransform(), {56, 42}, {28, 28}, {0.95f, 0.15f, 0.15f, 1}, "badge")
                            .GetGameObject();
    // Starts hidden; SprayBtn holds it as its notification object.
    badge.SetActive(false);
    sprayBtn.go_notification = badge;
    menu.sprayBtn = sprayBtn;
}

namespace {

// One attachment's objects, under the container wherever it rides now. It takes its place among
// the attachments built so far by the table's order, whichever was worn first.
void BuildAttachment(World& world, game::ModuleEquipper& equipper, size_t id,
                     const std::shared_ptr<engine::Material>& paint) {
    const CustomizationTable& t = CurrentCustomizationTable();
    Transform* modules = equipper.modulesContainer.Get();
    // Nothing is built if the container is gone or the id lies outside the table or the equipper's
    // slots. The table is looked up afresh by id, so it must still have the order it had when the
    // slots were made.
    if (!modules || id >= t.attachments.size() || id >= equipper._modules.size()) return;
    const CustomizationTable::Attachment& a = t.attachments[id];
    GameObject& m = world.CreateObject("Outfit_" + a.name, modules);
    // Counts the filled slots with a smaller id, which gives the place among the siblings. If
    // attachments 1 and 6 exist and 4 is built now, the count is 1 and it goes between them. Empty
    // slots, such as that of "None", do not count.
    int builtBefore = 0;
    for (size_t other = 0; other < id; ++other)
        if (equipper._modules[other]) ++builtBefore;
    m.GetTransform().SetSiblingIndex(builtBefore);
    auto& renderer = m.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>("outfit_" + a.name);
    // The same material object as on the preview's body and in the colour changer, so one change
    // to it shows on the attachment as well.
    renderer.SetSharedMaterials({paint});
    auto& outfit = m.AddComponent<game::ModuleOutfit>();
    outfit._enabledDuration = a.enabledDuration;
    outfit._disabledDuration = a.disabledDuration;
    outfit.robotBodyID = a.bodyId;
    outfit._sparksEffect = Burst(world, "Sparks", &m.GetTransform());
    auto& sound = world.CreateObject("Sound", &m.GetTransform()).AddComponent<engine::AudioSource>();
    sound.clip = engine::AudioClip::Create("outfit_" + a.name, 0.5f);
    if (!a.accessory.kind.empty()) {
        // Off until worn (its Init switches it off anyway): the accessory acts on activation,
        // which must be the wearing, not the building.
        m.SetActive(false);
        // The arguments are a temporary that ends with this statement, so an accessory kind must
        // not keep a reference to them.
        engine::Prefabs::InstantiateKind(a.accessory.kind, m.GetTransform(),
                                         OutfitAccessoryArgs(a.accessory, a.name, paint));
    }
    // Filling the slot marks the attachment as built, which later calls count on when they work
    // out their own place.
    equipper._modules[id] = outfit;
}

}  // namespace

// Assembles the preview under the player: first the materials, then the body with its animator,
// then the attachment slots, and last the face and colour changers. The player gets its reference
// at the end, when all of them are wired.
void BuildPlayerCustomizer(World& world, game::PlayerController& player) {
    const CustomizationTable& t = CurrentCustomizationTable();
    // Comes before the loads below, which ask for the robot's materials by name.
    RegisterPlayerRobotPrefabs();
    for (const CustomizationTable::Paint& paint : t.colors) engine::TextureTints::Register(paint.texture, paint.tint);
    const auto paint = engine::Resources::Load<engine::Material>(kPlayerRobotPaint);
    const auto body = engine::Resources::Load<engine::Material>(kPlayerRobotBodyMaterial);
    const auto face = engine::Resources::Load<engine::Material>(kPlayerRobotFaceMaterial);

    // The preview stands where the robot stood: the robot steps 25 units down meanwhile.
    GameObject& go = world.CreateObject("PlayerCustomizer", &player.GetTransform());
    auto& customizer = go.AddComponent<game::PlayerCustomizer>();
    auto& animator = go.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>("PlayerCustomizer.controller");
    for (const std::string& name : t.previewAnimatorParams) controller->AddTrigger(name);
    animator.SetController(controller);

    GameObject& bodyGo = world.CreateObject("Body", &go.GetTransform());
    bodyGo.GetTransform().localPosition = {0.0f, 2.2f, 0.0f};
    bodyGo.GetTransform().localScale = {0.8f, 1.4f, 0.6f};
    auto& smr = bodyGo.AddComponent<engine::SkinnedMeshRenderer>();
    // The order is the slot order: paint first, face second.
    smr.SetSharedMaterials({paint, face});
    auto& robotAnimator = go.AddComponent<game::PlayerCustomizerAnimator>();
    robotAnimator._animator = animator;
    robotAnimator.robotBodySmr = smr;
    robotAnimator.bodyMaterial = body;
    robotAnimator.faceMaterial = face;
    // Without a robot table the list of bodies stays empty, and the check after the loop then
    // leaves the renderer without a mesh instead of reading the front of an empty list.
    if (const PlayerRobotTable* robot = CurrentPlayerRobotTable())
        for (const std::string& mesh : robot->bodyMeshes)
            robotAnimator.robotCustomBodies.push_back(engine::Resources::Load<engine::Mesh>(mesh));
    // The first body in the robot's table is the one the preview starts with.
    if (!robotAnimator.robotCustomBodies.empty()) smr.sharedMesh = robotAnimator.robotCustomBodies.front();
    customizer._robotAnimator = robotAnimator;

    GameObject& bone = world.CreateObject("AttachBone", &go.GetTransform());
    bone.GetTransform().localPosition = {0.0f, 3.1f, 0.0f};
    // The attachments ride the bone at 0.03; the bone's scale brings them back to 0.36 units.
    bone.GetTransform().localScale = {12.0f, 12.0f, 12.0f};
    auto& equipper = go.AddComponent<game::ModuleEquipper>();
    equipper.parentBoneInCustomizer = bone.GetTransform();
    GameObject& modules = world.CreateObject("OutfitModules", &bone.GetTransform());
    equipper.modulesContainer = modules.GetTransform();
    for (const CustomizationTable::Attachment& a : t.attachments) {
        // Taken before the slot is added, so the id equals the entry's position in the table.
        // Every pass adds one entry to both _modules and moduleParts; skipping either would shift
        // all later ids.
        const size_t id = equipper._modules.size();
        equipper._modules.emplace_back();
        // Wearing nothing is an entry of its own: it takes up an id so that the numbering holds,
        // but has no part to build.
        if (a.name == "None") {
            equipper.moduleParts.emplace_back();
            continue;
        }
        // With the scene, not the attachment: the tint colours whatever material is given the texture.
        if (!a.accessory.kind.empty() && !a.accessory.texture.empty())
            engine::TextureTints::Register(a.accessory.texture, a.accessory.tint);
        auto& part = *equipper.moduleParts.emplace_back(
            std::make_unique<engine::DeferredPart>("the " + a.name + " attachment"));
        // The id and the paint are captured by value because they are locals that end before the
        // builder runs. The world and the equipper are captured by reference and must still exist
        // when the attachment is first needed.
        part.SetBuilder([&world, &equipper, id, paint] { BuildAttachment(world, equipper, id, paint); });
    }
    customizer._equipper = equipper;

    auto& faces = go.AddComponent<game::FaceChanger>();
    faces.faceMaterial = face;
    faces.faceTextures = t.faces;
    faces._changeEffect = Burst(world, "FaceChangeFX", &go.GetTransform());
    customizer._faceChanger = faces;
    auto& colors = go.AddComponent<game::ColorChanger>();
    colors.robotMaterial = paint;
    // Texture and burst are added together, so one colour id finds both.
    for (const CustomizationTable::Paint& p : t.colors) {
        colors.robotTextures.push_back(p.texture);
        colors._colorPoofEffects.emplace_back(
            Burst(world, "ColorPoof_" + p.texture, &go.GetTransform()));
    }
    customizer._colorChanger = colors;
    customizer.particlesVortex = Burst(world, "Vortex", &go.GetTransform());
    customizer.particlesPoof = Burst(world, "Poof", &go.GetTransform());
    player.playerCustomizer = customizer;
}

}  // namespace content
