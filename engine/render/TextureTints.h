#pragma once
// Textures are names without pixels; a drawn view needs a colour to show for one. Content
// registers the colour a texture reads as, and the window tints a surface's colour by the
// colour of its main texture. Headless nothing reads it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class TextureTints {
public:
    // A second colour for a name replaces the first.
    static void Register(std::string texture, Color tint);
    // Null when the texture has no colour of its own.
    static const Color* Find(std::string_view texture);
    static void Clear() { tints.clear(); }

private:
    static inline std::vector<std::pair<std::string, Color>> tints;
};

}  // namespace engine
