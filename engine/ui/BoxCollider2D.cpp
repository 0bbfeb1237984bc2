/*
 * Computes the box's screen rectangle from a centre, offset and size, with centre and scale read
 * from the RectTransform if there is one.
 */
#include "engine/ui/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect BoxCollider2D::GetScreenRect() const {
    Vector2 centre(GetTransform().Position().x, GetTransform().Position().y);
    Vector2 scale(1.0f, 1.0f);
    if (auto* rt = GetGameObject().GetComponent<RectTransform>()) {
        centre = rt->PivotScreenPosition();
        scale = rt->ScreenScale();
    }
    const Vector2 c{centre.x + offset.x * scale.x, centre.y + offset.y * scale.y};
    // A mirrored element has a negative scale: the offset flips with it, but width and height must
    // stay positive.
    const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace engine
