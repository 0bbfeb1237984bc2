#include <memory>
#include <string>

#include "content/scene/Builders.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/core/Shaker.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;

engine::RectTransform& AddRect(GameObject& go, engine::Vector2 anchor, engine::Vector2 pivot,
                               engine::Vector2 pos, engine::Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return rect;
}

engine::SpriteRenderer& AddSprite(GameObject& go, const std::string& sprite, Color color, int order) {
    auto& renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.color = color;
    renderer.sortingOrder = order;
    return renderer;
}

// One line of the player's bar: it scales from its left end. The damage line is built first so
// that it trails behind the main line.
struct BarLines {
    GameObject* damageLine = nullptr;
    GameObject* mainLine = nullptr;
};

constexpr engine::Vector2 kLineSize{620.0f, 36.0f};

BarLines AddBarLines(World& world, Transform* bar, const std::string& name, Color damageColor,
                     Color mainColor, const std::string& sprite) {
    BarLines lines;
    lines.damageLine = &world.CreateObject(name + "DamageLine", bar);
    AddRect(*lines.damageLine, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, kLineSize);
    AddSprite(*lines.damageLine, sprite, damageColor, 1);
    lines.damageLine->SetActive(false);  // shown only while it trails
    lines.mainLine = &world.CreateObject(name + "Line", bar);
    AddRect(*lines.mainLine, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, kLineSize);
    AddSprite(*lines.mainLine, sprite, mainColor, 2);
    return lines;
}

}  // namespace

// The player's bar under the top edge of the canvas, with the armour bar just below it.
game::HUD_HealthBar_new& BuildPlayerHealthBar(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("HUD_HealthBar_new", canvas);
    AddRect(go, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {640.0f, 56.0f});
    auto& shaker = go.AddComponent<game::Shaker>();
    shaker.useRectTransform = true;
    auto& bar = go.AddComponent<game::HUD_HealthBar_new>();
    Transform* root = &go.GetTransform();

    GameObject& bg = world.CreateObject("HealthBG", root);
    AddRect(bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 56.0f});
    bg.AddComponent<engine::Image>().color = {0.08f, 0.08f, 0.1f, 0.85f};
    const BarLines health = AddBarLines(world, root, "Health", {1.0f, 0.86f, 0.45f, 1.0f},
                                        bar.colorHealthLineNormal, "hud_bar_line");
    bar.healthLineTransform = &health.mainLine->GetTransform();
    bar.healthDamageLineTransform = &health.damageLine->GetTransform();
    bar.healthDamageLineGO = health.damageLine;
    // The health line gets its own material, so the blink tints this line only.
    auto material = std::make_shared<engine::Material>("HUD_HealthLine");
    material->color = bar.colorHealthLineNormal;
    health.mainLine->GetComponent<engine::SpriteRenderer>()->SetMaterial(material);
    bar.healthLineMaterial = material;

    GameObject& armour = world.CreateObject("ArmourBar", root);
    AddRect(armour, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -6.0f}, {640.0f, 28.0f});
    armour.AddComponent<engine::Image>().color = {0.08f, 0.08f, 0.1f, 0.85f};
    const BarLines armourLines =
        AddBarLines(world, &armour.GetTransform(), "Armour", {0.8f, 0.9f, 1.0f, 1.0f},
                    {0.25f, 0.65f, 1.0f, 1.0f}, "hud_bar_line_thin");
    bar.armourBarGO = armour;
    bar.armourLineTransform = &armourLines.mainLine->GetTransform();
    bar.armourDamageLineTransform = &armourLines.damageLine->GetTransform();
    bar.armourDamageLineGO = armourLines.damageLine;
    return bar;
}

}  // namespace content
