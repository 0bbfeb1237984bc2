#pragma once
// A deformable model: its mesh's blend shapes are weighted per renderer (0 to 100 is the
// authored range; other values are kept as given). Swapping the mesh keeps the weights by
// index, so a model swapped for its variant keeps its pose.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    Bounds GetLocalBounds() const override { return sharedMesh ? sharedMesh->bounds : localBounds; }

    int BlendShapeCount() const { return sharedMesh ? sharedMesh->BlendShapeCount() : 0; }
    // Refused (logged) for an index the mesh has no shape for.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for an unset shape; refused (logged, 0) for an index the mesh has no shape for.
    float GetBlendShapeWeight(int index) const;

    std::shared_ptr<Mesh> sharedMesh;

private:
    bool CheckIndex(int index) const;
    std::vector<float> weights;
};

}  // namespace engine
