/*
 * Lays a row of segments on a circular arc and scrolls them along it while fading the whole arrow
 * in or out. ShowUp sets the chord's length and starts the fade; Update then redoes the layout
 * every frame and advances alphaMultiplier until alphaOk is set. UpdateSegments works out the
 * circle, asks CheckSegments for enough segments, then places and colours them. The segments and
 * renderers lists run in parallel: index i in both means the same segment.
 */
#include "game/planets/ArrowRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A segment like the template: its pose, its model and its materials.
engine::GameObject& CopySegment(const engine::GameObject& original, engine::Transform* parent) {
    // Only the name, scale, shapes and renderer settings are carried over; other components and
    // children of the template are not.
    engine::GameObject& copy = parent->GetGameObject().GetWorld().CreateObject(original.name, parent);
    copy.GetTransform().localScale = original.GetTransform().localScale;
    if (const auto* shapes = original.GetComponent<engine::PrimitiveShapes>())
        copy.AddComponent<engine::PrimitiveShapes>().shapes = shapes->shapes;
    if (const auto* from = original.GetComponent<engine::MeshRenderer>()) {
        auto& to = copy.AddComponent<engine::MeshRenderer>();
        to.mesh = from->mesh;
        to.localBounds = from->localBounds;
        to.shadowCastingMode = from->shadowCastingMode;
        to.SetSharedMaterials(from->GetSharedMaterials());
    }
    return copy;
}

}  // namespace

void ArrowRenderer::Init() {
    trans = &GetTransform();
    const int children = trans->ChildCount();
    segments = MyList<engine::Transform*>(children > 0 ? children : 10);
    renderers = MyList<engine::MeshRenderer*>(children > 0 ? children : 10);
    for (int i = 0; i < children; ++i) {
        engine::Transform* child = trans->GetChild(i);
        segments.Add(child);
        // Added even when null, so that the index still matches segments.
        renderers.Add(child->GetGameObject().GetComponent<engine::MeshRenderer>());
    }
    mpb = engine::MaterialPropertyBlock();
    GetGameObject().SetActive(false);
}

ArrowRenderer& ArrowRenderer::CopyUnder(engine::Transform* parent) const {
    engine::GameObject& go = GetGameObject().GetWorld().CreateObject(GetGameObject().name, parent);
    // Takes over settings only. Target, chord and existing segments are not copied, so the copy
    // builds its own segments when it is laid out.
    ArrowRenderer& copy = go.AddComponent<ArrowRenderer>();
    copy.height = height;
    copy.segmentLength = segmentLength;
    copy.fadeDistanceA = fadeDistanceA;
    copy.fadeDistanceB = fadeDistanceB;
    copy.speed = speed;
    copy.upwards = upwards;
    copy.segmentScale = segmentScale;
    copy.segmentTemplate = segmentTemplate;
    return copy;
}

void ArrowRenderer::ShowUp() {
    alphaOk = false;
    alphaMultiplier = 0.0f;
    alphaMultiplier_speed = 4.0f;
    const engine::Vector3 to = target ? target->Position() : GetTransform().Position();
    // The world distance becomes local units: 7 units give about 20, which span 7 again at a scale
    // of 0.35. Only the length matters for the layout, since LookAt supplies the direction.
    end = (to - GetTransform().Position()) * END_MAGIC_NUMBER;
    GetGameObject().SetActive(true);
    // Lays the arrow out at once for its new chord instead of leaving the old layout until the
    // next Update.
    UpdateSegments();
}

void ArrowRenderer::HideDown() {
    if (!GetGameObject().ActiveSelf()) return;
    // A full fade takes 0.2 s, against 0.25 s for fading in. It starts from the current alpha, so
    // a half-shown arrow is gone sooner.
    alphaMultiplier_speed = -5.0f;
    alphaOk = false;
}

void ArrowRenderer::Update() {
    UpdateSegments();
    // A finished fade stops only the alpha change; the segments above keep scrolling.
    if (alphaOk) return;
    alphaMultiplier += alphaMultiplier_speed * engine::Time::DeltaTime();
    if (alphaMultiplier_speed > 0.0f && alphaMultiplier >= 1.0f) {
        alphaMultiplier = 1.0f;
        alphaOk = true;
    } else if (alphaMultiplier_speed <= 0.0f && alphaMultiplier <= 0.0f) {
        alphaMultiplier = 0.0f;
        alphaOk = true;
        GetGameObject().SetActive(false);
    }
}

void ArrowRenderer::UpdateSegments() {
    // Filled in here as well, since an arrow made by CopyUnder has not been through Init.
    if (!trans) trans = &GetTransform();
    const float L = (start - end).Magnitude();
    const float h = height;
    // A flat arc or no spacing has no circle to lay segments on.
    if (h <= 0.0f || segmentLength <= 0.0f) {
        CheckSegments(0);
        return;
    }
    // Radius of the circle through both chord ends that rises h above the chord. For L = 4 and h =
    // 1, R is 2.5, the centre lies d = 1.5 below the chord, and theta, half the arc's angle, is
    // about 53 degrees.
    const float R = h / 2.0f + L * L / (8.0f * h);
    const float d = R - h;
    // The clamp keeps rounding from pushing the ratio outside what acos accepts.
    const float theta = std::acos(std::clamp(d / R, -1.0f, 1.0f));
    const float delta = segmentLength / R * RAD_TO_DEG;
    const float arc = 2.0f * theta * R / segmentLength;
    // With the numbers above and a spacing of 0.5, arc is about 9.27, so ten segments are used. A
    // value that is not finite must not be cast to int and gives none.
    const int n = std::isfinite(arc) ? static_cast<int>(arc) + 1 : 0;
    CheckSegments(n);

    // The offset stays within one spacing: when it wraps, each segment takes the place its
    // neighbour had just reached, and the motion looks endless. With delta 12 and 2.25 spacings
    // passed, o is 3. A negative speed gives a negative remainder, hence the correction below.
    float o = std::fmod(delta * engine::Time::TimeSinceStart() * speed, delta);
    if (o < 0.0f) o += delta;
    // From the circle's centre to the start of the chord. Turning it about x sweeps the arc, and
    // subtracting d and adding L / 2 moves the start to the local origin.
    const engine::Vector3 r0{0.0f, d, -L / 2.0f};
    const engine::Vector3 right = engine::Vector3::Right();
    // The distance along the chord covered by the first half spacing, used as the width of the
    // fade at both ends.
    const float zh = (engine::Quaternion::AngleAxis(delta / 2.0f, right) * r0).z + L / 2.0f;
    const float startAngle = -theta * RAD_TO_DEG;  // up to r0, about x
    for (int i = 0; i < n && i < segments.Count(); ++i) {
        engine::Transform* s = segments[i];
        if (!s) continue;
        const float angle = o + delta * static_cast<float>(i);
        const engine::Vector3 w = engine::Quaternion::AngleAxis(angle, right) * r0;
        const float z = w.z + L / 2.0f;
        s->localPosition = {w.x, w.y - d, z};
        s->localRotation = engine::Quaternion::AngleAxis(startAngle + angle, right);
        s->localScale = {segmentScale, segmentScale, segmentScale};
        engine::MeshRenderer* r = i < renderers.Count() ? renderers[i] : nullptr;
        if (!r) continue;
        // a rises past fadeDistanceA and b falls before L - fadeDistanceB; their sum less one is
        // positive only where the two overlap. With L = 4, both distances 1.5 and zh = 0.16, a
        // segment is hidden at z = 1.5, half visible at 1.58 and full at 2.
        const float a = zh > 0.0f ? Clamp01((z - fadeDistanceA) / zh) : 0.0f;
        const float b = zh > 0.0f ? Clamp01((L - fadeDistanceB - z) / zh) : 0.0f;
        const float alpha = Clamp01(a + b - 1.0f) * alphaMultiplier;
        const auto& material = r->GetSharedMaterial();
        engine::Color c = material ? material->color : engine::Color::White();
        c.a = alpha;
        mpb.SetColor("_Color", c);
        r->SetPropertyBlock(mpb);
    }
    // The layout runs along local z, so the arrow must face the target for its far end to point
    // there.
    if (target) trans->LookAt(target->Position(), upwards);
}

void ArrowRenderer::CheckSegments(int segmentsCount) {
    if (!trans) trans = &GetTransform();
    // The list only grows; surplus segments are switched off below and used again when the arc
    // gets longer.
    while (segments.Count() < segmentsCount) {
        engine::GameObject* original = segmentTemplate.Get();
        engine::GameObject& copy =
            original ? CopySegment(*original, trans.Get())
                     : GetGameObject().GetWorld().CreateObject("Segment", trans.Get());
        segments.Add(&copy.GetTransform());
        // Null for a bare segment made without a template; it is still placed, but UpdateSegments
        // skips its colouring.
        renderers.Add(copy.GetComponent<engine::MeshRenderer>());
    }
    for (int i = 0; i < segments.Count(); ++i) {
        engine::Transform* s = segments[i];
        if (!s) continue;
        const bool on = i < segmentsCount;
        if (s->GetGameObject().ActiveSelf() != on) s->GetGameObject().SetActive(on);
    }
}

}  // namespace game
