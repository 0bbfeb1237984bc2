#pragma once
// What a renderer's object looks like where it has no model: authored primitives in the
// object's own frame (box, sphere, capsule or cylinder; size, offset from the object, colour).
// The window draws them, tinted by the renderer's material, in place of the box its bounds
// would give; headless they are state only.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

struct PrimitiveShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };
    Kind kind = Kind::Box;
    // Full extents along the object's x, y and z; a capsule's or cylinder's axis is its y,
    // its diameter x (z follows x).
    Vector3 size{1.0f, 1.0f, 1.0f};
    Vector3 offset;
    Color color = Color::White();
};

class PrimitiveShapes : public Component {
public:
    std::vector<PrimitiveShape> shapes;
};

}  // namespace engine
