/*
 * Holds Euler() and EulerAngles() to exact float equality with longer formulas: the product of
 * three axis turns one way, and angles read from the rotation matrix the other way. A shortcut for
 * simple angles passes only if it rounds to the same values, apart from the sign of a zero.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares components and not rotations, so q and -q, which turn a vector alike, count as
// different.
void ExpectSame(Quaternion a, Quaternion b) {
    // Exactly equal: a zero may differ only in its sign, which == ignores.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.w, b.w);
}

TEST(Quaternion, EulerIsTheProductOfItsThreeAxisTurns) {
    const Vector3 cases[] = {
        {0.0f, 0.0f, 0.0f},     {0.0f, 37.5f, 0.0f},    {-0.0f, 212.0f, -0.0f}, {45.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, -90.0f},   {30.0f, 60.0f, 0.0f},   {0.0f, 10.0f, 170.0f},  {-15.0f, 0.0f, 5.0f},
        {12.3f, -45.6f, 78.9f}, {359.9f, 0.001f, 1e-7f}, {720.0f, -0.0f, 0.0f},
    };
    for (const Vector3& d : cases) {
        SCOPED_TRACE(testing::Message() << d.x << ", " << d.y << ", " << d.z);
        // Quaternion products depend on their order, so y, x, z from left to right is part of what
        // is checked.
        const Quaternion full = Quaternion::AngleAxis(d.y, Vector3::Up()) * Quaternion::AngleAxis(d.x, Vector3::Right()) *
                                Quaternion::AngleAxis(d.z, Vector3::Forward());
        ExpectSame(Quaternion::Euler(d), full);
    }
}

// The inverse of Euler() by its matrix, written out in full.
Vector3 GeneralEulerAngles(Quaternion q) {
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        // fmod keeps the sign, so -37.25 becomes 322.75 here; a tiny negative can round up to 360
        // itself, which the next line brings to 0.
        if (r < 0) r += 360.0f;
        if (r >= 360.0f) r -= 360.0f;
        return r;
    };
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    const float ex = std::asin(sinX) * engine::Mathf::Rad2Deg;
    // For a turn about y alone, x and z are zero and this is atan2(sin yaw, cos yaw), which is
    // right in all four quadrants.
    const float ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
                     engine::Mathf::Rad2Deg;
    const float ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
                     engine::Mathf::Rad2Deg;
    return {wrap(ex), wrap(ey), wrap(ez)};
}

TEST(Quaternion, EulerAnglesOfATurnAboutYAloneMatchTheGeneralFormula) {
    for (float yaw : {0.0f, 0.5f, 90.0f, 179.99f, 180.0f, -180.0f, -37.25f, 270.0f, 359.5f, 1000.0f}) {
        SCOPED_TRACE(yaw);
        const Quaternion q = Quaternion::AngleAxis(yaw, Vector3::Up());
        const Vector3 general = GeneralEulerAngles(q);
        const Vector3 e = q.EulerAngles();
        EXPECT_EQ(e.x, general.x);
        EXPECT_EQ(e.y, general.y);
        EXPECT_EQ(e.z, general.z);
    }
    // 180 degrees about y, written with w = 0 and either sign of the zero.
    for (Quaternion q : {Quaternion{0.0f, 1.0f, 0.0f, 0.0f}, Quaternion{-0.0f, 1.0f, 0.0f, -0.0f}}) {
        const Vector3 e = q.EulerAngles();
        EXPECT_EQ(e.y, 180.0f);
        EXPECT_EQ(e.x, 0.0f);
        EXPECT_EQ(e.z, 0.0f);
    }
}

}  // namespace
