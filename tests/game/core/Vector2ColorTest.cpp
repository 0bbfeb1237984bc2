/*
 * Checks the colour records of two, three and four colours. The typed suite runs the same
 * equality, arithmetic and division cases over the three widths, with Make building both the
 * inputs and the expected results. Plain tests then cover what is asked of single types: the
 * difference between two colours, interpolation outside 0 to 1, and the text form. Comparisons
 * mostly go through the records' own tolerant ==, so the equality cases support the arithmetic
 * ones.
 */
#include "game/core/Vector2Color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Vector3Color.h"
#include "game/core/Vector4Color.h"

using engine::Color;
using game::Vector2Color;
using game::Vector3Color;
using game::Vector4Color;

namespace {

// Builds a record of any width from its first two colours, the others repeating them.
template <class V>
V Make(Color p, Color q) {
    // The branch is chosen at compile time because each width has a constructor with a different
    // number of arguments. As z repeats p and w repeats q, an expectation worked out for two
    // colours holds for the wider records too.
    if constexpr (std::is_same_v<V, Vector2Color>)
        return V(p, q);
    else if constexpr (std::is_same_v<V, Vector3Color>)
        return V(p, q, p);
    else
        return V(p, q, p, q);
}

template <class V>
class ColourRecord : public testing::Test {};
using ColourRecords = testing::Types<Vector2Color, Vector3Color, Vector4Color>;
TYPED_TEST_SUITE(ColourRecord, ColourRecords);

}  // namespace

TYPED_TEST(ColourRecord, EqualityToleratesFloatNoiseInAnyChannel) {
    const Color c(0.2f, 0.4f, 0.6f, 1);
    const TypeParam a = Make<TypeParam>(c, Color::Black());
    // The tolerance lies between the two step sizes used here: 1e-6 in one channel still compares
    // equal, while 1e-4 in blue or alpha of the second colour does not.
    EXPECT_TRUE(a == Make<TypeParam>(Color(0.2f + 1e-6f, 0.4f, 0.6f, 1), Color::Black()));
    EXPECT_TRUE(a != Make<TypeParam>(c, Color(0, 0, 1e-4f, 1)));
    EXPECT_TRUE(a != Make<TypeParam>(c, Color(0, 0, 0, 1 - 1e-4f)));
    // The hash is compared with that of an exact copy only; no equal hash is asked of records that
    // differ by float noise.
    EXPECT_EQ(a.GetHashCode(), TypeParam(a).GetHashCode());
}

TYPED_TEST(ColourRecord, ArithmeticIsChannelWise) {
    const TypeParam a = Make<TypeParam>(Color(0.5f, 1, 0, 1), Color(0.25f, 0.5f, 1, 0));
    const TypeParam b = Make<TypeParam>(Color(0.5f, 0.5f, 0.5f, 0.5f), Color(2, 2, 2, 2));
    // Alpha is added like the other channels and nothing is clamped: 1 + 0.5 gives 1.5, and 0.25 +
    // 2 gives 2.25.
    EXPECT_TRUE(a + b == Make<TypeParam>(Color(1, 1.5f, 0.5f, 1.5f), Color(2.25f, 2.5f, 3, 2)));
    EXPECT_TRUE(a - b == Make<TypeParam>(Color(0, 0.5f, -0.5f, 0.5f), Color(-1.75f, -1.5f, -1, -2)));
    EXPECT_TRUE(a * b == Make<TypeParam>(Color(0.25f, 0.5f, 0, 0.5f), Color(0.5f, 1, 2, 0)));
    const TypeParam doubled = Make<TypeParam>(Color(1, 2, 0, 2), Color(0.5f, 1, 2, 0));
    EXPECT_TRUE(a * 2 == doubled);
    EXPECT_TRUE(2 * a == doubled);
    EXPECT_TRUE(doubled / 2 == a);
}

TYPED_TEST(ColourRecord, DividingByZeroGivesInfinitiesAndNaN) {
    // Float division decides each channel: 1 / 0 is plus infinity, -1 / 0 is minus infinity and 0
    // / 0 is NaN.
    const TypeParam r = Make<TypeParam>(Color(1, -1, 0, 1), Color::clear()) / 0.0f;
    EXPECT_TRUE(std::isinf(r.x.r) && r.x.r > 0);
    EXPECT_TRUE(std::isinf(r.x.g) && r.x.g < 0);
    EXPECT_TRUE(std::isnan(r.x.b));
    // NaN equals nothing, itself included, so a record holding one is unequal even to itself.
    EXPECT_FALSE(r == r);
}

TEST(Vector2Color, ColorDistanceIsYMinusXAndMayBeNegative) {
    // Black minus white is -1 in red, green and blue; both alphas are 1, so alpha gives 0.
    const Color d = Vector2Color(Color::White(), Color::Black()).ColorDistance();
    EXPECT_EQ(d, Color(-1, -1, -1, 0));
}

TEST(Vector2Color, LerpExtrapolatesOutsideZeroToOne) {
    const Vector2Color a(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
    const Vector2Color b(Color(1, 0.5f, 0, 1), Color(0, 1, 1, 0));
    EXPECT_TRUE(Vector2Color::Lerp(a, b, 0) == a);
    EXPECT_TRUE(Vector2Color::Lerp(a, b, 1) == b);
    // At 1.5 the first red is 0 + 1.5 * (1 - 0) = 1.5 and the second is 1 + 1.5 * (0 - 1) = -0.5,
    // so neither the factor nor the result is clamped.
    EXPECT_TRUE(Vector2Color::Lerp(a, b, 1.5f) ==
                Vector2Color(Color(1.5f, 0.75f, 0, 1), Color(-0.5f, 1, 1, -0.5f)));
    EXPECT_TRUE(Vector2Color::Lerp(a, b, -1) == Vector2Color(Color(-1, -0.5f, 0, 1), Color(2, 1, 1, 2)));
}

TEST(Vector2Color, TextNamesEachColour) {
    const Color red = Color::Red(), half(0.5f, 0.25f, 0.125f, 1);
    EXPECT_EQ(Vector2Color(red, half).ToString(),
              "color x: RGBA(1.000, 0.000, 0.000, 1.000) color y: RGBA(0.500, 0.250, 0.125, 1.000)");
    EXPECT_EQ(Vector3Color(red, red, half).ToString(),
              "color x: RGBA(1.000, 0.000, 0.000, 1.000) color y: RGBA(1.000, 0.000, 0.000, 1.000) "
              "color z: RGBA(0.500, 0.250, 0.125, 1.000)");
    EXPECT_EQ(Vector4Color(red, red, red, Color::clear()).ToString(),
              "color x: RGBA(1.000, 0.000, 0.000, 1.000) color y: RGBA(1.000, 0.000, 0.000, 1.000) "
              "color z: RGBA(1.000, 0.000, 0.000, 1.000) color w: RGBA(0.000, 0.000, 0.000, 0.000)");
}
