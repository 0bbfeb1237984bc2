#pragma once
// Where an element stands on its root canvas, for things that travel between elements of
// different parents (a reward flying from a burst to a counter icon): the pivot's point in
// canvas units, origin bottom-left, with the element's own depth as z.
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;
class Transform;

Vector3 GetCanvasPoint(const RectTransform& rect);
// Moves the element so that its pivot lands on `point` (x, y); z goes to its local depth.
void SetCanvasPoint(RectTransform& rect, Vector3 point);
// A screen point (pixels, origin bottom-left) in the element's own units, relative to its
// pivot: where a child anchored at the pivot would sit to cover it. An element scaled to
// nothing has no plane; it answers the origin.
Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screen);
// Re-parents the element so that it stays where it is on the canvas, at the same size and turn:
// what a world-pose-keeping re-parent means for a rectangle, whose layout ignores the plain
// transform's position.
void SetParentKeepingCanvasPose(RectTransform& rect, Transform* parent);

}  // namespace engine
