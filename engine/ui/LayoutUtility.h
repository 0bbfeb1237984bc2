#pragma once
// Reads the sizes an element asks of the layout from the layout elements on its object
// (enabled ones only): min, preferred (never below min) and flexible, 0 where none says.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    using Axis = RectTransform::Axis;
    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, Axis::Horizontal); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, Axis::Vertical); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, Axis::Horizontal); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, Axis::Vertical); }
    static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, Axis::Horizontal); }
    static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, Axis::Vertical); }
    // True when an enabled LayoutElement on its object asks to be left out of its group.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
