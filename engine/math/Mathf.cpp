/*
 * Computes gradient noise for a point from the four corners of its lattice cell. Each corner's
 * indices are hashed through the permutation table to choose a gradient, and the four
 * contributions are blended by the faded position inside the cell. Nothing is stored between
 * calls, so the result depends on the coordinates alone.
 */
#include "engine/math/Mathf.h"

#include <array>

namespace engine::Mathf {

namespace {

// Ken Perlin's reference permutation of 0..255; lattice indices wrap at 256.
constexpr std::array<unsigned char, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask lets callers pass sums past 255, such as 255 + 255 + 1, without leaving the table.
int Perm(int i) {
    return kPermutation[static_cast<size_t>(i & 255)];
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The improved noise's twelve edge gradients, taken in the plane z = 0.
float Grad(int hash, float x, float y) {
    // The low four bits choose the gradient: 12 gives u = y and v = x, both positive, so the
    // result is x + y.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// The lattice cell of a coordinate, reduced to 0..255 in double precision, so a large
// coordinate never overflows the integer conversion.
int Cell(float v) {
    const double f = std::floor(static_cast<double>(v));
    // Floored division keeps negatives in order: -1 becomes -1 + 256 = 255, the cell just before
    // 0.
    return static_cast<int>(f - 256.0 * std::floor(f / 256.0)) & 255;
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Infinity and NaN have no cell, and converting them to int would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const int xi = Cell(x);
    const int yi = Cell(y);
    const float xf = static_cast<float>(static_cast<double>(x) - std::floor(static_cast<double>(x)));
    const float yf = static_cast<float>(static_cast<double>(y) - std::floor(static_cast<double>(y)));
    const float u = Fade(xf);
    const float v = Fade(yf);
    const int a = Perm(xi) + yi;
    // At cell 255 the right-hand neighbour wraps to 0, which makes the pattern repeat seamlessly.
    const int b = Perm(xi + 1) + yi;
    // Each corner gets the offset from itself to the point. On a lattice point the one corner that
    // counts has offset zero, so n is 0 and the result 0.5.
    const float n = LerpUnclamped(
        LerpUnclamped(Grad(Perm(a), xf, yf), Grad(Perm(b), xf - 1.0f, yf), u),
        LerpUnclamped(Grad(Perm(a + 1), xf, yf - 1.0f), Grad(Perm(b + 1), xf - 1.0f, yf - 1.0f), u), v);
    return Clamp01(0.5f * (n + 1.0f));
}

}  // namespace engine::Mathf
