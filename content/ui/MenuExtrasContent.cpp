/*
 * Turns the menu table into two pieces of interface, the tip panel and the options gear. The text
 * of the table goes through one parser into a cached, checked structure, and both builders read
 * that cache while they build, so a table kept afterwards does not alter panels already made. The
 * builders create the objects, place them and hand the references to the game components, which do
 * the animating and switching. Positions inside the options panel are fixed numbers, while its
 * width and height come from the table.
 */
#include "content/ui/MenuExtrasContent.h"

#include <optional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/battle/MyButton.h"
#include "game/ui/MO_button_music.h"
#include "game/ui/MO_button_sound.h"
#include "game/ui/MO_button_vibro.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/TipsOnFail.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// The initial values are the fallback table: a new MenuTable is usable as it stands, with one tip,
// so the tip panel has something to show without a file.
struct MenuTable {
    std::vector<std::string> tips{"Watch the wind-up: dodge just before the blow lands."};
    float tipsPanelShownY = 180.0f;
    float tipsPanelHiddenY = 1500.0f;
    float optionsPanelWidth = 130.0f;
    float optionsPanelHeight = 470.0f;
};

// These limits bound what a table may ask for: the tip count decides how many text objects are
// built, since each tip gets its own.
constexpr size_t kMaxTips = 256;
constexpr size_t kMaxTipBytes = 4096;
constexpr float kMaxScreenLength = 10000.0f;  // pixels; far past any screen

// Declared ahead because the cache below takes the parser as an argument, while the body comes
// later.
bool ParseInto(engine::JsonObjectReader& root, MenuTable& out, std::string& error);

// The cache is a local static, so it is created on the first call and is ready whichever function
// of this file runs first.
TableCache<MenuTable>& Cache() {
    static TableCache<MenuTable> cache("menu.json", "the menu table", ParseInto);
    return cache;
}

}  // namespace

namespace {

// Fills a fresh table and moves it into `out` only after every check has passed, so on failure
// `out` keeps its old content and `error` gets the reader's message.
bool ParseInto(engine::JsonObjectReader& reader, MenuTable& out, std::string& error) {
    MenuTable t;
    if (reader.Has("tips")) {
        std::vector<std::string> tips;
        reader.Read("tips", tips);
        // The Ok() test comes first because a failed read can leave the list empty, and the real
        // cause would then be reported as a wrong count. An absent key never gets here and keeps
        // the default tip, whereas an empty list is refused.
        if (reader.Ok() && (tips.empty() || tips.size() > kMaxTips))
            reader.Reject("tips", "wants from 1 to " + std::to_string(kMaxTips) + " tips");
        // The length is counted in bytes, not characters, so text outside ASCII reaches the limit
        // sooner. The Ok() test stops further rejections after the first long tip.
        for (const std::string& tip : tips)
            if (reader.Ok() && tip.size() > kMaxTipBytes)
                reader.Reject("tips", "holds a tip longer than " + std::to_string(kMaxTipBytes) + " bytes");
        if (reader.Ok()) t.tips = std::move(tips);
    }
    // The two heights may be negative, as they are offsets from the canvas centre; the panel sizes
    // below must be at least 1.
    ReadNumber(reader, "tipsPanelShownY", t.tipsPanelShownY, -kMaxScreenLength, kMaxScreenLength);
    ReadNumber(reader, "tipsPanelHiddenY", t.tipsPanelHiddenY, -kMaxScreenLength, kMaxScreenLength);
    ReadNumber(reader, "optionsPanelWidth", t.optionsPanelWidth, 1.0f, kMaxScreenLength);
    ReadNumber(reader, "optionsPanelHeight", t.optionsPanelHeight, 1.0f, kMaxScreenLength);
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    // A low height is mended with a warning instead of being refused: a width of 130 with a height
    // of 100 becomes 130 by 130. This has to follow the Ok() check, so that only accepted numbers
    // are compared.
    if (t.optionsPanelHeight < t.optionsPanelWidth) {
        engine::Log::Warning(reader.Label() + ": optionsPanelHeight is below its width; the panel opens to a square");
        t.optionsPanelHeight = t.optionsPanelWidth;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Parses into a local table and hands it to the cache only on success, so a bad text leaves the
// table in use untouched.
bool ParseMenuTable(const std::string& text, const std::string& what, std::string& error) {
    MenuTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadMenuTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Returned as the base type because MenuTable is private to this file and callers could not name
// the full cache type.
TableCacheBase& MenuTableCache() {
    return Cache();
}

namespace {

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), the defaults when even that fails.
const MenuTable& ReadMenuTable() {
    return Cache().Get();
}

// Anchor and pivot are separate here because some parts must grow from one edge: a pivot on the
// top or bottom edge keeps that edge still when the height changes.
engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

constexpr Vector2 kMiddle{0.5f, 0.5f};

// Pictures ignore touches unless asked, so decoration cannot swallow a tap meant for a button
// beneath it; button pictures pass true.
engine::Image& Picture(GameObject& go, const std::string& sprite, Color color, bool touches = false) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = touches;
    return image;
}

engine::Text& Label(World& world, Transform* parent, const std::string& name, const std::string& text,
                    Vector2 position, Vector2 size, float fontSize) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, kMiddle, kMiddle, position, size);
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// Builds one switch of the options panel. The toggle type supplies the behaviour; `sprite` is a
// stem from which both pictures are named, so "options_music" needs "options_music_on" and
// "options_music_off" to exist.
template <class Toggle>
Toggle& BuildToggle(World& world, Transform* parent, const std::string& name, float y, const std::string& sprite,
                    const std::string& caption) {
    GameObject& go = world.CreateObject(name, parent);
    // The picture above its caption, both within the toggle's slot; closed, the gear hides both.
    Place(go, kMiddle, kMiddle, {0.0f, y}, {68.0f, 68.0f});
    // The switch starts with its "on" picture whatever the saved setting is; this function does
    // not read the setting.
    Picture(go, sprite + "_on", {1.0f, 1.0f, 1.0f, 1.0f}, true);
    go.AddComponent<game::MyButton>();
    Label(world, &go.GetTransform(), "Caption", caption, {0.0f, -45.0f}, {110.0f, 20.0f}, 18.0f).color = {
        0.85f, 0.88f, 0.95f, 1.0f};
    auto& toggle = go.AddComponent<Toggle>();
    toggle.spr_on = sprite + "_on";
    toggle.spr_off = sprite + "_off";
    return toggle;
}

}  // namespace

// Builds the panel at its shown height and gives the component the hidden height to move to. It is
// left active, with every tip text disabled.
game::TipsOnFail& BuildTipsOnFail(World& world, Transform* canvas) {
    const MenuTable& table = ReadMenuTable();
    GameObject& go = world.CreateObject("TipsOnFail", canvas);
    auto& panelRect = Place(go, kMiddle, kMiddle, {0.0f, table.tipsPanelShownY}, {940.0f, 460.0f});
    // Only the got-it button takes taps; the panel lets them through to the repair button.
    Picture(go, "tips_panel", {0.09f, 0.12f, 0.2f, 0.94f});
    auto& tips = go.AddComponent<game::TipsOnFail>();
    tips.rt = panelRect;
    tips.posY_hidden = table.tipsPanelHiddenY;

    GameObject& sign = world.CreateObject("Sign", &go.GetTransform());
    // The pivot is on the sign's bottom edge, so it unfolds upwards. That edge is at 200 and the
    // panel's top at 230, so the sign overlaps the panel by 30 and stands 80 above it.
    tips.rt_sign = Place(sign, kMiddle, {0.5f, 0.0f}, {0.0f, 200.0f}, {420.0f, 110.0f});
    Picture(sign, "tips_sign", {0.96f, 0.6f, 0.16f, 1.0f});
    Label(world, &sign.GetTransform(), "Title", "TIP", {0.0f, 0.0f}, {400.0f, 100.0f}, 60.0f);
    // The sign unfolds past its height and settles.
    tips.curve_signShowUp =
        engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.0f}, {0.55f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});

    // All tips share one rectangle and would print over each other, so each text starts disabled.
    // They are added in table order, so an index in the component's list is the same index in the
    // table.
    for (size_t i = 0; i < table.tips.size(); ++i) {
        engine::Text& tip = Label(world, &go.GetTransform(), "Tip" + std::to_string(i), table.tips[i],
                                  {0.0f, 40.0f}, {860.0f, 240.0f}, 44.0f);
        tip.alignment = engine::TextAnchor::UpperLeft;
        tip.wordWrap = true;
        tip.SetEnabled(false);
        tips.tips.push_back(tip);
    }

    GameObject& gotIt = world.CreateObject("GotIt", &go.GetTransform());
    Place(gotIt, kMiddle, kMiddle, {0.0f, -160.0f}, {340.0f, 100.0f});
    Picture(gotIt, "btn_green", {0.3f, 0.78f, 0.35f, 1.0f}, true);
    tips.button = gotIt.AddComponent<game::MyButton>();
    tips.text_gotIt = Label(world, &gotIt.GetTransform(), "Text", "GOT IT", {0.0f, 0.0f}, {340.0f, 100.0f}, 52.0f);
    return tips;
}

// Builds the gear, the two backgrounds and the three toggles around a square of side w, the local
// origin being the gear's centre.
game::MenuOptions& BuildMenuOptions(World& world, Transform* canvas) {
    const MenuTable& table = ReadMenuTable();
    const float w = table.optionsPanelWidth;
    GameObject& go = world.CreateObject("MenuOptions", canvas);
    go.SetActive(false);  // wakes once its parts are in place
    // Under the counters on the left edge.
    Place(go, {0.0f, 1.0f}, kMiddle, {w * 0.5f + 20.0f, -290.0f}, {w, w});
    auto& options = go.AddComponent<game::MenuOptions>();

    // The panel unrolls downwards from the square around the gear.
    GameObject& bg = world.CreateObject("BackgroundVibro", &go.GetTransform());
    // The top edge lies on the square's top, at w / 2. With the default sizes the panel runs from
    // 65 down to -405, and the lowest caption, under the vibro toggle, ends at -390. Moving a
    // toggle or lowering the table's height has to respect that.
    options.rt_background_vibro = Place(bg, kMiddle, {0.5f, 1.0f}, {0.0f, w * 0.5f}, {w, table.optionsPanelHeight});
    Picture(bg, "options_panel", {0.1f, 0.14f, 0.24f, 0.92f});
    bg.AddComponent<engine::BoxCollider2D>();
    GameObject& bgNoVibro = world.CreateObject("BackgroundNoVibro", &go.GetTransform());
    // Shorter by 110, the step between toggles, for the layout without the vibro row: 360 by
    // default, ending at -295, just below the sound caption's end at -280.
    options.rt_background_noVibro =
        Place(bgNoVibro, kMiddle, {0.5f, 1.0f}, {0.0f, w * 0.5f}, {w, table.optionsPanelHeight - 110.0f});
    Picture(bgNoVibro, "options_panel", {0.1f, 0.14f, 0.24f, 0.92f});

    options.btn_music = BuildToggle<game::MO_button_music>(world, &go.GetTransform(), "MO_button_music", -115.0f,
                                                           "options_music", "MUSIC");
    options.btn_sound = BuildToggle<game::MO_button_sound>(world, &go.GetTransform(), "MO_button_sound", -225.0f,
                                                           "options_sound", "SOUND");
    options.btn_vibro = BuildToggle<game::MO_button_vibro>(world, &go.GetTransform(), "MO_button_vibro", -335.0f,
                                                           "options_vibro", "VIBRO");

    // Created last, so as a later sibling it is drawn over the backgrounds. It is 20 smaller than
    // the square, leaving a margin of 10 on each side.
    GameObject& gear = world.CreateObject("Gear", &go.GetTransform());
    options.rt_btnOptions = Place(gear, kMiddle, kMiddle, {0.0f, 0.0f}, {w - 20.0f, w - 20.0f});
    Picture(gear, "options_gear", {0.85f, 0.88f, 0.95f, 1.0f}, true);
    gear.AddComponent<game::MyButton>();
    go.SetActive(true);
    return options;
}

}  // namespace content
