#pragma once
// A vertical scroll view. Its content, pinned by its top edge to the top of this rectangle,
// moves with a drag that begins on the view or on an element inside it that takes no drags of
// its own, and stays within its bounds: from its top at the view's top to its bottom at the
// view's bottom (or not at all when it fits). The view needs a graphic that takes rays to be
// dragged where no element lies.
#include "engine/scene/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectTransform;

class ScrollRect : public PointerTarget {
public:
    void OnDrag(const PointerEventData& e) override;
    bool TakesChildDrags() const override { return true; }

    // How far the content's top lies above the view's top, in canvas units; clamped.
    float Scroll() const;
    void SetScroll(float y);
    float MaxScroll() const;

    Ref<RectTransform> content;
};

}  // namespace engine
