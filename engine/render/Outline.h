#pragma once
// The outline effect drawn around the meshes of its object: a colour and a width in pixels (0
// draws none). Equipment flashes it when it is put on. Headless it is state only.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Outline : public Behaviour {
public:
    Color outlineColor = Color::White();
    float outlineWidth = 0.0f;
};

}  // namespace engine
