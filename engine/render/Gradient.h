#pragma once
// An authored colour ramp: colour keys and alpha keys over 0..1, blended linearly between
// neighbouring keys and held beyond the first and last, as engines evaluate their gradients.
// Without keys it reads opaque white.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();  // its alpha is ignored
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() = default;
    // Keys in any order; they are kept sorted by time.
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    // From `a` at 0 to `b` at 1, alpha included.
    static Gradient TwoColors(Color a, Color b);

    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

}  // namespace engine
