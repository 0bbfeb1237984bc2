/*
 * Checks a pair of an int and a float: its arithmetic, its exact equality and hash, and its text.
 */
#include "game/core/Vector2IntFloat.h"

#include <gtest/gtest.h>

using game::Vector2IntFloat;

TEST(Vector2IntFloat, ArithmeticIsFieldByField) {
    const Vector2IntFloat a(2, 1.5f), b(3, 2.0f);
    EXPECT_TRUE(a * b == Vector2IntFloat(6, 3.0f));
    EXPECT_TRUE(a + b == Vector2IntFloat(5, 3.5f));
    EXPECT_TRUE(a - b == Vector2IntFloat(-1, -0.5f));
}

TEST(Vector2IntFloat, EqualityIsExact) {
    const Vector2IntFloat a(2, 1.5f);
    EXPECT_TRUE(a.Equals(Vector2IntFloat(2, 1.5f)));
    // Floats near 1.5 lie about 1.2e-7 apart, so adding 1e-6 really gives another value.
    EXPECT_TRUE(a != Vector2IntFloat(2, 1.5f + 1e-6f));
    EXPECT_TRUE(a != Vector2IntFloat(3, 1.5f));
    EXPECT_EQ(a.GetHashCode(), Vector2IntFloat(2, 1.5f).GetHashCode());
}

TEST(Vector2IntFloat, TextUsesTheColourPairWording) {
    // The float prints without padding zeros: 1.5 stays 1.5 and 3 has no decimals.
    EXPECT_EQ(Vector2IntFloat(2, 1.5f).ToString(), "color x: 2 color y: 1.5");
    EXPECT_EQ(Vector2IntFloat(-4, 3).ToString(), "color x: -4 color y: 3");
}
