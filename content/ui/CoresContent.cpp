#include "content/ui/CoresContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/CoreItem.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/CoreTargetHint.h"
#include "game/enemies/CoreTargetHintSegment.h"
#include "game/ui/CoresGUI.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Transform;
using engine::Vector3;
using engine::World;

constexpr float kTwoPi = 6.2831853f;

std::shared_ptr<engine::Material> Glow(const std::string& name, Color color, Color emission) {
    auto material = std::make_shared<engine::Material>(name);
    material->color = color;
    material->SetColor("_EmissionColor", emission);
    return material;
}

engine::MeshRenderer& AddModel(GameObject& go, const std::string& mesh,
                               const std::shared_ptr<engine::Material>& material, Vector3 extent) {
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>(mesh);
    renderer.mesh->bounds = engine::Bounds(Vector3::Zero(), extent);
    renderer.SetSharedMaterial(material);
    renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    return renderer;
}

// One period of a sine over 0..1, keyed from −1 to 2: the spin reads it a quarter and a half
// period ahead and behind, and a curve clamps outside its keys.
engine::AnimationCurve SpinCurve() {
    engine::AnimationCurve curve;
    for (int k = -4; k <= 8; ++k) {
        const float t = 0.25f * static_cast<float>(k);
        curve.AddKey({t, std::sin(kTwoPi * t), kTwoPi * std::cos(kTwoPi * t), kTwoPi * std::cos(kTwoPi * t)});
    }
    return curve;
}

// A small cyan core in a darker faceted shell, built hidden (a free core is hidden).
GameObject& BuildCore(World& world, Transform* parent) {
    GameObject& go = world.CreateObject("CoreItem", parent);
    go.SetActive(false);
    AddModel(go, "core_inner", Glow("CoreInner", {0.45f, 0.95f, 1.0f, 1.0f}, {1.2f, 2.6f, 3.0f, 1.0f}),
             {0.16f, 0.16f, 0.16f});

    GameObject& outer = world.CreateObject("Outer", &go.GetTransform());  // first child: the shell
    AddModel(outer, "core_outer", Glow("CoreOuter", {0.2f, 0.35f, 0.55f, 1.0f}, {0.2f, 0.6f, 0.9f, 1.0f}),
             {0.24f, 0.24f, 0.24f});

    GameObject& shineGo = world.CreateObject("Shine", &go.GetTransform());
    auto& shine = shineGo.AddComponent<engine::ParticleSystem>();
    shine.main.playOnAwake = false;
    shine.main.loop = true;
    shine.main.duration = 1.0f;
    shine.main.startLifetime = 0.35f;
    shine.main.startSize = 0.3f;
    shine.main.maxParticles = 12;
    shine.emission.rateOverTime = 14.0f;

    GameObject& popGo = world.CreateObject("Pop", &go.GetTransform());
    auto& pop = popGo.AddComponent<engine::ParticleSystem>();
    pop.main.playOnAwake = false;
    pop.main.loop = false;
    pop.main.duration = 0.3f;
    pop.main.startLifetime = 0.3f;
    pop.main.startSize = 0.15f;
    pop.main.maxParticles = 10;
    pop.emission.rateOverTime = 0.0f;
    pop.emission.bursts.push_back({});

    auto& core = go.AddComponent<game::CoreItem>();
    core.collectFXs.emplace_back(&pop);
    core.outerRotYCurve = SpinCurve();
    return go;
}

// A bracket piece of the marker: the piece's transform hops, its model sits at the corner.
void BuildSegment(World& world, game::CoreTargetHint& hint, Transform* inner, int index, Vector3 corner,
                  const std::shared_ptr<engine::Material>& material) {
    GameObject& go = world.CreateObject("Segment_" + std::to_string(index), inner);
    auto& segment = go.AddComponent<game::CoreTargetHintSegment>();
    segment.posDiff = corner.Normalized();  // outward from the centre: the marker breathes
    GameObject& model = world.CreateObject("Bracket", &go.GetTransform());
    model.GetTransform().localPosition = corner;
    model.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(index)});
    AddModel(model, "core_hint_bracket", material, {0.12f, 0.12f, 0.02f});
    hint.segments.emplace_back(&segment);
}

}  // namespace

game::CoreItemsController& BuildCoreItems(World& world, Transform* root, const game::CoresGUI* counter) {
    engine::Prefabs::Register(
        kCoreItemPrefab, [](World& w, Transform* parent) -> GameObject& { return BuildCore(w, parent); });

    GameObject& go = world.CreateObject("CoreItems", root);
    go.SetActive(false);  // wakes with its builder in place
    auto& controller = go.AddComponent<game::CoreItemsController>();
    controller.coreItemPrefab = kCoreItemPrefab;
    if (counter) controller.ingameTransform = counter->rt_img;
    // Each core is built hidden, so the pool wakes nothing when it is built.
    controller.pool.SetBuilder([&world, host = engine::Ref<GameObject>(&go)] {
        if (!host) return;
        for (int k = 0; k < kPooledCores; ++k)
            BuildCore(world, &host->GetTransform());
    });
    go.SetActive(true);
    return controller;
}

game::CoreTargetHint& BuildCoreTargetHint(World& world, Transform* root) {
    GameObject& go = world.CreateObject("CoreTargetHint", root);
    go.SetActive(false);
    auto& hint = go.AddComponent<game::CoreTargetHint>();

    GameObject& inner = world.CreateObject("Inner", &go.GetTransform());
    hint.innerParentTransform = &inner.GetTransform();
    const auto bracket = Glow("CoreHintBracket", {0.4f, 0.95f, 1.0f, 1.0f}, {0.8f, 2.0f, 2.4f, 1.0f});
    const float r = 0.32f;  // corners of a frame a little larger than a body part's glow
    const Vector3 corners[] = {{r, r, 0.0f}, {-r, r, 0.0f}, {-r, -r, 0.0f}, {r, -r, 0.0f}};
    for (int k = 0; k < 4; ++k)
        BuildSegment(world, hint, &inner.GetTransform(), k, corners[k], bracket);

    // Rises, settles at the top for a moment and comes back the same way on the ping-pong.
    hint.segmentHopCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.8f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});

    // The hint text floats above the frame on a small world canvas, in hundredths of a metre.
    GameObject& text = world.CreateObject("TextHint", &go.GetTransform());
    text.GetTransform().localPosition = {0.0f, 0.62f, 0.0f};
    text.GetTransform().localScale = {0.01f, 0.01f, 0.01f};
    auto& canvas = text.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    auto& rect = text.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {260.0f, 60.0f};
    auto& label = text.AddComponent<engine::Text>();
    label.text = "Knock this part off for bonus cores!";
    label.fontSize = 26.0f;
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = {0.55f, 0.97f, 1.0f, 1.0f};
    label.outlineWidth = 0.2f;
    text.SetActive(false);
    hint.textHint_go = &text;
    return hint;
}

}  // namespace content
