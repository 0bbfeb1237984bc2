#pragma once
// An authored colour ramp over 0..1: colour keys and alpha keys, each blended linearly between
// neighbours (or held until the next key in the fixed mode) and clamped outside the first and
// last key, as engines evaluate their gradients. Colour and alpha are keyed apart so that a
// fade can be authored without touching the hue.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    // Keys in any order; they are kept sorted by time.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // From `a` at 0 to `b` at 1, alpha included.
    static Gradient TwoColors(Color a, Color b);

    // White and opaque without keys.
    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeyList; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeyList; }

    Mode mode = Mode::Blend;

private:
    std::vector<GradientColorKey> colorKeyList;
    std::vector<GradientAlphaKey> alphaKeyList;
};

}  // namespace engine
