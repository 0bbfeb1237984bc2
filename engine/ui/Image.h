#pragma once
// An image element: a named sprite drawn in a colour, possibly partly filled.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;
    float fillAmount = 1.0f;  // 0..1 of a filled image
};

}  // namespace engine
