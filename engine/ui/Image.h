#pragma once
// An image element: a named sprite drawn in a colour, whole, nine-sliced or partly filled.
// Headless it only holds this state; the fill is what a window draws and tests read.
#include <string>

#include "engine/ui/Clamped01.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin takes the values of the enum that matches fillMethod.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    Clamped01 fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;  // a sliced image's middle
    bool preserveAspect = false;
};

}  // namespace engine
