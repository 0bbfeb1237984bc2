/*
 * Keeps one table of names, indexed by layer number, for the whole program. Lookups search it,
 * renames overwrite single slots, and a reset assigns the default table over it.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first call, so start-up code can use it whatever the order of static initialisation.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}

const std::string kNoName;

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings; without this check an empty name would match layer 3 of
    // the default table.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    // When two layers share a name, the lower one wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == layerName) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return kNoName;
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning(fmt::format("LayerMask: no layer {} to name '{}'", layer, layerName));
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(layerName);
}

void LayerMask::ResetLayerNames() {
    Names() = DefaultNames();
}

}  // namespace engine
