/*
 * Turns data/shop.json into a checked ShopTable and builds from it the shop screen, the planet
 * map's claim button, the skipit flash and the advert and store panels. ParseInto reads and
 * cross-checks the text, the cache holds the result, and the Build functions fetch it through
 * ReadShopTable. The shop is built in two stages: BuildShop makes the controller, the tiles'
 * values and the cooldowns at once, while pictures, texts and buttons wait in face builders.
 * BuildShopFaces then fills in the screen and asks every tile for its own face. Parts are made
 * under an inactive root that is switched on last, so their fields must be set before that point.
 */
#include "content/services/ShopContent.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/services/CooldownTimerContent.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/ServicePanels.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/services/IAP_ACB_ModuleActive.h"
#include "game/services/IAP_ACB_ModuleCooldown.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_deco.h"
#include "game/services/IAP_offer.h"
#include "game/services/IAP_offerFX.h"
#include "game/services/IAP_subdivision.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/services/SkipitFX.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {

// The kind settles how an offer is paid for as well as what it gives: Coins is paid in cores, the
// other three in money, and NoAds is the one without an amount.
enum class OfferKind { Cores, Coins, Skipits, NoAds };

// One tile as the table describes it. ReadOffer checks it alone, ParseInto checks it against the
// others, and Tile copies it into the game's component.
struct ShopOffer {
    std::string name;  // the tile's object, and its name in input scripts
    OfferKind kind = OfferKind::Cores;
    std::string title;
    // Money for three of the kinds, a whole number of cores for Coins. A float holds whole numbers
    // exactly well past the 1000000 allowed there.
    float price = 0.0f;
    // Stays 0 for NoAds; the other kinds must state at least 1.
    int amount = 0;
    std::string productID;  // money offers only
    // A Coins offer may leave the type out and then keeps this default; the money offers must name
    // theirs.
    engine::ProductType productType = engine::ProductType::Consumable;
    // Required for money offers, since it is the purchase's analytics event; a Coins offer may
    // leave it empty.
    std::string event;
};

// A titled row of tiles. It refers to its offers by name, so the same offer data is not repeated
// here.
struct ShopSection {
    std::string name;
    std::string title;
    // Zero or negative, because the section hangs from its block's top. The block is the scroll
    // content for the first section and the shared OtherSubdivisions holder for the later ones.
    float y = 0.0f;  // its top, below the top of its block
    float height = 460.0f;
    Color headerColor{0.2f, 0.3f, 0.5f, 1.0f};
    Color tileColor{0.16f, 0.22f, 0.36f, 1.0f};
    // Names from ShopTable::offers, in the order the tiles stand from left to right.
    std::vector<std::string> offers;
};

// A store product without a tile in the shop: BuildShop passes it on through extraProducts and
// builds nothing for it.
struct Subscription {
    std::string productID;
    std::string title;
    float price = 0.0f;
};

// The authored values of data/shop.json, with the same values as defaults where a default
// makes sense; offers and sections have none.
struct ShopTable {
    std::vector<ShopOffer> offers;
    std::vector<ShopSection> sections;  // the first holds the combo offers and the starter pack
    std::vector<Subscription> subscriptions;
    // Both gift numbers go to two places, the text on the gift's face and the controller's
    // tutorialCombo fields.
    int giftCoins = 500;
    int giftCores = 75;
    // Both cooldown timers get this id, the one on the combo tile and the one on the map's claim
    // button, so that they go by the same cooldown.
    std::string comboDelayID = "rv_combo";
    std::string comboTitle = "WATCH A VIDEO";
    std::string comboButton = "FREE";
    std::string giftTitle = "SHOP GIFT";
    std::string giftButton = "TAKE";
    std::string shopTitle = "SHOP";
    std::string backText = "BACK";
    // The scroll content is created at this height. ParseInto refuses a table where it is less
    // than contentWithout.
    float contentWithStarterPack = 2600.0f;
    float contentWithout = 2300.0f;
    float starterPackHeight = 303.0f;
    float headerHeight = 330.0f;
    float otherSectionsY = -773.0f;  // the block below the special offers, with the starter pack
    // Three tiles with their gaps take 3 * 300 + 2 * 30 = 960 units at these defaults, which fits
    // the section's fixed width of 1080.
    float tileWidth = 300.0f;
    float tileHeight = 360.0f;
    float tileGap = 30.0f;
    float tutorialScroll = 400.0f;
    // The claim button's centre, measured from the lower right corner of its parent: negative x
    // goes left, positive y goes up.
    float claimX = -120.0f;
    float claimY = 1180.0f;
    float claimSize = 190.0f;
    Color background{0.07f, 0.09f, 0.16f, 0.97f};
    Color headerBand{0.12f, 0.16f, 0.3f, 1.0f};
    Color footerBand{0.12f, 0.16f, 0.3f, 1.0f};
    Color text{0.96f, 0.96f, 0.92f, 1.0f};
    Color moneyPlate{0.24f, 0.66f, 0.3f, 1.0f};
    Color coresPlate{0.55f, 0.3f, 0.85f, 1.0f};
    Color comboTile{0.36f, 0.22f, 0.5f, 1.0f};
    Color comboPlate{0.96f, 0.6f, 0.16f, 1.0f};
    Color claimButton{0.96f, 0.6f, 0.16f, 1.0f};
    Color star{1.0f, 0.86f, 0.3f, 0.55f};
    Color skipitFlash{1.0f, 0.8f, 0.25f, 0.6f};
    float skipitTimeIn = 0.15f;
    float skipitTimeOut = 1.1f;
    // The store's and advert service's panels.
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    float deferredSeconds = 20.0f;
    float bannerHeight = 72.0f;  // the height the screens above it leave (the tab bar's 71.5)
    std::string advertTitle = "ADVERT";
    std::string bannerText = "ADVERT";
    Color advertColor{0.16f, 0.08f, 0.3f, 1.0f};
    Color bannerColor{0.12f, 0.12f, 0.14f, 1.0f};
    Color panelColor{0.1f, 0.13f, 0.2f, 1.0f};
};

// A section has one row and no wrapping. At the default sizes a fourth tile would need 1290 units
// of the 1080 there are.
constexpr int kMaxOffersPerSection = 3;
constexpr int kMaxSections = 8;

// Declared ahead because Cache() names it before its definition. The later unnamed namespace in
// the same source is the same namespace, so both refer to one function.
bool ParseInto(engine::JsonObjectReader& root, ShopTable& out, std::string& error);

// A static inside a function is constructed on the first call, so the cache does not depend on the
// order in which globals are set up. Loading, parsing and reading all go through this one object.
TableCache<ShopTable>& Cache() {
    static TableCache<ShopTable> cache("shop.json", "the shop table", ParseInto);
    return cache;
}

// A product id the stores accept: lower-case letters, digits, dots and underscores.
bool SoundProductID(const std::string& id) {
    // The empty id needs its own test, since all_of is true for an empty range.
    if (id.empty() || id.size() > 100) return false;
    // The ranges are written out instead of using isalnum, whose answer depends on the locale and
    // which must not be given a negative char.
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

// A name an input script can use: letters and digits.
bool SoundName(const std::string& name) {
    // As with product ids, all_of alone would accept an empty name.
    if (name.empty() || name.size() > 60) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Reads the texts first, because the kind decides which price range, product id, event and amount
// are acceptable. Checks that need the other offers, such as unique names, are left to ParseInto.
void ReadOffer(engine::JsonObjectReader& r, ShopOffer& o) {
    std::string kind, productType;
    r.Read("name", o.name);
    r.Read("kind", kind);
    r.Read("title", o.title);
    r.Read("productID", o.productID);
    r.Read("productType", productType);
    r.Read("event", o.event);
    // The checks below judge the texts just read, so they are skipped when reading them has
    // already failed.
    if (!r.Ok()) return;
    if (!SoundName(o.name)) r.Reject("name", "wants up to 60 letters and digits");
    // The match is exact and case-sensitive. A missing kind leaves the text empty and ends in the
    // same rejection as an unknown one.
    if (kind == "cores")
        o.kind = OfferKind::Cores;
    else if (kind == "coins")
        o.kind = OfferKind::Coins;
    else if (kind == "skipits")
        o.kind = OfferKind::Skipits;
    else if (kind == "noAds")
        o.kind = OfferKind::NoAds;
    else
        r.Reject("kind", "is none of cores, coins, skipits, noAds");
    // An empty type passes for Coins alone. A wrong word is rejected for every kind, Coins
    // included.
    if (productType == "consumable")
        o.productType = engine::ProductType::Consumable;
    else if (productType == "nonConsumable")
        o.productType = engine::ProductType::NonConsumable;
    else if (!productType.empty() || o.kind != OfferKind::Coins)
        r.Reject("productType", "is none of consumable, nonConsumable");
    // Named for what the player pays with, not for what the tile gives: buying coins costs cores,
    // so that is the one kind that is not a money offer.
    const bool money = o.kind != OfferKind::Coins;
    if (money) {
        ReadNumber(r, "price", o.price, 0.0f, 1000.0f);
        if (!SoundProductID(o.productID)) r.Reject("productID", "wants lower-case letters, digits, '.' and '_'");
        if (o.event.empty()) r.Reject("event", "wants the purchase's analytics event");
        const bool consumable = o.kind != OfferKind::NoAds;
        // Compares two yes-or-no answers. A coreless no-ads offer marked consumable gives false !=
        // true and is rejected, and so is a currency pack marked nonConsumable. After an earlier
        // error productType may still hold its default, so the test is skipped.
        if (r.Ok() && consumable != (o.productType == engine::ProductType::Consumable))
            r.Reject("productType", consumable ? "of a currency pack must be consumable" : "of no-ads must be nonConsumable");
    } else {
        // Paid in cores: a whole price, never a store product.
        int price = 0;
        ReadCount(r, "price", price, 1, 1000000);
        o.price = static_cast<float>(price);
        if (!o.productID.empty()) r.Reject("productID", "belongs to money offers only");
    }
    // No-ads grants no currency, so the range from 0 to 0 lets an amount be written only as zero.
    if (o.kind == OfferKind::NoAds)
        ReadCount(r, "amount", o.amount, 0, 0);
    else
        ReadCount(r, "amount", o.amount, 1, 10000000);
    // Presence is checked apart from range. The layout's numbers can fall back on their defaults,
    // but an offer has no sensible default for its amount or price.
    if (o.kind != OfferKind::NoAds && !r.Has("amount")) r.Reject("amount", "is missing");
    if (!r.Has("price")) r.Reject("price", "is missing");
}

// Checks what a section can know by itself. Whether its offer names exist, and whether another
// section already uses them, is decided in ParseInto once all offers are read.
void ReadSection(engine::JsonObjectReader& r, ShopSection& s) {
    r.Read("name", s.name);
    r.Read("title", s.title);
    r.Read("offers", s.offers);
    ReadNumber(r, "y", s.y, -10000.0f, 0.0f);
    ReadNumber(r, "height", s.height, 100.0f, 4000.0f);
    ReadColor(r, "headerColor", s.headerColor);
    ReadColor(r, "tileColor", s.tileColor);
    if (!r.Ok()) return;
    if (!SoundName(s.name)) r.Reject("name", "wants up to 60 letters and digits");
    if (static_cast<int>(s.offers.size()) > kMaxOffersPerSection)
        r.Reject("offers", "holds more than " + std::to_string(kMaxOffersPerSection) + " tiles, a row's worth");
}

// Reads each number within its own limits; the one rule that ties two of them together, the two
// content heights, is checked at the end of ParseInto.
void ReadLayout(engine::JsonObjectReader& r, ShopTable& t) {
    ReadNumber(r, "contentWithStarterPack", t.contentWithStarterPack, 500.0f, 10000.0f);
    ReadNumber(r, "contentWithout", t.contentWithout, 500.0f, 10000.0f);
    ReadNumber(r, "starterPackHeight", t.starterPackHeight, 0.0f, 2000.0f);
    ReadNumber(r, "headerHeight", t.headerHeight, 0.0f, 600.0f);
    // The signs of the ranges follow the anchors: zero or below for what hangs from a top edge, as
    // here, and for claimX, which counts from the right edge; zero or above for claimY, which
    // counts from the bottom.
    ReadNumber(r, "otherSectionsY", t.otherSectionsY, -10000.0f, 0.0f);
    ReadNumber(r, "tileWidth", t.tileWidth, 100.0f, 1000.0f);
    ReadNumber(r, "tileHeight", t.tileHeight, 100.0f, 1000.0f);
    ReadNumber(r, "tileGap", t.tileGap, 0.0f, 200.0f);
    ReadNumber(r, "tutorialScroll", t.tutorialScroll, 0.0f, 10000.0f);
    ReadNumber(r, "claimX", t.claimX, -1080.0f, 0.0f);
    ReadNumber(r, "claimY", t.claimY, 0.0f, 1920.0f);
    ReadNumber(r, "claimSize", t.claimSize, 60.0f, 600.0f);
}

}  // namespace

namespace {

// Reads into a local table and moves it to out only after every check has passed, so a rejected
// text leaves the caller's table untouched. Each entry and nested object is read through a reader
// of its own.
bool ParseInto(engine::JsonObjectReader& r, ShopTable& out, std::string& error) {
    ShopTable t;
    for (engine::JsonObjectReader& o : r.ReadObjects("offers")) {
        ShopOffer offer;
        ReadOffer(o, offer);
        t.offers.push_back(std::move(offer));
    }
    for (engine::JsonObjectReader& s : r.ReadObjects("sections")) {
        ShopSection section;
        ReadSection(s, section);
        t.sections.push_back(std::move(section));
    }
    // This list may be left out; the test keeps ReadObjects from being asked for a key that is not
    // there.
    if (r.Has("subscriptions"))
        for (engine::JsonObjectReader& s : r.ReadObjects("subscriptions")) {
            Subscription sub;
            s.Read("productID", sub.productID);
            s.Read("title", sub.title);
            ReadNumber(s, "price", sub.price, 0.0f, 1000.0f);
            // The id is judged only if the entry was read without error.
            if (s.Ok() && !SoundProductID(sub.productID))
                s.Reject("productID", "wants lower-case letters, digits, '.' and '_'");
            t.subscriptions.push_back(std::move(sub));
        }
    engine::JsonObjectReader gift = r.ReadObject("tutorialCombo");
    ReadCount(gift, "coins", t.giftCoins, 0, 10000000);
    ReadCount(gift, "cores", t.giftCores, 0, 10000000);
    engine::JsonObjectReader texts = r.ReadObject("texts");
    texts.Read("shop", t.shopTitle);
    texts.Read("back", t.backText);
    texts.Read("combo", t.comboTitle);
    texts.Read("comboButton", t.comboButton);
    texts.Read("gift", t.giftTitle);
    texts.Read("giftButton", t.giftButton);
    r.Read("comboDelayID", t.comboDelayID);
    engine::JsonObjectReader layout = r.ReadObject("layout");
    ReadLayout(layout, t);
    engine::JsonObjectReader colors = r.ReadObject("colors");
    ReadColor(colors, "background", t.background);
    ReadColor(colors, "headerBand", t.headerBand);
    ReadColor(colors, "footerBand", t.footerBand);
    ReadColor(colors, "text", t.text);
    ReadColor(colors, "moneyPlate", t.moneyPlate);
    ReadColor(colors, "coresPlate", t.coresPlate);
    ReadColor(colors, "comboTile", t.comboTile);
    ReadColor(colors, "comboPlate", t.comboPlate);
    ReadColor(colors, "claimButton", t.claimButton);
    ReadColor(colors, "star", t.star);
    engine::JsonObjectReader skipit = r.ReadObject("skipitFlash");
    ReadColor(skipit, "color", t.skipitFlash);
    ReadNumber(skipit, "timeIn", t.skipitTimeIn, 0.01f, 10.0f);
    ReadNumber(skipit, "timeOut", t.skipitTimeOut, 0.01f, 10.0f);
    engine::JsonObjectReader services = r.ReadObject("servicePanels");
    ReadNumber(services, "rewardedSeconds", t.rewardedSeconds, 0.0f, 120.0f);
    ReadNumber(services, "interstitialSeconds", t.interstitialSeconds, 0.0f, 120.0f);
    ReadNumber(services, "deferredSeconds", t.deferredSeconds, 0.0f, 3600.0f);
    ReadNumber(services, "bannerHeight", t.bannerHeight, 20.0f, 600.0f);
    services.Read("advertTitle", t.advertTitle);
    services.Read("bannerText", t.bannerText);
    ReadColor(services, "advertColor", t.advertColor);
    ReadColor(services, "bannerColor", t.bannerColor);
    ReadColor(services, "panelColor", t.panelColor);

    // The whole: every offer in one section, unique names and store products, sections to hold them.
    if (r.Ok()) {
        // The three sets answer different questions: which offer names exist, which store products
        // are taken, and which offers already have a tile.
        std::set<std::string> names, products, placed;
        for (const ShopOffer& o : t.offers) {
            // insert reports false in second when the value was already in the set, which is how
            // the duplicates here are found.
            if (!names.insert(o.name).second) r.Reject("offers", "holds the name " + o.name + " twice");
            // Offers without a product are skipped; otherwise two Coins offers, both with an empty
            // id, would count as a repeat.
            if (!o.productID.empty() && !products.insert(o.productID).second)
                r.Reject("offers", "holds the product " + o.productID + " twice");
        }
        // Uses the same set as the offers, so a subscription can repeat neither another
        // subscription's product nor an offer's.
        for (const Subscription& s : t.subscriptions)
            if (!products.insert(s.productID).second) r.Reject("subscriptions", "repeats the product " + s.productID);
        if (t.offers.empty()) r.Reject("offers", "is empty");
        // The controller has a single offer_noAds field, so a second such tile would replace the
        // first one there.
        if (std::count_if(t.offers.begin(), t.offers.end(), [](const ShopOffer& o) { return o.kind == OfferKind::NoAds; }) > 1)
            r.Reject("offers", "holds more than one no-ads offer");
        // At least one section is needed because BuildShop puts the video combo and the gift into
        // the first.
        if (t.sections.empty() || static_cast<int>(t.sections.size()) > kMaxSections)
            r.Reject("sections", "wants 1 to " + std::to_string(kMaxSections) + " sections");
        // Kept apart from the offers' names, so a section may bear the same name as an offer.
        std::set<std::string> sectionNames;
        for (const ShopSection& s : t.sections) {
            if (!sectionNames.insert(s.name).second) r.Reject("sections", "holds the name " + s.name + " twice");
            for (const std::string& name : s.offers) {
                if (!names.count(name)) r.Reject("sections", "names the offer " + name + ", which offers lacks");
                // Catches a repeat within one section as well as across two.
                if (!placed.insert(name).second) r.Reject("sections", "places the offer " + name + " twice");
            }
        }
        // Together with the check above this gives each offer exactly one tile. With offers A and
        // B and a single section listing A, it is B that is reported here.
        for (const ShopOffer& o : t.offers)
            if (!placed.count(o.name)) r.Reject("sections", "places no tile for the offer " + o.name);
        // Equal heights are accepted; the error is raised on the layout's reader because that is
        // where the key stands.
        if (t.contentWithStarterPack < t.contentWithout)
            layout.Reject("contentWithStarterPack", "is less than contentWithout");
        if (t.comboDelayID.empty()) r.Reject("comboDelayID", "wants the combo cooldown's time id");
    }
    // The answer comes from r alone, so it relies on errors from the entries' and nested objects'
    // readers reaching it.
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Takes the table from text instead of a folder and puts it in the same cache, so scenes built
// afterwards use it. When parsing fails, Keep is not reached and the cache stays as it was.
bool ParseShopTable(const std::string& text, const std::string& what, std::string& error) {
    ShopTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadShopTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

// Hands the cache out by its base class, since ShopTable is private to this source and callers
// elsewhere cannot name it.
TableCacheBase& ShopTableCache() {
    return Cache();
}

namespace {

// The table the program loaded at start-up; the content folder's on first use otherwise (the
// tests build scenes without the program's start-up), the defaults when even that fails.
const ShopTable& ReadShopTable() {
    // The reference leads into the cache. Face builders that run later call this again instead of
    // holding on to it.
    return Cache().Get();
}

// Takes the address of a reference, so the result is never null.
Transform* T(GameObject& go) {
    return &go.GetTransform();
}

// Both anchors are the same point, so the rectangle does not stretch with its parent and sizeDelta
// is its actual size.
engine::RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// The anchors sit at opposite corners, so sizeDelta is the difference from the parent's size and
// zero means exactly as large. BuildShop shrinks the viewport by giving it a negative height
// afterwards.
engine::RectTransform& Fill(GameObject& go) {
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.sizeDelta = {0.0f, 0.0f};
    return rt;
}

// Positions run from the parent's centre to the element's centre, with y upwards. Callers that
// need another edge change the anchors afterwards, as the back button does.
GameObject& Element(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

engine::Image& Picture(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const std::string& sprite, Color color) {
    auto& image = Element(world, name, parent, pos, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // Pictures lie on top of buttons; if they took touches, a tap on an icon would not land on the
    // button's own image.
    image.raycastTarget = false;
    return image;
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

// A pressable panel: its picture takes the touch, everything drawn on it is its child.
game::MyButton& Pressable(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                          const std::string& sprite, Color color) {
    GameObject& go = Element(world, name, parent, pos, size);
    // The image's raycastTarget is left alone, unlike in Picture, because this is the one that has
    // to catch the touch.
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return go.AddComponent<game::MyButton>();
}

const char* IconOf(OfferKind kind) {
    // With no default case, a compiler that warns about switches can point out a kind added to the
    // enum but not here. The return after it serves a value outside the enum.
    switch (kind) {
        case OfferKind::Cores: return "icon_core";
        case OfferKind::Coins: return "icon_coin";
        case OfferKind::Skipits: return "icon_skipit";
        case OfferKind::NoAds: return "icon_video";
    }
    return "";
}

// A tile's face: the whole tile is its button; the shine sits behind the picture. The texts
// are filled by the offer's set-up from the values it holds.
void BuildTileFace(World& world, game::IAP_offer& offer, const ShopOffer& o, const ShopTable& t,
                   Color tileColor) {
    GameObject& go = offer.GetGameObject();
    game::MyButton& button =
        Pressable(world, "Button", T(go), {}, {t.tileWidth, t.tileHeight}, "", tileColor);
    Transform* face = &button.GetTransform();
    // Most sizes on the face follow the tile's height. At 360 the star is 180 wide and sits 28.8
    // above the centre, the icon is 108, the amount stands 61.2 below the centre and the price
    // plate 130 below.
    const float h = t.tileHeight;
    // Made before the amount and the price, so as the earlier sibling it is drawn beneath them.
    GameObject& fxGo = Element(world, "Shine", face, {0.0f, h * 0.08f}, {h * 0.5f, h * 0.5f});
    auto& fx = fxGo.AddComponent<game::IAP_offerFX>();
    fx.rt_star = Picture(world, "Star", T(fxGo), {}, {h * 0.5f, h * 0.5f}, "badge_star", t.star)
                     .GetGameObject()
                     .GetComponent<engine::RectTransform>();
    // The words take the place of the icon and the amount, so rt_item and text_receiveAmount stay
    // unset on this tile.
    if (o.kind == OfferKind::NoAds) {
        Label(world, "NoAds", T(fxGo), {}, {t.tileWidth, 80.0f}, "NO ADS", 56.0f, t.text);
    } else {
        fx.rt_item = Picture(world, "Icon", T(fxGo), {}, {h * 0.3f, h * 0.3f}, IconOf(o.kind), Color::White())
                         .GetGameObject()
                         .GetComponent<engine::RectTransform>();
        offer.text_receiveAmount =
            Label(world, "Amount", face, {0.0f, -h * 0.17f}, {t.tileWidth - 20.0f, 60.0f}, "", 48.0f, t.text);
    }
    // True for the tile paid in cores, which is the one that sells coins. The tile selling cores
    // has the kind Cores and a money price.
    const bool cores = o.kind == OfferKind::Coins;
    engine::Image& plate = Picture(world, "Price", face, {0.0f, -h * 0.5f + 50.0f}, {t.tileWidth - 40.0f, 76.0f},
                                   "ui_button_fill", cores ? t.coresPlate : t.moneyPlate);
    // On a cores plate the text moves 22 to the right to make room for the icon at the left end.
    offer.text_price =
        Label(world, "Text", T(plate.GetGameObject()), {cores ? 22.0f : 0.0f, 0.0f}, {t.tileWidth - 80.0f, 70.0f}, "",
              40.0f, t.text);
    // With a 300 wide tile the plate is 260 wide, so the icon's centre is at -130 + 40 = -90 and
    // the icon spans -115 to -65, inside the plate's left edge.
    if (cores)
        Picture(world, "Core", T(plate.GetGameObject()), {-(t.tileWidth - 40.0f) * 0.5f + 40.0f, 0.0f},
                {50.0f, 50.0f}, "icon_core", Color::White());
}

// One tile: what the store and the shop's grants read; its face waits for the shop's first show.
game::IAP_offer& Tile(World& world, Transform* parent, const ShopOffer& o, Vector2 pos, const ShopTable& t,
                      Color tileColor) {
    GameObject& go = Element(world, o.name, parent, pos, {t.tileWidth, t.tileHeight});
    auto& offer = go.AddComponent<game::IAP_offer>();
    offer.payType =
        o.kind == OfferKind::Coins ? game::IAP_offer::PayType::CORES : game::IAP_offer::PayType::MONEY;
    offer.payPrice = o.price;
    offer.productType = o.productType;
    // Empty for a tile paid in cores, because ReadOffer refuses a product id there.
    offer.productID_GooglePlay = o.productID;
    offer.receiveAmount = o.amount;
    offer.firebaseLogEventString = o.event;
    offer.title = o.title;
    // The builder runs after this call has returned, so it keeps copies of the offer and the
    // colour and fetches the table afresh. The tile is held through a Ref and tested, in case it
    // is gone by then; world is held by plain reference and must outlive the builder.
    offer.face.SetBuilder([&world, tile = engine::Ref<game::IAP_offer>(&offer), o, tileColor] {
        if (tile) BuildTileFace(world, *tile, o, ReadShopTable(), tileColor);
    });
    return offer;
}

// A section holds its tiles in a row under its header.
game::IAP_subdivision& Section(World& world, Transform* parent, const ShopSection& s, float y) {
    GameObject& go = world.CreateObject(s.name, parent);
    // Anchor and pivot are both at the top centre, so y is the distance to the section's upper
    // edge and a change of height moves only the lower one.
    Rect(go, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {1080.0f, s.height});
    return go.AddComponent<game::IAP_subdivision>();
}

// A section's header band and title, first under the section so that its tiles cover it.
void BuildSectionHeader(World& world, game::IAP_subdivision& section, const ShopSection& s,
                        const ShopTable& t) {
    GameObject& header = world.CreateObject("Header", T(section.GetGameObject()));
    // The tiles were made with the shop and this header only with its faces, so without the move
    // it would be the last sibling and lie over them.
    header.GetTransform().SetAsFirstSibling();
    // The band takes the section's top 70 units; BuildShop starts the tiles 20 below it.
    Rect(header, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {1000.0f, 70.0f});
    auto& band = header.AddComponent<engine::Image>();
    band.sprite = "strip_bg";
    band.color = s.headerColor;
    band.raycastTarget = false;
    section.header_imgs.emplace_back(band);
    section.header_texts.emplace_back(
        Label(world, "Title", T(header), {}, {1000.0f, 70.0f}, s.title, 40.0f, t.text));
}

// The rewarded-video combo's face. The cooldown stands beside it on the tile and takes over its
// plate and button; a cooldown started before the face existed covers them at once.
void BuildComboFace(World& world, game::IAP_Controller& shop, game::IAP_offer& combo,
                    game::OfferCooldownTimer* timer, const ShopTable& t) {
    // The same size as the combo's object in BuildCombos. The plate below and the countdown are
    // placed in matching coordinates only because this button fills that object.
    const Vector2 size{1000.0f, 300.0f};
    game::MyButton& button = Pressable(world, "Button", T(combo.GetGameObject()), {}, size, "", t.comboTile);
    // The cooldown has been a child of the tile since BuildCombos. The button has to go beneath
    // it, or its picture would cover the countdown.
    button.GetTransform().SetAsFirstSibling();
    Transform* face = &button.GetTransform();
    Label(world, "Title", face, {0.0f, 110.0f}, {900.0f, 60.0f}, t.comboTitle, 40.0f, t.text);
    Picture(world, "Coins", face, {-380.0f, 10.0f}, {110.0f, 110.0f}, "icon_coin", Color::White());
    // Made blank and handed to the controller, as are the other three amounts; the table has no
    // numbers for this combo, only for the gift.
    shop.txt_offer_rv_combo_golda_header =
        Label(world, "Coins", face, {-230.0f, 10.0f}, {180.0f, 90.0f}, "", 64.0f, t.text);
    Label(world, "Plus", face, {-110.0f, 10.0f}, {60.0f, 90.0f}, "+", 64.0f, t.text);
    Picture(world, "Cores", face, {10.0f, 10.0f}, {110.0f, 110.0f}, "icon_core", Color::White());
    shop.txt_offer_rv_combo_cores_header =
        Label(world, "Cores", face, {140.0f, 10.0f}, {150.0f, 90.0f}, "", 64.0f, t.text);
    // The plate the cooldown takes over: what the video pays, and its icon.
    GameObject& plate = Element(world, "Plate", face, {300.0f, -70.0f}, {360.0f, 130.0f});
    auto& plateImage = plate.AddComponent<engine::Image>();
    plateImage.sprite = "ui_button_fill";
    plateImage.color = t.comboPlate;
    plateImage.raycastTarget = false;
    Label(world, "Free", T(plate), {-40.0f, 26.0f}, {220.0f, 60.0f}, t.comboButton, 46.0f, t.text);
    // The video icon and the ticket share one spot on the plate, so only one should be active at a
    // time. The ticket is switched off further down, which leaves the video showing at first.
    shop.go_offer_rv_combo_adsIcon =
        Picture(world, "Video", T(plate), {120.0f, 26.0f}, {70.0f, 70.0f}, "icon_video", Color::White()).GetGameObject();
    shop.go_offer_rv_combo_skipitsIcon =
        Picture(world, "Ticket", T(plate), {120.0f, 26.0f}, {70.0f, 70.0f}, "icon_skipit", Color::White())
            .GetGameObject();
    // What one video pays, again in small on the plate.
    Picture(world, "CoinSmall", T(plate), {-130.0f, -30.0f}, {38.0f, 38.0f}, "icon_coin", Color::White());
    shop.txt_offer_rv_combo_golda =
        Label(world, "CoinsSmall", T(plate), {-65.0f, -30.0f}, {90.0f, 44.0f}, "", 30.0f, t.text);
    Picture(world, "CoreSmall", T(plate), {20.0f, -30.0f}, {38.0f, 38.0f}, "icon_core", Color::White());
    shop.txt_offer_rv_combo_cores =
        Label(world, "CoresSmall", T(plate), {75.0f, -30.0f}, {70.0f, 44.0f}, "", 30.0f, t.text);
    shop.go_offer_rv_combo_skipitsIcon->SetActive(false);
    // The timer arrives from a Ref and may be null; the face is then complete but no cooldown
    // takes it over.
    if (!timer) return;
    // Plate and button join the timer's lists only now, because they did not exist when the timer
    // was made.
    timer->gos_std.emplace_back(plate);
    timer->btns_std.emplace_back(static_cast<engine::Button*>(&button));
    // Asks for the timer object's own active flag, so the answer does not change with hidden
    // parents. If a cooldown is already running, plate and button are put into the covered state
    // here instead of waiting for the next one to start.
    if (timer->GetGameObject().ActiveSelf()) {
        plate.SetActive(false);
        button.interactable = false;
    }
}

// The shop lesson's gift's face, in the combo's place.
void BuildGiftFace(World& world, game::IAP_offer& gift, const ShopTable& t) {
    const Vector2 size{1000.0f, 300.0f};
    game::MyButton& giftButton =
        Pressable(world, "Button", T(gift.GetGameObject()), {}, size, "", t.comboTile);
    Transform* giftFace = &giftButton.GetTransform();
    Label(world, "Title", giftFace, {0.0f, 110.0f}, {900.0f, 60.0f}, t.giftTitle, 40.0f, t.text);
    Picture(world, "Coins", giftFace, {-380.0f, 10.0f}, {110.0f, 110.0f}, "icon_coin", Color::White());
    // The gift's amounts are fixed by the table, so they can be written straight away, unlike the
    // combo's.
    Label(world, "Coins", giftFace, {-230.0f, 10.0f}, {180.0f, 90.0f}, std::to_string(t.giftCoins), 64.0f,
          t.text);
    Label(world, "Plus", giftFace, {-110.0f, 10.0f}, {60.0f, 90.0f}, "+", 64.0f, t.text);
    Picture(world, "Cores", giftFace, {10.0f, 10.0f}, {110.0f, 110.0f}, "icon_core", Color::White());
    Label(world, "Cores", giftFace, {140.0f, 10.0f}, {150.0f, 90.0f}, std::to_string(t.giftCores), 64.0f,
          t.text);
    // A plain picture is enough, since the gift has no cooldown; the whole tile is the button and
    // touches pass through to it.
    engine::Image& giftPlate =
        Picture(world, "Plate", giftFace, {300.0f, -70.0f}, {360.0f, 130.0f}, "ui_button_fill", t.comboPlate);
    Label(world, "Take", T(giftPlate.GetGameObject()), {}, {280.0f, 100.0f}, t.giftButton, 48.0f, t.text);
}

// Makes the video combo and the lesson's gift on the same spot, the first active and the second
// not. Their values and the cooldown exist from the start, and the visible parts follow through
// the face builders.
void BuildCombos(World& world, game::IAP_Controller& shop, Transform* special, const ShopTable& t) {
    const Vector2 size{1000.0f, 300.0f};
    // Measured to the tile's centre, so a 300 high tile covers 40 to 340 above the section's
    // bottom. In a section of the default height 460 that leaves 120 above it. The bottom anchor
    // keeps it there if the height changes.
    const float y = 190.0f;  // from the section's bottom, under the starter pack's place
    // The rewarded-video combo; its cooldown runs while the shop is closed, for the map's claim
    // button too.
    GameObject& comboGo = world.CreateObject("OfferComboVideo", special);
    Rect(comboGo, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, y}, size);
    auto& combo = comboGo.AddComponent<game::IAP_offer>();
    combo.payType = game::IAP_offer::PayType::ADS;
    // Position and size repeat those of Plate in BuildComboFace, so that the countdown lands
    // exactly on the plate it replaces. Change them together.
    auto& timer = BuildCooldownTimer(world, T(comboGo), t.comboDelayID, {300.0f, -70.0f}, {360.0f, 130.0f},
                                     64.0f, t.text);
    // The countdown stands on a plate of its own in place of the one it hides.
    auto& timerPlate = timer.GetGameObject().AddComponent<engine::Image>();
    timerPlate.sprite = "ui_button_fill";
    timerPlate.color = t.comboPlate;
    timerPlate.raycastTarget = false;
    shop.comboCoolDownTimer = timer;
    shop.offer_rv_combo = combo;
    // Tile and timer are held through Refs, since the builder runs later. A lost tile ends it; a
    // lost timer is passed on as null, which BuildComboFace accepts. world and shop are plain
    // references and must still exist.
    combo.face.SetBuilder([&world, &shop, tile = engine::Ref<game::IAP_offer>(&combo),
                           cooldown = engine::Ref<game::OfferCooldownTimer>(&timer)] {
        if (tile) BuildComboFace(world, shop, *tile, cooldown.Get(), ReadShopTable());
    });

    // The shop lesson's gift, in the same place.
    GameObject& giftGo = world.CreateObject("OfferComboGift", special);
    Rect(giftGo, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, y}, size);
    auto& gift = giftGo.AddComponent<game::IAP_offer>();
    gift.payType = game::IAP_offer::PayType::ADS;
    gift.face.SetBuilder([&world, tile = engine::Ref<game::IAP_offer>(&gift)] {
        if (tile) BuildGiftFace(world, *tile, ReadShopTable());
    });
    // Switched off because it lies exactly where the video combo does; the controller gets it
    // through offer_tutorialCombo.
    giftGo.SetActive(false);
    shop.offer_tutorialCombo = gift;
    shop.tutorialCombo_offer_golda = t.giftCoins;
    shop.tutorialCombo_offer_cores = t.giftCores;
}

// A decoration band: the band's holder, which the VIP tile shares, waits for its pictures.
game::IAP_deco& Deco(World& world, const char* name, Transform* parent, bool top, float height) {
    GameObject& go = world.CreateObject(name, parent);
    // The same point serves as anchor and pivot, so the band lies flush inside its edge: a top
    // band grows downwards and a bottom one upwards.
    const Vector2 edge = top ? Vector2{0.5f, 1.0f} : Vector2{0.5f, 0.0f};
    Rect(go, edge, edge, {}, {1080.0f, height});
    return go.AddComponent<game::IAP_deco>();
}

// The band's pictures, under whatever the band already holds.
void BuildDecoFace(World& world, game::IAP_deco& deco, float height, Color band, Color star) {
    GameObject& go = deco.GetGameObject();
    // The image sits on the band's own object, so it is drawn behind all of the band's children.
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = "strip_bg";
    image.color = band;
    image.raycastTarget = false;
    // The rays take sibling places 0 and 1, which pushes whatever the band already held behind
    // them in the list and so above them in drawing.
    Picture(world, "RayLeft", T(go), {-400.0f, 0.0f}, {60.0f, height}, "ray", star)
        .GetTransform()
        .SetSiblingIndex(0);
    Picture(world, "RayRight", T(go), {400.0f, 0.0f}, {60.0f, height}, "ray", star)
        .GetTransform()
        .SetSiblingIndex(1);
}

// Everything of the screen that only its show needs: the sections' headers, the bands' pictures
// and the title, the back and restore buttons, and every tile's face.
void BuildShopFaces(World& world, game::IAP_Controller& shop, const ShopTable& t) {
    // Section and table entry are matched by index, since BuildShop adds one subdivision for each
    // table section in order. The table is fetched anew for this call, so both lengths are
    // checked.
    for (size_t i = 0; i < shop.subdivisions.size() && i < t.sections.size(); ++i)
        if (game::IAP_subdivision* section = shop.subdivisions[i].Get())
            BuildSectionHeader(world, *section, t.sections[i], t);
    if (game::IAP_deco* header = shop.decoHeader.Get()) {
        // Has to run before the title is added, which takes sibling place 2 behind the two rays.
        // With a 330 high band the title's centre is at -165 + 60 = -105, which is 60 above the
        // band's foot.
        BuildDecoFace(world, *header, t.headerHeight, t.headerBand, t.star);
        // The counters stand along the screen's top: the title sits at the band's foot.
        Label(world, "Title", T(header->GetGameObject()), {0.0f, -t.headerHeight * 0.5f + 60.0f},
              {600.0f, 100.0f}, t.shopTitle, 64.0f, t.text)
            .GetTransform()
            .SetSiblingIndex(2);
    }
    // The height must agree with the 110 that BuildShop gives the footer, as the rays are cut to
    // it.
    if (game::IAP_deco* footer = shop.decoFooter.Get())
        BuildDecoFace(world, *footer, 110.0f, t.footerBand, t.star);

    GameObject& root = shop.GetGameObject();
    game::MyButton& back =
        Pressable(world, "ButtonShopBack", T(root), {}, {220.0f, 110.0f}, "ui_button_fill", t.coresPlate);
    // Pressable anchors to the centre, so the button is re-anchored to the upper left corner while
    // its pivot stays in the middle. It then begins 140 - 110 = 30 from the left edge, and with a
    // 330 high header it spans 215 to 325 below the top, inside the band.
    auto* backRect = back.GetGameObject().GetComponent<engine::RectTransform>();
    backRect->anchorMin = backRect->anchorMax = {0.0f, 1.0f};
    backRect->anchoredPosition = {140.0f, -t.headerHeight + 60.0f};
    Label(world, "Label", T(back.GetGameObject()), {}, {220.0f, 110.0f}, t.backText, 44.0f, t.text);
    // Handed over hidden, like the restore button; showing them is up to the controller.
    back.GetGameObject().SetActive(false);
    shop.btn_bck = back;
    shop.rt_btnBck = *backRect;
    game::MyButton& restore =
        Pressable(world, "ButtonShopRestore", T(root), {}, {220.0f, 110.0f}, "ui_button_fill", t.coresPlate);
    // The mirror image of the back button, anchored to the upper right corner with a negative x.
    auto* restoreRect = restore.GetGameObject().GetComponent<engine::RectTransform>();
    restoreRect->anchorMin = restoreRect->anchorMax = {1.0f, 1.0f};
    restoreRect->anchoredPosition = {-140.0f, -t.headerHeight + 60.0f};
    Label(world, "Label", T(restore.GetGameObject()), {}, {220.0f, 110.0f}, "RESTORE", 36.0f, t.text);
    restore.GetGameObject().SetActive(false);
    shop.btn_restore = restore;
    shop.rt_btnRestore = *restoreRect;

    // Inactive objects are searched too, so the gift, which starts switched off, gets its face as
    // well. The combos are found here along with the table's tiles.
    for (game::IAP_offer* offer : root.GetComponentsInChildren<game::IAP_offer>(true))
        offer->face.Ensure();
}

// The combo's claim button on the planet map: a swinging star behind a round button whose two
// faces replace each other by the combo's cooldown.
game::IAP_AdClaimBtn& BuildClaimButton(World& world, Transform* gui, const ShopTable& t) {
    GameObject& go = world.CreateObject("IAP_AdClaimBtn", gui);
    // The anchor is the lower right corner and the pivot the centre. With the defaults the right
    // edge stays 120 - 95 = 25 units clear of the screen's side.
    Rect(go, {1.0f, 0.0f}, {0.5f, 0.5f}, {t.claimX, t.claimY}, {t.claimSize, t.claimSize});
    auto& claim = go.AddComponent<game::IAP_AdClaimBtn>();
    const float s = t.claimSize;
    // At 1.45 times the button's size the star shows all round it; made first, it is drawn behind
    // the button.
    claim.rt_star = Picture(world, "Star", T(go), {}, {s * 1.45f, s * 1.45f}, "badge_star", t.star)
                        .GetGameObject()
                        .GetComponent<engine::RectTransform>();
    game::MyButton& button = Pressable(world, "ButtonClaimCombo", T(go), {}, {s, s}, "ui_button_round", t.claimButton);
    Transform* b = &button.GetTransform();

    // The face for when the combo can be claimed. Everything on it hangs from this one object, so
    // the cooldown can swap it out as a whole.
    GameObject& activeGo = Element(world, "ModuleActive", b, {}, {s, s});
    auto& active = activeGo.AddComponent<game::IAP_ACB_ModuleActive>();
    active.rt_coins = Picture(world, "Coins", T(activeGo), {-s * 0.2f, s * 0.16f}, {s * 0.42f, s * 0.42f}, "icon_coin",
                              Color::White())
                          .GetGameObject()
                          .GetComponent<engine::RectTransform>();
    active.rt_cores = Picture(world, "Cores", T(activeGo), {s * 0.2f, s * 0.16f}, {s * 0.42f, s * 0.42f}, "icon_core",
                              Color::White())
                          .GetGameObject()
                          .GetComponent<engine::RectTransform>();
    GameObject& holder = Element(world, "AdsWrapper", T(activeGo), {0.0f, -s * 0.22f}, {s * 0.36f, s * 0.36f});
    active.rt_adsWrapper = holder.GetComponent<engine::RectTransform>();
    active.go_adsIcon =
        Picture(world, "Video", T(holder), {}, {s * 0.36f, s * 0.36f}, "icon_video", Color::White()).GetGameObject();
    active.go_skipitsIcon =
        Picture(world, "Ticket", T(holder), {}, {s * 0.36f, s * 0.36f}, "icon_skipit", Color::White()).GetGameObject();
    // A quick swell and back.
    active.curve_scale = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.4f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f, 0.0f}});
    claim.moduleActive = active;

    // Given the same time id as the timer on the shop's combo tile, so a video claimed in one
    // place cools down in the other too.
    auto& timer = BuildCooldownTimer(world, b, t.comboDelayID, {0.0f, -s * 0.16f}, {s * 0.9f, s * 0.3f}, s * 0.2f, t.text);
    // While the cooldown runs, the active face gives way to the countdown and the button is among
    // those it takes over.
    timer.gos_std.emplace_back(activeGo);
    timer.btns_std.emplace_back(static_cast<engine::Button*>(&button));
    // Placed on the timer's own object, so this module and its arrow are shown and hidden together
    // with the countdown.
    auto& cooling = timer.GetGameObject().AddComponent<game::IAP_ACB_ModuleCooldown>();
    cooling.rt_arrow = Picture(world, "Arrow", T(timer.GetGameObject()), {0.0f, s * 0.34f}, {s * 0.32f, s * 0.32f},
                               "icon_arrow_up", Color::White())
                           .GetGameObject()
                           .GetComponent<engine::RectTransform>();
    claim.moduleCooldown = cooling;
    return claim;
}

}  // namespace

// Builds the skeleton the store and the controller need: canvas, scroll view, sections, tiles with
// their values, combos and bands. The root is switched on only at the end, and the pictures are
// left to the builder set on shop.faces.
game::IAP_Controller& BuildShop(World& world, Transform* gui) {
    const ShopTable& t = ReadShopTable();
    GameObject& canvasGo = world.CreateObject("ShopCanvas");
    Fill(canvasGo);
    auto& canvas = canvasGo.AddComponent<engine::Canvas>();

    // Authored inactive, so that the controller and its tiles wake with every field in place.
    GameObject& root = world.CreateObject("IAP_Controller", T(canvasGo));
    root.SetActive(false);
    auto& wrapper = Fill(root);
    auto& bg = root.AddComponent<engine::Image>();  // takes the taps meant for the screens behind
    bg.color = t.background;
    auto& shop = root.AddComponent<game::IAP_Controller>();
    shop.rt_bgWrapper = wrapper;
    shop.bgImg = bg;
    shop.canvas = canvas;

    // The scrolling content between the header and the tab bar, which stays over the shop opened
    // from it: no tile scrolls out of sight under the bar.
    constexpr float kTabBarTop = 190.0f;
    GameObject& viewGo = world.CreateObject("Viewport", T(root));
    auto& view = Fill(viewGo);
    // With a 330 header and the 190 bar the view is 520 shorter than the screen and its centre
    // moves by (190 - 330) / 2 = -70. On a screen 1920 high it is 1400 tall and runs from 330
    // below the top to 190 above the bottom.
    view.sizeDelta = {0.0f, -t.headerHeight - kTabBarTop};
    view.anchoredPosition = {0.0f, (kTabBarTop - t.headerHeight) * 0.5f};
    viewGo.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};  // drags start anywhere on it
    viewGo.AddComponent<engine::RectMask2D>();
    auto& scroll = viewGo.AddComponent<engine::ScrollRect>();
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject& contentGo = world.CreateObject("Content", T(viewGo));
    auto& content = contentGo.AddComponent<engine::RectTransform>();
    // Stretched across the view's width but fixed to its top, with the pivot there too, so a
    // change of height adds or removes space at the lower end and leaves the tiles in place.
    content.anchorMin = {0.0f, 1.0f};
    content.anchorMax = {1.0f, 1.0f};
    content.pivot = {0.5f, 1.0f};
    content.sizeDelta = {0.0f, t.contentWithStarterPack};
    scroll.content = content;
    shop.content = content;
    shop.scroll = scroll;

    // Looks an offer up by its name and returns a pointer into the table, good only while the
    // table stands. ParseInto has already refused names that no offer has, so null is not expected
    // from a parsed table.
    const auto offerOf = [&t](const std::string& name) -> const ShopOffer* {
        for (const ShopOffer& o : t.offers)
            if (o.name == name) return &o;
        return nullptr;
    };
    GameObject* other = nullptr;
    // The first section goes straight into the content, the rest into one shared holder. The
    // built-in defaults have no sections, and then neither tiles nor combos are made.
    for (size_t i = 0; i < t.sections.size(); ++i) {
        const ShopSection& s = t.sections[i];
        Transform* parent = T(contentGo);
        if (i > 0) {
            // Made when the second section comes up, so a table with one section gets no holder.
            // With all later sections under it, moving this one rectangle moves them together.
            if (!other) {
                other = &world.CreateObject("OtherSubdivisions", T(contentGo));
                // Its height can be zero because the sections hang from its top edge and do not
                // depend on its size.
                Rect(*other, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, t.otherSectionsY}, {1080.0f, 0.0f});
                shop.rt_otherSubdivisions = other->GetComponent<engine::RectTransform>();
            }
            parent = T(*other);
        }
        game::IAP_subdivision& section = Section(world, parent, s, s.y);
        shop.subdivisions.emplace_back(section);
        if (i == 0) {
            shop.rt_specOffersSubdivision = section.GetGameObject().GetComponent<engine::RectTransform>();
            BuildCombos(world, shop, T(section.GetGameObject()), t);
        }
        const int n = static_cast<int>(s.offers.size());
        for (int k = 0; k < n; ++k) {
            const ShopOffer* o = offerOf(s.offers[static_cast<size_t>(k)]);
            if (!o) continue;
            // Centres the row whatever its length. With a 330 step, three tiles stand at -330, 0
            // and 330, two at -165 and 165, and a single one at 0.
            const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(n - 1)) * (t.tileWidth + t.tileGap);
            GameObject& slot = world.CreateObject("Slot", T(section.GetGameObject()));
            // Below the top come the 70 header band, a gap of 20 and half the tile. At the default
            // height the centre is at -270, so the tile reaches from 90 to 450 and fits a 460 high
            // section.
            Rect(slot, {0.5f, 1.0f}, {0.5f, 0.5f}, {x, -70.0f - 20.0f - t.tileHeight * 0.5f}, {t.tileWidth, t.tileHeight});
            game::IAP_offer& offer = Tile(world, T(slot), *o, {}, t, s.tileColor);
            // Sorts the tile into the controller's list for its kind. Within a list the order is
            // that of the sections and of the tiles in them, not that of the offers in the table.
            switch (o->kind) {
                case OfferKind::Cores: shop.offers_cores.emplace_back(offer); break;
                case OfferKind::Coins: shop.offers_golda.emplace_back(offer); break;
                case OfferKind::Skipits: shop.offers_skipits.emplace_back(offer); break;
                case OfferKind::NoAds: shop.offer_noAds = offer; break;
            }
        }
    }
    for (const Subscription& sub : t.subscriptions)
        shop.extraProducts.push_back({sub.productID, engine::ProductType::Subscription, sub.title, sub.price});
    shop.contentSize_Android_StarterPackOn = t.contentWithStarterPack;
    shop.contentSize_Android_StarterPackOff = t.contentWithout;
    shop.starterPackHeight = t.starterPackHeight;
    shop.tutorialScroll = t.tutorialScroll;

    // Both bands are made after the viewport, so as later siblings they are drawn over it.
    shop.decoHeader = Deco(world, "DecoHeader", T(root), true, t.headerHeight);
    shop.decoFooter = Deco(world, "DecoFooter", T(root), false, 110.0f);
    // Most runs open the shop late or never; the store reads only what is built above.
    shop.faces.SetBuilder([&world, &shop] { BuildShopFaces(world, shop, ReadShopTable()); });

    // Its parent is gui and not the shop's root, so it does not vanish when the shop is hidden.
    shop.adClaimBtn = BuildClaimButton(world, gui, t);
    // Has to stay last: the controller and the active tiles wake here and must find the fields set
    // above.
    root.SetActive(true);
    return shop;
}

game::SkipitFX& BuildSkipitFX(World& world, Transform* canvas) {
    const ShopTable& t = ReadShopTable();
    GameObject& go = world.CreateObject("SkipitFX", canvas);
    // Switched off while it is put together, so that the component wakes with its image and times
    // already set.
    go.SetActive(false);
    Fill(go);
    auto& flash = go.AddComponent<engine::Image>();
    flash.color = t.skipitFlash;
    // The flash fills its whole parent; without this it would swallow the taps meant for what lies
    // beneath.
    flash.raycastTarget = false;
    auto& fx = go.AddComponent<game::SkipitFX>();
    fx.img_bg = flash;
    fx.time_in = t.skipitTimeIn;
    fx.time_out = t.skipitTimeOut;
    go.SetActive(true);
    return fx;
}

engine::ServicePanels& BuildServicePanels(World& world, Transform* parent) {
    const ShopTable& t = ReadShopTable();
    GameObject& go = world.CreateObject("ServicePanelsHost", parent);
    auto& panels = go.AddComponent<engine::ServicePanels>();
    panels.advertColor = t.advertColor;
    panels.bannerColor = t.bannerColor;
    panels.panelColor = t.panelColor;
    // The buy button has no colour of its own in the table and takes that of the shop's money
    // plates.
    panels.buyColor = t.moneyPlate;
    panels.textColor = t.text;
    panels.advertTitle = t.advertTitle;
    panels.bannerText = t.bannerText;
    panels.bannerHeight = t.bannerHeight;
    // Comes after the assignments above because it builds from those colours, texts and the banner
    // height.
    panels.Build();  // now, so that input scripts find its buttons
    // Either local service may be absent, in which case its seconds from the table are simply not
    // used.
    if (engine::LocalAdvertService* ads = engine::Services::GetLocalAdverts()) {
        ads->rewardedSeconds = t.rewardedSeconds;
        ads->interstitialSeconds = t.interstitialSeconds;
    }
    if (engine::LocalStoreService* store = engine::Services::GetLocalStore()) store->deferredSeconds = t.deferredSeconds;
    return panels;
}

}  // namespace content
