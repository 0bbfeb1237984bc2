/*
 * Holds colour overrides in a list searched by exact name; a write replaces the matching entry or
 * appends one, so no name occurs twice.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view property, Color value) {
    for (auto& [name, c] : colors) {
        if (name == property) {
            c = value;
            return;
        }
    }
    colors.emplace_back(std::string(property), value);
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
    for (const auto& [name, c] : colors)
        if (name == property) return c;
    return Color(0, 0, 0, 0);
}

// Distinguishes a stored transparent black from an absent name, which GetColor cannot.
bool MaterialPropertyBlock::HasColor(std::string_view property) const {
    for (const auto& entry : colors)
        if (entry.first == property) return true;
    return false;
}

}  // namespace engine
