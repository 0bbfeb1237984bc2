#pragma once
// A rigid model drawn with its materials; swapping the model is assigning another mesh.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Bounds GetLocalBounds() const override { return mesh ? mesh->bounds : localBounds; }

    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
