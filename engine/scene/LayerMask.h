#pragma once
// The 32 object layers by name, and masks of them (bit n stands for layer n). Cameras draw
// and rays hit only the layers in their masks. The built-in names are set at start-up; the
// others are named by the scene's set-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // Empty for an unnamed layer or an index outside 0..31.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
    // Names a layer; refused (logged) for an index outside 0..31.
    static void SetLayerName(int layer, std::string layerName);
    // Back to the built-in names only.
    static void ResetStatics();

    int value = 0;
};

}  // namespace engine
