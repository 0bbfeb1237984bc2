/*
 * Reads the layout of the planets map's mission card and builds the parts that go with it: the
 * card and its trail, the weaken button, the tap areas over the mission pointers and the marker of
 * a core-boosted level. BuildMissionCard runs the builders in drawing order, and they leave
 * references to what they make in the game components that drive it. The card's panel is the
 * exception, as its builder is stored and run later. Small helpers at the top make elements placed
 * by their centres, in canvas units. BuildGlobe is called on its own, with the same layout.
 */
#include "content/planets/MissionCardContent.h"

#include <functional>
#include <string>
#include <vector>

#include "content/core/TableFields.h"
#include "content/services/CooldownTimerContent.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MyButton.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/EnemyWeaken_missionScreen.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/MissionScreen_EnemyImg.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/TriangleMesh.h"
#include "game/services/OfferCooldownTimer.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Upper bound for the card's and trail's sizes in the file, and the bound in both directions for
// the launch height.
constexpr float kMaxScreen = 4000.0f;
constexpr Vector2 kMiddle{0.5f, 0.5f};
const Color kWhite = Color::White();
const Color kDark{0.1f, 0.12f, 0.18f, 1.0f};
const Color kGold{1.0f, 0.84f, 0.25f, 1.0f};

// Adds the rectangle, so it is meant for an object that has none yet. With both anchors on one
// point, sizeDelta is the real width and height; with anchors spread over the parent, as on the
// full-screen roots below, it is the difference from the parent's size.
engine::RectTransform& Rect(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return rect;
}

GameObject& Element(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    Rect(go, kMiddle, kMiddle, pos, size);
    return go;
}

engine::Image& Picture(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const std::string& sprite, Color color = Color::White()) {
    GameObject& go = Element(world, name, parent, pos, size);
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // Pictures let taps through. Several of them lie over a button, such as the shield on the
    // weaken offer and the face of the weaken button, and would otherwise catch the tap meant for
    // it.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                    const std::string& text, float fontSize, Color color = Color::White()) {
    GameObject& go = Element(world, name, parent, pos, size);
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

game::MyButton& Button(World& world, const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const std::string& sprite, Color color = Color::White()) {
    GameObject& go = Element(world, name, parent, pos, size);
    // Unlike Picture, this leaves raycastTarget as it is, because the image is the area that
    // receives the tap. That holds for a fully transparent image as well, which the pointer
    // buttons depend on.
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return go.AddComponent<game::MyButton>();
}

engine::Transform* T(GameObject& go) { return &go.GetTransform(); }

// Expects an object that already has a RectTransform, from Element or Rect. One made straight by
// CreateObject has none to find here until it is added.
engine::RectTransform* R(GameObject& go) { return go.GetComponent<engine::RectTransform>(); }

game::MissionScreen_EnemyImg& EnemySlot(World& world, Transform* parent, Vector2 pos, float size) {
    GameObject& go = Element(world, "EnemySlot", parent, pos, {size, size});
    auto& slot = go.AddComponent<game::MissionScreen_EnemyImg>();
    // Made from back to front: mask, background, portrait, frame. For a size of 220 they measure
    // 220, 198, about 189 and about 233, so the frame overlaps the edges of all the others.
    slot.enemyBgMask = Picture(world, "BgMask", T(go), {}, {size, size}, "white");
    slot.enemyBg = Picture(world, "Bg", T(go), {}, {size * 0.9f, size * 0.9f}, "white");
    slot.enemyRender = Picture(world, "Enemy", T(go), {0.0f, 6.0f}, {size * 0.86f, size * 0.86f}, "portrait_unknown");
    slot.enemyFrame = Picture(world, "Frame", T(go), {}, {size * 1.06f, size * 1.06f}, "card_frame");
    // The label's centre is 26 below the slot's lower edge and its box is 48 high, so the text
    // starts 2 units under the slot. It is 60 wider than the slot to leave room for long levels.
    slot.text_lvl = Label(world, "Level", T(go), {0.0f, -size * 0.5f - 26.0f}, {size + 60.0f, 48.0f}, "", 34.0f);
    return slot;
}

// Builds a row of enemy slots centred on the group, returns the slots from left to right and gives
// the group's own object back through the last parameter, so the whole row can be switched at
// once.
std::vector<engine::Ref<game::MissionScreen_EnemyImg>> EnemyGroup(World& world, Transform* parent, const char* name,
                                                                  int count, float size, float gap,
                                                                  engine::Ref<GameObject>& group) {
    GameObject& go = Element(world, name, parent, {0.0f, 40.0f}, {700.0f, 320.0f});
    group = go;
    std::vector<engine::Ref<game::MissionScreen_EnemyImg>> slots;
    // The distance between centres is size + gap. Three slots of 170 with a gap of 30 stand at
    // -200, 0 and 200; two of 190 with a gap of 40 stand at -115 and 115; a single slot lands on
    // 0.
    const float start = -0.5f * static_cast<float>(count - 1) * (size + gap);
    for (int i = 0; i < count; ++i)
        slots.emplace_back(&EnemySlot(world, T(go), {start + static_cast<float>(i) * (size + gap), 0.0f}, size));
    return slots;
}

// The weaken offer on the card's right-hand side: its offer face (sight, shield, video or
// ticket icon), its weakened face and its projectile.
game::EnemyWeaken_missionScreen& BuildCardOffer(World& world, Transform* card, const MissionCardLayout& l) {
    // The centre is 85 in from the card's top and right edges and the offer is 150 wide, which
    // leaves a margin of 10 on both sides.
    GameObject& root = Element(world, "EnemyWeaken_missionScreen", card,
                               {l.cardWidth * 0.5f - 85.0f, l.cardHeight * 0.5f - 85.0f}, {150.0f, 150.0f});
    auto& offer = root.AddComponent<game::EnemyWeaken_missionScreen>();
    // The offer has two faces under one root, this one and WeakenOk below, and starts with this
    // one showing. They share the same spot, so switching faces means turning one object on and
    // the other off.
    GameObject& notWeak = Element(world, "NotWeaken", T(root), {}, {150.0f, 150.0f});
    offer.go_enemyNotWeaken = notWeak;
    // Holds the button, the shield and the payment icons, which therefore scale together. The
    // sight, its shadow and the flares hang directly under the face and keep their size.
    GameObject& wrapper = Element(world, "ScaleWrapper", T(notWeak), {}, {150.0f, 150.0f});
    offer.rt_scaleWrapper = R(wrapper);
    game::MyButton& button = Button(world, "ButtonWeakenOffer", T(wrapper), {}, {140.0f, 140.0f}, "ui_button_round",
                                    {0.95f, 0.35f, 0.2f, 1.0f});
    offer.button = button;
    offer.rt_shieldPart = R(Picture(world, "Shield", T(wrapper), {-10.0f, 8.0f}, {80.0f, 80.0f}, "icon_weaken_shield")
                                .GetGameObject());
    GameObject& icons = Element(world, "AdsIcon", T(wrapper), {38.0f, -40.0f}, {60.0f, 60.0f});
    offer.rt_adsIconParent = R(icons);
    // The video and ticket icons stand on the same spot and both start active, so whoever shows
    // the offer has to leave just one of them on.
    offer.go_adsIcon = Picture(world, "Video", T(icons), {}, {56.0f, 56.0f}, "icon_video").GetGameObject();
    offer.go_skipitsIcon = Picture(world, "Skipit", T(icons), {}, {56.0f, 56.0f}, "icon_skipit").GetGameObject();
    // Made before the sight and shifted by 4 to the right and down, so it peeks out from under it
    // as a shadow.
    offer.rt_sightShadow = R(Picture(world, "SightShadow", T(notWeak), {4.0f, -4.0f}, {120.0f, 120.0f}, "scope_std",
                                     {0.0f, 0.0f, 0.0f, 0.35f})
                                 .GetGameObject());
    offer.rt_sight = R(Picture(world, "Sight", T(notWeak), {}, {120.0f, 120.0f}, "scope_std").GetGameObject());
    engine::Image& flare1 = Picture(world, "Flare1", T(notWeak), {}, {40.0f, 150.0f}, "ray");
    engine::Image& flare2 = Picture(world, "Flare2", T(notWeak), {}, {20.0f, 150.0f}, "ray");
    offer.rt_flare1 = R(flare1.GetGameObject());
    offer.rt_flare2 = R(flare2.GetGameObject());
    offer.img_flare1 = flare1;
    offer.img_flare2 = flare2;
    // The flares fade in to 0.8 at half time and back out to 0, so they are invisible at both
    // ends.
    offer.curve_flaresAlpha = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.8f, 0.0f, 0.0f},
                                                      {1.0f, 0.0f, 0.0f, 0.0f}});

    GameObject& ok = Element(world, "WeakenOk", T(root), {}, {150.0f, 150.0f});
    offer.go_enemyWeakenOk = ok;
    engine::Image& okFlare = Picture(world, "Flare", T(ok), {}, {170.0f, 170.0f}, "ray");
    offer.rt_weakenOkFlare = R(okFlare.GetGameObject());
    offer.img_weakenOkFlare = okFlare;
    Picture(world, "Shield", T(ok), {}, {110.0f, 110.0f}, "icon_weaken_shield", {0.45f, 1.0f, 0.55f, 1.0f});
    Picture(world, "Bolt", T(ok), {30.0f, -30.0f}, {60.0f, 60.0f}, "icon_bolt");
    ok.SetActive(false);

    // Hangs under the root and not under a face, so a change of face in mid-flight does not hide
    // it. It starts 420 to the left of the offer and 380 above it.
    engine::Image& projectile = Picture(world, "Projectile", T(root), {-420.0f, 380.0f}, {70.0f, 70.0f},
                                        "weaken_projectile");
    projectile.GetGameObject().SetActive(false);
    offer.rt_projectileFX = R(projectile.GetGameObject());
    GameObject& boom = world.CreateObject("Explosion", T(root));
    offer.pe_explosionFX = boom.AddComponent<engine::ParticleSystem>();
    // Kept off so that no burst plays while the card is being built.
    boom.SetActive(false);
    return offer;
}

// The panel the trail leads to: enemies, rewards, Play and Back, and the weaken offer.
void BuildCardPanel(World& world, game::PlanetMissionScreen& card, const MissionCardLayout& l) {
    GameObject& panel = world.CreateObject("Card", &card.GetTransform());
    // Has the same anchor and bottom-centre pivot as the trail, so the card's lower edge sits on
    // the trail's base and the card grows upwards from there.
    card.rt = Rect(panel, {0.5f, l.cardAnchorY}, {0.5f, 0.0f}, {}, {l.cardWidth, l.cardHeight});
    Transform* p = T(panel);
    const Vector2 full{l.cardWidth, l.cardHeight};
    // The outline is 16 larger than the background and lies under it, which leaves a border of 8
    // all around.
    card.bg_outline = Picture(world, "Outline", p, {}, {full.x + 16.0f, full.y + 16.0f}, "white");
    card.img_bg = Picture(world, "Bg", p, {}, full, "white", l.cardBgColor);
    // Children are placed from the panel's middle, whatever its pivot: top is the upper edge and
    // -top the lower one.
    const float top = l.cardHeight * 0.5f;
    // The name gives up 340 of the width, 170 on each side. That clears the boss mark, which
    // reaches 125 in from the left edge, and the weaken offer, which reaches 160 in from the
    // right.
    card.text_enemyName = Label(world, "EnemyName", p, {0.0f, top - 60.0f}, {l.cardWidth - 340.0f, 70.0f}, "", 50.0f);
    card.go_bossMark = Picture(world, "BossMark", p, {-l.cardWidth * 0.5f + 80.0f, top - 70.0f}, {90.0f, 90.0f},
                               "icon_skull")
                           .GetGameObject();
    // The groups for one, two and three enemies stand on the same spot and are all built active.
    // The group references are there so that a single one can be left showing.
    card.enemyImg1 = EnemyGroup(world, p, "Enemies1", 1, 220.0f, 0.0f, card.go_enemyImg1);
    card.enemyImg2 = EnemyGroup(world, p, "Enemies2", 2, 190.0f, 40.0f, card.go_enemyImg2);
    card.enemyImg3 = EnemyGroup(world, p, "Enemies3", 3, 170.0f, 30.0f, card.go_enemyImg3);
    // Rewards are centred 190 above the lower edge and span 160 to 220. Play, centred at 80, ends
    // at 137.5, so the two rows do not touch.
    const float rewardsY = -top + 190.0f;
    Picture(world, "CoinIcon", p, {-200.0f, rewardsY}, {60.0f, 60.0f}, "icon_coin");
    card.text_rewardCoins = Label(world, "RewardCoins", p, {-110.0f, rewardsY}, {140.0f, 60.0f}, "", 42.0f, kGold);
    Picture(world, "MedalIcon", p, {70.0f, rewardsY}, {60.0f, 60.0f}, "icon_medal");
    card.text_rewardPlanetPoints =
        Label(world, "RewardMedals", p, {160.0f, rewardsY}, {140.0f, 60.0f}, "", 42.0f, kGold);
    game::MyButton& play = Button(world, "ButtonMissionPlay", p, {60.0f, -top + 80.0f}, {300.0f, 115.0f}, "btn_play",
                                  {0.35f, 0.85f, 0.4f, 1.0f});
    card.rt_btnPlay = R(play.GetGameObject());
    card.btn_bck = Button(world, "ButtonMissionBack", p, {-200.0f, -top + 80.0f}, {110.0f, 110.0f}, "btn_close");
    card.enemyWeaken = BuildCardOffer(world, p, l);
}

// Builds the card's full-screen root and its trail now, and stores the builder of the panel for
// later. The stored lambda copies the layout, since the reference passed in may be gone when it
// runs, but it holds the world and the card by reference, so both have to outlive it. Code that
// needs the panel's fields, such as text_enemyName or btn_bck, has to have the panel built first.
void BuildCard(World& world, game::PlanetsMenu& menu, Transform* canvas, const MissionCardLayout& l) {
    GameObject& root = world.CreateObject("PlanetMissionScreen", canvas);
    auto& fill = root.AddComponent<engine::RectTransform>();
    fill.anchorMin = {0.0f, 0.0f};
    fill.anchorMax = {1.0f, 1.0f};
    fill.sizeDelta = {0.0f, 0.0f};
    auto& card = root.AddComponent<game::PlanetMissionScreen>();

    // The trail first, so the card covers its base.
    GameObject& trailGo = world.CreateObject("MissionTrail", T(root));
    // Ten is just a starting height.
    Rect(trailGo, {0.5f, l.cardAnchorY}, {0.5f, 0.0f}, {}, {l.trailWidth, 10.0f});
    trailGo.AddComponent<engine::MeshFilter>();
    auto& trail = trailGo.AddComponent<game::TriangleMesh>();
    trail.width = l.trailWidth;
    trail.color_main = l.trailColor;
    trail.color_target = l.trailTipColor;
    card.missionTrail = trail;

    // The panel waits for the first mission tapped: most runs open the map late or never.
    card.panel.SetBuilder([&world, &card, l] { BuildCardPanel(world, card, l); });
    // Set here and not in the panel's builder, so the card knows its core colours before the panel
    // exists.
    card.color_bg_cores = l.coresBgColor;
    card.color_enemyBgMask_cores = l.coresEnemyBgMaskColor;
    card.color_enemyBg_cores = l.coresEnemyBgColor;
    menu.missionScreen = card;
}

// Builds the button that offers to weaken enemies from the map, with its flares and its cooldown
// timer. The root fills the canvas, and the part that moves in and out is the wrapper inside it.
void BuildWeakenButton(World& world, Transform* canvas, const MissionCardLayout& l) {
    GameObject& root = world.CreateObject("EnemyWeaken_main", canvas);
    auto& fill = root.AddComponent<engine::RectTransform>();
    fill.anchorMin = {0.0f, 0.0f};
    fill.anchorMax = {1.0f, 1.0f};
    fill.sizeDelta = {0.0f, 0.0f};
    auto& button = root.AddComponent<game::EnemyWeaken_main>();
    // The button's pop: overshoots to 1.12 by 60 % and settles; the core marker shares it.
    button.curve_outBack_showHide =
        engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.2f}, {0.6f, 1.12f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    button.curve_showHideEased = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.9f, 0.0f, 0.0f},
                                                         {1.0f, 0.0f, 0.0f, 0.0f}});
    GameObject& wrapper = world.CreateObject("BtnWrapper", T(root));
    // Starts at the hidden height, so the button is out of sight until it is brought in. The
    // anchors set here are replaced a few lines down; since they stay on a single point, the size
    // is not affected.
    button.rt_btnWrapper = Rect(wrapper, {0.5f, 0.5f}, kMiddle, {0.0f, game::EnemyWeaken_main::BtnWrapper_PosY_Hidden},
                                {380.0f, 130.0f});
    // The wrapper's heights count from a third of the screen up: shown it stands just above the
    // tab bar, hidden below it.
    R(wrapper)->anchorMin = R(wrapper)->anchorMax = {0.5f, 0.32f};
    game::MyButton& press = Button(world, "ButtonEnemyWeaken", T(wrapper), {}, {380.0f, 120.0f}, "btn_orange");
    // The button's pictures and count are gathered under one object, separate from the tap area,
    // so that the timer can switch the whole face at once. It is made after the button and so is
    // drawn over it.
    GameObject& face = Element(world, "Face", T(wrapper), {}, {380.0f, 120.0f});
    button.rt_crosshair = R(Picture(world, "Crosshair", T(face), {-130.0f, 0.0f}, {96.0f, 96.0f}, "scope_std")
                                .GetGameObject());
    button.rt_bolt = R(Picture(world, "Bolt", T(face), {-130.0f, 0.0f}, {56.0f, 56.0f}, "icon_bolt").GetGameObject());
    button.text_times = Label(world, "Times", T(face), {40.0f, 0.0f}, {200.0f, 80.0f}, "3/3", 52.0f, kWhite);
    Picture(world, "Video", T(face), {140.0f, 0.0f}, {56.0f, 56.0f}, "icon_video");
    engine::Image& flare1 = Picture(world, "Flare1", T(wrapper), {}, {50.0f, 130.0f}, "ray");
    engine::Image& flare2 = Picture(world, "Flare2", T(wrapper), {}, {24.0f, 130.0f}, "ray");
    button.rt_flare1 = R(flare1.GetGameObject());
    button.rt_flare2 = R(flare2.GetGameObject());
    button.img_flare1 = flare1;
    button.img_flare2 = flare2;
    auto& timer = BuildCooldownTimer(world, T(wrapper), l.weakenCooldownTimeID, {}, {380.0f, 120.0f}, 50.0f, kWhite);
    // The timer is given the face and the button as its std parts, so both answer to the cooldown
    // together. The cast picks the engine's base class, the type this list takes.
    timer.gos_std.emplace_back(face);
    timer.btns_std.emplace_back(static_cast<engine::Button*>(&press));
    button.cooldownTimer = timer;
}

// Builds the invisible tap areas that lie over the planet's pointers, lock and box, along with the
// target and launch points of the weaken shot. The areas start inactive in the middle of the
// canvas; they have to be moved over what they stand for and switched on before they are of use.
void BuildMissionButtons(World& world, game::PlanetsSceneController& map, game::PlanetsMenu& menu, Transform* canvas,
                         const MissionCardLayout& l) {
    GameObject& root = world.CreateObject("MissionBtnsWrapper", canvas);
    auto& wrapper = root.AddComponent<game::MissionBtnsWrapper>();
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    wrapper.rt = rect;
    wrapper.planetsSceneController = map;
    // The camera is picked up once, at build time. If no MainCamera exists yet, sceneCam stays
    // unset, so the camera has to be created before the map's buttons.
    if (const game::MainCamera* camera = game::MainCamera::inst.Get()) wrapper.sceneCam = camera->cameraMain;
    // Clear buttons: the pointers themselves are what the player sees. Neighbouring pointers of
    // a far planet stand about 100 px apart on the screen, so a button reaches no neighbour's
    // centre.
    const Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    // A button is 120 wide and so reaches 60 from its centre, well short of a neighbour 100 away.
    // The place in gos_missionPointersBtns is the pointer's number, so the order of this loop
    // matters.
    for (int i = 0; i < game::PlanetScene::POINTERS_AMOUNT; ++i) {
        game::MyButton& b = Button(world, "ButtonMissionPointer" + std::to_string(i), T(root), {}, {120.0f, 120.0f},
                                   "white", clear);
        b.GetGameObject().SetActive(false);
        wrapper.gos_missionPointersBtns.emplace_back(b.GetGameObject());
    }
    game::MyButton& lock = Button(world, "ButtonPlanetUnlock", T(root), {}, {400.0f, 400.0f}, "white", clear);
    lock.GetGameObject().SetActive(false);
    wrapper.go_planetLockBtn = lock.GetGameObject();
    game::MyButton& box = Button(world, "ButtonSequenceBox", T(root), {}, {220.0f, 220.0f}, "white", clear);
    // The box stands among the pointers for the whole sequence: a tap on a pointer it overlaps
    // goes to the pointer.
    box.GetTransform().SetAsFirstSibling();
    // Turned off after it has been moved behind the others; its place among the siblings is kept
    // when it comes on again.
    box.GetGameObject().SetActive(false);
    wrapper.go_lootboxBtn = box.GetGameObject();
    // A child of the box button, so it moves and disappears with it, yet it has a switch of its
    // own. Its upper edge is at -150 + 35 = -115, which is 5 below the box's lower edge at -110.
    engine::Image& claim = Picture(world, "TapToClaim", T(box.GetGameObject()), {0.0f, -150.0f}, {300.0f, 70.0f},
                                   "toast_bar", {0.1f, 0.12f, 0.18f, 0.85f});
    Label(world, "Text", T(claim.GetGameObject()), {}, {300.0f, 70.0f}, "TAP TO CLAIM", 36.0f, kGold);
    claim.GetGameObject().SetActive(false);
    wrapper.go_TapToClaimLootbox = claim.GetGameObject();

    // A small marker to be placed on the enemy that is hit. The projectile and the explosion are
    // its children, so their positions count from the target, and a projectile at zero has
    // arrived.
    GameObject& target = Element(world, "EnemyWeakenTarget", T(root), {}, {10.0f, 10.0f});
    wrapper.trans_enemyWeakenTarget = R(target);
    engine::Image& projectile = Picture(world, "Projectile", T(target), {}, {80.0f, 80.0f}, "weaken_projectile");
    projectile.GetGameObject().SetActive(false);
    wrapper.trans_projectileFX = R(projectile.GetGameObject());
    GameObject& boom = world.CreateObject("Explosion", T(target));
    wrapper.pe_explosionFX = boom.AddComponent<engine::ParticleSystem>();
    boom.SetActive(false);
    // Belongs to the root and not to the target, so the launch point stays where it is when the
    // target is moved.
    wrapper.trans_launchPos = R(Element(world, "LaunchPos", T(root), {0.0f, l.weakenLaunchY}, {10.0f, 10.0f}));
    menu.missionBtnsWrapper = wrapper;
}

// Builds the marker of a core-boosted level under the map and not on the canvas, so it follows the
// pose given by BuildMapView.
void BuildCoreBoosted(World& world, game::PlanetsSceneController& map, const MissionCardLayout& l) {
    GameObject& root = world.CreateObject("CoreBoostedLvl", &map.GetTransform());
    auto& boosted = root.AddComponent<game::CoreBoostedLvlController>();
    boosted.pe_showUp = world.CreateObject("Burst", T(root)).AddComponent<engine::ParticleSystem>();
    boosted.pe_aura = world.CreateObject("Aura", T(root)).AddComponent<engine::ParticleSystem>();
    GameObject& timer = world.CreateObject("Timer", T(root));
    // In the map's own units, not the canvas's, which is why the reader limits it to 100 either
    // way and not to the screen bound.
    timer.GetTransform().localPosition = {0.0f, l.coreTimerHeight, 0.0f};
    auto& text = world.CreateObject("Text", T(timer)).AddComponent<engine::Text>();
    text.fontSize = 40.0f;
    text.color = {0.75f, 0.5f, 1.0f, 1.0f};
    text.alignment = engine::TextAnchor::MiddleCenter;
    boosted.go_timerParent = timer;
}

// The map where the camera's planets pose looks.
void BuildMapView(game::PlanetsSceneController& map, const MissionCardLayout& l) {
    engine::Transform& t = map.GetTransform();
    // Both values are local, so they count from the map's parent.
    t.localPosition = l.mapPosition;
    t.SetLocalEulerAngles(l.mapRotation);
}

}  // namespace

// Reads the optional "missionCard" object; without it the layout keeps its defaults. Values go
// straight into out, so after a rejection it may hold a mix of old and new ones and is not to be
// used. Sizes in canvas units share the screen bound, while cardAnchorY is a fraction of the
// height from 0 at the bottom to 1 at the top.
void ReadMissionCardLayout(engine::JsonObjectReader& r, MissionCardLayout& out) {
    if (!r.Has("missionCard")) return;
    engine::JsonObjectReader c = r.ReadObject("missionCard");
    ReadNumber(c, "cardAnchorY", out.cardAnchorY, 0.0f, 1.0f);
    ReadNumber(c, "cardWidth", out.cardWidth, 1.0f, kMaxScreen);
    ReadNumber(c, "cardHeight", out.cardHeight, 1.0f, kMaxScreen);
    ReadNumber(c, "trailWidth", out.trailWidth, 0.0f, kMaxScreen);
    ReadColor(c, "cardBgColor", out.cardBgColor);
    ReadColor(c, "trailColor", out.trailColor);
    ReadColor(c, "trailTipColor", out.trailTipColor);
    ReadColor(c, "coresBgColor", out.coresBgColor);
    ReadColor(c, "coresEnemyBgMaskColor", out.coresEnemyBgMaskColor);
    ReadColor(c, "coresEnemyBgColor", out.coresEnemyBgColor);
    ReadNumber(c, "weakenLaunchY", out.weakenLaunchY, -kMaxScreen, kMaxScreen);
    ReadNumber(c, "coreTimerHeight", out.coreTimerHeight, -100.0f, 100.0f);
    c.Read("weakenCooldownTimeID", out.weakenCooldownTimeID);
    ReadVector3(c, "mapPosition", out.mapPosition);
    ReadVector3(c, "mapRotation", out.mapRotation);
    ReadNumber(c, "globeDiameter", out.globeDiameter, 0.0f, 100.0f);
    // Tested after reading, so it covers the default as well as a value from the file.
    if (out.weakenCooldownTimeID.empty() || out.weakenCooldownTimeID.size() > 32)
        c.Reject("weakenCooldownTimeID", "needs from 1 to 32 characters");
}

// Gives a planet's model a coloured sphere to stand for it. It adds its own components, so it is
// to be called once for a model.
void BuildGlobe(Transform& model, size_t planetIndex, const MissionCardLayout& l) {
    const Color globes[] = {{0.2f, 0.5f, 0.95f, 1.0f}, {0.7f, 0.7f, 0.72f, 1.0f}, {0.45f, 0.85f, 0.35f, 1.0f},
                            {0.9f, 0.45f, 0.2f, 1.0f}, {0.65f, 0.3f, 0.85f, 1.0f}};
    GameObject& go = model.GetGameObject();
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    // A cube around the origin with the diameter as its edge, which just encloses the sphere. It
    // has to follow the sphere's size, or the globe could be culled while part of it is still in
    // view.
    renderer.localBounds = {engine::Vector3::Zero(), engine::Vector3::One() * l.globeDiameter};
    engine::PrimitiveShape globe;
    globe.kind = engine::PrimitiveShape::Kind::Sphere;
    globe.size = engine::Vector3::One() * l.globeDiameter;
    // Colours repeat after five planets: index 5 is blue again like index 0, and index 7 is green
    // like index 2. The 5 has to match the length of the list above.
    globe.color = globes[planetIndex % 5];
    go.AddComponent<engine::PrimitiveShapes>().shapes = {globe};
}

// Puts the whole set together. The order decides what covers what on the canvas: the tap areas
// come first and lie lowest, the card covers them, and the weaken button comes on top. The map's
// pose and the core marker belong to the scene and do not take part in that order.
void BuildMissionCard(World& world, game::PlanetsSceneController& map, game::PlanetsMenu& menu, Transform* canvas,
                      const MissionCardLayout& layout) {
    BuildMapView(map, layout);
    BuildMissionButtons(world, map, menu, canvas, layout);
    BuildCard(world, menu, canvas, layout);
    BuildWeakenButton(world, canvas, layout);
    BuildCoreBoosted(world, map, layout);
}

}  // namespace content
