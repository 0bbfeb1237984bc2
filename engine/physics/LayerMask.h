#pragma once
// The 32 physics layers: a bit set of them (a mask, as queries and collision rules take it)
// and the table of their names. The names are project settings: the engine names its own
// few, the game adds the rest at start-up with SetLayerName.
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    static constexpr int kLayerCount = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // "" for a layer without a name or out of range.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; names no layer has are left out.
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return (0 | ... | Bit(NameToLayer(std::string_view(layerNames))));
    }

    // Refused (logged) for a layer out of 0..31.
    static void SetLayerName(int layer, std::string layerName);
    // Back to the engine's own names only.
    static void ResetLayerNames();

private:
    static constexpr int Bit(int layer) {
        return layer < 0 ? 0 : static_cast<int>(1u << static_cast<unsigned>(layer));
    }
};

}  // namespace engine
