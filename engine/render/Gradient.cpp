/*
 * Turns a time into a colour by finding the two neighbouring keys and blending between them, once
 * for colour and once for alpha. SetKeys sorts both lists, and Evaluate depends on that order
 * because Bracket walks the keys from the front.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The key pair around `time` and the blend between them; both indexes equal outside the keys.
template <class Key>
void Bracket(const std::vector<Key>& keys, float time, bool fixed, size_t& lo, size_t& hi, float& t) {
    // Needs at least one key, so Evaluate checks for an empty list first.
    lo = hi = 0;
    t = 0.0f;
    if (time <= keys.front().time) return;
    lo = hi = keys.size() - 1;
    if (time >= keys.back().time) return;
    for (size_t k = 1; k < keys.size(); ++k) {
        // Stops at the first key not earlier than `time`: with keys at 0.2 and 0.6, a time of 0.3
        // gives lo 0, hi 1 and t 0.25.
        if (time > keys[k].time) continue;
        lo = k - 1;
        hi = k;
        break;
    }
    if (fixed) {
        // A fixed key holds its value from the previous key up to and including its own time.
        lo = hi;
        return;
    }
    const float span = keys[hi].time - keys[lo].time;
    t = span > 0.0f ? (time - keys[lo].time) / span : 1.0f;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeyList = std::move(colorKeys);
    alphaKeyList = std::move(alphaKeys);
    // Stable, so keys sharing a time keep the caller's order and form a hard step from the first
    // to the last of them.
    std::stable_sort(colorKeyList.begin(), colorKeyList.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeyList.begin(), alphaKeyList.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    const bool fixed = mode == Mode::Fixed;
    Color out = Color::White();
    size_t lo = 0, hi = 0;
    float t = 0.0f;
    if (!colorKeyList.empty()) {
        Bracket(colorKeyList, time, fixed, lo, hi, t);
        const Color& a = colorKeyList[lo].color;
        const Color& b = colorKeyList[hi].color;
        // The colour keys' own alpha is ignored; opacity comes from the alpha keys, or stays 1
        // without them.
        out = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
    }
    if (!alphaKeyList.empty()) {
        Bracket(alphaKeyList, time, fixed, lo, hi, t);
        out.a = alphaKeyList[lo].alpha + (alphaKeyList[hi].alpha - alphaKeyList[lo].alpha) * t;
    }
    return out;
}

Gradient Gradient::TwoColors(Color a, Color b) {
    return Gradient({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
}

}  // namespace engine
