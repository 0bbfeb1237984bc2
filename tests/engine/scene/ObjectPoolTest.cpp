#include "engine/scene/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Block {
    unsigned char* p;
    std::size_t size;
    unsigned char mark;
};

void Fill(Block& b) {
    std::memset(b.p, b.mark, b.size);
}

bool Intact(const Block& b) {
    for (std::size_t i = 0; i < b.size; ++i)
        if (b.p[i] != b.mark) return false;
    return true;
}

// Sizes on both sides of the size-class edges, and past the largest pooled size, taken and
// given back interleaved: a block handed out twice, or one too small for its size, shows as a
// neighbour's bytes overwritten.
TEST(ObjectPool, BlocksOfEverySizeKeepTheirBytesWhileOthersComeAndGo) {
    const std::size_t sizes[] = {1, 15, 16, 17, 31, 32, 33, 100, 304, 1023, 1024, 1025, 4095, 4096, 4097, 9000};
    std::vector<Block> live;
    unsigned char mark = 1;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size : sizes)
            for (int i = 0; i < 4; ++i) {
                Block b{static_cast<unsigned char*>(engine::ObjectPool::Allocate(size)), size, mark++};
                ASSERT_NE(b.p, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % 16, 0u) << size;
                Fill(b);
                live.push_back(b);
            }
        // Give back every other block, then check what stays.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0)
                engine::ObjectPool::Free(live[i].p, live[i].size);
            else
                kept.push_back(live[i]);
        }
        live = kept;
        for (const Block& b : live)
            EXPECT_TRUE(Intact(b)) << "a block of " << b.size << " bytes was overwritten";
    }
    for (const Block& b : live)
        engine::ObjectPool::Free(b.p, b.size);
}

}  // namespace
