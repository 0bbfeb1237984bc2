#pragma once
// Places the children in one row or column, `spacing` apart. Along that line each child
// gets a size between its min and preferred (as the room allows), plus a share of the room
// left by flexibility; across it, the inner height or width, clamped to what it asks.
// Controlling a child's size sets it; otherwise the child keeps its size and the cell the
// layout gave it only positions it by the child alignment. Forcing expansion gives every
// child a flexibility of at least 1.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void HashSettings(LayoutHash& hash) const override;

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
