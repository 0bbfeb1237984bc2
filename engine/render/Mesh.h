#pragma once
// A model's shape as far as the state needs it: its name, its extent in its own space and the
// names of its blend shapes, in order. Shared between renderers through std::shared_ptr;
// swapping a renderer's mesh is assigning another one.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string meshName = "Mesh", std::vector<std::string> shapes = {})
        : name(std::move(meshName)), blendShapeNames(std::move(shapes)) {}

    int BlendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // -1 for a name the mesh has no shape for.
    int GetBlendShapeIndex(std::string_view shape) const {
        for (size_t i = 0; i < blendShapeNames.size(); ++i)
            if (blendShapeNames[i] == shape) return static_cast<int>(i);
        return -1;
    }

    std::string name;
    Bounds bounds{Vector3::Zero(), Vector3::One()};
    std::vector<std::string> blendShapeNames;
    // A mesh made in code keeps its geometry: vertices in its own space, a colour per vertex,
    // and three vertex indices per triangle. Loaded models leave them empty.
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

}  // namespace engine
