/*
 * Sets the rectangle's size on each axis to the minimum or preferred size LayoutUtility reports,
 * and hashes the values this result depends on.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Fit(RectTransform* rt, RectTransform::Axis axis, ContentSizeFitter::FitMode mode) {
    if (!rt || mode == ContentSizeFitter::FitMode::Unconstrained) return;
    const float size = mode == ContentSizeFitter::FitMode::MinSize
                           ? LayoutUtility::GetMinSize(*rt, axis)
                           : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}
}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(Rect(), RectTransform::Axis::Horizontal, horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(Rect(), RectTransform::Axis::Vertical, verticalFit);
}

uint64_t ContentSizeFitter::LayoutInputsHash() const {
    LayoutHash h;
    // Both modes share one number, the vertical one four bits up: PreferredSize (2) across and
    // MinSize (1) down give 2 | 16 = 18.
    h.Mix(static_cast<uint64_t>(horizontalFit) | static_cast<uint64_t>(verticalFit) << 4);
    const RectTransform* rt = Rect();
    if (!rt) return h.value;
    // The current size is hashed too, so a resize from elsewhere counts as a change even when the
    // content asks for the same.
    h.Add(rt->size());
    for (const auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        h.Add(LayoutUtility::GetMinSize(*rt, axis));
        h.Add(LayoutUtility::GetPreferredSize(*rt, axis));
    }
    return h.value;
}

}  // namespace engine
