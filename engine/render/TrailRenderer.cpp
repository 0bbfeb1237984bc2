/*
 * Lays a trail of timed points behind a moving object. Each world step calls StepAll, which steps
 * that world's enabled trails with one shared clock reading; Step drops expired points, then may
 * add one at the current position. The points are in world space, so the bounds come from them and
 * not from the transform.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    enabledTrails.push_back(this);
    GetGameObject().GetWorld().AddSystemStep(&TrailRenderer::StepAll);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(enabledTrails, this);
}

void TrailRenderer::StepAll(World& world) {
    const double now = Time::TimeSinceStartPrecise();
    for (TrailRenderer* trail : enabledTrails)
        if (&trail->GetGameObject().GetWorld() == &world && !trail->IsDestroyPending()) trail->Step(now);
}

void TrailRenderer::Step(double now) {
    const double life = time;
    const auto alive =
        std::find_if(points.begin(), points.end(), [&](const Point& p) { return now - p.laidAt < life; });
    // Points are in the order they were laid, so the expired ones form a prefix. This comes before
    // the emitting check so that a trail that has stopped emitting still fades out.
    points.erase(points.begin(), alive);
    if (!emitting || life <= 0.0) return;
    const Vector3 here = GetTransform().Position();
    const float minDistance = std::max(minVertexDistance, 0.0f);
    // Measured from the last point laid even if it has expired, so an object at rest adds none.
    if (hasLaid && (here - lastLaid).SqrMagnitude() < minDistance * minDistance) return;
    // At most a point a frame lives `time` seconds: room for that at 60 frames a second at once,
    // rather than a doubling at each new length while a swing first draws out.
    if (points.empty() && points.capacity() == 0)
        points.reserve(static_cast<size_t>(std::min(life, 10.0) * 60.0) + 2);
    // A life of 0.5 seconds has reserved 32 points by now.
    points.push_back({here, now});
    lastLaid = here;
    hasLaid = true;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3{};
    return points[static_cast<size_t>(index)].position;
}

Bounds TrailRenderer::GetBounds() const {
    if (points.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    Bounds b(points.front().position, Vector3::Zero());
    for (const Point& p : points)
        b.Encapsulate(p.position);
    return b;
}

}  // namespace engine
