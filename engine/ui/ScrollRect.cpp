#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::OnDrag(const PointerEventData& e) {
    const auto* view = GetGameObject().GetComponent<RectTransform>();
    const float pixelsPerUnit = view ? view->ScreenScale().y : 1.0f;
    if (pixelsPerUnit <= 0.0f) return;
    SetScroll(Scroll() + e.delta.y / pixelsPerUnit);
}

float ScrollRect::Scroll() const {
    return content ? content->anchoredPosition.y : 0.0f;
}

float ScrollRect::MaxScroll() const {
    const auto* view = GetGameObject().GetComponent<RectTransform>();
    if (!content || !view) return 0.0f;
    return std::max(0.0f, content->GetRect().height - view->GetRect().height);
}

void ScrollRect::SetScroll(float y) {
    if (!content) return;
    content->anchoredPosition.y = std::clamp(y, 0.0f, MaxScroll());
}

}  // namespace engine
