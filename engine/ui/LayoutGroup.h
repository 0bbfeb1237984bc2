#pragma once
// Base of the groups that place their children: the children that count are the active
// ones with a rectangle that do not ask to be ignored, in sibling order. Positions are
// measured from the group's top-left corner inside the padding; each child is pinned to
// the group's left and top edges. The group also asks the layout above it for the size
// its children need.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;
struct LayoutHash;

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    // Gathers the children that count; subclasses then sum their sizes.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin.x; }
    float PreferredWidth() const override { return totalPreferred.x; }
    float FlexibleWidth() const override { return totalFlexible.x; }
    float MinHeight() const override { return totalMin.y; }
    float PreferredHeight() const override { return totalPreferred.y; }
    float FlexibleHeight() const override { return totalFlexible.y; }

    // The children laid out by the last layout.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    // axis: 0 horizontal, 1 vertical, as the sums below are indexed.
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMinSize(int axis) const { return axis == 0 ? totalMin.x : totalMin.y; }
    float TotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred.x : totalPreferred.y; }
    float TotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible.x : totalFlexible.y; }
    // Fraction of spare room left before the content: 0, 0.5 or 1 by the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where content needing this much room (padding excluded) starts by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float RectSize(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

    uint64_t LayoutInputsHash() const override;
    // The subclass's own settings.
    virtual void HashSettings(LayoutHash& hash) const = 0;

    std::vector<RectTransform*> rectChildren;  // capacity kept between layouts

private:
    Vector2 totalMin, totalPreferred, totalFlexible;
};

}  // namespace engine
