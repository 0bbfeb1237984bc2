// Work that services' worker threads hand to the main thread: none of it runs on the worker,
// all of it runs at the main thread's next pump, each thread's in the order it was posted.
#include "engine/services/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

using engine::MainThreadQueue;

TEST(MainThreadQueue, WorkersWorkRunsOnlyAtTheMainThreadsPumpInEachWorkersOrder) {
    MainThreadQueue::ResetStatics();
    constexpr int kWorkers = 4;
    constexpr int kEach = 200;
    const std::thread::id main = std::this_thread::get_id();
    std::array<std::vector<int>, kWorkers> seen;  // touched by the main thread only
    int offMain = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i)
                MainThreadQueue::Post([&, w, i] {
                    if (std::this_thread::get_id() != main) ++offMain;
                    seen[w].push_back(i);
                });
        });
    for (std::thread& t : workers)
        t.join();
    for (const auto& s : seen)
        EXPECT_TRUE(s.empty()) << "nothing runs before the pump";

    MainThreadQueue::RunPosted();
    EXPECT_EQ(offMain, 0);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(s[i], i);
    }
    MainThreadQueue::RunPosted();  // a second pump finds nothing left
    EXPECT_EQ(seen[0].size(), static_cast<size_t>(kEach));
}
