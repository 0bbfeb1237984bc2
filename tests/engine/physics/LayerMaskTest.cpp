/*
 * Checks how layer names map to numbers and mask bits, and what becomes of layer numbers outside 0
 * to 31.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "support/PhysicsTestScene.h"

using namespace engine;

TEST(LayerMask, NamesLayersAndRefusesOnesOutOfRange) {
    TestScene scene;
    LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    LayerMask::SetLayerName(31, "Last");
    // Bit 31 for Last and bit 0 for Default; bit 31 is the sign bit, so the mask is a negative
    // int.
    EXPECT_EQ(LayerMask::GetMask("Last", "Default"), static_cast<int>(0x80000001u));
    LayerMask::SetLayerName(32, "Beyond");
    EXPECT_TRUE(log.Contains("no layer 32"));
    EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(LayerMask, ObjectOnALayerOutOfRangeCountsAsDefault) {
    PhysicsTestScene scene;
    LogCapture log;
    scene.Box("stray", {0, 0, 5}, Vector3::One(), 40);
    // Only the default layer is asked for, so a hit means layer 40 was treated as layer 0.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::GetMask("Default")));
    EXPECT_TRUE(log.Contains("'stray' has layer 40"));
}
