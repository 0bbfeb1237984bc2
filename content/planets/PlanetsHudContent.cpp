/*
 * Lays out the pop-up parts of the planets screen on the canvas and hands them to the menu, while
 * the game components placed on them do the moving and showing. BuildPlanetsHud is the way in: it
 * makes the area-cleared strip, the new-enemy banner, the two box rewards and the hint's holder at
 * once, and gives the hint builders for its medal panel and its planet-complete banner. Small
 * helpers add one object or component and return it, so a caller can store it or change a default.
 * Creation order matters throughout, since later siblings draw over earlier ones.
 */
#include "content/planets/PlanetsHudContent.h"

#include <string>
#include <vector>

#include "content/ui/RewardElementContent.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/planets/AreaClearedFX.h"
#include "game/planets/NewEnemyFX.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetComplete.h"
#include "game/planets/PlanetsMenu.h"
#include "game/ui/Income_receivedElement.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Both anchors sit on one point, so the size delta is the rect's real size, whatever the parent
// measures. It adds the rect itself, so give it an object that has none yet. The pivot keeps its
// default, and callers needing another edge set it afterwards.
engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The position counts from the parent's centre. The rect isn't returned, which is why callers that
// keep it fetch it with GetComponent.
GameObject& Box(World& world, const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, {0.5f, 0.5f}, position, size);
    return go;
}

engine::Image& Picture(GameObject& go, const std::string& sprite, engine::Color colour = engine::Color::White()) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = colour;
    // Decoration must not swallow taps meant for what lies under it. A picture that backs a button
    // turns this on again through the returned reference.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(World& world, Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                    const std::string& text, float fontSize) {
    GameObject& go = Box(world, name, parent, position, size);
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // Text lying over a button lets the tap through to the button's own picture.
    label.raycastTarget = false;
    return label;
}

// Silent until something plays it. One run emits for 0.5 at 60 a second, about 30 particles, and
// the last has died 1.1 after the start. At speed 220 for 0.6 a particle travels about 132 units.
engine::ParticleSystem& Burst(World& world, Transform* parent, const std::string& name, engine::Color colour) {
    auto& pe = world.CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
    pe.main.playOnAwake = false;
    pe.main.loop = false;
    pe.main.duration = 0.5f;
    pe.main.startLifetime = 0.6f;
    pe.main.startSpeed = 220.0f;
    pe.main.startSize = 18.0f;
    pe.main.startColor = colour;
    pe.emission.rateOverTime = 60.0f;
    return pe;
}

// Shared by the medal panel and the banner, both anchored to the holder's bottom centre, so one
// appears exactly where the other stood.
constexpr float kPanelY = 430.0f;  // above the weaken button and the tab bar, below the carousel
constexpr engine::Color kGold{1.0f, 0.8f, 0.25f, 1.0f};

// The two halves slide in from the screen's sides and squash once when they meet.
void BuildPlanetComplete(World& world, game::NextWorldHintPP& hint, Transform* holder) {
    GameObject& go = world.CreateObject("PlanetComplete", holder);
    Place(go, {0.5f, 0.0f}, {0.0f, kPanelY}, {760.0f, 190.0f});
    // Fully transparent, yet a raycast target: it gives the button 760 by 190 units to be hit on,
    // since the halo, strips and texts all ignore taps.
    Picture(go, "white", {1.0f, 1.0f, 1.0f, 0.0f}).raycastTarget = true;  // the tap area
    go.AddComponent<engine::Button>();
    auto& banner = go.AddComponent<game::PlanetComplete>();
    // Created before the two halves so that the glow stays behind them.
    GameObject& halo = Box(world, "Halo", &go.GetTransform(), {0.0f, 0.0f}, {900.0f, 260.0f});
    banner.img_halo = Picture(halo, "banner_glow", {1.0f, 0.85f, 0.35f, 0.8f});
    // Empty rects that serve only as position marks. At 1100 from the centre even the 620-wide top
    // half has its near edge 790 out, well past the banner's own half width of 380.
    banner.rt_hiddenLeft = Place(world.CreateObject("HiddenLeft", &go.GetTransform()), {0.5f, 0.5f},
                                 {-1100.0f, 0.0f}, {10.0f, 10.0f});
    banner.rt_hiddenRight = Place(world.CreateObject("HiddenRight", &go.GetTransform()), {0.5f, 0.5f},
                                  {1100.0f, 0.0f}, {10.0f, 10.0f});
    GameObject& top = Box(world, "Top", &go.GetTransform(), {0.0f, 0.0f}, {620.0f, 80.0f});
    banner.rt_top = top.GetComponent<engine::RectTransform>();
    // The top half stands on its lower edge and the bottom half hangs from its upper one, both at
    // height 0. They meet along that line, and scaling either keeps the seam in place; a centred
    // pivot would make them overlap.
    banner.rt_top->pivot = {0.5f, 0.0f};
    Picture(top, "strip_bg", {0.25f, 0.55f, 1.0f, 1.0f});
    Label(world, &top.GetTransform(), "Text", {0.0f, 0.0f}, {600.0f, 80.0f}, "PLANET COMPLETE", 52.0f);
    GameObject& bottom = Box(world, "Bottom", &go.GetTransform(), {0.0f, 0.0f}, {460.0f, 70.0f});
    banner.rt_bottom = bottom.GetComponent<engine::RectTransform>();
    banner.rt_bottom->pivot = {0.5f, 1.0f};
    Picture(bottom, "strip_bg", {0.12f, 0.2f, 0.45f, 1.0f});
    // Moved 30 to the right to make room for the medal: the text box ends at 230, the strip's
    // right edge, and the medal covers -222 to -158 at the left.
    Label(world, &bottom.GetTransform(), "Text", {30.0f, 0.0f}, {400.0f, 70.0f}, "ALL MISSIONS OPEN", 34.0f);
    GameObject& medal = Box(world, "Medal", &bottom.GetTransform(), {-190.0f, 0.0f}, {64.0f, 64.0f});
    banner.rt_medal = medal.GetComponent<engine::RectTransform>();
    Picture(medal, "icon_medal");
    // The squash peaks early and settles; the halo flares and fades to a glow.
    banner.curve_hopIn1 = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 6.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.0f, 0.0f}});
    banner.curve_hopIn2 = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 4.0f}, {0.4f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.6f, 0.0f, 0.0f}});
    hint.planetComplete = banner;
}

// The medal panel: the header, the medal the flights land on, the fill towards the price, the
// counts, the unlock prize and the badge.
void BuildHintPanel(World& world, game::NextWorldHintPP& hint) {
    GameObject& panel = world.CreateObject("Panel", &hint.GetTransform());
    // First on the holder, under the banner, whichever of the two is built first.
    panel.GetTransform().SetSiblingIndex(0);
    // The hint moves this rect, not the holder, which stays stretched over the canvas and carries
    // the banner too.
    hint.rt = Place(panel, {0.5f, 0.0f}, {0.0f, kPanelY}, {620.0f, 170.0f});
    Picture(panel, "tips_panel", {0.1f, 0.13f, 0.3f, 0.92f}).raycastTarget = true;
    panel.AddComponent<engine::Button>();

    GameObject& header =
        Box(world, "HeaderNextWorld", &panel.GetTransform(), {0.0f, 100.0f}, {360.0f, 56.0f});
    Picture(header, "strip_bg", {0.25f, 0.55f, 1.0f, 1.0f});
    Label(world, &header.GetTransform(), "Text", {0.0f, 0.0f}, {360.0f, 56.0f}, "NEXT WORLD", 36.0f);
    hint.go_headerNextWorld = header;
    hint.rt_headerNextWorld = header.GetComponent<engine::RectTransform>();

    GameObject& medal = Box(world, "Medal", &panel.GetTransform(), {-230.0f, 0.0f}, {96.0f, 96.0f});
    Picture(medal, "icon_medal");
    hint.rt_medal = medal.GetComponent<engine::RectTransform>();

    // The fill stretches over its frame less its negative width: -230 empty, -4 full.
    GameObject& frame = Box(world, "FillFrame", &panel.GetTransform(), {0.0f, -30.0f}, {230.0f, 34.0f});
    Picture(frame, "bar_dark");
    GameObject& fill = world.CreateObject("Fill", &frame.GetTransform());
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    // Width is the frame's 230 plus the negative delta: -230 gives 0, -117 gives 113 and -4 gives
    // 226. With the pivot at the left and an offset of 2, the bar grows rightwards and stops 2
    // short of the far edge. Changing the frame's width means changing both end values.
    fillRect.anchorMin = {0.0f, 0.0f};
    fillRect.anchorMax = {1.0f, 1.0f};
    fillRect.pivot = {0.0f, 0.5f};
    fillRect.anchoredPosition = {2.0f, 0.0f};
    fillRect.sizeDelta = {-230.0f, -6.0f};
    Picture(fill, "white", kGold);
    hint.rt_fill = fillRect;

    GameObject& amount = Box(world, "PPAmount", &panel.GetTransform(), {0.0f, 28.0f}, {300.0f, 56.0f});
    hint.go_ppAmount = amount;
    hint.txt_has = Label(world, &amount.GetTransform(), "Has", {-80.0f, 0.0f}, {150.0f, 56.0f}, "0", 44.0f);
    // The count ends at -5 and the price starts at 35, with the slash between them. Aligned
    // towards it, both numbers grow outwards and the gap stays the same for any number of digits.
    hint.txt_has->alignment = engine::TextAnchor::MiddleRight;
    Label(world, &amount.GetTransform(), "Slash", {10.0f, 0.0f}, {30.0f, 56.0f}, "/", 44.0f);
    hint.txt_price =
        Label(world, &amount.GetTransform(), "Price", {95.0f, 0.0f}, {120.0f, 56.0f}, "0", 44.0f);
    hint.txt_price->alignment = engine::TextAnchor::MiddleLeft;
    hint.txt_price->color = kGold;
    // A child of the panel, not of the amount group, so that hiding the group leaves this larger
    // count visible. The two occupy the same area and are meant as alternatives.
    hint.txt_has_only =
        Label(world, &panel.GetTransform(), "HasOnly", {0.0f, 0.0f}, {300.0f, 80.0f}, "0", 60.0f);

    GameObject& prize = Box(world, "UnlockPrize", &panel.GetTransform(), {230.0f, 0.0f}, {110.0f, 110.0f});
    Picture(prize, "lootbox_green", {1.0f, 0.45f, 0.35f, 1.0f});
    hint.rt_planetUnlockPrize = prize.GetComponent<engine::RectTransform>();
    // Sits on the prize's upper right corner, at about 285 by 55, but belongs to the panel, so
    // scaling the prize leaves the badge alone. Coming later, it draws on top.
    GameObject& badge = Box(world, "Notification", &panel.GetTransform(), {285.0f, 60.0f}, {54.0f, 54.0f});
    Picture(badge, "badge");
    hint.go_notification = badge;
    hint.pe_full = Burst(world, &panel.GetTransform(), "FullFX", kGold);
}

// The new-pack banner across the upper screen: a ray sweeping behind a widening text strip, and
// for a pack of bosses red border bars at the top and bottom with sliding line patterns.
void BuildNewEnemyFX(World& world, game::PlanetsMenu& menu, Transform* canvas) {
    GameObject& go = world.CreateObject("NewEnemyFX", canvas);
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Stretched over the whole canvas so the boss bars can reach its edges. No picture or label in
    // it takes raycasts, so the screen below stays tappable.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto& fx = go.AddComponent<game::NewEnemyFX>();
    // Set before the text wrapper is made, because the wrapper starts at this height. The boss
    // height is 120 lower.
    fx.posY_enemy = 420.0f;
    fx.posY_boss = 300.0f;
    // Anchor and pivot get the same height, 1 for the top and 0 for the bottom, which puts the
    // bar's outer edge on the screen's edge and its 110 units inside. The two references are the
    // effect's own fields, filled here.
    auto border = [&](const char* name, float anchorY, float pivotY, engine::Ref<engine::RectTransform>& bar,
                      engine::Ref<engine::RectTransform>& lines) {
        GameObject& b = world.CreateObject(name, &go.GetTransform());
        auto& r = b.AddComponent<engine::RectTransform>();
        r.anchorMin = {0.0f, anchorY};
        r.anchorMax = {1.0f, anchorY};
        r.pivot = {0.5f, pivotY};
        r.sizeDelta = {0.0f, 110.0f};
        Picture(b, "white", {0.55f, 0.03f, 0.05f, 0.85f});
        bar = r;
        // Much wider than the bar so it can slide without showing an end: it spans -1500 to 900.
        // On a canvas 1080 wide that leaves 960 of travel to the right and 360 to the left.
        GameObject& l = Box(world, "Lines", &b.GetTransform(), {-300.0f, 0.0f}, {2400.0f, 60.0f});
        Picture(l, "hud_bar_line", {1.0f, 0.3f, 0.2f, 0.9f});
        lines = l.GetComponent<engine::RectTransform>();
    };
    border("BossBorderTop", 1.0f, 1.0f, fx.rt_bossBorder_top, fx.rt_bossBorder_top_lines);
    border("BossBorderBottom", 0.0f, 0.0f, fx.rt_bossBorder_bottom, fx.rt_bossBorder_bottom_lines);

    GameObject& holder = world.CreateObject("TxtPosWrapper", &go.GetTransform());
    fx.rt_txtPosWrapper = Place(holder, {0.5f, 0.5f}, {0.0f, fx.posY_enemy}, {1080.0f, 160.0f});
    // Made before the strip, so the ray sweeps behind it.
    GameObject& ray = Box(world, "BgRay", &holder.GetTransform(), {520.0f, 0.0f}, {420.0f, 220.0f});
    fx.rt_bgRay = ray.GetComponent<engine::RectTransform>();
    fx.img_bgRay = Picture(ray, "ray", {1.0f, 0.95f, 0.7f, 0.8f});
    GameObject& strip = Box(world, "TxtParent", &holder.GetTransform(), {0.0f, 0.0f}, {900.0f, 130.0f});
    fx.rt_txtParent = strip.GetComponent<engine::RectTransform>();
    Picture(strip, "strip_bg", {0.08f, 0.1f, 0.22f, 0.92f});
    fx.text_newEnemy = Label(world, &strip.GetTransform(), "TextNewEnemy", {0.0f, 0.0f}, {900.0f, 130.0f},
                             "NEW ENEMIES!", 76.0f);
    fx.text_newEnemy->color = {1.0f, 0.85f, 0.3f, 1.0f};
    // Lies exactly over the new-enemy text on the same strip, so only one of the two may be
    // visible at a time.
    fx.text_bossAlert = Label(world, &strip.GetTransform(), "TextBossAlert", {0.0f, 0.0f}, {900.0f, 130.0f},
                              "BOSS ALERT!", 84.0f);
    // Both bursts hang on the wrapper and so follow it to the enemy or the boss height.
    fx.pe_triangleEnemy = Burst(world, &holder.GetTransform(), "TriangleEnemy", {1.0f, 0.85f, 0.3f, 1.0f});
    fx.pe_triangleBoss = Burst(world, &holder.GetTransform(), "TriangleBoss", {1.0f, 0.2f, 0.15f, 1.0f});
    fx.sound_enemyDetected = engine::AudioClip::Create("new_enemy_detected", 1.2f);
    fx.sound_bossAlert = engine::AudioClip::Create("boss_alert", 2.0f);
    menu.newEnemyFX = fx;
}

// The area-cleared strip: its own object is the strip, its colour one per area-cleared effect.
void BuildAreaClearedFX(World& world, game::PlanetsMenu& menu, Transform* canvas,
                        const std::vector<engine::Color>& colours) {
    GameObject& go = world.CreateObject("AreaClearedFX", canvas);
    // Covers heights 485 to 635, just above the new-enemy strip, which reaches 485 at its enemy
    // height; the two can show together without overlapping.
    Place(go, {0.5f, 0.5f}, {0.0f, 560.0f}, {960.0f, 150.0f});
    Picture(go, "strip_bg");
    auto& fx = go.AddComponent<game::AreaClearedFX>();
    fx.colors = colours;
    // The menu's show/hide curve the strip follows: open in 0.2, held, closed over the last 0.2.
    menu.curve_showHide1 = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                                   {0.2f, 1.0f, 0.0f, 0.0f},
                                                   {0.8f, 1.0f, 0.0f, 0.0f},
                                                   {1.0f, 0.0f, 0.0f, 0.0f}});
    fx.text = Label(world, &go.GetTransform(), "Text", {0.0f, 0.0f}, {940.0f, 150.0f}, "AREA CLEARED!", 84.0f);
    fx.sound_areaCleared = engine::AudioClip::Create("area_cleared", 1.3f);
    menu.areaClearedFX = fx;
}

}  // namespace

void BuildPlanetsHud(World& world, game::PlanetsMenu& menu, Transform* canvas,
                     const std::vector<engine::Color>& areaClearedColors) {
    BuildAreaClearedFX(world, menu, canvas, areaClearedColors);
    BuildNewEnemyFX(world, menu, canvas);
    // The unlock's box reward in the rewards popup; shown again at every unlock, so kept whole.
    const auto element = [&](const std::string& name, engine::Color colour) {
        auto& e = BuildRewardElement(world, canvas, name, "lootbox_body", colour).AddComponent<game::Income_receivedElement>();
        e.oneShot = false;
        return engine::Ref<game::Income_receivedElement>(&e);
    };
    menu.incomeLootBoxForUnlock_blue = element("IncomeLootBoxForUnlock_blue", kRewardBlueBox);
    menu.incomeLootBoxForUnlock_red = element("IncomeLootBoxForUnlock_red", kRewardRedBox);
    // Made last, so the hint and its parts draw over the other effects. It has no picture of its
    // own and blocks no taps; stretching it makes its bottom edge the canvas's, which the panel
    // and banner are measured from.
    GameObject& holder = world.CreateObject("NextWorldHintPP", canvas);
    auto& holderRect = holder.AddComponent<engine::RectTransform>();
    holderRect.anchorMin = {0.0f, 0.0f};
    holderRect.anchorMax = {1.0f, 1.0f};
    holderRect.sizeDelta = {0.0f, 0.0f};
    auto& hint = holder.AddComponent<game::NextWorldHintPP>();
    game::NextWorldHintPP::inst = hint;  // the medal flight may start before the menu's set-up
    menu.nextWorldHintPP = hint;

    // Low enough to hide the whole panel: its highest piece, the header, reaches 128 above the
    // panel's centre, so its top ends at -72, below the canvas's bottom edge.
    hint.posY_hidden = -200.0f;
    // Each shows only on the planets screen, one in the other's place.
    hint.panelPart.SetBuilder([&world, &hint] { BuildHintPanel(world, hint); });
    // Both builders hold the world and the hint by reference, so these must outlive any later
    // build. Until a part is built, the hint's references into it are unset: the rect, fill and
    // texts for the panel, planetComplete for the banner.
    hint.bannerPart.SetBuilder([&world, &hint] { BuildPlanetComplete(world, hint, &hint.GetTransform()); });
}

}  // namespace content
