/*
 * Builds the object trees shown at the end of a fight and gives each controller component
 * references to the children it drives. Small helpers create a child, add a rectangle and attach a
 * picture or text, and the builders are put together from them. Each root is switched off before
 * its controller is added and on again at the end, so the controller wakes with its fields already
 * filled. The win screen differs: its root wakes with only the ray curve set, and a callback
 * stored on the controller builds the rest later. The earning numbers 0 to 6 link the earnings row
 * to the stacked bonus icons, so their orders must agree.
 */
#include "content/battle/EndOfFightContent.h"

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "game/ui/EarnedSkipitsEffect.h"
#include "game/ui/MG_Win_AdsEnhancer.h"
#include "game/ui/MG_Win_EarningsView.h"
#include "game/ui/MG_Win_EnhancedEarning.h"
#include "game/ui/MG_Win_RV_Earning.h"
#include "game/ui/MenuGamover.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/MissionCompleteText.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Both anchors take the same point, so sizeDelta is the whole size and position is measured from
// that point of the parent. With anchor {0.5, 0} and position {0, 420} the centre stands 420 units
// above the middle of the parent's bottom edge. It adds the rectangle itself, so an object gets
// either Place or Fill, and once.
engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The anchors sit on opposite corners, so the rectangle follows its parent's size and sizeDelta is
// only what is added to it; zero means an exact fit. The reference returned lets a caller widen it
// afterwards, as the banner's glow does.
engine::RectTransform& Fill(GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

GameObject& Child(World& world, const std::string& name, Transform* parent) {
    return world.CreateObject(name, parent);
}

// Touches are off by default, so decoration does not take a press meant for what lies under it.
// The callers that pass true put a Button on the same object.
engine::Image& Picture(GameObject& go, const std::string& sprite, bool touches = false) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = touches;
    return image;
}

// The label fills its parent and centres its text there, so the text is moved or given more room
// through the parent's rectangle. The Text is returned for callers that keep it to change later.
engine::Text& Label(World& world, Transform* parent, const std::string& name, const std::string& text,
                    float fontSize) {
    GameObject& go = Child(world, name, parent);
    Fill(go);
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// A flying item: a 1 x 1 unit rectangle at its parent's centre, so that its scale is its size.
GameObject& ItemTemplate(World& world, Transform* parent, const std::string& name) {
    // Children made with Fill take on this 1 x 1 size, so an item scaled to 80 shows its picture
    // 80 units wide.
    GameObject& go = Child(world, name, parent);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    return go;
}

// Pops to 1.2 and settles at 1; opaque for the first 70 %, then fades.
engine::AnimationCurve AmountScaleCurve() {
    // Each key is time, value, incoming and outgoing tangent. The tangents are flat, so the curve
    // turns exactly at its keys, and between 0.3 and 1 it stays level at 1 without dipping.
    return {{0.0f, 0.0f, 0.0f, 0.0f},
            {0.15f, 1.2f, 0.0f, 0.0f},
            {0.3f, 1.0f, 0.0f, 0.0f},
            {1.0f, 1.0f, 0.0f, 0.0f}};
}
// Runs over the same 0 to 1 span as the scale curve. The flat key at 0.7 keeps the text fully
// opaque until the fade starts.
engine::AnimationCurve AmountAlphaCurve() {
    return {{0.0f, 1.0f, 0.0f, 0.0f}, {0.7f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

// Effect must have the fields coin, moneyAmountTransform, moneyAmountText, moneyScaleCurve and
// moneyColorCurve, as the template fills them by name. The coin and core effects share the whole
// tree; they differ in type, object name, look flag and first text.
template <class Effect>
Effect& BuildCurrencyEffect(World& world, Transform* canvas, const std::string& name, bool coinLook,
                            const std::string& amountPrefix) {
    GameObject& go = Child(world, name, canvas);
    go.SetActive(false);  // the pool is set up when it wakes, once its template is in place
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& effect = go.AddComponent<Effect>();
    GameObject& item = ItemTemplate(world, &go.GetTransform(), "Coin");
    auto& coin = item.AddComponent<game::EarnedCoinGUI>();
    // Both models are built under every item, each filling it, and the coin flag below tells the
    // item which look it has.
    GameObject& coinModel = Child(world, "CoinModel", &item.GetTransform());
    Fill(coinModel);
    Picture(coinModel, "icon_coin");
    GameObject& coreModel = Child(world, "CoreModel", &item.GetTransform());
    Fill(coreModel);
    Picture(coreModel, "icon_core");
    coin.coinGO = coinModel;
    coin.coreGO = coreModel;
    coin.coin = coinLook;
    // The template has to be assigned before the root is switched on, because the pool is made
    // from it on waking.
    effect.coin = coin;

    GameObject& amount = Child(world, "MoneyAmount", &go.GetTransform());
    // The amount hangs on the root and not on the item, 120 units above the point the items start
    // from, so the items' scaling does not touch it.
    Place(amount, {0.5f, 0.5f}, {0.0f, 120.0f}, {400.0f, 90.0f});
    auto& text = amount.AddComponent<engine::Text>();
    // This is the whole first text, for example "0 $" for coins or "x0" for cores.
    text.text = amountPrefix;
    text.fontSize = 64.0f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    effect.moneyAmountTransform = amount.GetTransform();
    effect.moneyAmountText = text;
    effect.moneyScaleCurve = AmountScaleCurve();
    effect.moneyColorCurve = AmountAlphaCurve();
    go.SetActive(true);
    return effect;
}

// The effects name their template field differently (medal, skipit), so the caller passes a
// pointer to the member, and one body serves both.
template <class Effect, class Item>
Effect& BuildPointsEffect(World& world, Transform* canvas, const std::string& name, const std::string& sprite,
                          engine::Ref<Item> Effect::*templateField) {
    GameObject& go = Child(world, name, canvas);
    // Off until the template field is set, for the same reason as in BuildCurrencyEffect.
    go.SetActive(false);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& effect = go.AddComponent<Effect>();
    effect.itemsParent = go.GetTransform();
    GameObject& item = ItemTemplate(world, &go.GetTransform(), "Item");
    // Replaces the 1 x 1 size from ItemTemplate: here a scale of 1 already means 100 units, unlike
    // the coin and core items, whose scale is their size.
    item.GetComponent<engine::RectTransform>()->sizeDelta = {100.0f, 100.0f};
    Picture(item, sprite);
    effect.*templateField = item.AddComponent<Item>();
    go.SetActive(true);
    return effect;
}

}  // namespace

void BuildFlyEffects(World& world, Transform* canvas) {
    BuildCurrencyEffect<game::EarnedCoinsEffect>(world, canvas, "EarnedCoinsEffect", true, "0 $");
    BuildCurrencyEffect<game::EarnedCoresEffect>(world, canvas, "EarnedCoresEffect", false, "x0");
    auto& medals = BuildPointsEffect<game::EarnedMedalsEffect, game::EarnedMedal>(
        world, canvas, "EarnedMedalsEffect", "icon_medal", &game::EarnedMedalsEffect::medal);
    // The effect is already active when the clip is assigned, so code that runs as it wakes cannot
    // count on it.
    medals.sfx = engine::AudioClip::Create("medals_burst", 0.5f);
    BuildPointsEffect<game::EarnedSkipitsEffect, game::EarnedSkipit>(
        world, canvas, "EarnedSkipitsEffect", "icon_skipit", &game::EarnedSkipitsEffect::skipit);

}

void BuildMissionCompleteText(World& world, Transform* canvas) {
    GameObject& go = Child(world, "MissionCompleteText", canvas);
    go.SetActive(false);
    // The anchor is three quarters of the way up: 0.75 x 1920 = 1440 units above the bottom on the
    // default canvas.
    Place(go, {0.5f, 0.75f}, {0.0f, 0.0f}, {900.0f, 170.0f});
    Picture(go, "banner_mission_complete");
    GameObject& glow = Child(world, "Glow", &go.GetTransform());
    // 60 units more than the banner each way, so 960 x 230 around 900 x 170: the glow shows 30
    // units past every edge.
    Fill(glow).sizeDelta = {60.0f, 60.0f};
    auto& purple = Picture(glow, "banner_glow");
    // Alpha starts at 0, so the glow is built but not seen; the banner's controller gets the image
    // through imagePurple to change that.
    purple.color = {0.62f, 0.2f, 1.0f, 0.0f};
    Label(world, &go.GetTransform(), "Text", "MISSION COMPLETE", 72.0f);
    auto& banner = go.AddComponent<game::MissionCompleteText>();
    banner.imagePurple = purple;
    // Opens a little past full width and settles.
    banner.curveShow = {{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    go.SetActive(true);
}

void BuildMenuGamover(World& world, Transform* parent) {
    GameObject& go = Child(world, "MenuGamover", parent);
    go.SetActive(false);
    Fill(go);
    auto& panel = go.AddComponent<game::MenuGamover>();
    GameObject& wrapper = Child(world, "Wrapper", &go.GetTransform());
    // Anchored to the middle of the bottom edge, so on a canvas 1080 wide the centre is at x =
    // 540, y = 420, which are kNextButtonX and kNextButtonY. A change to the anchor or the x
    // offset has to be made in that header constant too.
    panel.rt_wrapper = Place(wrapper, {0.5f, 0.0f}, {0.0f, kNextButtonY}, {520.0f, 200.0f});

    // Next and Retry both fill the wrapper and so lie on top of each other. The panel holds
    // go_next and go_retry to show the one that fits.
    GameObject& next = Child(world, "Next", &wrapper.GetTransform());
    Fill(next);
    Picture(next, "btn_green", true);
    panel.btn_next = next.AddComponent<engine::Button>();
    Label(world, &next.GetTransform(), "Text", "NEXT", 80.0f);
    panel.go_next = next;

    GameObject& retry = Child(world, "Retry", &wrapper.GetTransform());
    Fill(retry);
    Picture(retry, "btn_orange", true);
    panel.btn_retry = retry.AddComponent<engine::Button>();
    panel.go_retry = retry;
    // The two captions also share one place. Their whole objects are kept, not the Text
    // components, so a caption is swapped by switching objects on and off.
    panel.go_failTxt_retry = Label(world, &retry.GetTransform(), "RetryText", "RETRY", 80.0f).GetGameObject();
    panel.go_failTxt_back = Label(world, &retry.GetTransform(), "BackText", "BACK", 80.0f).GetGameObject();
    go.SetActive(true);
}

namespace {

// One earning: its icon over its number.
game::MG_Win_RV_Earning& Earning(World& world, Transform* row, const std::string& name, float x,
                                 const std::string& sprite, int localID, const std::string& event) {
    GameObject& go = Child(world, name, row);
    // A column is 120 x 200. The icon hangs from the top edge and covers 5 to 135 units below it;
    // the number stands on the bottom edge, 60 high, which leaves 5 units between them.
    Place(go, {0.5f, 0.5f}, {x, 0.0f}, {120.0f, 200.0f});
    GameObject& icon = Child(world, "Icon", &go.GetTransform());
    Place(icon, {0.5f, 1.0f}, {0.0f, -70.0f}, {130.0f, 130.0f});
    Picture(icon, sprite);
    GameObject& number = Child(world, "Quantity", &go.GetTransform());
    Place(number, {0.5f, 0.0f}, {0.0f, 30.0f}, {170.0f, 60.0f});
    auto& text = number.AddComponent<engine::Text>();
    text.fontSize = 48.0f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    auto& earning = go.AddComponent<game::MG_Win_RV_Earning>();
    earning.txt_quantiy = text;
    // The number is the same one that picks a picture out of kBonusIcons, so a bonus for this
    // earning shows the matching icon.
    earning.earningLocalID = localID;
    earning.logRVeventString = event;
    return earning;
}

// The bonus icons, one per earningLocalID: coins, medals, cores, then the four card kinds.
const char* const kBonusIcons[] = {"icon_coin",     "icon_medal",       "icon_core",       "icon_card_melee",
                                   "icon_card_gun", "icon_card_shield", "icon_card_armour"};

void BonusIcons(World& world, Transform* parent, std::vector<engine::Ref<GameObject>>& out,
                engine::Ref<GameObject>& cardsFrame) {
    // The frame is made outside the loop and handed back on its own, so it takes no place in the
    // numbered list. It is left switched on, unlike the icons.
    GameObject& frame = Child(world, "UpCardsFrame", parent);
    Place(frame, {0.5f, 0.5f}, {-110.0f, 0.0f}, {120.0f, 120.0f});
    Picture(frame, "card_frame");
    cardsFrame = frame;
    for (const char* sprite : kBonusIcons) {
        GameObject& icon = Child(world, sprite, parent);
        // All the icons lie on one spot, inside the frame; one at a time is meant to be switched
        // on.
        Place(icon, {0.5f, 0.5f}, {-110.0f, 0.0f}, {100.0f, 100.0f});
        Picture(icon, sprite);
        icon.SetActive(false);
        // Added in table order, so the index in out equals earningLocalID: out[5] is the shield
        // card. This holds only if out is empty when the call is made.
        out.push_back(icon);
    }
}

}  // namespace

namespace {

// Everything under the screen's root: the header, the earnings, the video bonus and its flying
// label, and tap-to-close.
void BuildWinScreenParts(World& world, game::MenuGamover_Win_New& screen) {
    // Runs from the callback that BuildWinScreen stores, when the screen is already awake. Each
    // part is written to the controller's fields as it is made.
    GameObject& go = screen.GetGameObject();
    GameObject& inner = Child(world, "Inner", &go.GetTransform());
    // The starting height is the controller's own constant, so the layout and the controller
    // cannot drift apart. The tap-to-close bar below does the same.
    screen.rt_innerWrapper =
        Place(inner, {0.5f, 0.5f}, {0.0f, game::MenuGamover_Win_New::POS_Y_NO_ADS}, {1080.0f, 1000.0f});

    GameObject& youGot = Child(world, "YouGot", &inner.GetTransform());
    screen.rt_youGot = Place(youGot, {0.5f, 0.5f}, {0.0f, 330.0f}, {700.0f, 110.0f});
    // Far enough left to be out of sight: the header is 700 wide, so with its centre at -900 its
    // right edge is at -550, past the screen's left edge at -540.
    screen.youGot_hiddenX = -900.0f;
    Label(world, &youGot.GetTransform(), "Text", "YOU GOT", 80.0f);

    GameObject& earnings = Child(world, "Earnings", &inner.GetTransform());
    screen.rt_earningsWrapper = Place(earnings, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 260.0f});
    auto& view = earnings.AddComponent<game::MG_Win_EarningsView>();
    screen.earningsView = view;
    GameObject& strip = Child(world, "Strip", &earnings.GetTransform());
    view.rt_scrollView = Fill(strip);
    view.img_scrollViewBg = Picture(strip, "strip_bg");
    // The background is tinted dark and partly see-through, so the scene behind stays faintly
    // visible.
    view.img_scrollViewBg->color = {0.05f, 0.05f, 0.12f, 0.75f};
    GameObject& row = Child(world, "Row", &strip.GetTransform());
    view.rt_content = Place(row, {0.5f, 0.5f}, {0.0f, 0.0f}, {1020.0f, 220.0f});
    Transform* r = &row.GetTransform();
    GameObject& box = Child(world, "GreenBox", r);
    // The lootbox takes the first slot of the row. Slots are 130 units apart, from here at -520 up
    // to 390 for the last card kind.
    view.rt_earnedGreenLB = Place(box, {0.5f, 0.5f}, {-520.0f, 0.0f}, {130.0f, 130.0f});
    Picture(box, "lootbox_green");
    view.go_earnedGreenLB = box;
    // The ids 0, 1 and 2 follow the order of kBonusIcons. A reordered table needs these calls
    // changed as well.
    view.earning_coins = Earning(world, r, "Coins", -390.0f, "icon_coin", 0, "win_rv_coins");
    view.earning_pp = Earning(world, r, "Medals", -260.0f, "icon_medal", 1, "win_rv_medals");
    view.earning_cores = Earning(world, r, "Cores", -130.0f, "icon_core", 2, "win_rv_cores");
    // The two arrays run in parallel and keep the order of the last four entries of kBonusIcons.
    const char* cardNames[] = {"CardsMelee", "CardsGun", "CardsShield", "CardsArmour"};
    const char* cardIcons[] = {"icon_card_melee", "icon_card_gun", "icon_card_shield", "icon_card_armour"};
    // For i = 2 this makes "CardsShield" at x = 260 with id 5 and the event "win_rv_CardsShield".
    // Renaming a card object therefore changes its logged event as well.
    for (int i = 0; i < 4; ++i)
        view.earnings_upcards[i] = Earning(world, r, cardNames[i], 130.0f * static_cast<float>(i),
                                           cardIcons[i], 3 + i, std::string("win_rv_") + cardNames[i]);

    // The bonus button under the earnings.
    GameObject& enhancer = Child(world, "AdsEnhancer", &inner.GetTransform());
    auto& enh = enhancer.AddComponent<game::MG_Win_AdsEnhancer>();
    screen.adsEnhancer = enh;
    enh.rt = Place(enhancer, {0.5f, 0.5f}, {0.0f, -250.0f}, {520.0f, 170.0f});
    Picture(enhancer, "btn_green", true);
    enh.button = enhancer.AddComponent<engine::Button>();
    GameObject& ray = Child(world, "Ray", &enhancer.GetTransform());
    // The ray starts at the button's left end: the button reaches to -260, and the ray, 60 wide
    // around -230, begins there too.
    enh.rt_ray = Place(ray, {0.5f, 0.5f}, {-230.0f, 0.0f}, {60.0f, 170.0f});
    enh.img_ray = Picture(ray, "ray");
    enh.text_plusQuantity = Label(world, &enhancer.GetTransform(), "Plus", "+0", 64.0f);
    BonusIcons(world, &enhancer.GetTransform(), enh.go_images, enh.go_upCardsParent);
    GameObject& adsImg = Child(world, "VideoIcon", &enhancer.GetTransform());
    // The video and skipit icons share this spot on the right of the button. The controller has
    // both rectangles and decides which one is seen.
    enh.rt_adsImg = Place(adsImg, {0.5f, 0.5f}, {190.0f, 0.0f}, {90.0f, 90.0f});
    Picture(adsImg, "icon_video");
    GameObject& skipImg = Child(world, "SkipitIcon", &enhancer.GetTransform());
    enh.rt_skipitsImg = Place(skipImg, {0.5f, 0.5f}, {190.0f, 0.0f}, {90.0f, 90.0f});
    Picture(skipImg, "icon_skipit");
    // One soft pulse a cycle.
    enh.curve_adsImgScale = {{0.0f, 0.0f, 0.0f, 0.0f},
                             {0.3f, 1.0f, 0.0f, 0.0f},
                             {0.6f, 0.0f, 0.0f, 0.0f},
                             {1.0f, 0.0f, 0.0f, 0.0f}};

    // The flying bonus label: from the button up to the centre, then off to the upper right
    // where the counters are.
    GameObject& fly = Child(world, "EnhancedEarning", &inner.GetTransform());
    // Fills the inner wrapper, so the Start and End markers below are measured from the same
    // centre as the bonus button.
    Fill(fly);
    auto& label = fly.AddComponent<game::MG_Win_EnhancedEarning>();
    enh.enhancedEarningFX = label;
    GameObject& flyInner = Child(world, "Inner", &fly.GetTransform());
    label.rt_innerWrapper = Place(flyInner, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f});
    GameObject& start = Child(world, "Start", &fly.GetTransform());
    // The same place as the AdsEnhancer button, so the label seems to leave it. If the button
    // moves, this must move too.
    label.rt_posStart = Place(start, {0.5f, 0.5f}, {0.0f, -250.0f}, {10.0f, 10.0f});
    GameObject& end = Child(world, "End", &fly.GetTransform());
    // The inner wrapper is 1000 high, so 700 above its centre is 200 above its top edge.
    label.rt_posEnd = Place(end, {0.5f, 0.5f}, {300.0f, 700.0f}, {10.0f, 10.0f});
    // A second set of the same icons in the same order, so one earning id picks the same picture
    // on the button and on the flying label.
    BonusIcons(world, &flyInner.GetTransform(), label.go_images, label.go_upCardsParent);
    label.text_quantityAdded = Label(world, &flyInner.GetTransform(), "Plus", "+0", 80.0f);
    for (int i = 1; i <= 2; ++i) {
        GameObject& peParent = Child(world, "PE" + std::to_string(i), &flyInner.GetTransform());
        auto& rt = Place(peParent, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
        // The sparkles have no rectangle of their own; the look code finds their canvas through
        // the parent's. The object's name is also the key for its look, so renaming it can change
        // how it looks.
        auto& pe = Child(world, "Sparkles", &peParent.GetTransform()).AddComponent<engine::ParticleSystem>();
        (i == 1 ? label.rt_peParent1 : label.rt_peParent2) = rt;
        (i == 1 ? label.pe1 : label.pe2) = pe;
    }

    GameObject& ttc = Child(world, "TapToClose", &inner.GetTransform());
    screen.rt_tapToClose_wrapper =
        Place(ttc, {0.5f, 0.5f}, {0.0f, game::MenuGamover_Win_New::TTC_POS_Y_RVBTN_ON}, {1080.0f, 110.0f});
    GameObject& bg = Child(world, "Bar", &ttc.GetTransform());
    // The bar fills the wrapper and carries the button, so a press counts across the full 1080 x
    // 110 strip and not just on the words.
    screen.rt_tapToClose_bg = Fill(bg);
    Picture(bg, "bar_dark", true).color = {0.0f, 0.0f, 0.0f, 0.6f};
    screen.btn_tapToClose = bg.AddComponent<engine::Button>();
    screen.txt_tapToClose = Label(world, &ttc.GetTransform(), "Text", "TAP TO CLOSE", 48.0f);
    screen.txt_tapToClose->color = {1.0f, 1.0f, 1.0f, 0.85f};
}

}  // namespace

void BuildWinScreen(World& world, Transform* parent) {
    GameObject& go = Child(world, "MenuGamover_Win_New", parent);
    go.SetActive(false);
    Fill(go);
    auto& screen = go.AddComponent<game::MenuGamover_Win_New>();
    // The ray is brightest mid-sweep.
    screen.curve_rayAlpha = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // Both references are captured, not copied, so the world and the screen must still exist when
    // the builder runs.
    screen.parts.SetBuilder([&world, &screen] { BuildWinScreenParts(world, screen); });
    // The root wakes without its children. Code that runs before the builder must not use the
    // rectangles, buttons or texts it assigns.
    go.SetActive(true);
}

}  // namespace content
