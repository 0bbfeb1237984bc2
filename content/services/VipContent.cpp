/*
 * Reads and checks the VIP table, then builds from it the starter pack's tile and popup, the VIP
 * popup with its promotion, terms and reward views, the VIP tile in the shop, and the cards that
 * fly in with a reward. The checked table sits in one cache that the builders read through
 * ReadVipTable. BuildVip makes the parts that must exist from the start and hands the costly views
 * to builder callbacks, which read the table again when they run. The small helpers in the middle
 * create one element each, and the larger builders store what they return in the fields of the
 * game components. Inside BuildVip the order counts: the starter tile sets shop.starterPack, which
 * the last step reads.
 */
#include "content/services/VipContent.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/core/AnimatorTable.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/StoreService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/meta/TournamentDecoFX.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_deco.h"
#include "game/services/IAP_offer.h"
#include "game/services/IAP_offerFX.h"
#include "game/services/IncomeVIP.h"
#include "game/services/IncomeVIP_cores.h"
#include "game/services/IncomeVIP_golda.h"
#include "game/services/IncomeVIP_lboxes.h"
#include "game/services/IncomeVIP_noAds.h"
#include "game/services/IncomeVIP_skin.h"
#include "game/services/Offer_StarterPack.h"
#include "game/services/StarterPack_Promo.h"
#include "game/services/VipPack.h"
#include "game/services/VipPackIapShopOffer.h"
#include "game/services/VipPackTerms.h"
#include "game/services/VipPackVar_dailyReward.h"
#include "game/services/VipPackVar_weeklyReward.h"
#include "game/ui/Income_receivedElement.h"

namespace content {

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

// One purchase as the table gives it. The subscriptions use all the fields; the starter pack does
// without a label, and its name is not required.
struct VipOffer {
    std::string name, label, title, productID, event;
    float price = 0.0f;
};

// The authored values of data/vip.json; the defaults are the same values.
struct VipTable {
    // Has no default entries, so the three offers must come from the table. Their order there is
    // their order on screen, from left to right.
    std::vector<VipOffer> subscriptions;
    VipOffer starterPack{"StarterPack", "", "Starter pack", "velkaron_starter_pack", "iap_starter_pack", 4.99f};
    std::string starterDelayID = "10";
    int starterHours = 72;
    // The first three cells go to the outfit fields for a running subscription, the defaults to
    // the fields for the time without one. Each is checked to lie between 0 and 1000.
    int cellFace = 6, cellAttach = 8, cellColor = 8, defaultFace = 0, defaultAttach = 0, defaultColor = 0;
    float timeShowUp = 0.35f, timeStayOn = 1.5f, timeHideDown = 0.25f;
    // Each pair splits amounts into three ranges for the three pictures of a card; ReadLimits
    // keeps the first below the second.
    int coinsLimit1 = 500, coinsLimit2 = 3000, coresLimit1 = 100, coresLimit2 = 1000;
    float minScale = 0.25f, waitDeact = 1.0f;
    float antiBannerDY = -30.0f;
    struct Texts {
        std::string promoTitle = "VIP PASS", promoSubtitle = "EVERY DAY AND EVERY WEEK", noAds = "NO ADS",
                    outfits = "VIP OUTFITS", terms = "TERMS", termsTitle = "SUBSCRIPTION TERMS", termsText,
                    daily = "DAILY VIP REWARD", weekly = "WEEKLY VIP REWARD", nextReward = "NEXT REWARD IN",
                    collect = "COLLECT", noAdsUntil = "NO ADS UNTIL", noAdsExpired = "ADS ARE BACK",
                    noAdsPermanent = "NO ADS FOR GOOD", outfitsUntil = "VIP OUTFITS UNTIL", tileBuy = "GET VIP",
                    tileNext = "NEXT REWARD", tileTitle = "VIP", starterTitle = "STARTER PACK",
                    starterUltra = "3 ULTRA BOXES", starterSword = "EPIC SWORD", starterBuy = "BUY",
                    starterOff = "-80%", cardCoins = "COINS", cardCores = "CORES", cardNoAds = "NO ADS",
                    cardOutfit = "VIP OUTFITS", cardOneBox = "LOOT BOX", cardManyBoxes = "LOOT BOXES";
    } texts;
    // Red, green, blue and opacity from 0 to 1. The values with an opacity below 1, such as dim,
    // darken and ray, are laid over other pictures and let them show through.
    Color dim{0.02f, 0.03f, 0.08f, 0.86f}, panel{0.13f, 0.1f, 0.26f, 1.0f}, panelEdge{0.96f, 0.76f, 0.2f, 1.0f},
        gold{1.0f, 0.84f, 0.3f, 1.0f}, text{0.96f, 0.96f, 0.92f, 1.0f}, offer{0.3f, 0.2f, 0.52f, 1.0f},
        price{0.24f, 0.66f, 0.3f, 1.0f}, tile{0.36f, 0.22f, 0.5f, 1.0f}, noAdsExpired{0.45f, 0.45f, 0.5f, 1.0f},
        blueBox{0.3f, 0.55f, 1.0f, 1.0f}, redBox{1.0f, 0.32f, 0.3f, 1.0f}, greenBox{0.3f, 0.85f, 0.4f, 1.0f},
        darken{0.0f, 0.0f, 0.0f, 0.78f}, ray{1.0f, 0.9f, 0.5f, 0.35f}, starterTile{0.55f, 0.2f, 0.3f, 1.0f};
    // Runs past its goal and settles: the value reaches 1.08 at time 0.6 and comes back to 1 at
    // time 1. The starter pack's curve below does the same with 1.1 at time 0.7.
    AnimationCurve showUp{{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    AnimationCurve hideDown{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};
    AnimationCurve sandwatch = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve starterIn{{0.0f, 0.0f, 0.0f, 4.0f}, {0.7f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    AnimationCurve starterOut = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The headers' animator, shared by the promotion and both reward popups; without one in the
    // table the headers stand still.
    std::shared_ptr<engine::AnimatorController> headerAnimator;
};

// The clip event by which the header animator scales its header: the engine poses nothing,
// so the header's scale keys are events carrying the scale.
constexpr const char* kHeaderScaleEvent = "HeaderScale";

// Declared ahead because the cache below takes it as its parser, while the body needs the helpers
// that follow.
bool ParseInto(engine::JsonObjectReader& root, VipTable& out, std::string& error);

// The single owner of the kept table. Being a local static, it is made on the first call, so it
// does not depend on the order in which other globals are set up.
TableCache<VipTable>& Cache() {
    static TableCache<VipTable> cache("vip.json", "the VIP table", ParseInto);
    return cache;
}

// Accepts 1 to 100 characters out of a-z, 0-9, '_' and '.'. So velkaron_starter_pack passes, while
// a capital letter, a space or a hyphen anywhere fails the whole id.
bool SoundID(const std::string& id) {
    return !id.empty() && id.size() <= 100 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

// Shared by the subscriptions and the starter pack. With named set, the offer must also carry a
// name and a label, since the name becomes its object's name and the label is drawn on its button.
void ReadOffer(engine::JsonObjectReader& r, VipOffer& o, bool named) {
    r.Read("name", o.name);
    r.Read("label", o.label);
    r.Read("title", o.title);
    r.Read("productID", o.productID);
    r.Read("event", o.event);
    ReadNumber(r, "price", o.price, 0.01f, 1000.0f);
    // After a failed read the checks below are skipped, so they do not pile complaints about
    // half-read fields on top of the real error.
    if (!r.Ok()) return;
    // The starter pack has a default price of 4.99, so a forgotten price could not be told from
    // the value alone. Asking for the key itself catches it.
    if (!r.Has("price")) r.Reject("price", "is missing");
    if (!SoundID(o.productID)) r.Reject("productID", "wants lower-case letters, digits, '.' and '_'");
    if (o.event.empty()) r.Reject("event", "wants the purchase's analytics event");
    if (o.title.empty()) r.Reject("title", "wants what the purchase gives");
    if (named && (o.name.empty() || o.label.empty())) r.Reject("name", "and label are wanted");
}

// Reads a pair such as [500, 3000] into low and high. Without the key both keep their values; a
// pair in the wrong order, such as [3000, 500], or a list of another length is rejected and
// changes nothing.
void ReadLimits(engine::JsonObjectReader& r, const char* name, int& low, int& high) {
    std::vector<float> limits;
    r.Read(name, limits);
    if (!r.Ok() || !r.Has(name)) return;
    // The size is tested first, so the entries are read only when both exist. The cap of 1e8 keeps
    // the casts below well inside the range of int.
    if (limits.size() != 2 || limits[0] < 1.0f || limits[1] <= limits[0] || limits[1] > 1e8f) {
        r.Reject(name, "wants two whole amounts, the first from 1 and below the second");
        return;
    }
    low = static_cast<int>(limits[0]);
    high = static_cast<int>(limits[1]);
}

// Reads through an optional, so a curve that was not read leaves the default in out untouched.
void ReadCurveInto(engine::JsonObjectReader& r, const char* name, AnimationCurve& out) {
    std::optional<AnimationCurve> curve;
    ReadCurve(r, name, curve);
    if (curve) out = std::move(*curve);
}

}  // namespace

namespace {

// Fills a local table and moves it into out as the last step, so a failed parse leaves out as it
// was. The fields are read first and the rules that span several offers are checked after them.
// The closing test looks at r alone, so it relies on the nested readers passing their errors up to
// it.
bool ParseInto(engine::JsonObjectReader& r, VipTable& out, std::string& error) {
    VipTable t;
    for (engine::JsonObjectReader& o : r.ReadObjects("subscriptions")) {
        VipOffer offer;
        ReadOffer(o, offer, true);
        t.subscriptions.push_back(std::move(offer));
    }
    engine::JsonObjectReader starter = r.ReadObject("starterPack");
    ReadOffer(starter, t.starterPack, false);
    starter.Read("delayID", t.starterDelayID);
    // From one hour to a year of 365 days, which is 8760 hours.
    ReadCount(starter, "hours", t.starterHours, 1, 24 * 365);
    engine::JsonObjectReader cells = r.ReadObject("cells");
    ReadCount(cells, "face", t.cellFace, 0, 1000);
    ReadCount(cells, "attach", t.cellAttach, 0, 1000);
    ReadCount(cells, "color", t.cellColor, 0, 1000);
    ReadCount(cells, "defaultFace", t.defaultFace, 0, 1000);
    ReadCount(cells, "defaultAttach", t.defaultAttach, 0, 1000);
    ReadCount(cells, "defaultColor", t.defaultColor, 0, 1000);
    engine::JsonObjectReader cards = r.ReadObject("cards");
    ReadNumber(cards, "timeShowUp", t.timeShowUp, 0.01f, 10.0f);
    ReadNumber(cards, "timeStayOn", t.timeStayOn, 0.01f, 10.0f);
    ReadNumber(cards, "timeHideDown", t.timeHideDown, 0.01f, 10.0f);
    ReadNumber(cards, "minScale", t.minScale, 0.0f, 1.0f);
    ReadNumber(cards, "waitDeact", t.waitDeact, 0.01f, 10.0f);
    ReadLimits(cards, "coinsLimits", t.coinsLimit1, t.coinsLimit2);
    ReadLimits(cards, "coresLimits", t.coresLimit1, t.coresLimit2);
    // Zero or negative: the promotion can be told to move down or to stay, but not to move up.
    ReadNumber(r, "antiBannerDY", t.antiBannerDY, -600.0f, 0.0f);
    engine::JsonObjectReader tx = r.ReadObject("texts");
    VipTable::Texts& s = t.texts;
    // Pairs each key with the address of its field in the local table. A new text needs a member
    // in Texts and a row here, or the table's value for it is never read.
    for (auto [key, field] : std::initializer_list<std::pair<const char*, std::string*>>{
             {"promoTitle", &s.promoTitle}, {"promoSubtitle", &s.promoSubtitle}, {"noAds", &s.noAds},
             {"outfits", &s.outfits}, {"terms", &s.terms}, {"termsTitle", &s.termsTitle}, {"termsText", &s.termsText},
             {"daily", &s.daily}, {"weekly", &s.weekly}, {"nextReward", &s.nextReward}, {"collect", &s.collect},
             {"noAdsUntil", &s.noAdsUntil}, {"noAdsExpired", &s.noAdsExpired}, {"noAdsPermanent", &s.noAdsPermanent},
             {"outfitsUntil", &s.outfitsUntil}, {"tileBuy", &s.tileBuy}, {"tileNext", &s.tileNext},
             {"tileTitle", &s.tileTitle}, {"starterTitle", &s.starterTitle}, {"starterUltra", &s.starterUltra},
             {"starterSword", &s.starterSword}, {"starterBuy", &s.starterBuy}, {"starterOff", &s.starterOff},
             {"cardCoins", &s.cardCoins}, {"cardCores", &s.cardCores}, {"cardNoAds", &s.cardNoAds},
             {"cardOutfit", &s.cardOutfit}, {"cardOneBox", &s.cardOneBox}, {"cardManyBoxes", &s.cardManyBoxes}})
        tx.Read(key, *field);
    engine::JsonObjectReader colors = r.ReadObject("colors");
    // The same pairing for the colours, whose fields sit directly in the table.
    for (auto [key, field] : std::initializer_list<std::pair<const char*, Color*>>{
             {"dim", &t.dim}, {"panel", &t.panel}, {"panelEdge", &t.panelEdge}, {"gold", &t.gold}, {"text", &t.text},
             {"offer", &t.offer}, {"price", &t.price}, {"tile", &t.tile}, {"noAdsExpired", &t.noAdsExpired},
             {"blueBox", &t.blueBox}, {"redBox", &t.redBox}, {"greenBox", &t.greenBox}, {"darken", &t.darken},
             {"ray", &t.ray}, {"starterTile", &t.starterTile}})
        ReadColor(colors, key, *field);
    engine::JsonObjectReader curves = r.ReadObject("curves");
    ReadCurveInto(curves, "showUp", t.showUp);
    ReadCurveInto(curves, "hideDown", t.hideDown);
    ReadCurveInto(curves, "sandwatch", t.sandwatch);
    ReadCurveInto(curves, "starterIn", t.starterIn);
    ReadCurveInto(curves, "starterOut", t.starterOut);
    // The animator is optional. Without the key the pointer stays null and HeaderAnimator adds
    // nothing.
    if (r.Ok() && r.Has("headerAnimator")) {
        engine::JsonObjectReader a = r.ReadObject("headerAnimator");
        auto controller = std::make_shared<engine::AnimatorController>("VipHeader");
        // The popups fire the first parameter as a trigger.
        if (ReadAnimatorController(a, *controller)) {
            // The empty test has to come first, because front() on an empty list is undefined.
            if (controller->parameters.empty() ||
                controller->parameters.front().type != engine::AnimatorControllerParameterType::Trigger)
                a.Reject("parameters", "want the show trigger first");
            else
                t.headerAnimator = std::move(controller);
        }
    }
    // The whole: three subscriptions of their own products, none the starter pack's.
    if (r.Ok()) {
        // The set starts with the starter pack's product, so a single insert test catches both a
        // product shared by two subscriptions and one that repeats the starter pack's.
        std::set<std::string> products{t.starterPack.productID}, names;
        // The promotion lays its offers out around the middle one of three, so another count would
        // sit off centre.
        if (t.subscriptions.size() != 3) r.Reject("subscriptions", "wants the weekly, monthly and yearly offers");
        for (const VipOffer& o : t.subscriptions) {
            if (!products.insert(o.productID).second) r.Reject("subscriptions", "repeats the product " + o.productID);
            if (!names.insert(o.name).second) r.Reject("subscriptions", "repeats the name " + o.name);
        }
        if (t.starterDelayID.empty()) starter.Reject("delayID", "wants the sale window's time id");
    }
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    // Reached only when nothing was rejected, so out gets a whole table or none.
    out = std::move(t);
    return true;
}

}  // namespace

// Parses text given directly instead of a file. The cache takes the result only after a full
// success, so a bad text leaves the table kept before in place.
bool ParseVipTable(const std::string& text, const std::string& what, std::string& error) {
    VipTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

// Goes through the same cache and the same parser as ParseVipTable, so a table from a file meets
// the same rules.
bool LoadVipTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& VipTableCache() {
    return Cache();
}

namespace {

// The builder callbacks call this when they run instead of capturing the table, so they use what
// the cache holds at that moment.
const VipTable& ReadVipTable() {
    return Cache().Get();
}

Transform* T(GameObject& go) {
    return &go.GetTransform();
}

// Both anchors are the same point, so sizeDelta is the element's real size and pos is the distance
// of its centre from the anchor.
engine::RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// The anchors span the parent from corner to corner and sizeDelta adds nothing, so the element
// takes the parent's size and follows it when that changes.
engine::RectTransform& Fill(GameObject& go) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.sizeDelta = {0.0f, 0.0f};
    return rt;
}

// The base of nearly every element here. It always adds a RectTransform, which the callers that
// fetch one by GetComponent and dereference it count on.
GameObject& Element(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    Rect(go, {0.5f, 0.5f}, pos, size);
    return go;
}

// A picture for looking at: it takes no touches, so one drawn over a button does not keep the
// press from that button.
engine::Image& Picture(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const std::string& sprite, Color color) {
    auto& image = Element(world, name, parent, pos, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Dereferences without a test, so it is for images made by Picture, whose element always has a
// RectTransform.
engine::RectTransform& RectOf(engine::Image& image) {
    return *image.GetGameObject().GetComponent<engine::RectTransform>();
}

engine::Text& Label(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                    const std::string& text, float fontSize, Color color) {
    auto& label = Element(world, name, parent, pos, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// Unlike Picture, this leaves the image's raycastTarget alone, since the image is what the press
// has to hit. An empty sprite name gives a button drawn by its colour, as on the starter tile.
game::MyButton& Pressable(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                          const std::string& sprite, Color color) {
    GameObject& go = Element(world, name, parent, pos, size);
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return go.AddComponent<game::MyButton>();
}

// A full-screen canvas of its own, drawn over the lower ones.
GameObject& OwnCanvas(World& world, const char* name, int sortingOrder) {
    GameObject& go = world.CreateObject(name);
    Fill(go);
    go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return go;
}

// The header's animator on `host`, scaling `header` by its clip's events.
void HeaderAnimator(GameObject& host, GameObject& header, const VipTable& t) {
    // With no animator in the table the host gets no component at all, and the header keeps its
    // own scale.
    if (!t.headerAnimator) return;
    auto& animator = host.AddComponent<engine::Animator>();
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;  // menus run on the real clock
    animator.SetController(t.headerAnimator);
    // The event's number becomes the width and height scale together: an event carrying 1.2 draws
    // the header at 120 percent. The callback holds a plain reference to the header, which is also
    // given as the event's receiver, and at both call sites the header is a child of the host.
    animator.AddEventReceiver(kHeaderScaleEvent, header, [&header](const engine::AnimationEvent& e) {
        header.GetTransform().localScale = {e.floatParameter, e.floatParameter, 1.0f};
    });
}

// A particle effect that the game plays and stops; its look comes from particles.json by its
// name. Looping, it emits at `rate` until stopped; otherwise once, for half a second.
engine::ParticleSystem& Effect(World& world, const char* name, Transform* parent, Vector2 pos, bool loop, float rate) {
    auto& pe = Element(world, name, parent, pos, {10.0f, 10.0f}).AddComponent<engine::ParticleSystem>();
    // Nothing sparkles when the popup wakes; the component that holds the reference decides when
    // to play.
    pe.main.playOnAwake = false;
    pe.main.loop = loop;
    pe.main.duration = loop ? 1.0f : 0.5f;
    // Runs on the real clock, as the header animator does, so a slowed or stopped game time does
    // not freeze it.
    pe.main.useUnscaledTime = true;
    pe.main.maxParticles = 64;
    pe.emission.rateOverTime = rate;
    return pe;
}

// A picture with a star behind it that breathes.
game::TournamentDecoFX& DecoIcon(World& world, const std::string& name, Transform* parent, Vector2 pos, float size,
                                 const std::string& sprite, Color tint, const VipTable& t) {
    GameObject& go = Element(world, name, parent, pos, {size, size});
    auto& fx = go.AddComponent<game::TournamentDecoFX>();
    // The star is created before the icon and so lies behind it, 1.3 times as large: an icon of
    // 230 gets a star of 299. The component receives the two rects separately, so it can move one
    // without the other.
    fx.rt_star = RectOf(Picture(world, "Star", T(go), {}, {size * 1.3f, size * 1.3f}, "badge_star", t.ray));
    fx.rt_item = RectOf(Picture(world, "Icon", T(go), {}, {size, size}, sprite, tint));
    return fx;
}

// Boxes drawn side by side: one, three, or a pile.
GameObject& BoxPicture(World& world, const std::string& name, Transform* parent, int count, Color color) {
    GameObject& go = Element(world, name, parent, {}, {420.0f, 300.0f});
    // Five boxes stand for any larger number, so a big reward does not run out of the frame.
    const int n = std::min(count, 5);
    for (int i = 0; i < n; ++i) {
        // Centres the row on zero. Three boxes stand at -110, 0 and 110. Five move closer, at
        // -140, -70, 0, 70 and 140, and overlap, being 150 wide. From four up they also alternate
        // between 20 below and 30 above the middle, which makes the pile.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * (n > 3 ? 70.0f : 110.0f);
        const float y = n > 3 ? (i % 2 == 0 ? -20.0f : 30.0f) : 0.0f;
        Picture(world, "Box" + std::to_string(i), T(go), {x, y}, {n == 1 ? 220.0f : 150.0f, n == 1 ? 220.0f : 150.0f},
                "lootbox_body", color);
    }
    // Each variant starts hidden, because several of them share the same spot on the card.
    go.SetActive(false);
    return go;
}

// Adds the offer component to go and fills in what paying with money needs. The price label is
// left to the caller, which stores it in text_price once its plate exists.
game::IAP_offer& MoneyOffer(GameObject& go, const VipOffer& o, engine::ProductType type) {
    auto& offer = go.AddComponent<game::IAP_offer>();
    offer.payType = game::IAP_offer::PayType::MONEY;
    offer.payPrice = o.price;
    offer.productType = type;
    offer.productID_GooglePlay = o.productID;
    offer.firebaseLogEventString = o.event;
    offer.title = o.title;
    return offer;
}

// ---- the starter pack ----

void BuildStarterTile(World& world, game::IAP_Controller& shop, const VipTable& t) {
    // Without the special offers part of the shop there is no tile, shop.starterPack is not set
    // here, and BuildVip then finds no pack to give a popup.
    engine::RectTransform* special = shop.rt_specOffersSubdivision.Get();
    if (!special) return;
    GameObject& go = world.CreateObject("OfferStarterPack", T(special->GetGameObject()));
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 1.0f};
    // The 145 is half the tile's height of 290. With a centred pivot the middle lies 225 below the
    // parent's top and the upper edge 80 below it.
    rt.anchoredPosition = {0.0f, -70.0f - 10.0f - 145.0f};
    rt.sizeDelta = {1000.0f, 290.0f};
    auto& pack = go.AddComponent<game::Offer_StarterPack>();
    game::IAP_offer& offer = MoneyOffer(go, t.starterPack, engine::ProductType::NonConsumable);
    // The pack and its offer sit on the same object, and the pack refers to the offer for the
    // purchase itself.
    pack.iapOffer = offer;
    pack.delayID = t.starterDelayID;
    pack.hoursAvailable = t.starterHours;
    pack.curve_sandwatchRotation = t.sandwatch;
    game::MyButton& button = Pressable(world, "ButtonStarterPack", T(go), {}, {1000.0f, 290.0f}, "", t.starterTile);
    Transform* face = T(button.GetGameObject());
    Label(world, "Title", face, {-180.0f, 105.0f}, {600.0f, 60.0f}, t.texts.starterTitle, 46.0f, t.gold);
    // Sprites, tints and captions are matched by index, so a change in the order of the goods has
    // to be made in all three lists.
    const char* sprites[] = {"icon_video", "icon_core", "lootbox_body", "icon_sword"};
    const Color tints[] = {Color::White(), Color::White(), t.redBox, t.gold};
    // The number of cores is taken from the pack's own constant, so the caption follows when that
    // constant changes. The other captions are free text from the table.
    const std::string captions[] = {t.texts.noAds, std::to_string(game::Offer_StarterPack::addCores), t.texts.starterUltra,
                                    t.texts.starterSword};
    for (int i = 0; i < 4; ++i) {
        // Four columns 175 apart, at -430, -255, -80 and 95, which leaves the right side to the
        // timer and the price.
        const float x = -430.0f + 175.0f * static_cast<float>(i);
        Picture(world, "Good" + std::to_string(i), face, {x, 0.0f}, {110.0f, 110.0f}, sprites[i], tints[i]);
        Label(world, "GoodText" + std::to_string(i), face, {x, -75.0f}, {175.0f, 40.0f}, captions[i], 19.0f, t.text);
    }
    pack.rt_sandWatch = RectOf(Picture(world, "SandWatch", face, {160.0f, 105.0f}, {50.0f, 50.0f}, "dm_sandglass", Color::White()));
    // Starts empty and belongs to the pack from here on, like the price label below, which belongs
    // to the offer.
    pack.text_timer = Label(world, "Timer", face, {330.0f, 105.0f}, {280.0f, 50.0f}, "", 30.0f, t.text);
    engine::Image& plate = Picture(world, "Price", face, {340.0f, -40.0f}, {260.0f, 100.0f}, "ui_button_fill", t.price);
    offer.text_price = Label(world, "Text", T(plate.GetGameObject()), {}, {240.0f, 80.0f}, "", 44.0f, t.text);
    // What the rewards popup shows after the purchase.
    const std::pair<const char*, std::pair<const char*, Color>> incomes[] = {
        {"IncomeNoAds", {"icon_video", Color::White()}}, {"IncomeCores", {"icon_core", Color::White()}},
        {"IncomeBoxes", {"lootbox_body", t.redBox}}, {"IncomeSword", {"icon_sword", t.gold}}};
    // Matched by index with the incomes above. The 3 and the 1 are written here and do not follow
    // the table's captions, so a change to what the pack holds must be made in both places.
    const std::string amounts[] = {t.texts.noAds, std::to_string(game::Offer_StarterPack::addCores), "3", "1"};
    for (int i = 0; i < 4; ++i) {
        GameObject& element = Element(world, incomes[i].first, T(go), {}, {150.0f, 150.0f});
        Picture(world, "Icon", T(element), {0.0f, 16.0f}, {100.0f, 100.0f}, incomes[i].second.first, incomes[i].second.second);
        Label(world, "Amount", T(element), {0.0f, -55.0f}, {180.0f, 44.0f}, amounts[i], 32.0f, t.text);
        // The elements are children of the tile's object and not of its button, so they are
        // separate from the face the player presses.
        pack.incomes.emplace_back(element.AddComponent<game::Income_receivedElement>());
    }
    // Set last, when the pack's fields are filled; BuildVip tests this reference before it
    // attaches the popup's builder.
    shop.starterPack = pack;
}

// Runs from the builder that BuildVip sets on the pack, so these objects do not exist until the
// popup is first needed. The last line hands the finished popup back to the pack.
void BuildStarterPromo(World& world, game::Offer_StarterPack& pack, Transform* canvas, const VipTable& t) {
    GameObject& go = world.CreateObject("StarterPack_Promo", canvas);
    Fill(go);
    auto& bg = go.AddComponent<engine::Image>();
    bg.color = t.dim;
    auto& promo = go.AddComponent<game::StarterPack_Promo>();
    promo.img_bg = bg;
    promo.curve_scaleIn = t.starterIn;
    promo.curve_scaleOut = t.starterOut;
    // Everything but the dimmed background hangs on this wrapper, so scaling it by the curves
    // above moves the content while the background still covers the screen.
    GameObject& inner = Element(world, "InnerWrapper", T(go), {0.0f, 80.0f}, {780.0f, 900.0f});
    promo.rt_innerWrapper = *inner.GetComponent<engine::RectTransform>();
    auto& panel = inner.AddComponent<engine::Image>();
    panel.sprite = "options_panel";
    panel.color = t.starterTile;
    Label(world, "Title", T(inner), {-40.0f, 380.0f}, {640.0f, 90.0f}, t.texts.starterTitle, 60.0f, t.gold);
    GameObject& off = Element(world, "Off", T(inner), {300.0f, 300.0f}, {150.0f, 150.0f});
    promo.rt_off = *off.GetComponent<engine::RectTransform>();
    Picture(world, "Badge", T(off), {}, {150.0f, 150.0f}, "badge_round", t.panelEdge);
    Label(world, "Text", T(off), {}, {140.0f, 60.0f}, t.texts.starterOff, 40.0f, t.panel);
    const std::pair<const char*, const char*> goods[] = {{"icon_video", "NoAds"}, {"icon_core", "Cores"},
                                                        {"lootbox_body", "Boxes"}, {"icon_sword", "Sword"}};
    const std::string captions[] = {t.texts.noAds, std::to_string(game::Offer_StarterPack::addCores) + " CORES",
                                    t.texts.starterUltra, t.texts.starterSword};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: index 0 lands at (-180, 160), 1 at (180, 160), 2 at (-180,
        // -90) and 3 at (180, -90). Each caption is placed 130 lower.
        const Vector2 at{i % 2 == 0 ? -180.0f : 180.0f, i < 2 ? 160.0f : -90.0f};
        game::IAP_offerFX& fx = Element(world, std::string(goods[i].second) + "Shine", T(inner), at, {200.0f, 200.0f})
                                    .AddComponent<game::IAP_offerFX>();
        // The star comes first and therefore shines from behind the item. The caption hangs on the
        // panel and not on the shine, so it stays still when the shine moves.
        fx.rt_star = RectOf(Picture(world, "Star", T(fx.GetGameObject()), {}, {240.0f, 240.0f}, "badge_star", t.ray));
        fx.rt_item = RectOf(Picture(world, goods[i].second, T(fx.GetGameObject()), {}, {170.0f, 170.0f}, goods[i].first,
                                    i == 2 ? t.redBox : i == 3 ? t.gold : Color::White()));
        Label(world, std::string(goods[i].second) + "Text", T(inner), {at.x, at.y - 130.0f}, {380.0f, 50.0f}, captions[i],
              34.0f, t.text);
    }
    promo.rt_sandWatch = RectOf(Picture(world, "SandWatch", T(inner), {-150.0f, -270.0f}, {60.0f, 60.0f}, "dm_sandglass",
                                        Color::White()));
    promo.text_timer = Label(world, "Timer", T(inner), {40.0f, -270.0f}, {340.0f, 60.0f}, "", 40.0f, t.text);
    game::MyButton& buy = Pressable(world, "ButtonStarterBuy", T(inner), {0.0f, -370.0f}, {380.0f, 120.0f}, "btn_green",
                                    Color::White());
    Label(world, "Text", T(buy.GetGameObject()), {}, {400.0f, 110.0f}, t.texts.starterBuy, 56.0f, t.text);
    promo.btn_buy = buy;
    promo.btn_close = Pressable(world, "ButtonStarterClose", T(inner), {340.0f, 420.0f}, {100.0f, 100.0f}, "btn_close",
                                Color::White());
    pack.starterPackPromo = promo;
}

// ---- the VIP popup ----

void BuildPromoFace(World& world, game::VipPack& vip, Transform* root, const VipTable& t) {
    GameObject& wrapper = world.CreateObject("AntiBannerWrapper", root);
    // A wrapper between the root and the panel: shifting it moves the whole promotion for a banner
    // and leaves the panel's own position and scale alone.
    vip.rt_promo_antiBannerWrapper = Fill(wrapper);
    GameObject& promo = Element(world, "VariantPromo", T(wrapper), {0.0f, 40.0f}, {960.0f, 1560.0f});
    vip.rt_variantPromo = *promo.GetComponent<engine::RectTransform>();
    auto& panel = promo.AddComponent<engine::Image>();
    panel.sprite = "options_panel";
    panel.color = t.panel;
    // The three subscriptions.
    for (size_t i = 0; i < t.subscriptions.size(); ++i) {
        const VipOffer& o = t.subscriptions[i];
        // Places the offers at -300, 0 and 300. Being 280 wide, they keep a gap of 20.
        const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
        GameObject& go = Element(world, o.name, T(promo), {x, -330.0f}, {280.0f, 340.0f});
        game::IAP_offer& offer = MoneyOffer(go, o, engine::ProductType::Subscription);
        game::MyButton& button = Pressable(world, "Button", T(go), {}, {280.0f, 340.0f}, "ui_button_fill", t.offer);
        Transform* face = T(button.GetGameObject());
        Label(world, "Label", face, {0.0f, 100.0f}, {260.0f, 60.0f}, o.label, 40.0f, t.gold);
        Picture(world, "Crown", face, {0.0f, 10.0f}, {100.0f, 100.0f}, "icon_crown", t.gold);
        engine::Image& plate = Picture(world, "Price", face, {0.0f, -105.0f}, {240.0f, 90.0f}, "ui_button_fill", t.price);
        offer.text_price = Label(world, "Text", T(plate.GetGameObject()), {}, {230.0f, 80.0f}, "", 40.0f, t.text);
        // Added in the table's order, so an index in offerVariants is also an index in the table's
        // subscriptions.
        vip.offerVariants.emplace_back(offer);
    }
    // Hidden until it is wanted, since the rewards share the popup with it.
    promo.SetActive(false);
}

// What the promotion shows around its offers, built when it first opens, in the authored order.
void BuildPromoLooks(World& world, game::VipPack& vip, GameObject& promo, const VipTable& t) {
    engine::Text& title = Label(world, "Title", T(promo), {0.0f, 690.0f}, {800.0f, 110.0f}, t.texts.promoTitle, 84.0f, t.gold);
    // The animator sits on the promotion and scales the title, so the title has to be made first.
    HeaderAnimator(promo, title.GetGameObject(), t);
    Label(world, "Subtitle", T(promo), {0.0f, 610.0f}, {860.0f, 60.0f}, t.texts.promoSubtitle, 38.0f, t.text);
    vip.img_robotLight = Picture(world, "RobotLight", T(promo), {0.0f, 330.0f}, {520.0f, 520.0f}, "banner_glow",
                                 Color{1.0f, 1.0f, 1.0f, 0.55f});
    vip.rt_robot = RectOf(Picture(world, "Robot", T(promo), {0.0f, 330.0f}, {380.0f, 380.0f}, "patrol_robot", Color::White()));
    Picture(world, "Crown", T(vip.rt_robot->GetGameObject()), {0.0f, 210.0f}, {160.0f, 160.0f}, "icon_crown", t.gold);
    // The perks, popping in one after another.
    struct Perk {
        const char* name;
        const char* sprite;
        Color tint;
        std::string caption;
        engine::Ref<engine::Text>* amount;
    };
    const Perk perks[] = {{"PerkNoAds", "icon_video", Color::White(), t.texts.noAds, nullptr},
                          {"PerkBoxes", "lootbox_body", t.blueBox, "", &vip.text_lootBoxesQuantity},
                          {"PerkCoins", "icon_coin", Color::White(), "", &vip.text_coinsQuantity},
                          {"PerkCores", "icon_core", Color::White(), "", &vip.text_coresQuantity},
                          {"PerkOutfits", "outfit_crown", Color::White(), t.texts.outfits, nullptr}};
    for (int i = 0; i < 5; ++i) {
        // Five icons 180 apart, from -360 to 360, with the third in the middle.
        const float x = (static_cast<float>(i) - 2.0f) * 180.0f;
        GameObject& icon = Element(world, perks[i].name, T(promo), {x, 20.0f}, {160.0f, 220.0f});
        Picture(world, "Icon", T(icon), {0.0f, 30.0f}, {130.0f, 130.0f}, perks[i].sprite, perks[i].tint);
        engine::Text& caption = Label(world, "Text", T(icon), {0.0f, -75.0f}, {180.0f, 50.0f}, perks[i].caption, 28.0f, t.text);
        if (perks[i].amount) {
            // Amounts are short, so they are drawn at 40 instead of the 28 used for the captions.
            caption.fontSize = 40.0f;
            *perks[i].amount = caption;
        }
        // Every perk is added, with or without an amount, and the order of this list is the order
        // on screen from left to right.
        vip.rts_scalingProps_showUp.emplace_back(*icon.GetComponent<engine::RectTransform>());
    }
    // The offers, built with the popup, keep their place between the perks and the buttons.
    for (const engine::Ref<game::IAP_offer>& offer : vip.offerVariants)
        if (offer) offer->GetTransform().SetAsLastSibling();
    // Created after the offers were moved to the end, so this button and the ones below come later
    // among the children and are drawn over the offers.
    vip.btn_close_promo = Pressable(world, "ButtonVipClose", T(promo), {410.0f, 710.0f}, {110.0f, 110.0f}, "btn_close",
                                    Color::White());
    game::MyButton& terms = Pressable(world, "ButtonVipTerms", T(promo), {0.0f, -640.0f}, {300.0f, 90.0f}, "ui_button_fill",
                                      t.offer);
    Label(world, "Text", T(terms.GetGameObject()), {}, {280.0f, 80.0f}, t.texts.terms, 36.0f, t.text);
    vip.btn_vipPackTerms = terms;
    vip.pe_stars_promo_top = Effect(world, "VipStars_Top", T(promo), {0.0f, 480.0f}, true, 10.0f);
    vip.pe_stars_promo_bottom = Effect(world, "VipStars_Bottom", T(promo), {0.0f, -420.0f}, true, 10.0f);
}

// Built together with the popup and not by a callback. It is created after the reward frame, so it
// lies over the promotion and the rewards.
void BuildTerms(World& world, game::VipPack& vip, Transform* root, const VipTable& t) {
    GameObject& go = world.CreateObject("VipPackTerms", root);
    Fill(go);
    auto& bg = go.AddComponent<engine::Image>();
    bg.color = t.dim;
    auto& terms = go.AddComponent<game::VipPackTerms>();
    terms.img_bgCollider = bg;
    // The dimmed background is a button as well, so a press beside the panel reaches the terms
    // view through btn_bg, apart from the close button.
    terms.btn_bg = go.AddComponent<game::MyButton>();
    GameObject& inner = Element(world, "InnerWrapper", T(go), {}, {880.0f, 1100.0f});
    terms.rt_innerWrapper = *inner.GetComponent<engine::RectTransform>();
    auto& panel = inner.AddComponent<engine::Image>();
    panel.sprite = "options_panel";
    panel.color = t.panel;
    Label(world, "Title", T(inner), {0.0f, 470.0f}, {800.0f, 80.0f}, t.texts.termsTitle, 48.0f, t.gold);
    // The text has a parent of its own inside the panel, so the content can be moved while the
    // title and the close button stay where they are.
    GameObject& content = Element(world, "Content", T(inner), {}, {800.0f, 800.0f});
    terms.rt_content = *content.GetComponent<engine::RectTransform>();
    engine::Text& text = Label(world, "Text", T(content), {}, {780.0f, 780.0f}, t.texts.termsText, 34.0f, t.text);
    text.alignment = engine::TextAnchor::UpperLeft;
    text.wordWrap = true;
    terms.btn_close = Pressable(world, "ButtonTermsClose", T(inner), {380.0f, 500.0f}, {100.0f, 100.0f}, "btn_close",
                                Color::White());
    vip.vipPackTerms = terms;
}

// A card of the weekly popup: a picture, an amount and a shine.
engine::RectTransform& PropCard(World& world, game::VipPackVar_weeklyReward& weekly, Transform* parent, const char* name,
                                Vector2 pos, const std::string& sprite, Color tint, engine::Ref<engine::Text>* amount,
                                const VipTable& t) {
    GameObject& card = Element(world, name, parent, pos, {420.0f, 420.0f});
    auto& bg = card.AddComponent<engine::Image>();
    bg.sprite = "card_bg_super";
    bg.color = t.offer;
    bg.raycastTarget = false;
    weekly.fxItems_props.emplace_back(DecoIcon(world, "Shine", T(card), {0.0f, 50.0f}, 230.0f, sprite, tint, t));
    if (amount) *amount = Label(world, "Amount", T(card), {0.0f, -150.0f}, {400.0f, 80.0f}, "", 64.0f, t.text);
    auto& rt = *card.GetComponent<engine::RectTransform>();
    weekly.rts_props.emplace_back(rt);
    return rt;
}

// The popups inside the reward frame, which is built with the VIP popup.
void BuildRewardPopups(World& world, game::VipPack& vip, GameObject& frame, const VipTable& t) {
    // The part both reward popups share. It takes the component through its base type for the
    // timer, so the caller must add the component before calling. The sizes look large because the
    // frame around them is scaled down to the screen.
    const auto popupPanel = [&](const char* name, const std::string& title, game::VipPackVar& popup, GameObject& go) {
        Fill(go);
        auto& panel = go.AddComponent<engine::Image>();
        panel.sprite = "options_panel";
        panel.color = t.panel;
        // The panel lets touches through; the button to press is made separately below.
        panel.raycastTarget = false;
        engine::Text& header = Label(world, "Title", T(go), {0.0f, 1000.0f}, {1700.0f, 160.0f}, title, 120.0f, t.gold);
        HeaderAnimator(go, header.GetGameObject(), t);
        Label(world, "NextReward", T(go), {-250.0f, -780.0f}, {900.0f, 90.0f}, t.texts.nextReward, 64.0f, t.text);
        popup.text_timer = Label(world, "Timer", T(go), {450.0f, -780.0f}, {500.0f, 90.0f}, "", 72.0f, t.gold);
        // The popup's short name ends the button's name, which gives ButtonCollectDaily and
        // ButtonCollectWeekly and keeps the two apart.
        game::MyButton& ok = Pressable(world, std::string("ButtonCollect") + name, T(go), {0.0f, -980.0f}, {760.0f, 220.0f},
                                       "btn_green", Color::White());
        Label(world, "Text", T(ok.GetGameObject()), {}, {720.0f, 200.0f}, t.texts.collect, 96.0f, t.text);
    };

    GameObject& dailyGo = world.CreateObject("VipPackVar_dailyReward", T(frame));
    auto& daily = dailyGo.AddComponent<game::VipPackVar_dailyReward>();
    popupPanel("Daily", t.texts.daily, daily, dailyGo);
    // The first pass makes the coins on the left at -420, the second the cores on the right at
    // 420. The three assignments at the end choose the matching field of the popup by the same
    // flag.
    for (int i = 0; i < 2; ++i) {
        const bool coins = i == 0;
        GameObject& icon = Element(world, coins ? "Coins" : "Cores", T(dailyGo), {coins ? -420.0f : 420.0f, 150.0f},
                                   {600.0f, 700.0f});
        game::TournamentDecoFX& fx =
            DecoIcon(world, "Shine", T(icon), {0.0f, 80.0f}, 420.0f, coins ? "icon_coin" : "icon_core", Color::White(), t);
        engine::Text& amount = Label(world, "Amount", T(icon), {0.0f, -260.0f}, {600.0f, 120.0f}, "", 110.0f, t.text);
        (coins ? daily.rt_coins : daily.rt_cores) = *icon.GetComponent<engine::RectTransform>();
        (coins ? daily.fxItem_coins : daily.fxItem_cores) = fx;
        (coins ? daily.text_coinsQuantity : daily.text_coresQuantity) = amount;
    }

    GameObject& weeklyGo = world.CreateObject("VipPackVar_weeklyReward", T(frame));
    auto& weekly = weeklyGo.AddComponent<game::VipPackVar_weeklyReward>();
    popupPanel("Weekly", t.texts.weekly, weekly, weeklyGo);
    weekly.color_noAds_expired = t.noAdsExpired;
    // The starting places are read from the component's own numbers for the layout with outfits,
    // so the built view agrees with the layout the component works with.
    GameObject& left = Element(world, "LeftProps", T(weeklyGo), {weekly.leftPropsX_withSkins, 150.0f}, {440.0f, 1000.0f});
    GameObject& right = Element(world, "RightProps", T(weeklyGo), {weekly.rightPropsX_withSkins, 150.0f}, {440.0f, 1000.0f});
    weekly.rt_leftProps = *left.GetComponent<engine::RectTransform>();
    weekly.rt_rightProps = *right.GetComponent<engine::RectTransform>();
    // The first card made, so it holds index 0 in both lists. The order after it is boxes, coins,
    // cores.
    engine::RectTransform& noAds = PropCard(world, weekly, T(left), "NoAds", {-380.0f, 240.0f}, "icon_video",
                                            Color::White(), nullptr, t);
    // Takes the icon of the card just added through back(), so this line must stay ahead of the
    // next PropCard call, or it would fetch another card's picture.
    weekly.img_noAds = weekly.fxItems_props.back()->rt_item->GetGameObject().GetComponent<engine::Image>();
    weekly.go_noAds_rays = Picture(world, "Rays", T(noAds.GetGameObject()), {0.0f, 50.0f}, {400.0f, 400.0f}, "ray", t.ray).GetGameObject();
    // Moved to the front of the children, so the rays are drawn behind the icon although they were
    // created after it.
    weekly.go_noAds_rays->GetTransform().SetSiblingIndex(0);
    // Makes one of three captions that lie on the same spot of the card: adverts off until a date,
    // the time run out, and off for good. Each is an object of its own, so the popup can switch
    // between them whole.
    const auto face = [&](const char* name, const std::string& caption) {
        GameObject& f = Element(world, name, T(noAds.GetGameObject()), {0.0f, -150.0f}, {400.0f, 110.0f});
        Label(world, "Caption", T(f), {0.0f, 20.0f}, {400.0f, 50.0f}, caption, 40.0f, t.text);
        return &f;
    };
    weekly.go_noAdsVar_tempOk = face("TempOk", t.texts.noAdsUntil);
    // A child of the first caption's object, so the date appears and disappears with it. It sits
    // at -30, under the caption's 20.
    weekly.text_noAdsUntilDate = Label(world, "Until", &weekly.go_noAdsVar_tempOk->GetTransform(), {0.0f, -30.0f}, {400.0f, 50.0f}, "",
                                       40.0f, t.gold);
    weekly.go_noAdsVar_tempExpired = face("TempExpired", t.texts.noAdsExpired);
    weekly.go_noAdsVar_permanent = face("Permanent", t.texts.noAdsPermanent);
    PropCard(world, weekly, T(left), "Boxes", {-380.0f, -260.0f}, "lootbox_body", t.blueBox, &weekly.text_lootBoxesQuantity, t);
    PropCard(world, weekly, T(right), "Coins", {380.0f, 240.0f}, "icon_coin", Color::White(), &weekly.text_coinsQuantity, t);
    PropCard(world, weekly, T(right), "Cores", {380.0f, -260.0f}, "icon_core", Color::White(), &weekly.text_coresQuantity, t);
    // The outfit part stands between the two columns as one object, so it can be hidden with its
    // crown and both texts in a single step.
    GameObject& robot = Element(world, "SkinsRobot", T(weeklyGo), {0.0f, 150.0f}, {560.0f, 900.0f});
    weekly.rt_skinsRobot = *robot.GetComponent<engine::RectTransform>();
    weekly.fxItem_robot = DecoIcon(world, "Shine", T(robot), {0.0f, 120.0f}, 460.0f, "patrol_robot", Color::White(), t);
    Picture(world, "Crown", T(robot), {0.0f, 420.0f}, {220.0f, 220.0f}, "icon_crown", t.gold);
    Label(world, "Caption", T(robot), {0.0f, -250.0f}, {560.0f, 70.0f}, t.texts.outfitsUntil, 48.0f, t.text);
    weekly.text_skinsUntilDate = Label(world, "Until", T(robot), {0.0f, -330.0f}, {560.0f, 70.0f}, "", 52.0f, t.gold);
    // Both popups are finished here, so whoever reads these references finds every label and card
    // in place.
    vip.variant_dailyReward = daily;
    vip.variant_weeklyReward = weekly;
    // Over both popups, on the frame that scales them.
    vip.pe_stars_rewards = Effect(world, "VipStars_Rewards", T(frame), {0.0f, 300.0f}, true, 14.0f);
}

void BuildVipTile(World& world, game::IAP_Controller& shop, game::VipPack& vip, const VipTable& t) {
    game::IAP_deco* header = shop.decoHeader.Get();
    // Without a shop header no tile is built and vip.iapShopOffer is not set here; the rest of the
    // VIP popup does not depend on it.
    if (!header) return;
    // In the header, right of the title: it stays in sight while the offers scroll.
    GameObject& go = world.CreateObject("VipPackIapShopOffer", T(header->GetGameObject()));
    auto& rt = go.AddComponent<engine::RectTransform>();
    // Anchored to the header's lower right corner. With a centred pivot, 175 to the left and a
    // width of 300 leave 25 free at the right edge.
    rt.anchorMin = rt.anchorMax = {1.0f, 0.0f};
    rt.anchoredPosition = {-175.0f, 100.0f};
    rt.sizeDelta = {300.0f, 150.0f};
    auto& tile = go.AddComponent<game::VipPackIapShopOffer>();
    game::MyButton& button = Pressable(world, "ButtonVipTile", T(go), {}, {300.0f, 150.0f}, "ui_button_fill", t.tile);
    tile.button = button;
    Transform* face = T(button.GetGameObject());
    game::IAP_offerFX& crown = Element(world, "Crown", face, {-100.0f, 10.0f}, {110.0f, 110.0f}).AddComponent<game::IAP_offerFX>();
    crown.rt_star = RectOf(Picture(world, "Star", T(crown.GetGameObject()), {}, {130.0f, 130.0f}, "badge_star", t.ray));
    crown.rt_item = RectOf(Picture(world, "Icon", T(crown.GetGameObject()), {}, {90.0f, 90.0f}, "icon_crown", t.gold));
    tile.crownFX = crown;
    tile.rt_robot = RectOf(Picture(world, "Robot", face, {-100.0f, -40.0f}, {70.0f, 70.0f}, "patrol_robot", Color::White()));
    tile.rt_crownRay = RectOf(Picture(world, "Ray", face, {-80.0f, 0.0f}, {40.0f, 150.0f}, "ray", t.ray));
    // This and the next element lie on the same spot and are two faces of one tile: an invitation
    // to buy, or the time to the next reward. The second starts hidden, so a new tile shows the
    // invitation.
    GameObject& buy = Element(world, "Buy", face, {50.0f, 0.0f}, {200.0f, 140.0f});
    Label(world, "Title", T(buy), {0.0f, 30.0f}, {200.0f, 60.0f}, t.texts.tileTitle, 48.0f, t.gold);
    Label(world, "Text", T(buy), {0.0f, -30.0f}, {200.0f, 50.0f}, t.texts.tileBuy, 32.0f, t.text);
    tile.go_btn = buy;
    GameObject& next = Element(world, "NextReward", face, {50.0f, 0.0f}, {200.0f, 140.0f});
    Label(world, "Title", T(next), {0.0f, 30.0f}, {200.0f, 50.0f}, t.texts.tileNext, 26.0f, t.text);
    tile.text_nextRewardTimer = Label(world, "Timer", T(next), {0.0f, -25.0f}, {200.0f, 60.0f}, "", 40.0f, t.gold);
    tile.go_nextReward = next;
    next.SetActive(false);
    // Stored last, after the tile's fields are set.
    vip.iapShopOffer = tile;
}

}  // namespace

// Must run after the shop is built, because it reads the shop's special offers part and its
// header, and once per shop, since it creates new objects on each call. The popup's object is
// still inactive when this returns.
void BuildVip(World& world, game::IAP_Controller& shop) {
    const VipTable& t = ReadVipTable();
    BuildStarterTile(world, shop, t);
    GameObject& canvas = OwnCanvas(world, "VipCanvas", 12);

    // Authored inactive, so that the popup wakes with every field in place.
    GameObject& go = world.CreateObject("VipPack", T(canvas));
    go.SetActive(false);
    Fill(go);
    auto& bg = go.AddComponent<engine::Image>();  // dims the screen and takes its touches
    bg.color = t.dim;
    auto& vip = go.AddComponent<game::VipPack>();
    vip.img_bgCollider = bg;
    vip.curve_showUp = t.showUp;
    vip.curve_hideDown = t.hideDown;
    vip.antiBannerWrapper_dY_adsAndroid = t.antiBannerDY;
    // The outfit cells are copied from the table once, here. A table loaded later changes the
    // views that are still to be built, but not these fields.
    vip.outfit_face_subscription = t.cellFace;
    vip.outfit_addon_subscription = t.cellAttach;
    vip.outfit_color_subscription = t.cellColor;
    vip.outfit_face_default = t.defaultFace;
    vip.outfit_addon_default = t.defaultAttach;
    vip.outfit_color_default = t.defaultColor;
    BuildPromoFace(world, vip, T(go), t);
    // The callback holds the promotion through a Ref and tests it, so it does nothing if that
    // object is gone by then. The popup itself is held by plain reference, as the callback is
    // stored in one of its own fields.
    vip.promoFace.SetBuilder([&world, &vip, promo = engine::Ref<GameObject>(&vip.rt_variantPromo->GetGameObject())] {
        if (promo) BuildPromoLooks(world, vip, *promo, ReadVipTable());
    });
    // Authored at twice its size: the frame scales it to the screen.
    GameObject& frame = Element(world, "InnerWrapperRewards", T(go), {}, {1900.0f, 2300.0f});
    vip.rt_innerWrapper_rewards = *frame.GetComponent<engine::RectTransform>();
    // Both reward popups come from one builder, so opening either for the first time makes the two
    // of them, with the sparkle effect above both.
    vip.rewardPopups.SetBuilder([&world, &vip, frame = engine::Ref<GameObject>(&frame)] {
        if (frame) BuildRewardPopups(world, vip, *frame, ReadVipTable());
    });
    BuildTerms(world, vip, T(go), t);
    BuildVipTile(world, shop, vip, t);
    // The shop gets the popup once the terms, the tile and both callbacks are in place.
    shop.vipPack = vip;
    // The starter pack's popup waits for its first offer.
    if (game::Offer_StarterPack* pack = shop.starterPack.Get())
        pack->promoPopup.SetBuilder([&world, pack, canvas = engine::Ref<GameObject>(&canvas)] {
            // The popup becomes a child of the VIP canvas and not of the VIP popup, so it can be
            // shown while the VIP popup is hidden. The canvas is held by a Ref, and a canvas that
            // is gone means nothing is built.
            if (canvas) BuildStarterPromo(world, *pack, T(*canvas), ReadVipTable());
        });
}

// The fly-in's cards, each over its light with its glitter and ring.
void BuildIncomeCards(World& world, game::IncomeVIP& income, GameObject& go, const VipTable& t) {
    // Takes auto& because it works on five card types and needs only that each has the fields
    // named here. It sets the three times and adds the light, the stars and the ring; an empty
    // caption adds no label, for cards that draw their own.
    const auto card = [&](auto& c, const std::string& caption) {
        GameObject& cardGo = c.GetGameObject();
        c.time_showUp = t.timeShowUp;
        c.time_stayOn = t.timeStayOn;
        c.time_hideDown = t.timeHideDown;
        c.rt_light = RectOf(Picture(world, "Light", T(cardGo), {}, {900.0f, 900.0f}, "banner_glow", t.ray));
        if (!caption.empty()) Label(world, "Caption", T(cardGo), {0.0f, 260.0f}, {700.0f, 90.0f}, caption, 64.0f, t.gold);
        // The stars are made after the light and so glitter in front of it. They loop until
        // stopped, while the ring plays through once.
        c.pe_stars = Effect(world, "VipCardStars", T(cardGo), {}, true, 16.0f);
        // A rate of 0 leaves the burst below as the only source of rings. The second one comes
        // 0.15 seconds after the first, inside the half second that a single run lasts.
        engine::ParticleSystem& ring = Effect(world, "VipCardRing", T(cardGo), {}, false, 0.0f);
        ring.emission.bursts = {{0.0f, 1, 2, 0.15f}};  // two rings, the second a little behind
        c.pe_ring = ring;
    };
    const auto cardObject = [&](const char* name) -> GameObject& { return Element(world, name, T(go), {0.0f, 100.0f}, {600.0f, 600.0f}); };

    // The coin and core cards: the shared part, the two limits, three pictures for a small, a
    // middle and a large amount, and the number. Both types need the same field names,
    // quantiyLimit_var1 among them, spelled like that.
    const auto amountCard = [&](auto& c, const std::string& caption, const char* sprite, int limit1, int limit2) {
        card(c, caption);
        c.quantiyLimit_var1 = limit1;
        c.quantiyLimit_var2 = limit2;
        // The first size is used in full, the others at three quarters: one icon of 220, two of
        // 225, three of 285.
        const float sizes[] = {220.0f, 300.0f, 380.0f};
        // The addresses of the three fields, in the order of the loop, so that each pass can store
        // its own variant.
        engine::Ref<GameObject>* vars[] = {&c.go_var1, &c.go_var2, &c.go_var3};
        for (int i = 0; i < 3; ++i) {
            GameObject& v = Element(world, "Var" + std::to_string(i + 1), T(c.GetGameObject()), {}, {400.0f, 400.0f});
            // More of them the larger the amount.
            for (int k = 0; k <= i; ++k)
                Picture(world, "Icon" + std::to_string(k), T(v), {(static_cast<float>(k) - 0.5f * static_cast<float>(i)) * 90.0f,
                                                                 static_cast<float>(k % 2) * 30.0f},
                        {sizes[i] * (i == 0 ? 1.0f : 0.75f), sizes[i] * (i == 0 ? 1.0f : 0.75f)}, sprite, Color::White());
            *vars[i] = v;
        }
        c.txt_quantity = Label(world, "Quantity", T(c.GetGameObject()), {0.0f, -250.0f}, {600.0f, 100.0f}, "", 80.0f, t.text);
    };
    auto& golda = cardObject("IncomeGolda").AddComponent<game::IncomeVIP_golda>();
    amountCard(golda, t.texts.cardCoins, "icon_coin", t.coinsLimit1, t.coinsLimit2);
    auto& cores = cardObject("IncomeCores").AddComponent<game::IncomeVIP_cores>();
    amountCard(cores, t.texts.cardCores, "icon_core", t.coresLimit1, t.coresLimit2);

    auto& boxes = cardObject("IncomeLBoxes").AddComponent<game::IncomeVIP_lboxes>();
    card(boxes, "");
    // Kept short because all the box variants and headers hang on this one transform.
    Transform* b = T(boxes.GetGameObject());
    // The number asks for one box, a row of three or a pile. All six variants come back hidden, so
    // the card has to switch on the one it wants.
    boxes.go_var_blue_1 = BoxPicture(world, "Blue1", b, 1, t.blueBox);
    boxes.go_var_blue_3 = BoxPicture(world, "Blue3", b, 3, t.blueBox);
    boxes.go_var_blue_many = BoxPicture(world, "BlueMany", b, 5, t.blueBox);
    boxes.go_var_red_1 = BoxPicture(world, "Red1", b, 1, t.redBox);
    boxes.go_var_red_3 = BoxPicture(world, "Red3", b, 3, t.redBox);
    boxes.go_var_red_many = BoxPicture(world, "RedMany", b, 5, t.redBox);
    // Built by hand and not through BoxPicture, which draws all its boxes in one colour. Here
    // green, blue and red stand at -110, 0 and 110.
    GameObject& mixed = Element(world, "Mixed", b, {}, {420.0f, 300.0f});
    const Color mixedColors[] = {t.greenBox, t.blueBox, t.redBox};
    for (int i = 0; i < 3; ++i)
        Picture(world, "Box" + std::to_string(i), T(mixed), {(static_cast<float>(i) - 1.0f) * 110.0f, 0.0f}, {150.0f, 150.0f},
                "lootbox_body", mixedColors[i]);
    boxes.go_var_mixed = mixed;
    // Two headers on the same spot, one for a single box and one for several. They are kept as
    // objects, so the card can switch between them without touching a text.
    boxes.go_header_one = Label(world, "HeaderOne", b, {0.0f, 260.0f}, {700.0f, 90.0f}, t.texts.cardOneBox, 64.0f, t.gold).GetGameObject();
    boxes.go_header_many = Label(world, "HeaderMany", b, {0.0f, 260.0f}, {700.0f, 90.0f}, t.texts.cardManyBoxes, 64.0f, t.gold).GetGameObject();
    // Made before the number, so the plate lies behind it. It is stored separately, so it can be
    // hidden along with the number.
    GameObject& quantBg = Element(world, "QuantityBg", b, {0.0f, -250.0f}, {240.0f, 110.0f});
    auto& quantImage = quantBg.AddComponent<engine::Image>();
    quantImage.sprite = "ui_button_fill";
    quantImage.color = t.offer;
    quantImage.raycastTarget = false;
    boxes.go_quantTxtBg = quantBg;
    boxes.txt_quantity = Label(world, "Quantity", b, {0.0f, -250.0f}, {240.0f, 100.0f}, "", 72.0f, t.text);

    // The cards for no adverts and for the outfit. The icon and the caption go into an inner
    // object while the trail sits on the card itself, so hiding or scaling the inner part leaves
    // the trail alone.
    const auto flyingCard = [&](auto& c, const std::string& caption, const char* sprite) {
        card(c, "");
        GameObject& inner = Element(world, "Inner", T(c.GetGameObject()), {}, {600.0f, 600.0f});
        Picture(world, "Icon", T(inner), {}, {340.0f, 340.0f}, sprite, Color::White());
        Label(world, "Caption", T(inner), {0.0f, 260.0f}, {700.0f, 90.0f}, caption, 64.0f, t.gold);
        c.go_innerWrapper = inner;
        c.minScaleMultiplier = t.minScale;
        c.wait_deact = t.waitDeact;
        // The word template is required: the type of c is known only when the lambda is used, and
        // without it the compiler would read the angle bracket as a comparison.
        auto& trail = c.GetGameObject().template AddComponent<engine::TrailRenderer>();
        // Off from the start, so that no line is drawn while the card is being put in place.
        trail.emitting = false;
        c.trailRenderer = trail;
    };
    auto& noAds = cardObject("IncomeNoAds").AddComponent<game::IncomeVIP_noAds>();
    flyingCard(noAds, t.texts.cardNoAds, "icon_video");
    auto& skin = cardObject("IncomeSkin").AddComponent<game::IncomeVIP_skin>();
    flyingCard(skin, t.texts.cardOutfit, "outfit_crown");

    // All five cards are handed over together at the end, when each is fully built.
    income.incomeGolda = golda;
    income.incomeCores = cores;
    income.incomeLBoxes = boxes;
    income.incomeNoAds = noAds;
    income.incomeSkin = skin;
}

// Returns the fly-in with its two covers ready and its cards still to be built. Its canvas sorts
// at 13, one above the VIP popup's 12, so the cards pass over the popup.
game::IncomeVIP& BuildIncomeVIP(World& world, Transform* parent) {
    const VipTable& t = ReadVipTable();
    GameObject& canvas = OwnCanvas(world, "IncomeVipCanvas", 13);
    // The false keeps the local position and scale when the canvas moves under its new parent.
    // Without a parent the canvas stays at the top of the scene.
    if (parent) canvas.GetTransform().SetParent(parent, false);
    GameObject& go = world.CreateObject("IncomeVIP", T(canvas));
    Fill(go);
    auto& collider = go.AddComponent<engine::Image>();  // enabled, it holds the touches back
    // Fully transparent: this image is there for the touches, and the darkening is done by the
    // separate picture below, which takes none.
    collider.color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& income = go.AddComponent<game::IncomeVIP>();
    income.img_collider = collider;
    // Created before the cards, which come later under the same object, so the cards are drawn
    // over the darkened screen.
    GameObject& darkenGo = world.CreateObject("Darken", T(go));
    Fill(darkenGo);
    auto& darken = darkenGo.AddComponent<engine::Image>();
    darken.color = t.darken;
    darken.raycastTarget = false;
    income.img_darken = darken;

    // The cards show only while a VIP reward flies in.
    income.cards.SetBuilder([&world, &income, go = engine::Ref<GameObject>(&go)] {
        // The callback tests its Ref first, so a fly-in whose object is gone builds nothing.
        if (go) BuildIncomeCards(world, income, *go, ReadVipTable());
    });
    return income;
}

}  // namespace content
