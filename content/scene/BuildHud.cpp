#include <memory>
#include <string>

#include <fmt/format.h>

#include "content/scene/Builders.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Billboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/HealthBar.h"
#include "game/battle/Scope.h"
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

engine::Text& AddText(GameObject& go, float fontSize, Color color) {
    auto& text = go.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.fontStyle = engine::FontStyle::Bold;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = color;
    text.outlineColor = Color::Black();
    text.outlineWidth = 0.2f;
    return text;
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
    // Under the counters' row along the top edge, over the enemy's bar.
    AddRect(go, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 56.0f});
    // Built switched off, so the shake wakes told to move the rectangle and takes its rest
    // there: woken first, it rested at the canvas's top edge and every hit slid the bar there.
    go.SetActive(false);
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
    go.SetActive(true);
    return bar;
}

// The reticle in the middle of the canvas. Authored inactive and switched on once wired, so
// that its creation step sees its references.
game::Scope& BuildScope(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("Scope", canvas);
    go.SetActive(false);
    auto& scope = go.AddComponent<game::Scope>();
    scope.spriteStd = "scope_std";
    scope.spriteSharp = "scope_sharp";
    scope.spriteRenderer = AddSprite(go, scope.spriteStd, Color::White(), 10);
    Transform* root = &go.GetTransform();

    GameObject& sword = world.CreateObject("SwordMark", root);
    scope.swordTransform = AddRect(sword, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 360.0f});
    scope.swordRenderer = AddSprite(sword, "scope_sword", Color::White(), 10);

    GameObject& rounds = world.CreateObject("Rounds", root);
    rounds.GetTransform().localPosition = {0.0f, -150.0f, 0.0f};
    scope.roundGameObject = rounds;
    GameObject& ring = world.CreateObject("Rotator", &rounds.GetTransform());
    AddSprite(ring, "scope_rounds_ring", Color::White(), 10);
    scope.rotatorTransform = &ring.GetTransform();
    GameObject& count = world.CreateObject("RoundsText", &rounds.GetTransform());
    AddRect(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -150.0f}, {120.0f, 60.0f});
    scope.roundsTmp = AddText(count, 40.0f, Color::White());

    GameObject& cross = world.CreateObject("HitAim", root);
    AddSprite(cross, "scope_hit_cross", scope.hitSimpleColor, 11);
    scope.hitAim_go = cross;

    go.SetActive(true);
    return scope;
}

// The enemy's bar: a world-space canvas a metre wide that floats over the enemy. Its texts are
// world texts placed by their transforms, in the bar's units (a hundredth of a metre).
game::HealthBar& BuildEnemyHealthBar(World& world, Transform* parent) {
    GameObject& go = world.CreateObject("EnemyHealthBar", parent);
    go.SetActive(false);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    AddRect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {3.0f, 1.0f});
    auto& face = go.AddComponent<engine::Billboard>();
    face.mode = engine::Billboard::Mode::ViewPlane;
    face.SetEnabled(false);
    auto& bar = go.AddComponent<game::HealthBar>();
    bar.parentTransform = &go.GetTransform();
    bar.billboard = face;

    GameObject& rect = world.CreateObject("Bar", &go.GetTransform());
    bar.rt = AddRect(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {206.0f, 24.0f});
    rect.GetTransform().localScale = {0.0075f, 0.0075f, 0.0075f};
    Transform* root = &rect.GetTransform();

    GameObject& bg = world.CreateObject("BG", root);
    AddRect(bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {218.0f, 34.0f});
    bar.spriteBG = AddSprite(bg, "enemy_bar_bg", {0.08f, 0.08f, 0.1f, 0.85f}, 0);
    GameObject& add = world.CreateObject("FillAdd", root);
    bar.transformFillAdd = AddRect(add, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {206.0f, 24.0f});
    bar.spriteFillAdd = AddSprite(add, "enemy_bar_fill", {1.0f, 0.95f, 0.8f, 1.0f}, 1);
    GameObject& fill = world.CreateObject("Fill", root);
    bar.transformFill = AddRect(fill, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {206.0f, 24.0f});
    bar.spriteFill = AddSprite(fill, "enemy_bar_fill", Color::White(), 2);
    bar.fillGradient = engine::Gradient({{{0.9f, 0.12f, 0.1f, 1.0f}, 0.0f},
                                         {{1.0f, 0.78f, 0.1f, 1.0f}, 0.5f},
                                         {{0.25f, 0.85f, 0.25f, 1.0f}, 1.0f}},
                                        {{1.0f, 0.0f}});

    GameObject& number = world.CreateObject("HealthNumber", root);
    bar.tmpMain = AddText(number, 22.0f, Color::White());
    GameObject& damage = world.CreateObject("DamageText", root);
    damage.GetTransform().localPosition = {0.0f, bar.startYDefault, 0.0f};
    bar.tmpDamage = AddText(damage, 30.0f, {1.0f, 0.86f, 0.2f, 1.0f});
    bar.txtDmgTransform = &damage.GetTransform();
    // Full for most of the rise, then gone by the end of the second.
    bar.curve_alpha = engine::AnimationCurve(
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    // A swing that dies out in three shrinking turns.
    bar.curveOnHit = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                             {0.1f, 1.0f, 0.0f, 0.0f},
                                             {0.3f, -0.6f, 0.0f, 0.0f},
                                             {0.5f, 0.3f, 0.0f, 0.0f},
                                             {0.7f, -0.1f, 0.0f, 0.0f},
                                             {1.0f, 0.0f, 0.0f, 0.0f}});

    GameObject& nick = world.CreateObject("Nickname", root);
    nick.GetTransform().localPosition = {0.0f, 30.0f, 0.0f};
    bar.nicknameGo = nick;
    bar.nicknameTMP = AddText(nick, 20.0f, Color::White());
    GameObject& flag = world.CreateObject("Flag", &nick.GetTransform());
    flag.GetTransform().localPosition = {-95.0f, 0.0f, 0.0f};
    bar.flagRenderer = AddSprite(flag, "flag_00", Color::White(), 3);
    for (int i = 0; i < 16; ++i)
        bar.flags.push_back(fmt::format("flag_{:02}", i));
    GameObject& crown = world.CreateObject("Crown", root);
    crown.GetTransform().localPosition = {0.0f, 52.0f, 0.0f};
    AddSprite(crown, "icon_crown", Color::White(), 3);
    crown.SetActive(false);
    bar.crown_go = crown;
    GameObject& skull = world.CreateObject("Skull", root);
    skull.GetTransform().localPosition = {-125.0f, 0.0f, 0.0f};
    AddSprite(skull, "icon_skull", Color::White(), 3);
    skull.SetActive(false);
    bar.skull_go = skull;

    go.SetActive(true);
    return bar;
}

}  // namespace content
