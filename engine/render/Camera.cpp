/*
 * Keeps the list of enabled cameras and does the projection arithmetic between world, viewport and
 * screen space. Conversions to or from world points take a fresh View, so pose, lens and screen
 * size are read at call time and nothing is cached here. Screen points reach world space by way of
 * the viewport, and rays are built from a viewport point placed on the near plane. Projected
 * points carry their camera-space depth in z, which the way back to world space needs.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Keeps a point on the camera's own plane from dividing by zero.
constexpr float kMinDepth = 1e-6f;
}  // namespace

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds raw, non-owning pointers, so a camera must leave it before it dies. Erasing
    // keeps the order of the rest, on which Main() depends.
    std::erase(enabledCameras, this);
}

Camera* Camera::Main() {
    // A camera marked for destruction can still be listed, so it is passed over.
    for (Camera* c : enabledCameras)
        if (!c->IsDestroyPending() && c->GetGameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vector2 Camera::HalfExtent() const {
    // For a 60 degree field of view this is tan(30°), about 0.577 at depth 1.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Camera::View Camera::CurrentView() const {
    View v;
    GetTransform().GetPositionAndRotation(v.position, v.rotation);
    v.inverse = Quaternion::Inverse(v.rotation);
    v.half = HalfExtent();
    v.orthographic = orthographic;
    return v;
}

Vector3 Camera::View::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = inverse * (world - position);
    float x = c.x / half.x, y = c.y / half.y;
    if (!orthographic) {
        // Keeping the sign matters: a point behind the camera has negative depth, so its x and y
        // come out mirrored, and callers tell it apart by the returned z.
        const float z = std::fabs(c.z) < kMinDepth ? std::copysign(kMinDepth, c.z) : c.z;
        x /= z;
        y /= z;
    }
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, c.z};
}

Vector3 Camera::View::ViewportToWorldPoint(Vector3 viewport) const {
    // In perspective the view widens with depth: on a square screen at 60 degrees, viewport x 0.75
    // at depth 10 lies 0.5 * 0.577 * 10, about 2.89 units, right of centre.
    const float scale = orthographic ? 1.0f : viewport.z;
    const float x = (viewport.x * 2.0f - 1.0f) * half.x * scale;
    const float y = (viewport.y * 2.0f - 1.0f) * half.y * scale;
    return position + rotation * Vector3{x, y, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return CurrentView().WorldToViewportPoint(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return CurrentView().ViewportToWorldPoint(viewport);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, GetTransform().Forward());
    // The direction is the offset from the eye, so a near plane of 0 would leave it zero.
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::InView(const Bounds& world) const {
    const Vector3 lo = world.Min(), hi = world.Max();
    const View view = CurrentView();
    Vector3 corners[8];
    // The bits of i choose low or high per axis: i = 5 takes hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i)
        corners[i] = view.inverse * (Vector3{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z} - view.position);
    const Vector2 half = view.half;
    // Each side of the view volume as "how far outside" a camera-space point is; positive is out.
    auto outside = [&](auto&& distance) {
        // One corner on or inside the plane is enough to keep the box.
        for (const Vector3& c : corners)
            if (distance(c) <= 0.0f) return false;
        return true;
    };
    if (outside([&](Vector3 c) { return nearClipPlane - c.z; })) return false;
    if (outside([&](Vector3 c) { return c.z - farClipPlane; })) return false;
    // The signed depth keeps each side a single flat plane through the eye, so corners behind the
    // camera are judged correctly too.
    const auto reachX = [&](Vector3 c) { return orthographic ? half.x : half.x * c.z; };
    const auto reachY = [&](Vector3 c) { return orthographic ? half.y : half.y * c.z; };
    if (outside([&](Vector3 c) { return c.x - reachX(c); })) return false;
    if (outside([&](Vector3 c) { return -c.x - reachX(c); })) return false;
    if (outside([&](Vector3 c) { return c.y - reachY(c); })) return false;
    if (outside([&](Vector3 c) { return -c.y - reachY(c); })) return false;
    return true;
}

}  // namespace engine
