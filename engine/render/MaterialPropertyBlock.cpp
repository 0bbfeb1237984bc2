#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view property, Color value) {
    for (auto& [name, color] : colors)
        if (name == property) {
            color = value;
            return;
        }
    colors.emplace_back(std::string(property), value);
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
    for (const auto& [name, color] : colors)
        if (name == property) return color;
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

bool MaterialPropertyBlock::HasColor(std::string_view property) const {
    for (const auto& entry : colors)
        if (entry.first == property) return true;
    return false;
}

}  // namespace engine
