/*
 * Keeps names and colours in a list searched from the front; registering overwrites a match, so
 * each name occurs once.
 */
#include "engine/render/TextureTints.h"

namespace engine {

void TextureTints::Register(std::string texture, Color tint) {
    for (auto& [name, colour] : tints)
        if (name == texture) {
            colour = tint;
            return;
        }
    tints.emplace_back(std::move(texture), tint);
}

// The pointer leads into the list, so use it before the next Register or Clear.
const Color* TextureTints::Find(std::string_view texture) {
    if (texture.empty()) return nullptr;
    for (const auto& [name, colour] : tints)
        if (name == texture) return &colour;
    return nullptr;
}

}  // namespace engine
