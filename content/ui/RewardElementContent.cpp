/*
 * Builds one reward tile from plain interface objects: a square root, one or two copies of the
 * same icon and an amount label left without text. Nothing in it takes touches, so a tile can lie
 * over a button.
 */
#include "content/ui/RewardElementContent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

// Anchor and pivot are both the centre, so positions are offsets between centres.
GameObject& Centred(engine::World& world, engine::Transform* parent, const std::string& name, Vector2 pos,
                    Vector2 size) {
    GameObject& go = world.CreateObject(name, parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return go;
}

void Icon(engine::World& world, engine::Transform* parent, const std::string& name, const std::string& sprite,
          engine::Color color, Vector2 pos, Vector2 size) {
    auto& image = Centred(world, parent, name, pos, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
}

}  // namespace

GameObject& BuildRewardElement(engine::World& world, engine::Transform* parent, const std::string& name,
                               const std::string& sprite, engine::Color color, const std::string& pictureName,
                               bool several) {
    GameObject& go = Centred(world, parent, name, {0.0f, 0.0f}, {150.0f, 150.0f});
    engine::Transform* t = &go.GetTransform();
    // Made before the front icon, since later siblings are drawn on top. The pair is offset to
    // opposite sides, so part of the rear box stays visible at the upper left.
    if (several) Icon(world, t, "Behind", sprite, color, {-22.0f, 30.0f}, {80.0f, 80.0f});
    Icon(world, t, pictureName, sprite, color, {several ? 14.0f : 0.0f, 18.0f},
         several ? Vector2{84.0f, 84.0f} : Vector2{96.0f, 96.0f});
    // The label spans -74 to -30, and the single icon's lower edge is also at -30, so they meet
    // without overlapping. It is 20 wider than the tile to leave room for long amounts.
    auto& label = Centred(world, t, "Amount", {0.0f, -52.0f}, {170.0f, 44.0f}).AddComponent<engine::Text>();
    label.fontSize = 34.0f;
    label.color = engine::Color::White();
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return go;
}

}  // namespace content
