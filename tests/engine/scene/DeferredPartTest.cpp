/*
 * A deferred part runs its builder on the first Ensure and not again, even if the builder itself
 * calls Ensure.
 */
#include "engine/scene/DeferredPart.h"

#include <gtest/gtest.h>

namespace {

TEST(DeferredPart, BuildsOnceOnFirstNeedEvenWhenTheBuilderAsksForItself) {
    engine::DeferredPart part;
    part.Ensure();  // no builder: nothing to do
    int builds = 0;
    part.SetBuilder([&] {
        ++builds;
        // Without a guard against re-entry this call would recurse without end.
        part.Ensure();
    });
    EXPECT_TRUE(part.Pending());
    EXPECT_EQ(builds, 0);
    part.Ensure();
    part.Ensure();
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(part.Pending());
}

}  // namespace
