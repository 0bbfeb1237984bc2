/*
 * Holds what the layout groups share: the list of children that count, the totals per axis,
 * alignment arithmetic and the change fingerprint. Derived groups fill the list in the horizontal
 * input pass, store totals through SetLayoutInputForAxis, then place children with the offset
 * helpers. Axis 0 is x and 1 is y, measured from the left and top edges.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
RectTransform* CountedChild(const Transform& t) {
    if (!t.GetGameObject().ActiveSelf() || t.GetGameObject().IsDestroyPending()) return nullptr;
    auto* rt = t.GetGameObject().GetComponent<RectTransform>();
    return rt && !LayoutUtility::IgnoresLayout(*rt) ? rt : nullptr;
}
}  // namespace

// Later passes reuse this list of plain pointers, so derived groups call this before reading
// rectChildren.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    for (Transform* child : GetTransform().Children())
        if (RectTransform* rt = CountedChild(*child)) rectChildren.push_back(rt);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    (axis == 0 ? totalMin.x : totalMin.y) = min;
    (axis == 0 ? totalPreferred.x : totalPreferred.y) = preferred;
    (axis == 0 ? totalFlexible.x : totalFlexible.y) = flexible;
}

// Reads the alignment as a three by three grid, row by row: value 5 gives x = 2 * 0.5 = 1 and y =
// 1 * 0.5 = 0.5.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::RectSize(int axis) const {
    const RectTransform* rt = Rect();
    return rt ? Along(rt->size(), axis) : 0.0f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // Size 300, padding 10 on each side and 200 required leave 80, so centring starts at 10 + 40 =
    // 50. Content that is too large makes this negative, and a centred block overflows both ends.
    const float surplus = RectSize(axis) - (requiredSpaceWithoutPadding + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Along(child.sizeDelta, axis));
}

uint64_t LayoutGroup::LayoutInputsHash() const {
    LayoutHash h;
    if (const RectTransform* rt = Rect()) h.Add(rt->size());
    h.Add(padding.left);
    h.Add(padding.right);
    h.Add(padding.top);
    h.Add(padding.bottom);
    h.Mix(static_cast<uint64_t>(childAlignment));
    HashSettings(h);
    // Walks the live children, since rectChildren still holds the last layout's set and would miss
    // additions or removals.
    for (Transform* child : GetTransform().Children()) {
        const RectTransform* rt = CountedChild(*child);
        if (!rt) continue;
        h.AddPointer(rt);
        h.Add(rt->sizeDelta);
        h.Add(rt->pivot);
        for (const auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
            h.Add(LayoutUtility::GetMinSize(*rt, axis));
            h.Add(LayoutUtility::GetPreferredSize(*rt, axis));
            h.Add(LayoutUtility::GetFlexibleSize(*rt, axis));
        }
    }
    return h.value;
}

}  // namespace engine
