/*
 * Translates between layer names and indices through one table shared by the whole program, and
 * builds masks from names. An empty string in the table marks an unnamed layer.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltInNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Without this an empty name would match the first unnamed layer, 3 in the built-in set.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == layerName) return i;
    return -1;
}

// The reference points into the table, so a later SetLayerName or ResetStatics changes the text
// behind it.
const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kLayerCount) return none;
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    // "Water" and "UI", layers 4 and 5, give 16 | 32 = 48. Layer 31 makes the result negative.
    for (std::string_view n : layerNames)
        if (const int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer index " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    // Duplicates aren't refused; NameToLayer then finds the lowest index.
    Names()[static_cast<size_t>(layer)] = std::move(layerName);
}

void LayerMask::ResetStatics() {
    Names() = BuiltInNames();
}

}  // namespace engine
