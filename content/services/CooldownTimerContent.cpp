/*
 * Builds the minutes, separator and seconds row of an offer cooldown under one parent object. The
 * timer component sits on that root and holds a reference to each of the three labels. The root is
 * returned switched off, so nothing shows until it is activated.
 */
#include "content/services/CooldownTimerContent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/OfferCooldownTimer.h"

namespace content {

namespace {

engine::Text& Part(engine::World& world, const char* name, engine::Transform* parent, float x, float width,
                   float height, const char* text, float fontSize, engine::Color color, engine::TextAnchor align) {
    engine::GameObject& go = world.CreateObject(name, parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchoredPosition = {x, 0.0f};
    rt.sizeDelta = {width, height};
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    return label;
}

}  // namespace

game::OfferCooldownTimer& BuildCooldownTimer(engine::World& world, engine::Transform* parent,
                                             const std::string& delayID, engine::Vector2 pos, engine::Vector2 size,
                                             float fontSize, engine::Color color) {
    engine::GameObject& go = world.CreateObject("CooldownTimer", parent);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    auto& timer = go.AddComponent<game::OfferCooldownTimer>();
    timer.delayID = delayID;
    // The separator stands still at the centre; minutes grow to its left, seconds to its right.
    const float gap = fontSize * 0.2f;
    // With size.x 300 and fontSize 50, gap is 10 and side is 140. Minutes centre at -80 and span
    // -150 to -10, seconds span 10 to 150, so the row exactly fills the given width.
    const float side = size.x * 0.5f - gap;
    timer.textMinutes = Part(world, "Minutes", &go.GetTransform(), -(gap + side * 0.5f), side, size.y, "00", fontSize,
                             color, engine::TextAnchor::MiddleRight);
    timer.textSemicolon = Part(world, "Semicolon", &go.GetTransform(), 0.0f, gap * 2.0f + fontSize * 0.3f, size.y, ":",
                               fontSize, color, engine::TextAnchor::MiddleCenter);
    timer.textSeconds = Part(world, "Seconds", &go.GetTransform(), gap + side * 0.5f, side, size.y, "00", fontSize, color,
                             engine::TextAnchor::MiddleLeft);
    // Only the root is switched off. The three labels keep their own active flags and appear
    // together with it.
    go.SetActive(false);
    return timer;
}

}  // namespace content
