/*
 * Builds what a reward needs to fly across the screen: a catcher panel near the top, a group of
 * flying boxes with their resting poses, and an effect with four upgrade cards. Boxes and cards
 * are both given the same catcher slot as their target, so the slot has to be built first. The two
 * groups are switched off while their components are filled in and switched on afterwards, so they
 * wake with their references set. Only the catcher is returned.
 */
#include "content/ui/RewardFlightContent.h"

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/EarnedBlueprint.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "game/ui/RewardCatcher.h"
#include "game/ui/RewardCatcherModule.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// The pivot is not set and keeps the RectTransform's default, so this is not a match for helpers
// that align it with the anchor.
engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The basic coloured picture from which boxes, cards and the catcher are put together. It adds
// both a RectTransform and an Image, which callers rely on when they fetch the RectTransform
// afterwards, and it ignores touches.
GameObject& Block(World& world, Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                  Color color, const std::string& sprite = "") {
    GameObject& go = world.CreateObject(name, parent);
    Place(go, {0.5f, 0.5f}, position, size);
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    image.sprite = sprite;
    image.raycastTarget = false;
    return go;
}

// One box model: body, lid and ribbon, in the box kind's shape and colours (a square green crate,
// a wide blue chest, a tall gold casket).
struct BoxLook {
    const char* name;
    Vector2 body;
    Color bodyColor;
    Color lidColor;
    Color ribbonColor;
};
// The order matters: models are added to a box's boxTypes in this order, so an index there picks
// the look at the same place here.
constexpr BoxLook kBoxLooks[] = {
    {"ModelSimple", {100.0f, 100.0f}, {0.30f, 0.72f, 0.30f, 1.0f}, {0.20f, 0.52f, 0.22f, 1.0f}, {0.85f, 0.95f, 0.6f, 1.0f}},
    {"ModelAdvanced", {124.0f, 92.0f}, {0.22f, 0.45f, 0.92f, 1.0f}, {0.14f, 0.30f, 0.70f, 1.0f}, {0.95f, 0.85f, 0.3f, 1.0f}},
    {"ModelUltra", {100.0f, 124.0f}, {0.95f, 0.70f, 0.15f, 1.0f}, {0.62f, 0.25f, 0.85f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
};

// Lid and ribbon are fractions of the body, so a new look needs only a body size. For a body of
// 100 by 100 the lid is 108 by 26 and centred at 38, so it reaches from 25 to 51, just over the
// top edge.
GameObject& BuildBoxModel(World& world, Transform* box, const BoxLook& look) {
    GameObject& model = Block(world, box, look.name, {0.0f, 0.0f}, look.body, look.bodyColor, "lootbox_body");
    Block(world, &model.GetTransform(), "Lid", {0.0f, look.body.y * 0.38f}, {look.body.x * 1.08f, look.body.y * 0.26f},
          look.lidColor, "lootbox_lid");
    Block(world, &model.GetTransform(), "Ribbon", {0.0f, 0.0f}, {look.body.x * 0.18f, look.body.y}, look.ribbonColor,
          "lootbox_ribbon");
    // Each model starts hidden, because all kinds sit on the same spot in one box and only the
    // wanted one should be seen.
    model.SetActive(false);
    return model;
}

// Makes a complete box holding every model, so one box can serve for any kind. It serves both as
// the prefab's builder and for the first box in the group, which keeps the two identical.
GameObject& BuildFlyingBox(World& world, Transform* parent) {
    GameObject& go = world.CreateObject("FlyingLootbox3D", parent);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& box = go.AddComponent<game::FlyingLootbox3D>();
    // The halo is created before the models so that it is drawn behind them; at 190 it stands out
    // around the largest body side, 124.
    GameObject& halo = Block(world, &go.GetTransform(), "Halo", {0.0f, 0.0f}, {190.0f, 190.0f},
                             {1.0f, 0.92f, 0.55f, 0.45f}, "lootbox_halo");
    box.haloTransofrm = halo.GetTransform();
    for (const BoxLook& look : kBoxLooks)
        box.boxTypes.push_back(BuildBoxModel(world, &go.GetTransform(), look));
    auto& trail = go.AddComponent<engine::TrailRenderer>();
    trail.time = 0.25f;
    trail.startWidth = 60.0f;
    trail.startColor = {1.0f, 0.95f, 0.7f, 0.6f};
    box.trailRenderer = trail;
    // Hidden last, once all parts are attached; whoever uses the box has to activate it and one of
    // its models.
    go.SetActive(false);
    return go;
}

// A pose is an empty object used only for its position, relative to the layout that holds it.
void Pose(World& world, Transform* layout, const std::string& name, float x, float y) {
    GameObject& pose = world.CreateObject(name, layout);
    pose.GetTransform().localPosition = {x, y, 0.0f};
}

// Builds the slot where flights end: a sliding panel, the icon on it and a glow on the icon. The
// slot stays in place and only its inner panel is offset.
game::RewardCatcherModule& BuildCatcherSlot(World& world, Transform* catcher) {
    GameObject& go = world.CreateObject("RewardCatcherModule", catcher);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 200.0f});
    auto& slot = go.AddComponent<game::RewardCatcherModule>();
    // Parked to the right: centred at 700 and 260 wide, it covers 570 to 830, beyond the catcher's
    // half width of 540.
    GameObject& locker = Block(world, &go.GetTransform(), "Locker", {700.0f, 0.0f}, {260.0f, 200.0f},
                               {0.10f, 0.14f, 0.24f, 0.92f}, "catcher_panel");
    slot.rt_locker = locker.GetComponent<engine::RectTransform>();
    GameObject& img = Block(world, &locker.GetTransform(), "Icon", {0.0f, 0.0f}, {120.0f, 120.0f},
                            {0.95f, 0.8f, 0.3f, 1.0f}, "catcher_icon");
    slot.rt_img = img.GetComponent<engine::RectTransform>();
    GameObject& glow = world.CreateObject("Glow", &img.GetTransform());
    Place(glow, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    auto& pe = glow.AddComponent<engine::ParticleSystem>();
    // A single short flash that waits to be played: no loop, no start on waking, and a zero rate,
    // so particles come from the burst alone.
    pe.main.loop = false;
    pe.main.duration = 0.4f;
    pe.main.startLifetime = 0.4f;
    pe.main.startSize = 30.0f;
    pe.main.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
    pe.main.playOnAwake = false;
    // Runs on unscaled time, so the glow still plays while the game's time is slowed or stopped.
    pe.main.useUnscaledTime = true;
    pe.emission.rateOverTime = 0.0f;
    pe.emission.bursts = {{0.0f, 12, 1, 0.01f}};
    slot.pe_glow = pe;
    return slot;
}

// Card looks by kind: melee red, gun blue, shield green, armour steel.
struct CardLook {
    const char* name;
    const char* mark;
    Color color;
};
// BuildRewardFlights picks these by fixed index, 0 for melee to 3 for armour, so reordering the
// rows would give cards the wrong look.
constexpr CardLook kCardLooks[] = {
    {"CardMelee", "M", {0.90f, 0.30f, 0.25f, 1.0f}},
    {"CardGun", "G", {0.25f, 0.55f, 0.95f, 1.0f}},
    {"CardShield", "S", {0.30f, 0.80f, 0.40f, 1.0f}},
    {"CardArmor", "A", {0.65f, 0.68f, 0.75f, 1.0f}},
};

// The card component is added last, when the frame and the letter are already children of the
// card.
game::EarnedBlueprint& BuildCard(World& world, Transform* parent, const CardLook& look) {
    GameObject& go = Block(world, parent, look.name, {0.0f, 0.0f}, {110.0f, 150.0f}, look.color, "upgrade_card");
    Block(world, &go.GetTransform(), "Frame", {0.0f, 0.0f}, {90.0f, 130.0f}, {1.0f, 1.0f, 1.0f, 0.25f},
          "upgrade_card_frame");
    GameObject& mark = world.CreateObject("Mark", &go.GetTransform());
    Place(mark, {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
    auto& text = mark.AddComponent<engine::Text>();
    text.text = look.mark;
    text.fontSize = 64.0f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    return go.AddComponent<game::EarnedBlueprint>();
}

}  // namespace

game::RewardCatcher& BuildRewardFlights(World& world, Transform* canvas) {
    // Registered before the box controller wakes further down, so the prefab can be found by name
    // from that moment. The lambda captures nothing and takes its world and parent from each call,
    // so it may outlive this function.
    engine::Prefabs::Register("FlyingLootbox3D", [](World& w, Transform* parent) -> GameObject& {
        return BuildFlyingBox(w, parent);
    });

    GameObject& catcherGo = world.CreateObject("RewardCatcher", canvas);
    Place(catcherGo, {0.5f, 1.0f}, {0.0f, -400.0f}, {1080.0f, 220.0f});
    auto& catcher = catcherGo.AddComponent<game::RewardCatcher>();
    game::RewardCatcherModule& slot = BuildCatcherSlot(world, &catcherGo.GetTransform());

    GameObject& boxesGo = world.CreateObject("FlyingLootboxes3D", canvas);
    boxesGo.SetActive(false);  // the pool is taken when it wakes, once its first box is in place
    Place(boxesGo, {0.5f, 0.5f}, {0.0f, 80.0f}, {10.0f, 10.0f});
    auto& boxes = boxesGo.AddComponent<game::FlyingLootboxes3DController>();
    BuildFlyingBox(world, &boxesGo.GetTransform());
    // Two boxes rest 240 apart; with the widest body at 124 that leaves a gap of 116 between them.
    GameObject& two = world.CreateObject("TwoBoxesLayout", &boxesGo.GetTransform());
    Pose(world, &two.GetTransform(), "Pose0", -120.0f, 0.0f);
    Pose(world, &two.GetTransform(), "Pose1", 120.0f, 0.0f);
    boxes.twoBoxesLayoutTransform = two.GetTransform();
    // Poses are fetched by child index, so they must be created in order and nothing else may be
    // put before them in the layout.
    boxes.twoBoxesPoses = {two.GetTransform().GetChild(0), two.GetTransform().GetChild(1)};
    GameObject& three = world.CreateObject("ThreeBoxesLayout", &boxesGo.GetTransform());
    // One box above and two below, forming a triangle around the group's centre.
    Pose(world, &three.GetTransform(), "Pose0", 0.0f, 130.0f);
    Pose(world, &three.GetTransform(), "Pose1", -125.0f, -75.0f);
    Pose(world, &three.GetTransform(), "Pose2", 125.0f, -75.0f);
    boxes.threeBoxesLayoutTransform = three.GetTransform();
    boxes.threeBoxesPoses = {three.GetTransform().GetChild(0), three.GetTransform().GetChild(1),
                             three.GetTransform().GetChild(2)};
    // A direct flight eases along its path and pops up before it shrinks onto the tab.
    boxes.curveFlyWhole = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    boxes.curveScaleWhole = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 6.0f}, {0.2f, 1.1f, 0.0f, 0.0f}, {0.65f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.3f, -2.0f, 0.0f}});
    // The same slot goes to the cards below, so both kinds of flight end at one panel.
    boxes.rewardCatcher = slot;
    boxesGo.SetActive(true);

    // Switched off until its parent, four cards and slot are assigned, so the component does not
    // wake half filled.
    GameObject& cardsGo = world.CreateObject("EarnedBlueprintsEffect", canvas);
    cardsGo.SetActive(false);
    Place(cardsGo, {0.5f, 0.5f}, {0.0f, 80.0f}, {10.0f, 10.0f});
    auto& cards = cardsGo.AddComponent<game::EarnedBlueprintsEffect>();
    cards.parent = cardsGo.GetTransform();
    cards.blueprintMelee = BuildCard(world, &cardsGo.GetTransform(), kCardLooks[0]);
    cards.blueprintFire = BuildCard(world, &cardsGo.GetTransform(), kCardLooks[1]);
    cards.blueprintShield = BuildCard(world, &cardsGo.GetTransform(), kCardLooks[2]);
    cards.blueprintArmor = BuildCard(world, &cardsGo.GetTransform(), kCardLooks[3]);
    cards.rewardCatcher = slot;
    cardsGo.SetActive(true);
    return catcher;
}

}  // namespace content
