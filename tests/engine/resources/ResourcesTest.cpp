/*
 * The tests register shared assets by name in a static table and load them back by name and type.
 * A load hands out the registered object itself rather than a copy, and gives null with a log line
 * when the name or the type does not match. The fixture clears and refills the table around each
 * test, so a changed asset does not leak into the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "support/TestScene.h"

using namespace engine;

namespace {
struct Tint {
    float r = 0;
};
struct Sprite {
    std::string file;
};

struct ResourcesFixture : ::testing::Test {
    void SetUp() override {
        Resources::ResetStatics();
        Resources::Register("red", std::make_shared<Tint>(Tint{1.0f}));
        Resources::Register("icon", std::make_shared<const Sprite>(Sprite{"icon.png"}));
    }
    void TearDown() override { Resources::ResetStatics(); }
};
}  // namespace

TEST_F(ResourcesFixture, LoadGivesTheOneSharedAsset) {
    auto a = Resources::Load<Tint>("red");
    // Asking for a const view of an asset registered as non-const still gives the same object.
    auto b = Resources::Load<const Tint>("red");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a.get(), b.get());
    a->r = 0.5f;  // a shared material: a change is seen by every holder
    EXPECT_EQ(Resources::Load<Tint>("red")->r, 0.5f);
    EXPECT_EQ(Resources::Load<const Sprite>("icon")->file, "icon.png");
}

TEST_F(ResourcesFixture, UnknownNamesAndWrongTypesLogOneLineAndGiveNull) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Tint>("blue"), nullptr);
    EXPECT_EQ(log.Count("Resource 'blue' is not registered"), 1);
    // "red" is registered but holds a Tint, so this fails on the type and not on the name.
    EXPECT_EQ(Resources::Load<Sprite>("red"), nullptr);
    EXPECT_EQ(log.Count("Resource 'red' is not of the requested type"), 1);
}

TEST_F(ResourcesFixture, ResetClearsTheTable) {
    Resources::ResetStatics();
    LogCapture log;
    EXPECT_FALSE(Resources::Contains("red"));
    EXPECT_EQ(Resources::Load<Tint>("red"), nullptr);
}
