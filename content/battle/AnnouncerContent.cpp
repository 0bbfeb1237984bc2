#include "content/battle/AnnouncerContent.h"

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/ChL_enemyPointer.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/GUImessage.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

engine::RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& AddLabel(World& world, Transform* parent, const std::string& name, Vector2 offset) {
    GameObject& go = world.CreateObject(name, parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = offset;
    auto& text = go.AddComponent<engine::Text>();
    text.fontSize = 150.0f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

engine::SpriteRenderer& AddSprite(World& world, Transform* parent, const std::string& name,
                                  const std::string& sprite) {
    GameObject& go = world.CreateObject(name, parent);
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    sr.sprite = sprite;
    return sr;
}

}  // namespace

game::GUImessage& BuildGUImessage(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("GUImessage", canvas);
    // Built asleep, so that it wakes with its parts wired.
    go.SetActive(false);
    auto& main = Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 600.0f});
    GameObject& txt = world.CreateObject("Txt", &go.GetTransform());
    auto& txtRect = Place(txt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {1080.0f, 1920.0f});
    // The shadow is drawn first, a little down and right, in a soft dark tone.
    engine::Text& shadow = AddLabel(world, &txt.GetTransform(), "Shadow", {8.0f, -8.0f});
    shadow.color = {0.0f, 0.0f, 0.0f, 0.6f};
    shadow.fontStyle = engine::FontStyle::BoldItalic;
    engine::Text& text = AddLabel(world, &txt.GetTransform(), "Main", {0.0f, 0.0f});

    auto& msg = go.AddComponent<game::GUImessage>();
    msg.mainRT = main;
    msg.txtRT = txtRect;
    msg.text_main = text;
    msg.text_shadow = shadow;
    msg.text_main_fontMaterial = text;
    msg.parentCanvasRT = canvas->GetGameObject().GetComponent<engine::RectTransform>();
    // One defeat wobble: a swing to the right, a smaller one back, settling to level.
    msg.curveLoose = {{0.0f, 0.0f, 0.0f, 0.0f},
                      {0.25f, 6.0f, 0.0f, 0.0f},
                      {0.5f, -4.5f, 0.0f, 0.0f},
                      {0.75f, 2.0f, 0.0f, 0.0f},
                      {1.0f, 0.0f, 0.0f, 0.0f}};
    go.SetActive(true);
    return msg;
}

game::ChallengeLvlProgressBar& BuildChallengeLvlProgressBar(World& world, Transform* canvas) {
    GameObject& go = world.CreateObject("ChallengeLvlProgressBar", canvas);
    go.SetActive(false);
    // Pointer sprites are one unit across; the bar's own scale of 5 makes the current pointer
    // (scale 10.5) about 52 canvas units wide, so the 72-unit slide takes the column off screen.
    Place(go, {1.0f, 0.8f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {14.0f, 40.0f});
    go.GetTransform().localScale = {5.0f, 5.0f, 1.0f};
    auto& bar = go.AddComponent<game::ChallengeLvlProgressBar>();
    // A column from the top: the current slot, then the two waiting ones, spaced so that the
    // 10.5 and 8 scales leave a small gap.
    const Vector2 slots[] = {{-7.0f, 0.0f}, {-7.0f, -12.0f}, {-7.0f, -22.0f}};
    int n = 0;
    for (const Vector2 pos : slots) {
        GameObject& p = world.CreateObject("ChL_enemyPointer_" + std::to_string(n++), &go.GetTransform());
        Place(p, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {1.0f, 1.0f});
        auto& pointer = p.AddComponent<game::ChL_enemyPointer>();
        Transform* t = &p.GetTransform();
        pointer.bgSprite = AddSprite(world, t, "Bg", "chl_pointer_bg");
        pointer.maskSprite = AddSprite(world, t, "Mask", "chl_pointer_mask");
        pointer.sr_enemyRender = AddSprite(world, t, "Enemy", "portrait_unknown");
        pointer.sr_ring = AddSprite(world, t, "Ring", "chl_pointer_ring");
        bar.chL_EnemyPointers.push_back(pointer);
    }
    go.SetActive(true);
    return bar;
}

void AuthorMissionPointerGradients(game::PlanetsSceneController& planets) {
    // Green for easy, amber in the middle, red for hard; the background a darker shade of the
    // mask and the ring a lighter one.
    auto ramp = [](float k) {
        return engine::Gradient({{{0.30f * k, 0.80f * k, 0.30f * k, 1.0f}, 0.0f},
                                 {{0.95f * k, 0.75f * k, 0.15f * k, 1.0f}, 0.5f},
                                 {{0.90f * k, 0.20f * k, 0.15f * k, 1.0f}, 1.0f}},
                                {{1.0f, 0.0f}, {1.0f, 1.0f}});
    };
    planets.missionPointerGradientMask = ramp(1.0f);
    planets.missionPointerGradientBg = ramp(0.55f);
    planets.missionPointerGradientRing = ramp(1.1f);
}

}  // namespace content
