/*
 * Limits the blend factor before the unclamped blend, and prints the four channels to three
 * decimals.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

}  // namespace engine
