#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The move along one axis that brings [lo, hi] within [viewLo, viewHi]; content shorter than
// the view keeps its upper (or left) edge on the view's.
float Correction(float lo, float hi, float viewLo, float viewHi, bool alignHigh) {
    if (hi - lo <= viewHi - viewLo) return alignHigh ? viewHi - hi : viewLo - lo;
    if (alignHigh ? hi < viewHi : lo > viewLo) return alignHigh ? viewHi - hi : viewLo - lo;
    if (alignHigh ? lo > viewLo : hi < viewHi) return alignHigh ? viewLo - lo : viewHi - hi;
    return 0.0f;
}

}  // namespace

Vector2 ScrollRect::Overshoot() const {
    const RectTransform* c = content.Get();
    const RectTransform* view = viewport ? viewport.Get() : GetGameObject().GetComponent<RectTransform>();
    const RectTransform* parent = c ? RectTransform::ParentRect(*c) : nullptr;
    if (!c || !view || !parent) return {};
    // The content's frame and, most often, the view's come from its parent's.
    const RectTransform::Frame pf = parent->ComputeFrame();
    const Rect r = RectTransform::CanvasRectOf(c->ComputeFrameIn(pf));
    const Rect v = view == parent ? RectTransform::CanvasRectOf(pf) : view->GetCanvasRect();
    const Vector2 scale = pf.scale;
    Vector2 move;
    if (horizontal && scale.x != 0.0f) move.x = Correction(r.XMin(), r.XMax(), v.XMin(), v.XMax(), false) / scale.x;
    if (vertical && scale.y != 0.0f) move.y = Correction(r.YMin(), r.YMax(), v.YMin(), v.YMax(), true) / scale.y;
    return move;
}

float ScrollRect::Scroll() const {
    return content ? content->anchoredPosition.y : 0.0f;
}

float ScrollRect::MaxScroll() const {
    const RectTransform* view = viewport ? viewport.Get() : GetGameObject().GetComponent<RectTransform>();
    if (!content || !view) return 0.0f;
    return std::max(0.0f, content->GetRect().height - view->GetRect().height);
}

void ScrollRect::SetScroll(float y) {
    if (!content) return;
    content->anchoredPosition.y = std::clamp(y, 0.0f, MaxScroll());
}

void ScrollRect::ClampContent() {
    if (RectTransform* c = content.Get()) c->anchoredPosition = c->anchoredPosition + Overshoot();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.Get();
    const RectTransform* parent = c ? RectTransform::ParentRect(*c) : nullptr;
    if (!c || !parent || !Enabled()) return;
    const Vector2 pixels = parent->ScreenScale();
    Vector2 step;
    if (horizontal && pixels.x != 0.0f) step.x = e.delta.x / pixels.x;
    if (vertical && pixels.y != 0.0f) step.y = e.delta.y / pixels.y;
    if (movementType == MovementType::Elastic) {
        // Past the edge a drag moves the content half as far, so the pull feels like a spring.
        const Vector2 over = Overshoot();
        if (over.x != 0.0f) step.x *= 0.5f;
        if (over.y != 0.0f) step.y *= 0.5f;
    }
    c->anchoredPosition = c->anchoredPosition + step;
    if (movementType == MovementType::Clamped) ClampContent();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || dragging || movementType == MovementType::Unrestricted) return;
    const Vector2 over = Overshoot();
    if (over.x == 0.0f && over.y == 0.0f) return;
    if (movementType == MovementType::Clamped) {
        c->anchoredPosition = c->anchoredPosition + over;
        return;
    }
    const float k = elasticity > 0.0f ? std::fmin(1.0f, Time::UnscaledDeltaTime() / elasticity) : 1.0f;
    Vector2 step = over * k;
    // The last fraction of a unit is closed at once, so the ease ends.
    if (std::fabs(over.x) < 0.5f) step.x = over.x;
    if (std::fabs(over.y) < 0.5f) step.y = over.y;
    c->anchoredPosition = c->anchoredPosition + step;
}

}  // namespace engine
