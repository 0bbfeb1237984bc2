#pragma once
// A text element. Text is not a touch target unless asked.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
};

}  // namespace engine
