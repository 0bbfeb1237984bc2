/*
 * Stores blend shape weights by index, checked against the current mesh's shape count; an index
 * out of range is logged and ignored.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool SkinnedMeshRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < BlendShapeCount()) return true;
    Log::Error(fmt::format("Blend shape index {} is out of range 0..{} on '{}'", index, BlendShapeCount() - 1,
                           GetGameObject().name));
    return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckIndex(index)) return;
    // Storage waits for the first weight set, and only ever grows, so weights beyond a smaller
    // mesh's count survive a swap.
    if (weights.size() <= static_cast<size_t>(index))
        weights.resize(static_cast<size_t>(BlendShapeCount()), 0.0f);
    weights[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!CheckIndex(index)) return 0.0f;
    // The list may be shorter than the mesh's shape count; what lies past its end reads as unset.
    return static_cast<size_t>(index) < weights.size() ? weights[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace engine
