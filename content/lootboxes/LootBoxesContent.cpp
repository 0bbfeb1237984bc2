/*
 * Reads the loot-box table from JSON and builds the loot-box screen out of engine objects, wiring
 * each button to its game component. ParseInto is the one parser: the cache is made with it, and
 * ParseLootBoxTable calls it directly, so either way a table passes the same checks before it is
 * kept. BuildLootBoxPanels takes one copy of the cached table and creates the panels in a fixed
 * order, since later parts use earlier ones and the stacking of the screen follows that order. The
 * small helpers above it fix how positions are measured, from an edge or centre of the parent.
 * Handlers capture the components themselves, so those components must live as long as the buttons
 * that call them.
 */
#include "content/lootboxes/LootBoxesContent.h"

#include <optional>

#include <cmath>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/lootboxes/LootRevealContent.h"
#include "content/scene/GameScene.h"
#include "content/services/CooldownTimerContent.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuarantee.h"
#include "game/lootboxes/LootGuaranteeItem.h"
#include "game/lootboxes/LootGuarantee_ItemScreen.h"
#include "game/lootboxes/Swipe.h"
#include "game/services/OfferCooldownTimer.h"

namespace content {

using engine::GameObject;
using engine::Vector2;

namespace {

// The authored values of data/lootboxes.json, with the same values as defaults: per box type
// the rarity of the guaranteed item and the countdown's length, and the free-box button's
// hidden y; the boxes' open animation, the lid's angle in degrees over the seconds since the
// opening began (shut through the squash, flung open as the box springs back, settling).
struct LootBoxTable {
    // Both arrays are indexed by box type: 0 is simple, 1 advanced and 2 ultra, the numbers that
    // AddGuarantee is called with. With these defaults the ultra box gets rarity 4 and a countdown
    // of 10.
    int guaranteeRarity[3] = {2, 3, 4};
    int guaranteeSteps[3] = {10, 10, 10};
    float freeBoxButtonHiddenY = -200.0f;
    // Each key is a time, an angle and two slopes. The slopes are all 0, so the curve levels out
    // at every key: 0 degrees until 1 s, 118 at 1.3 s, back to 98 at 1.5 s, and 105 from 1.7 s.
    engine::AnimationCurve curveLidOpen = {{0.0f, 0.0f, 0.0f, 0.0f},
                                           {1.0f, 0.0f, 0.0f, 0.0f},
                                           {1.3f, 118.0f, 0.0f, 0.0f},
                                           {1.5f, 98.0f, 0.0f, 0.0f},
                                           {1.7f, 105.0f, 0.0f, 0.0f}};
    // Filled from the same JSON object as the fields above, so its keys share one namespace with
    // theirs and must not clash.
    LootRevealTable reveal;
};

// Three whole numbers, one per box type, each within [least, most].
void ReadTriple(engine::JsonObjectReader& r, const char* name, int (&out)[3], int least, int most) {
    // A missing key is no error: out keeps what it held, which for ParseInto is the default.
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    // After a failed read v can't be relied on, and the reader already holds an error, so no
    // second one is raised.
    if (!r.Ok()) return;
    bool sound = v.size() == 3;
    // The length is checked first, so v[i] stays in range, and the loop ends at the first bad
    // value. For limits 1 to 10, {2, 3, 4} passes, while {2, 3.5, 4} fails on the floor test and
    // {0, 3, 4} on the lower limit.
    for (size_t i = 0; sound && i < 3; ++i)
        sound = v[i] >= static_cast<float>(least) && v[i] <= static_cast<float>(most) && v[i] == std::floor(v[i]);
    if (!sound) {
        r.Reject(name, "wants three whole numbers from " + std::to_string(least) + " to " + std::to_string(most));
        return;
    }
    // Copied after all three have passed, so a rejected triple never leaves out half changed. The
    // cast loses nothing, because the values are known to be whole.
    for (size_t i = 0; i < 3; ++i) out[i] = static_cast<int>(v[i]);
}

// Declared ahead of its body because Cache() below hands it to the table cache.
bool ParseInto(engine::JsonObjectReader& root, LootBoxTable& out, std::string& error);

TableCache<LootBoxTable>& Cache() {
    // A function-local static is made on the first call, so the cache is ready whenever another
    // part asks for it, whatever the start-up order. Everything in this namespace that reads or
    // replaces the table goes through this one object.
    static TableCache<LootBoxTable> cache("lootboxes.json", "the loot-box table", ParseInto);
    return cache;
}

}  // namespace

namespace {

bool ParseInto(engine::JsonObjectReader& r, LootBoxTable& out, std::string& error) {
    // Parsing fills a fresh table that starts from the defaults, and out is written at the very
    // end. A failure at any field therefore leaves the caller's table as it was.
    LootBoxTable t;
    ReadTriple(r, "guaranteeRarity", t.guaranteeRarity, 1, 10);
    ReadTriple(r, "guaranteeSteps", t.guaranteeSteps, 1, 1000);
    ReadNumber(r, "freeBoxButtonHiddenY", t.freeBoxButtonHiddenY, -10000.0f, 10000.0f);
    // The optional tells "no curve was read" from "a curve was read"; in the first case the
    // default lid curve stays.
    std::optional<engine::AnimationCurve> lid;
    ReadCurve(r, "curveLidOpen", lid);
    if (lid) t.curveLidOpen = *lid;
    ReadLootRevealTable(r, t.reveal);
    // One check serves all the reads above, since the reader carries the error along. A new field
    // has to be read before this point, or its error would go unnoticed.
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

bool ParseLootBoxTable(const std::string& text, const std::string& what, std::string& error) {
    LootBoxTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    // The cache is touched only after a full parse, so bad text returns false with the error set
    // and the table in use stays in place.
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadLootBoxTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& LootBoxTableCache() {
    // Handed out as the base type, so that tables of different types can stand in one list. The
    // reference stays good, as the cache is static.
    return Cache();
}

engine::AnimationCurve LootBoxLidOpenCurve() {
    // Returned by value: a curve already handed out does not change when another table is kept
    // later.
    return Cache().Get().curveLidOpen;
}

namespace {

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), the defaults when even that fails.
LootBoxTable ReadLootBoxTable() {
    // A copy again, so one build of the screen works from the same values from start to end.
    return Cache().Get();
}

engine::RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    // With both anchors on one point the size is exactly sizeDelta, and pos is counted from that
    // point of the parent. Anchor {1, 0.5} with pos {-60, 0} lies 60 units inside the middle of
    // the right edge. The pivot is left alone, so a caller that wants another one sets it
    // afterwards.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

void FillParent(GameObject& go) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a sizeDelta of 0 make the object follow its parent's size,
    // so labels need no size of their own.
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.sizeDelta = {0.0f, 0.0f};
}

engine::Text& Label(engine::World& world, engine::Transform* parent, const std::string& text, float size) {
    // The text gets an object of its own instead of sitting on the parent, so callers can take the
    // label's rect and move the caption apart from what is behind it.
    GameObject& go = world.CreateObject("Label", parent);
    FillParent(go);
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

// A coloured button; its label is its first child.
engine::Button& MakeButton(engine::World& world, const std::string& name, engine::Transform* parent, Vector2 pos,
                           Vector2 size, engine::Color color, engine::RectTransform** rectOut = nullptr) {
    GameObject& go = world.CreateObject(name, parent);
    // Anchored to the middle of the parent's bottom edge, so a pos of {170, 90} is 170 right of
    // centre and 90 up from the bottom.
    auto& rt = Rect(go, {0.5f, 0.0f}, pos, size);
    go.AddComponent<engine::Image>().color = color;
    // The button is the return value, so the rect goes out through the pointer; callers need it to
    // hang the label on and to hand to the shop component.
    if (rectOut) *rectOut = &rt;
    return go.AddComponent<engine::Button>();
}

// A panel over the screen above the tab bar, so its buttons are never under the tabs.
GameObject& Panel(engine::World& world, const std::string& name, engine::Transform* parent) {
    GameObject& go = world.CreateObject(name, parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    // The height shrinks by the tab bar and the centre rises by half of it, so the top edge stays
    // put. In a parent 1000 high with a bar of 100, the panel is 900 high, its centre 50 higher,
    // and it covers 100 to 1000.
    rt.anchoredPosition = {0.0f, kTabHeight * 0.5f};
    rt.sizeDelta = {0.0f, -kTabHeight};
    return go;
}

game::LootBoxDescription& Description(engine::World& world, engine::Transform* parent, const std::string& title,
                                      const std::string& chances) {
    GameObject& go = world.CreateObject("LootBoxDescription", parent);
    Rect(go, {0.5f, 1.0f}, {0.0f, -260.0f}, {640.0f, 150.0f});
    auto& d = go.AddComponent<game::LootBoxDescription>();
    d.rt_header = Label(world, &go.GetTransform(), title, 44.0f).GetGameObject().GetComponent<engine::RectTransform>();
    GameObject& ch = world.CreateObject("Chances", &go.GetTransform());
    // Anchored to the bottom edge of the description and 40 below it, so the strip hangs under the
    // title. Strip, shine and text are created in that order, which puts the text on top.
    d.rt_chances = Rect(ch, {0.5f, 0.0f}, {0.0f, -40.0f}, {640.0f, 60.0f});
    auto& chBg = ch.AddComponent<engine::Image>();
    chBg.color = {0.1f, 0.1f, 0.18f, 0.6f};
    chBg.raycastTarget = false;
    // The shine sweeps under the text.
    GameObject& ray = world.CreateObject("BgRay", &ch.GetTransform());
    d.rt_chancesBgRay = Rect(ray, {0.5f, 0.5f}, {game::LootBoxDescription::RAY_START_X, 0.0f}, {36.0f, 60.0f});
    auto& rayImg = ray.AddComponent<engine::Image>();
    rayImg.sprite = "ray";
    rayImg.color = {1.0f, 0.95f, 0.8f, 0.35f};
    rayImg.raycastTarget = false;
    Label(world, &ch.GetTransform(), chances, 22.0f);
    return d;
}

void AddGuarantee(GameObject& panel, int type, const LootBoxTable& table) {
    auto& g = panel.AddComponent<game::LootGuaranteeItem>();
    // The type is used as an index with three entries behind it, so it must be 0, 1 or 2.
    g.rarLvl = table.guaranteeRarity[type];
    g.steps = table.guaranteeSteps[type];
}

const engine::Color kGreen{0.25f, 0.75f, 0.3f, 1.0f};
const engine::Color kBlue{0.25f, 0.5f, 0.95f, 1.0f};
const engine::Color kRed{0.9f, 0.25f, 0.25f, 1.0f};

}  // namespace

void BuildLootBoxPanels(engine::World& world, engine::Transform* canvas, game::LootBoxesMenuController& menu) {
    // Taken once here; a table kept after this call does not reach panels that are already built.
    const LootBoxTable table = ReadLootBoxTable();
    // The darkening behind a reveal, under everything else of the screen.
    GameObject& darken = Panel(world, "Darken", canvas);
    auto& darkenImg = darken.AddComponent<engine::Image>();
    // Starts fully transparent and takes no touches, so it can cover the whole panel without
    // blocking the buttons. The menu gets the image to change its colour later.
    darkenImg.color = {0.0f, 0.0f, 0.0f, 0.0f};
    darkenImg.raycastTarget = false;
    menu.img_darken = darkenImg;

    // The box switcher: the area over the boxes takes swipes, with an arrow at each side.
    GameObject& swipeGo = world.CreateObject("Swipe", canvas);
    Rect(swipeGo, {0.5f, 0.5f}, {0.0f, 120.0f}, {720.0f, 520.0f});
    auto& swipe = swipeGo.AddComponent<game::Swipe>();
    auto& area = swipeGo.AddComponent<engine::Button>();
    swipeGo.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.0f};
    // Press and release go through the same ToWorldX, so both ends of a swipe are in the same
    // units. Capturing swipe by reference binds the component itself and not a local, so the
    // handler still works after this function returns.
    area.onPointerDown = [&swipe](const engine::PointerEventData& e) { swipe.OnFingerDown(swipe.ToWorldX(e.position)); };
    area.onPointerUp = [&swipe](const engine::PointerEventData& e) { swipe.OnFingerUp(swipe.ToWorldX(e.position)); };
    // Each arrow's wrapper stays put for the touch test; the picture inside it shakes.
    for (int side = 0; side < 2; ++side) {
        GameObject& arrow = world.CreateObject(side == 0 ? "ArrowLeft" : "ArrowRight", &swipeGo.GetTransform());
        // The sides mirror each other: the left arrow's centre is 60 in from the left edge and it
        // is 80 wide, so it covers 20 to 100, and the right one covers the same span from the
        // right edge.
        Rect(arrow, {side == 0 ? 0.0f : 1.0f, 0.5f}, {side == 0 ? 60.0f : -60.0f, 0.0f}, {80.0f, 120.0f});
        GameObject& picture = world.CreateObject("Picture", &arrow.GetTransform());
        auto& picRect = Rect(picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 120.0f});
        auto& img = picture.AddComponent<engine::Image>();
        img.sprite = side == 0 ? "arrow_left" : "arrow_right";
        img.color = {1.0f, 1.0f, 1.0f, 0.8f};
        img.raycastTarget = false;
        // The loop runs left first, so entry 0 is the left picture and entry 1 the right.
        swipe.images.emplace_back(img);
        (side == 0 ? swipe.wrapper_leftArrow : swipe.wrapper_rightArrow) = arrow.GetTransform();
        (side == 0 ? swipe.rt_fx_arrow_left : swipe.rt_fx_arrow_right) = picRect;
    }
    menu.swipeBoxesController = swipe;

    // The Open/Next/OK block with the open-all button beside it and the count above.
    GameObject& nokoGo = world.CreateObject("LootBoxSM_NOKO", canvas);
    // The centre is 160 above the tab bar and the block is 130 high, which leaves 95 clear between
    // the two.
    Rect(nokoGo, {0.5f, 0.0f}, {0.0f, kTabHeight + 160.0f}, {320.0f, 130.0f});
    auto& noko = nokoGo.AddComponent<game::LootBoxSM_NOKO>();
    nokoGo.AddComponent<engine::Image>().color = {0.95f, 0.7f, 0.15f, 1.0f};
    auto& nokoButton = nokoGo.AddComponent<engine::Button>();
    // One release handler serves Open, Next and OK alike; which of them was meant is for the
    // component to know.
    nokoButton.onPointerUp = [&noko](const engine::PointerEventData&) { noko.OnButtonReleased(); };
    // Sparks behind the Open and Next captions.
    GameObject& sparks = world.CreateObject("Particles", &nokoGo.GetTransform());
    Rect(sparks, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 110.0f});
    auto& pe = sparks.AddComponent<engine::ParticleSystem>();
    // At 10 sparks a second living 0.9 s each, about nine are in the air at once, each travelling
    // some 54 units.
    pe.main.startLifetime = 0.9f;
    pe.main.startSpeed = 60.0f;
    pe.main.startSize = 14.0f;
    pe.main.startColor = {1.0f, 0.95f, 0.6f, 0.8f};
    pe.main.playOnAwake = false;
    pe.emission.rateOverTime = 10.0f;
    noko.particles_open_next = pe;
    auto face = [&](const char* name, const char* caption, engine::Ref<engine::RectTransform>* captionOut) -> GameObject& {
        GameObject& go = world.CreateObject(name, &nokoGo.GetTransform());
        FillParent(go);
        engine::Text& t = Label(world, &go.GetTransform(), caption, 40.0f);
        if (captionOut) *captionOut = t.GetGameObject().GetComponent<engine::RectTransform>();
        return go;
    };
    // All three faces fill the same button and would lie over one another if shown together. The
    // OK face passes null because no caption rect is kept for it.
    noko.module_Open = face("Open", "打开", &noko.rt_txtOpen);
    noko.module_Next = face("Next", "下一个", &noko.rt_txtNext);
    noko.module_Ok = face("Ok", "好的", nullptr);
    GameObject& quantity = world.CreateObject("Quantity", &nokoGo.GetTransform());
    Rect(quantity, {0.5f, 1.0f}, {0.0f, 40.0f}, {200.0f, 50.0f});
    noko.text_Quantity = Label(world, &quantity.GetTransform(), "", 32.0f);
    noko.go_Quantity = quantity;
    GameObject& openAll = world.CreateObject("ButtonOpenAll", &nokoGo.GetTransform());
    // Its centre is 100 beyond the block's right edge and it is 130 wide, so a gap of 35 stays
    // between the two buttons.
    Rect(openAll, {1.0f, 0.5f}, {100.0f, 0.0f}, {130.0f, 130.0f});
    openAll.AddComponent<engine::Image>().color = {0.95f, 0.5f, 0.15f, 1.0f};
    openAll.AddComponent<engine::Button>().onClick = [&noko] { noko.OnClick_openAll(); };
    noko.rt_txtOpenAll =
        Label(world, &openAll.GetTransform(), "全部", 30.0f).GetGameObject().GetComponent<engine::RectTransform>();
    noko.go_openAll = openAll;
    menu.module_NOKO = noko;

    // The simple shop: free boxes above, the pack of eleven on the right, one box on the left.
    GameObject& simpleGo = Panel(world, "LootBoxSM_buySimple", canvas);
    auto& simple = simpleGo.AddComponent<game::LootBoxSM_buySimple>();
    simple.lootBoxType = game::LootBoxType::SIMPLE;
    AddGuarantee(simpleGo, 0, table);
    simple.lootboxDescription = Description(world, &simpleGo.GetTransform(), "普通箱",
                                            "装备 46% · 卡片 54%");
    GameObject& wrapper = world.CreateObject("BtnsWrapper", &simpleGo.GetTransform());
    simple.rt_btnsWrapper = Rect(wrapper, {0.5f, 0.0f}, {0.0f, 10.0f}, {720.0f, 420.0f});
    // Set after Rect, which does not touch the pivot. The wrapper then covers 10 to 430 above the
    // panel's bottom.
    simple.rt_btnsWrapper->pivot = {0.5f, 0.0f};  // its y is its bottom edge
    // Each MakeButton call below overwrites this pointer, so whatever needs a button's rect must
    // take it before the next button is made.
    engine::RectTransform* rt = nullptr;
    engine::Button& ads = MakeButton(world, "ButtonFreeBoxes", &wrapper.GetTransform(), {0.0f, 250.0f}, {300.0f, 110.0f},
                                     kGreen, &rt);
    simple.rt_buyForAds = *rt;
    simple.text_getForAds = Label(world, &rt->GetTransform(), "", 30.0f);
    simple.rt_adsTxt = simple.text_getForAds->GetGameObject().GetComponent<engine::RectTransform>();
    ads.onPointerDown = [&simple](const engine::PointerEventData&) { simple.OnPointerDown_buyForAds(); };
    // Built on the free-box button at that button's own size. The caption has to exist by now,
    // because its object goes into the timer's list together with the button.
    auto& timer = BuildCooldownTimer(world, &rt->GetTransform(), "free_boxes", {}, {300.0f, 110.0f}, 36.0f,
                                     engine::Color::White());
    timer.btns_std.emplace_back(ads);
    timer.gos_std.emplace_back(simple.text_getForAds->GetGameObject());
    simple.buyForAdsCooldownTimer = timer;

    // The two buy buttons mirror each other about the centre: this one covers x from 20 to 320 and
    // the other from -320 to -20, so 40 stays free between them.
    engine::Button& many = MakeButton(world, "ButtonBuyMany", &wrapper.GetTransform(), {170.0f, 90.0f},
                                      {300.0f, 130.0f}, kGreen, &rt);
    simple.rt_buyMany = *rt;
    simple.text_priceMany = Label(world, &rt->GetTransform(), "", 30.0f);
    many.onClick = [&simple] { simple.OnClick_buyMany(); };
    engine::Button& one = MakeButton(world, "ButtonBuyOne", &wrapper.GetTransform(), {-170.0f, 90.0f},
                                     {300.0f, 130.0f}, kGreen, &rt);
    simple.rt_buyOne = *rt;
    simple.text_priceOne = Label(world, &rt->GetTransform(), "", 30.0f);
    one.onClick = [&simple] { simple.OnClick_buyOne(); };
    GameObject& right = world.CreateObject("HiddenRight", &wrapper.GetTransform());
    // The two markers have the buttons' own y of 90, so a move to them is purely sideways. A
    // button 300 wide centred at 700 starts at 550, well outside the wrapper's half width of 360.
    Rect(right, {0.5f, 0.0f}, {700.0f, 90.0f}, {10.0f, 10.0f});
    simple.trans_hiddenRight = right.GetTransform();
    GameObject& left = world.CreateObject("HiddenLeft", &wrapper.GetTransform());
    Rect(left, {0.5f, 0.0f}, {-700.0f, 90.0f}, {10.0f, 10.0f});
    simple.trans_hiddenLeft = left.GetTransform();
    simple.btn_ads_hiddenY = table.freeBoxButtonHiddenY;
    // A quick hop and two smaller ones, at rest by the end.
    simple.curve_elast_shake_33_00 = {{0.0f, 0.0f, 0.0f, 0.0f},
                                      {0.25f, 1.0f, 0.0f, 0.0f},
                                      {0.5f, -0.4f, 0.0f, 0.0f},
                                      {0.75f, 0.2f, 0.0f, 0.0f},
                                      {1.0f, 0.0f, 0.0f, 0.0f}};

    // The advanced and ultra shops: one button each.
    auto single = [&](game::LootBoxSM_buySingle& shop, GameObject& go, int type, const char* name,
                      const char* title, const char* chances, engine::Color color) {
        // Shared by the advanced and ultra shops. The click handler keeps the shop after this
        // lambda has returned, so the argument must be the component in the world and not a
        // temporary.
        AddGuarantee(go, type, table);
        shop.lootboxDescription = Description(world, &go.GetTransform(), title, chances);
        engine::RectTransform* brt = nullptr;
        engine::Button& b = MakeButton(world, name, &go.GetTransform(), {0.0f, 160.0f}, {360.0f, 140.0f}, color, &brt);
        shop.rt_btn = *brt;
        shop.text_price = Label(world, &brt->GetTransform(), "", 34.0f);
        b.onClick = [&shop] { shop.OnClick_buy(); };
    };
    GameObject& advGo = Panel(world, "LootBoxSM_buyAdvanced", canvas);
    auto& advanced = advGo.AddComponent<game::LootBoxSM_buyAdvanced>();
    advanced.lootBoxType = game::LootBoxType::ADVANCED;
    // The chances are plain text, written here and not taken from the table, so a change of odds
    // has to be made here by hand too. They should add up to 100, as 35 + 50 + 14.5 + 0.5 does.
    single(advanced, advGo, 1, "ButtonBuyAdvanced", "高级箱", "稀有 35% · 史诗 50% · 传说 14.5% · 神话 0.5%", kBlue);
    GameObject& ultraGo = Panel(world, "LootBoxSM_buyUltra", canvas);
    auto& ultra = ultraGo.AddComponent<game::LootBoxSM_buyUltra>();
    ultra.lootBoxType = game::LootBoxType::ULTRA;
    single(ultra, ultraGo, 2, "ButtonBuyUltra", "超级箱", "稀有 20% · 史诗 50% · 传说 28% · 神话 2%", kRed);

    // The lesson's panel shows the simple or advanced shop's description by stage.
    GameObject& tutGo = Panel(world, "LootBoxSM_buyTutorial", canvas);
    auto& tutorial = tutGo.AddComponent<game::LootBoxSM_buyTutorial>();
    // The lesson makes no descriptions of its own but borrows these two, so both shops must be
    // built first.
    tutorial.desc_simple = simple.lootboxDescription;
    tutorial.desc_advanced = advanced.lootboxDescription;
    engine::RectTransform* trt = nullptr;
    engine::Button& tb = MakeButton(world, "ButtonBuyTutorial", &tutGo.GetTransform(), {0.0f, 160.0f},
                                    {360.0f, 140.0f}, kGreen, &trt);
    tutorial.rt_btn = *trt;
    tb.onPointerUp = [&tutorial](const engine::PointerEventData&) { tutorial.OnButtonReleased(); };
    GameObject& varSimple = world.CreateObject("VarSimple", &trt->GetTransform());
    FillParent(varSimple);
    // The price is turned into text once, at build time; a later change of the component's value
    // would not show here. The two variants fill the same button and are meant to be seen one at a
    // time.
    Label(world, &varSimple.GetTransform(), std::to_string(tutorial.tutorial_coins_price), 34.0f);
    tutorial.go_varSimple = varSimple;
    GameObject& varAdvanced = world.CreateObject("VarAdvanced", &trt->GetTransform());
    FillParent(varAdvanced);
    Label(world, &varAdvanced.GetTransform(), std::to_string(tutorial.tutorial_coires_price), 34.0f);
    tutorial.go_varAdvanced = varAdvanced;

    // Listed in box-type order, the same 0, 1, 2 as the table's arrays.
    menu.sm_modules_buy = {engine::Ref<game::LootBoxSubMenu>(simple), engine::Ref<game::LootBoxSubMenu>(advanced),
                           engine::Ref<game::LootBoxSubMenu>(ultra)};
    // The links form a ring: going right leads from simple to advanced to ultra and back to
    // simple, and left is the exact reverse. Another shop would have to be linked into both
    // neighbours, or the two directions would disagree.
    simple.leftMenu = ultra;
    simple.rightMenu = advanced;
    advanced.leftMenu = simple;
    advanced.rightMenu = ultra;
    ultra.leftMenu = advanced;
    ultra.rightMenu = simple;
    menu.module_buyTutorial = tutorial;

    // The guarantee banner, top right.
    GameObject& bannerRoot = world.CreateObject("LootGuarantee", canvas);
    FillParent(bannerRoot);
    auto& banner = bannerRoot.AddComponent<game::LootGuarantee>();
    GameObject& bannerGo = world.CreateObject("Banner", &bannerRoot.GetTransform());
    // Measured from the top right corner: the centre is 120 in and the width 180, so 30 stays free
    // at the right, and the top edge is 330 down.
    banner.rt_banner = Rect(bannerGo, {1.0f, 1.0f}, {-120.0f, -420.0f}, {180.0f, 180.0f});
    banner.go_banner = bannerGo;
    bannerGo.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.3f, 0.9f};
    // Sparkles from behind the item; the star turns behind the count at the bottom corner.
    GameObject& boxFx = world.CreateObject("BoxParticles", &bannerGo.GetTransform());
    Rect(boxFx, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    auto& boxPe = boxFx.AddComponent<engine::ParticleSystem>();
    // At 6 a second living 1.2 s each, about seven sparkles show at once.
    boxPe.main.startLifetime = 1.2f;
    boxPe.main.startSpeed = 40.0f;
    boxPe.main.startSize = 12.0f;
    boxPe.main.startColor = {1.0f, 0.9f, 0.5f, 0.7f};
    boxPe.main.playOnAwake = false;
    boxPe.emission.rateOverTime = 6.0f;
    banner.pe_box = boxPe;
    GameObject& pic = world.CreateObject("ItemRender", &bannerGo.GetTransform());
    FillParent(pic);
    banner.img_itemRender = pic.AddComponent<engine::Image>();
    banner.img_itemRender->sprite = "slot_empty";
    GameObject& caption = world.CreateObject("GuaranteeTxt", &bannerGo.GetTransform());
    banner.rt_guaranteeTxt = Rect(caption, {0.5f, 1.0f}, {0.0f, -24.0f}, {150.0f, 36.0f});
    Label(world, &caption.GetTransform(), "保底", 28.0f);
    GameObject& star = world.CreateObject("Star", &bannerGo.GetTransform());
    banner.rt_star = Rect(star, {1.0f, 0.0f}, {-20.0f, 20.0f}, {64.0f, 64.0f});
    auto& starImg = star.AddComponent<engine::Image>();
    starImg.sprite = "badge_star";
    starImg.color = {1.0f, 0.8f, 0.2f, 1.0f};
    starImg.raycastTarget = false;
    GameObject& count = world.CreateObject("BoxQuantLeft", &bannerGo.GetTransform());
    // Same place and size as the star, but a sibling and not its child, so the number stays
    // upright while the star turns.
    banner.rt_boxQuantLeft = Rect(count, {1.0f, 0.0f}, {-20.0f, 20.0f}, {64.0f, 64.0f});
    banner.tmp_boxQuantLeft = Label(world, &count.GetTransform(), "", 30.0f);
    banner.btn_banner = bannerGo.AddComponent<engine::Button>();
    // The item screen is not built here; the builder runs when the part is called for, and
    // itemScreen is set at that moment. It holds references to the world and the banner, so both
    // must still exist then.
    banner.itemScreenPart.SetBuilder(
        [&world, &banner] { banner.itemScreen = BuildGuaranteeItemScreen(world, &banner.GetTransform()); });
    menu.lootGuarantee = banner;

    // Built last, after all the panels it has to lie over. The table is a local copy that ends
    // with this function, so values needed later have to be copied out of it during this call.
    BuildLootReveal(world, canvas, menu, table.reveal);
}

}  // namespace content
