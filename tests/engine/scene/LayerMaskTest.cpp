/*
 * The tests name layers by index, look them up in both directions and combine names into bit
 * masks. The names sit in a static table, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerMask.h"
#include "support/TestScene.h"

using engine::LayerMask;

struct LayerMaskTest : ::testing::Test {
    void TearDown() override { LayerMask::ResetStatics(); }
};

TEST_F(LayerMaskTest, NamesAndMasksRoundTrip) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::LayerToName(31), "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    // Bit 8 for Enemy and bit 0 for Default add up to 257.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Default"), (1 << 8) | 1);
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31)) << "layer 31 is the sign bit";
    EXPECT_EQ(LayerMask::GetMask("Nothing here", "Enemy"), 1 << 8) << "unknown names add nothing";
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
}

TEST_F(LayerMaskTest, RefusesIndicesOutsideTheTable) {
    LogCapture log;
    LayerMask::SetLayerName(32, "Beyond");
    LayerMask::SetLayerName(-1, "Before");
    EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
    // The two refused writes make the two lines; the failed lookup of "Beyond" adds none.
    EXPECT_EQ(log.Count("outside 0..31"), 2);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(LayerMaskTest, ResetKeepsOnlyTheBuiltInNames) {
    LayerMask::SetLayerName(9, "Player");
    LayerMask::SetLayerName(0, "Renamed");
    // Layer 0 gets its built-in name back after being renamed, and layer 9 loses its name.
    LayerMask::ResetStatics();
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
}
