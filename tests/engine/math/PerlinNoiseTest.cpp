/*
 * Samples the noise over a grid, along a slanted line and at chosen points to pin down what
 * callers can rely on: values from 0 to 1, small changes for small steps, and repeatable results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf::PerlinNoise;

TEST(PerlinNoise, StaysWithinZeroToOneAndUsesTheRange) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = -200; i < 200; ++i)
        for (int j = -200; j < 200; ++j) {
            // Neither factor is a whole number, so the samples land at varied places inside the
            // cells, up to 27.4 cells from zero along x.
            const float v = PerlinNoise(static_cast<float>(i) * 0.137f, static_cast<float>(j) * 0.093f);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            lo = std::fmin(lo, v);
            hi = std::fmax(hi, v);
        }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(PerlinNoise, IsSmoothAcrossCellBorders) {
    // Small steps give small changes everywhere, cell borders and negative cells included.
    const float step = 1e-3f;
    float worst = 0.0f;
    for (float x = -3.0f; x < 3.0f; x += step) {
        const float y = 0.37f + 0.5f * x;
        // Only x moves between the two samples; 0.005 over a step of 0.001 allows a slope of about
        // 5.
        worst = std::fmax(worst, std::fabs(PerlinNoise(x + step, y) - PerlinNoise(x, y)));
    }
    EXPECT_LT(worst, 0.005f);
}

TEST(PerlinNoise, IsTheSameForTheSamePointAndVariesBetweenPoints) {
    EXPECT_EQ(PerlinNoise(12.3f, 4.56f), PerlinNoise(12.3f, 4.56f));
    EXPECT_NE(PerlinNoise(0.5f, 0.5f), PerlinNoise(1.5f, 0.5f));
    EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(0.7f, 0.3f)) << "the axes are not interchangeable";
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, -7.0f), 0.5f) << "lattice points have no gradient contribution";
    // The lattice repeats every 256 cells.
    EXPECT_NEAR(PerlinNoise(0.25f + 256.0f, 0.75f), PerlinNoise(0.25f, 0.75f), 1e-4f);
}

TEST(PerlinNoise, FarAndNonFiniteInputsGiveValuesInRange) {
    const float cases[][2] = {{1e9f, -1e9f}, {-3e38f, 2.5f}, {INFINITY, 0.0f}, {NAN, 1.0f}};
    for (const auto& c : cases) {
        const float v = PerlinNoise(c[0], c[1]);
        // Comparisons with NaN are false, so a NaN result fails here too.
        EXPECT_GE(v, 0.0f) << c[0] << "," << c[1];
        EXPECT_LE(v, 1.0f) << c[0] << "," << c[1];
    }
}
