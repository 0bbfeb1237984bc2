#pragma once
// The outline drawn around a renderer: a width (0 draws none) and a colour. Body parts and small
// enemies set both to show what the aim points at and how damaged a part is; headless it is
// state a window would draw from.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace game {

class Outline : public engine::Behaviour {
public:
    float OutlineWidth = 0.0f;
    engine::Color OutlineColor = engine::Color::White();
};

}  // namespace game
