#pragma once
// A flat box for touch areas: centred on its object's pivot (plus offset), in that object's
// user-interface units when it has a RectTransform, else in screen pixels from the origin.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

class BoxCollider2D : public Behaviour {
public:
    Rect GetScreenRect() const;

    Vector2 size{1.0f, 1.0f};
    Vector2 offset;
};

}  // namespace engine
