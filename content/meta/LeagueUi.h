/*
 * Helpers that create and set up the UI objects of the league's builders. Place and Stretch give
 * an object its rectangle, Picture gives it an image, and PictureObject, Label and PressButton
 * combine these steps with creating the object itself. Place, Stretch and Picture add components
 * to an object the caller already has, so each is meant to run once per object. The returned
 * references let callers wire the new parts into their screen components.
 */
#pragma once
// The small shapes the league's screens are assembled from: a placed or stretched rectangle, a
// picture, a label, a pressable picture. Internal to the league's builders.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace content::leagueui {

// Points as fractions of a rectangle, with x running right and y running up, so {0.5, 1} is the
// middle of the top edge. They serve as anchors and also as pivots.
inline constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};

inline constexpr engine::Color kNavy{0.07f, 0.09f, 0.16f, 1.0f};
inline constexpr engine::Color kPanel{0.13f, 0.17f, 0.28f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr engine::Color kInk{0.1f, 0.12f, 0.2f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A rectangle at `pos` from its anchor point.
inline engine::RectTransform& Place(engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 pos,
                                    engine::Vector2 size, engine::Vector2 pivot = kMiddle) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and
    // sizeDelta is its actual size. The position is measured from that point to the pivot, which
    // is the centre unless the caller passes another.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return rect;
}

// A rectangle filling its parent.
inline engine::RectTransform& Stretch(engine::GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    // The anchors lie on opposite corners of the parent, and a sizeDelta of zero adds nothing to
    // that span, so the rectangle follows the parent's size.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

inline engine::Image& Picture(engine::GameObject& go, const std::string& sprite, engine::Color color,
                              bool touches = false) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // Off by default, so decorative pictures do not catch taps meant for what lies under them.
    image.raycastTarget = touches;
    return image;
}

// For decoration: the pivot stays at the centre and the picture takes no touches. Use PressButton,
// or Picture with touches on, for something to be tapped.
inline engine::GameObject& PictureObject(engine::World& world, engine::Transform* parent, const std::string& name,
                                         const std::string& sprite, engine::Color color, engine::Vector2 pos,
                                         engine::Vector2 size, engine::Vector2 anchor = kMiddle) {
    engine::GameObject& go = world.CreateObject(name, parent);
    Place(go, anchor, pos, size);
    Picture(go, sprite, color);
    return go;
}

// Returns the text and not its object, so callers can change the text later or reach the object
// through the component.
inline engine::Text& Label(engine::World& world, engine::Transform* parent, const std::string& name,
                           const std::string& text, engine::Vector2 pos, engine::Vector2 size, float fontSize,
                           engine::Color color = kWhite, engine::Vector2 anchor = kMiddle) {
    engine::GameObject& go = world.CreateObject(name, parent);
    Place(go, anchor, pos, size);
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// A pressable picture with a caption; named for the input scripts and the autopilot.
inline engine::Button& PressButton(engine::World& world, engine::Transform* parent, const std::string& name,
                                   const std::string& sprite, engine::Color color, const std::string& caption,
                                   engine::Vector2 pos, engine::Vector2 size, engine::Vector2 anchor = kMiddle) {
    engine::GameObject& go = world.CreateObject(name, parent);
    Place(go, anchor, pos, size);
    Picture(go, sprite, color, true);
    auto& button = go.AddComponent<engine::Button>();
    // The caption fills the button and its font is 38% of the button's height, so a height of 100
    // gives 38. An empty caption creates no label at all, which suits buttons that are just an
    // icon.
    if (!caption.empty()) Label(world, &go.GetTransform(), "Caption", caption, {0.0f, 0.0f}, size, size.y * 0.38f);
    return button;
}

}  // namespace content::leagueui
