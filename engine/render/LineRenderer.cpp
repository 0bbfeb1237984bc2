/*
 * Stores a line's points and derives a world box from them. Single-point reads and writes both
 * pass through CheckIndex, so a bad index is logged and never touches the vector.
 */
#include "engine/render/LineRenderer.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool LineRenderer::CheckIndex(int index) const {
    // With no points every index is refused.
    if (index >= 0 && index < PositionCount()) return true;
    Log::Error(fmt::format("Line position index {} is out of range 0..{} on '{}'", index, PositionCount() - 1,
                           GetGameObject().name));
    return false;
}

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast, since a negative count would become a huge size. Points that still
    // fit keep their values.
    positions.resize(count > 0 ? static_cast<size_t>(count) : 0u);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (CheckIndex(index)) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index) ? positions[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPositions(std::span<const Vector3> points) {
    positions.assign(points.begin(), points.end());
}

Bounds LineRenderer::GetBounds() const {
    const Transform& t = GetTransform();
    if (positions.empty()) return Bounds(t.Position(), Vector3::Zero());
    auto world = [&](Vector3 p) { return useWorldSpace ? p : t.TransformPoint(p); };
    // Seeded with a real point, so the box isn't stretched to the world origin. Line width isn't
    // counted.
    Bounds b(world(positions.front()), Vector3::Zero());
    for (const Vector3& p : positions)
        b.Encapsulate(world(p));
    return b;
}

}  // namespace engine
