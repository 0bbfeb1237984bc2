#pragma once
// Something drawn in a user interface. A raycast target takes touches on its rectangle: it
// passes them to the nearest pointer handler on itself or above, or blocks them.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Graphic : public Behaviour {
public:
    // Its colour's alpha times the alpha of the canvas groups above it: what is drawn.
    float EffectiveAlpha() const;

    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
