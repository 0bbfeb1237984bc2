/*
 * Checks a weighted pick: a table of weight and callback pairs, a random draw, and the callback
 * that the draw selects. The first test queues exact draws and reads back which entry ran, so that
 * edge sums, sub-ranges and out-of-range indices can be told apart. The second also checks the
 * returned pointer, then seeds the generator and compares shares over many picks. Both go through
 * a helper whose callbacks record their own index.
 */
#include "game/lootboxes/LootChancesController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "game/lootboxes/Loot.h"

namespace {

// Entries that report which one ran; entry 1 yields nothing.
struct Table {
    // The callbacks capture this, so a Table has to stay where it was built: a copy's callbacks
    // would still record into the original's ran and return the original's list.
    explicit Table(std::vector<float> weights) {
        std::vector<game::LootChance> chances;
        for (size_t i = 0; i < weights.size(); ++i)
            chances.emplace_back(weights[i], [this, i]() -> game::MyList<game::Loot*>* {
                ran.push_back(static_cast<int>(i));
                return i == 1 ? nullptr : &list;
            });
        table = game::LootChancesController(std::move(chances));
    }
    game::MyList<game::Loot*> list{1};
    std::vector<int> ran;
    game::LootChancesController table;
};

TEST(LootChancesController, PicksTheFirstEntryWhoseRunningSumReachesTheDraw) {
    struct Case {
        std::vector<float> weights;
        int start, end;
        float r;  // the draw in [0, W]
        int picked;
        const char* why;
    };
    // Worked example for the range 4 to 7: the running sums are 0.15, 0.35, 0.5 and 0.54, so a
    // draw of 0.36 passes entry 5 and stops at entry 6. An index of -1 leaves that side of the
    // range open.
    const Case cases[] = {
        {{0.5f, 0.3f, 0.2f}, -1, -1, 0.5f, 0, "a sum equal to the draw picks"},
        {{0.5f, 0.3f, 0.2f}, -1, -1, 0.51f, 1, "just past the first entry"},
        {{0.5f, 0.3f, 0.2f}, -1, -1, 1.0f, 2, "the whole weight picks the last"},
        {{0.0f, 0.3f, 0.2f}, -1, -1, 0.0f, 0, "a draw of 0 picks the first even at weight 0"},
        {{0.0f, 0.0f, 0.0f}, -1, -1, 0.0f, 0, "no weight at all: the draw is 0"},
        {{0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.15f, 0.04f}, 4, 7, 0.15f, 4, "a sub-range starts at its own first"},
        {{0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.2f, 0.15f, 0.04f}, 4, 7, 0.36f, 6, "and sums only its own weights"},
        {{0.5f, 0.3f, 0.2f}, 1, 99, 0.5f, 2, "an end past the table is its last entry"},
        {{0.5f, 0.3f, 0.2f}, 5, -1, 0.1f, 2, "a start past the table is its last entry"},
        {{0.5f, 0.3f, 0.2f}, -1, -1, 1.5f, 2, "a draw beyond every sum falls to the end"},
        {{0.5f, 0.3f, 0.2f}, 2, 1, 0.0f, 1, "an empty range falls to the end index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Table t(c.weights);
        engine::Random::QueueFloatDraws({c.r});
        t.table.Seed(c.start, c.end);
        ASSERT_EQ(t.ran.size(), 1u);
        EXPECT_EQ(t.ran[0], c.picked);
        // Zero left proves that Seed consumed the queued draw, even where the weights sum to 0.
        EXPECT_EQ(engine::Random::QueuedFloatDrawsLeft(), 0);
    }
}

TEST(LootChancesController, ReturnsWhatThePickedEntryGivesAndNeverLeavesItsRange) {
    Table t({0.35f, 0.1f, 0.009f, 0.001f, 0.15f, 0.2f, 0.15f, 0.04f});
    // The running sums begin 0.35 and 0.45, so 0.3 lands on entry 0 and 0.4 on entry 1.
    engine::Random::QueueFloatDraws({0.3f});
    EXPECT_EQ(t.table.Seed(-1, -1), &t.list);
    engine::Random::QueueFloatDraws({0.4f});
    EXPECT_EQ(t.table.Seed(-1, -1), nullptr) << "entry 1 yields nothing";

    engine::Random::InitState(7);
    // ran still holds entries 0 and 1 from the two queued picks, which would break the zero counts
    // checked below.
    t.ran.clear();
    for (int i = 0; i < 2000; ++i) t.table.Seed(4, 7);
    int seen[8] = {};
    for (int i : t.ran) ++seen[i];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i], 0) << "entry " << i;
    // 0.15 : 0.2 : 0.15 : 0.04 among themselves.
    EXPECT_NEAR(seen[5] / 2000.0, 0.2 / 0.54, 0.04);
    // The expected share is about 0.074, some 148 of the 2000 picks. The tolerance is narrower
    // than for entry 5 because a smaller share scatters less.
    EXPECT_NEAR(seen[7] / 2000.0, 0.04 / 0.54, 0.02);
}

}  // namespace
