/*
 * Checks a part whose building can be put off until someone asks for it. Ensure runs the builder
 * once and reports whether the part exists, while a set-up given to WhenBuilt runs at once if the
 * part is built and otherwise waits for the build. Parts still waiting are also known to the class
 * as a whole: EnsureAll builds them and ResetStatics forgets them, so the last test depends on the
 * order of declaring, building and resetting.
 */
#include "engine/scene/DeferredPart.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

TEST(DeferredPart, BuildsOnceOnFirstNeedEvenWhenTheBuilderAsksForItself) {
    engine::DeferredPart part{"part"};
    EXPECT_TRUE(part.Ensure()) << "no builder: built with its owner";
    int builds = 0;
    bool askedDuringBuild = true;
    part.SetBuilder([&] {
        ++builds;
        // Asks again from inside the builder: the answer must be false and must not start a second
        // build, or builder and Ensure would call each other without end.
        askedDuringBuild = part.Ensure();
    });
    EXPECT_TRUE(part.Pending());
    EXPECT_FALSE(part.Built());
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(part.Ensure());
    EXPECT_TRUE(part.Ensure());
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(askedDuringBuild) << "under way, not built";
    EXPECT_TRUE(part.Built());
}

// The owner's set-up runs once both the owner is ready and the part exists, in either order,
// and sees the part as built (it may ask for it again).
TEST(DeferredPart, RunsTheOwnersSetUpOnceWhicheverComesLast) {
    struct Case { bool builder; bool buildFirst; const char* why; };
    const Case cases[] = {
        {false, false, "built with its owner: at once"},
        {true, false, "owner ready first: after the build"},
        {true, true, "built first: when the owner is ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::DeferredPart part{"part"};
        int setUps = 0;
        bool lateDuringSetUp = false;
        bool builtDuringSetUp = false;
        const auto setUp = [&] {
            ++setUps;
            lateDuringSetUp = part.SettingUpLate();
            builtDuringSetUp = part.Ensure();
        };
        if (c.builder) part.SetBuilder([] {});
        if (c.buildFirst) part.Ensure();
        // With no builder, or with the part already built, the set-up runs inside this call;
        // otherwise it waits for the Ensure on the next line.
        part.WhenBuilt(setUp);
        part.Ensure();
        part.Ensure();
        EXPECT_EQ(setUps, 1);
        EXPECT_TRUE(builtDuringSetUp);
        // Late means run from the build itself: the second case gives true && !false, so true, and
        // the third gives true && !true, so false.
        EXPECT_EQ(lateDuringSetUp, c.builder && !c.buildFirst);
        EXPECT_FALSE(part.SettingUpLate());
    }
}

TEST(DeferredPart, AMissingBuilderSaysSoOnceAndLeavesThePartUnbuilt) {
    engine::Log::StartCapture();
    engine::DeferredPart part{"the test panel"};
    int setUps = 0;
    // A null builder differs from none at all: the part counts as unbuilt and Ensure answers
    // false, so the set-up stays waiting.
    part.SetBuilder(nullptr);
    part.WhenBuilt([&] { ++setUps; });
    EXPECT_FALSE(part.Ensure());
    EXPECT_FALSE(part.Ensure());
    engine::DeferredPart::EnsureAll();
    EXPECT_FALSE(part.Built());
    EXPECT_EQ(setUps, 0);
    EXPECT_EQ(engine::Log::Count("the test panel"), 1);
    engine::Log::StopCapture();
}

// A survey builds every part still waiting, in the order they were declared, including those
// that building another declares; parts already built, destroyed or forgotten are left alone.
TEST(DeferredPart, EnsureAllBuildsWhatStillWaitsUntilTheResetForgetsIt) {
    std::string order;
    engine::DeferredPart first{"first"};
    engine::DeferredPart nested{"nested"};
    engine::DeferredPart built{"built"};
    auto gone = std::make_unique<engine::DeferredPart>("gone");
    first.SetBuilder([&] {
        order += "first ";
        nested.SetBuilder([&] { order += "nested "; });
    });
    built.SetBuilder([&] { order += "built "; });
    gone->SetBuilder([&] { order += "gone "; });
    // Built ahead of the survey, so its word comes first in the order although it is declared
    // third.
    built.Ensure();
    gone.reset();
    engine::DeferredPart::EnsureAll();
    EXPECT_EQ(order, "built first nested ");
    EXPECT_TRUE(nested.Built());

    engine::DeferredPart forgotten{"forgotten"};
    forgotten.SetBuilder([&] { order += "forgotten "; });
    engine::DeferredPart::ResetStatics();
    engine::DeferredPart::EnsureAll();
    EXPECT_TRUE(forgotten.Pending()) << "the reset forgot it";
    EXPECT_TRUE(forgotten.Ensure()) << "its own owner can still ask";
    EXPECT_EQ(order, "built first nested forgotten ");
}

}  // namespace
