/*
 * Builds the fight's control panel: two attack buttons, a block button and two dodge buttons, each
 * from a constant Layout. BuildControlButtons makes the panel and hands it a builder that creates
 * the buttons when it is run, so the panel exists before they do. AddButton makes the parts shared
 * by all five, and the attack and plain variants add their own icon meshes. The same layouts also
 * yield the screen points from ControlButtonPoints, so moving a button in its Layout moves both.
 */
#include "content/battle/ControlButtonsContent.h"

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchArea.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonAttack.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/HintArrows.h"
#include "game/battle/MyButton.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Added to an x measured from the panel's middle to get one measured from its left edge, which
// holds for a panel 1080 units wide.
constexpr float kHalfWidth = 540.0f;

// One button's authored poses: DEFAULT, ALTERNATIVE_1 and the off-screen entrance places.
struct Layout {
    // Also the base of the object names and of the icon's sprite name, so renaming a button here
    // changes which icon it asks for.
    const char* name;
    Vector2 size;
    // Positions are offsets from the panel's bottom centre, where AddButton anchors the holder;
    // rotations are Euler angles in degrees.
    Vector3 posStd, rotStd;
    Vector3 posAlt, rotAlt;
    Vector3 posPrepare, posPrepareAlt;
    engine::Color colorActive;
    bool draggable;
};

// The two attack buttons mirror each other: x and the turn about y change sign, while heights and
// sizes match. Keep the pair in step when changing one.
constexpr Layout kAttackRight{"ButtonAttackRight", {280, 280}, {320, 320, 0},  {0, 20, 0},
                              {300, 360, 0},       {0, 15, 0}, {320, -300, 0}, {300, -300, 0},
                              {1, 1, 1, 1},        true};
constexpr Layout kAttackLeft{"ButtonAttackLeft", {280, 280},  {-320, 320, 0},  {0, -20, 0},
                             {-300, 360, 0},     {0, -15, 0}, {-320, -300, 0}, {-300, -300, 0},
                             {1, 1, 1, 1},       true};
// Block has the same place in both poses, so switching between them leaves it where it is.
constexpr Layout kBlock{"ButtonBlock", {220, 220},   {0, 170, 0},
                        {0, 0, 0},     {0, 170, 0},  {0, 0, 0},
                        {0, -300, 0},  {0, -300, 0}, {0.25f, 0.6f, 1.0f, 1.0f},
                        false};
// The standard entrance is from the side: centred at x -700 with a half width of 80, the button's
// inner edge is at -620, beyond the panel's edge at -540. The alternative pose has it enter from
// below instead, at y -300.
constexpr Layout kDodgeLeft{
    "ButtonDodgeLeft", {160, 160},     {-420, 640, 0},           {0, 0, 10}, {-80, 150, 0}, {0, 0, 0},
    {-700, 640, 0},    {-80, -300, 0}, {0.3f, 0.9f, 0.4f, 1.0f}, false};
constexpr Layout kDodgeRight{"ButtonDodgeRight",
                             {160, 160},
                             {420, 640, 0},
                             {0, 0, -10},
                             {80, 150, 0},
                             {0, 0, 0},
                             {700, 640, 0},
                             {80, -300, 0},
                             {0.3f, 0.9f, 0.4f, 1.0f},
                             false};

// The x moves from centre-based to left-based: the right attack button at 320 gives 860, the left
// one at -320 gives 220. The panel's own height offset is added to y.
Vector2 ScreenPoint(Vector3 pos) {
    return {kHalfWidth + pos.x, kControlsPanelY + pos.y};
}

// Anchors at opposite corners with a zero sizeDelta make the rectangle take its parent's size and
// follow it when that changes.
engine::RectTransform& FillParentRect(GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return rect;
}

GameObject& Child(World& world, const std::string& name, Transform* parent) {
    return world.CreateObject(name, parent);
}

// The eight arrows of a draggable button, around it; the two on its inner side show only in
// the lone-button pose, where nothing lies beside it.
void AddHintArrows(World& world, game::ControlButton& button, Vector2 size, bool right) {
    GameObject& go = Child(world, "HintArrows", &button.GetTransform());
    auto& arrows = go.AddComponent<game::HintArrows>();
    arrows.rotAlt = {0, 0, right ? -10.0f : 10.0f};
    for (int i = 0; i < game::HintArrows::kArrows; ++i) {
        GameObject& parent = Child(world, "Arrow" + std::to_string(i), &go.GetTransform());
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        // Integer division puts arrows in pairs, one on each side, at four heights: -60, -20, 20
        // and 60. For a button 280 wide they stand 170 from its centre, 30 beyond its edge.
        parent.GetTransform().localPosition = {side * (size.x * 0.5f + 30.0f), (i / 2 - 1.5f) * 40.0f, 0};
        GameObject& arrow = Child(world, "Arrow", &parent.GetTransform());
        // The renderer starts disabled, so an arrow stays unseen until something enables it.
        arrow.AddComponent<engine::MeshRenderer>().SetEnabled(false);
        arrows.arrowParents[static_cast<size_t>(i)] = &parent.GetTransform();
    }
    const int inner = right ? 0 : 1;  // even arrows lie left of the button
    // A step of 4 keeps to one side and takes every second row: arrows 0 and 4 for the right
    // button, 1 and 5 for the left, at heights -60 and 20.
    for (int i = inner; i < game::HintArrows::kArrows; i += 4)
        arrows.arrowsToHide.emplace_back(arrows.arrowParents[static_cast<size_t>(i)]->GetGameObject());
    button.hintArrows = arrows;
}

// Each button is a pair of objects: the holder carries the standard place, size and turn, and the
// button inside fills it. T must offer the fields of ControlButton that are set here.
template <class T>
T& AddButton(World& world, Transform* panel, const Layout& l) {
    GameObject& holder = Child(world, std::string(l.name) + "Holder", panel);
    auto& holderRect = holder.AddComponent<engine::RectTransform>();
    // With both anchors on the same point, the bottom centre, the size comes from sizeDelta alone
    // and does not stretch with the panel.
    holderRect.anchorMin = holderRect.anchorMax = {0.5f, 0.0f};
    holderRect.anchoredPosition = {l.posStd.x, l.posStd.y};
    holderRect.sizeDelta = l.size;
    holder.GetTransform().SetLocalEulerAngles(l.rotStd);

    GameObject& go = Child(world, l.name, &holder.GetTransform());
    FillParentRect(go);
    go.AddComponent<engine::Image>().sprite = "ui_button_round";
    go.AddComponent<game::MyButton>();
    T& button = go.AddComponent<T>();
    button.draggable = l.draggable;
    button.colorActive = l.colorActive;
    button.posStdAlt = l.posAlt;
    button.rotStdAlt = l.rotAlt;
    // The second alternative takes the standard pose again, the same one the holder was just
    // given.
    button.posStdAlt2 = l.posStd;
    button.rotStdAlt2 = l.rotStd;
    button.posPrepare = l.posPrepare;
    button.posPrepareAlt = l.posPrepareAlt;
    // One full button height down, for example -280 for an attack button. It must match the
    // starting place given to the fill below.
    button.fillPosHidden = {0, -l.size.y, 0};
    // A shake kicks out and rings down to rest.
    button.curveBomb = engine::AnimationCurve{
        {0.0f, 0.0f, 0.0f, 12.0f}, {0.1f, 1.0f}, {0.25f, -0.6f}, {0.45f, 0.35f}, {0.7f, -0.1f}, {1.0f, 0.0f}};

    GameObject& blocker = Child(world, "TouchBlocker", &go.GetTransform());
    FillParentRect(blocker);
    // The collider takes its size from the layout as plain numbers, whereas the rectangle beside
    // it stretches with its parent.
    blocker.AddComponent<engine::BoxCollider2D>().size = l.size;
    blocker.AddComponent<engine::TouchArea>();

    // The reload fill rises from below the button and shows only within it.
    GameObject& fillMask = Child(world, "FillMask", &go.GetTransform());
    FillParentRect(fillMask);
    fillMask.AddComponent<engine::RectMask2D>();
    GameObject& fill = Child(world, "Fill", &fillMask.GetTransform());
    // Starting a full height down puts the fill wholly outside the mask, so nothing of it shows
    // until it is raised.
    FillParentRect(fill).anchoredPosition = {0, -l.size.y};
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.sprite = "ui_button_fill";
    // The fill lies over the button's image, so it is kept out of touch tests.
    fillImage.raycastTarget = false;
    button.fillImage = fillImage;
    button.fillTransform = &fill.GetTransform();

    GameObject& sprite = Child(world, "Icon", &go.GetTransform());
    auto& icon = sprite.AddComponent<engine::SpriteRenderer>();
    icon.sprite = std::string("ui_icon_") + l.name;
    button.actionSprite = icon;
    button.actionShapeMeshRenderer =
        Child(world, "IconShape", &go.GetTransform()).AddComponent<engine::MeshRenderer>();
    return button;
}

// An attack button has three icon meshes, one for each kind of attack, each with its own active
// colour.
game::ControlButtonAttack& AddAttackButton(World& world, Transform* panel, const Layout& l, bool right) {
    auto& button = AddButton<game::ControlButtonAttack>(world, panel, l);
    button.actionPunchMeshRenderer =
        Child(world, "IconPunch", &button.GetTransform()).AddComponent<engine::MeshRenderer>();
    button.actionFireMeshRenderer =
        Child(world, "IconFire", &button.GetTransform()).AddComponent<engine::MeshRenderer>();
    button.actionSwordMeshRenderer =
        Child(world, "IconSword", &button.GetTransform()).AddComponent<engine::MeshRenderer>();
    // The punch mesh is the starting choice, so the field that plain buttons also use is set from
    // the beginning.
    button.actionMeshRenderer = button.actionPunchMeshRenderer;
    button.colorActivePunch = {1.0f, 0.55f, 0.1f, 1.0f};
    button.colorActiveFire = {0.2f, 0.75f, 1.0f, 1.0f};
    button.colorActiveSword = {0.85f, 0.3f, 1.0f, 1.0f};
    AddHintArrows(world, button, l.size, right);
    return button;
}

// Used for block and dodge, whose layouts are not draggable, so they get no hint arrows.
game::ControlButton& AddPlainButton(World& world, Transform* panel, const Layout& l) {
    auto& button = AddButton<game::ControlButton>(world, panel, l);
    button.actionMeshRenderer =
        Child(world, "IconMesh", &button.GetTransform()).AddComponent<engine::MeshRenderer>();
    return button;
}

void BuildButtons(World& world, game::ControlButtonsController& panel) {
    Transform* t = &panel.GetTransform();
    panel.buttonAttackLeft = AddAttackButton(world, t, kAttackLeft, false);
    panel.buttonAttackRight = AddAttackButton(world, t, kAttackRight, true);
    panel.buttonBlock = AddPlainButton(world, t, kBlock);
    panel.buttonDodgeLeft = AddPlainButton(world, t, kDodgeLeft);
    panel.buttonDodgeRight = AddPlainButton(world, t, kDodgeRight);
}

}  // namespace

// The values are matched to the struct's fields by position, so this order must follow its
// declaration. They come straight from the constants and need no world or built panel.
ControlButtonScreenPoints ControlButtonPoints() {
    return {ScreenPoint(kAttackRight.posStd), ScreenPoint(kAttackRight.posAlt),
            ScreenPoint(kAttackLeft.posStd),  ScreenPoint(kBlock.posStd),
            ScreenPoint(kDodgeLeft.posStd),   ScreenPoint(kDodgeRight.posStd),
            ScreenPoint(kDodgeLeft.posAlt),   ScreenPoint(kDodgeRight.posAlt)};
}

game::ControlButtonsController& BuildControlButtons(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("ControlButtons", canvas);
    FillParentRect(go);
    auto& panel = go.AddComponent<game::ControlButtonsController>();
    // The blink rises from 0 to 1 by time 0.5, and the key added next brings it back to 0 at time
    // 1.
    panel.hintArrowBlinkScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f);
    panel.hintArrowBlinkScaleCurve.AddKey({1.0f, 0.0f});
    panel.showRotCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The lambda holds references to the world and the panel, so both must still exist whenever
    // the builder runs.
    panel.holders.SetBuilder([&world, &panel] { BuildButtons(world, panel); });

    // After the panel, so a held button draws over the others.
    GameObject& selected = world.CreateObject("ControlButtonsSelected", canvas);
    panel.selectedTransform = FillParentRect(selected);
    panel.SetPosYOffset(panel.posYOffsetAndroidAds);
    return panel;
}

}  // namespace content
