/*
 * Converts between an element's layout and points on the root canvas or the screen. Reading takes
 * the origin of the computed frame; writing solves for the anchoredPosition that brings this
 * origin to the wanted point. Re-parenting uses both: it records the pose, changes the parent,
 * then restores turn, scale and position.
 */
#include "engine/ui/CanvasPoint.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector3 GetCanvasPoint(const RectTransform& rect) {
    const Vector2 p = rect.ComputeFrame().origin;
    return {p.x, p.y, rect.GetTransform().localPosition.z};
}

void SetCanvasPoint(RectTransform& rect, Vector3 point) {
    Vector2 scale{1.0f, 1.0f};
    if (const RectTransform* parent = RectTransform::ParentRect(rect)) scale = parent->ComputeFrame().scale;
    // The anchored position enters the frame linearly, so the offset from its zero point
    // gives the position that lands on the point.
    rect.anchoredPosition = {0.0f, 0.0f};
    const Vector2 zero = rect.ComputeFrame().origin;
    // With the zero point at x = 100, a parent scale of 2 and a wanted x of 300, the result is
    // (300 - 100) / 2 = 100.
    rect.anchoredPosition = {scale.x != 0.0f ? (point.x - zero.x) / scale.x : 0.0f,
                             scale.y != 0.0f ? (point.y - zero.y) / scale.y : 0.0f};
    rect.GetTransform().localPosition.z = point.z;
}

Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screen) {
    const Vector2 pivot = rect.PivotScreenPosition();
    const Vector2 scale = rect.ScreenScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return {0.0f, 0.0f};
    return {(screen.x - pivot.x) / scale.x, (screen.y - pivot.y) / scale.y};
}

void SetParentKeepingCanvasPose(RectTransform& rect, Transform* parent) {
    Transform& t = rect.GetTransform();
    const Vector3 point = GetCanvasPoint(rect);
    const Vector2 scale = rect.ComputeFrame().scale;
    const Quaternion rotation = t.Rotation();
    t.SetParent(parent, false);
    t.SetRotation(rotation);
    Vector2 parentScale{1.0f, 1.0f};
    if (const RectTransform* p = RectTransform::ParentRect(rect)) parentScale = p->ComputeFrame().scale;
    // Dividing by the new parent's scale keeps the size: 3 under a parent at 2 becomes 1.5.
    if (parentScale.x != 0.0f) t.localScale.x = scale.x / parentScale.x;
    if (parentScale.y != 0.0f) t.localScale.y = scale.y / parentScale.y;
    SetCanvasPoint(rect, point);
}

}  // namespace engine
