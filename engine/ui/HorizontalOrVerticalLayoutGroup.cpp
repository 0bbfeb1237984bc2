/*
 * Measures and places children for both rows and columns; isVertical names the line's direction
 * and axis the one being handled. CalcAlongAxis turns child sizes into the group's min, preferred
 * and flexible totals, and SetChildrenAlongAxis later reads those totals back to share out the
 * real size, so it needs the calculation for the same axis first. Both get child sizes from
 * GetChildSizes with the same flags, which keeps totals and placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
RectTransform::Axis AxisOf(int axis) {
    return axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
}
}  // namespace

// An uncontrolled child reports its present size as both min and preferred, so it can't shrink;
// forced expansion may still widen its cell, though not the child itself.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = preferred = Along(child.sizeDelta, axis);
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, AxisOf(axis));
        preferred = LayoutUtility::GetPreferredSize(child, AxisOf(axis));
        flexible = LayoutUtility::GetFlexibleSize(child, AxisOf(axis));
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    // True when the axis handled is not the line's own: a row (isVertical false) is across on axis
    // 1, a column on axis 0.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (across) {
            // Across the line children overlap in extent, so the largest one decides; along it,
            // sizes add up.
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, but n children have n - 1 gaps. An empty group added
    // none, so subtracting there would cut into the padding.
    if (!across && !rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred is kept at or above min, so the shrink range used in placement is never negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = RectSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool across = isVertical != (axis == 1);
    const size_t n = rectChildren.size();
    // Reversing changes only the order of visits; positions still grow from the left or top edge.
    const auto childAt = [&](size_t i) -> RectTransform& {
        return *rectChildren[reverseArrangement ? n - 1 - i : i];
    };

    if (across) {
        const float inner = size - pad;
        for (size_t i = 0; i < n; ++i) {
            RectTransform& child = childAt(i);
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at preferred: inner 80, min 20
            // and preferred 50 give 50, or 80 when flexible. If inner is below min, min wins and
            // the child overflows.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Places the unchanged child inside its cell: a cell of 100, a child of 60 and
                // alignment 0.5 give an offset of 20.
                const float offsetInCell = (required - Along(child.sizeDelta, axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Without flexibility the whole block is aligned in the spare room; GetStartOffset adds
        // the padding itself, so it is taken off the total first. Otherwise the surplus is divided
        // per unit of flexibility: 400 available, 300 preferred and a total of 2 give 50 per unit.
        if (TotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - pad);
        else if (TotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // Short of room, every child shrinks from preferred toward min by the same fraction.
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. With min 100, preferred 300 and size 200 the fraction is
    // 0.5; below the total min it stays 0, so children keep their min and run past the edge.
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = childAt(i);
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Along(child.sizeDelta, axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell's size, not the child's, so an uncontrolled child doesn't shift its
        // neighbours.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::HashSettings(LayoutHash& h) const {
    h.Add(spacing);
    // One bit per flag, so each combination gives a distinct value.
    h.Mix((childForceExpandWidth ? 1u : 0u) | (childForceExpandHeight ? 2u : 0u) |
          (childControlWidth ? 4u : 0u) | (childControlHeight ? 8u : 0u) | (reverseArrangement ? 16u : 0u));
}

}  // namespace engine
