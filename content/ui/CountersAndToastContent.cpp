/*
 * Builds the currency counters and the failure toast as scene objects under a given canvas and
 * fills in the references their game components hold. One template lays out a counter, so the
 * three differ only in component type, offset and icon. Both public builders return the component,
 * not its object, and leave showing and updating to the game classes.
 */
#include "content/ui/CountersAndToastContent.h"

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CoresGUI.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/SkipitsGUI.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// The anchor doubles as the pivot, so a position is the gap between matching points of parent and
// child. With {0.5, 1} and y = -30 the counters panel hangs with its top edge 30 below the canvas
// top.
engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Icon on the left, number to its right; neither takes touches, so the panel never blocks one.
template <class Counter>
Counter& BuildCounter(World& world, Transform* panel, const std::string& name, float x,
                      const std::string& icon) {
    GameObject& go = world.CreateObject(name, panel);
    Place(go, {0.5f, 0.5f}, {x, 0.0f}, {300.0f, 100.0f});
    auto& counter = go.AddComponent<Counter>();

    GameObject& img = world.CreateObject("Icon", &go.GetTransform());
    // The icon covers x from 10 to 100 of the slot and the number starts at 110 and ends at 300,
    // the slot's full width; widening one means moving the other.
    counter.rt_img = Place(img, {0.0f, 0.5f}, {10.0f, 0.0f}, {90.0f, 90.0f});
    auto& image = img.AddComponent<engine::Image>();
    image.sprite = icon;
    image.raycastTarget = false;

    GameObject& txt = world.CreateObject("Quantity", &go.GetTransform());
    Place(txt, {0.0f, 0.5f}, {110.0f, 0.0f}, {190.0f, 90.0f});
    auto& text = txt.AddComponent<engine::Text>();
    text.color = engine::Color::White();
    counter.txt_quantity = text;
    return counter;
}

}  // namespace

game::CountersGUI& BuildCounters(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("CountersGUI", canvas);
    Place(go, {0.5f, 1.0f}, {0.0f, -30.0f}, {1020.0f, 100.0f});
    auto& panel = go.AddComponent<game::CountersGUI>();
    Transform* t = &go.GetTransform();
    // Each slot is 300 wide, so the centres at -340, 0 and 340 leave gaps of 40 and reach 490 to
    // either side, inside the panel's half width of 510.
    panel.goldaGUI = BuildCounter<game::GoldaGUI>(world, t, "GoldaGUI", -340.0f, "icon_coin");
    panel.coresGUI = BuildCounter<game::CoresGUI>(world, t, "CoresGUI", 0.0f, "icon_core");
    panel.skipitsGUI = BuildCounter<game::SkipitsGUI>(world, t, "SkipitsGUI", 340.0f, "icon_skipit");
    return panel;
}

game::OopsMsg& BuildOopsMsg(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("OopsMsg", canvas);
    Place(go, {0.5f, 0.5f}, {0.0f, -520.0f}, {860.0f, 130.0f});
    auto& bg = go.AddComponent<engine::Image>();
    bg.sprite = "toast_bar";
    bg.color = {0.08f, 0.08f, 0.1f, 0.8f};
    bg.raycastTarget = false;  // the toast takes no input

    GameObject& label = world.CreateObject("Text", &go.GetTransform());
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // With stretched anchors the size is relative to the parent: 860 by 130 less 40 and 20 gives a
    // label of 820 by 110.
    rect.sizeDelta = {-40.0f, -20.0f};
    auto& text = label.AddComponent<engine::Text>();
    text.color = {1.0f, 0.93f, 0.55f, 1.0f};

    auto& toast = go.AddComponent<game::OopsMsg>();
    // Drifts the whole -30 units with a soft start and stop; fully opaque for the first 65 %,
    // then fades out.
    toast.curve_pos = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    toast.curve_alpha = {{0.0f, 1.0f, 0.0f, 0.0f}, {0.65f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    return toast;
}

}  // namespace content
