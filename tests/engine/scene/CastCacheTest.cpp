#include "engine/scene/CastCache.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"

namespace {
// A second base ahead of the behaviour puts the component away from the start of the object,
// so a remembered position that ignored it would point at the wrong bytes.
struct Listener {
    virtual ~Listener() = default;
    int heard = 7;
};
struct Plain : engine::Behaviour {};
struct Both : Listener, engine::Behaviour {};
struct Derived : Both {};
}  // namespace

TEST(CastCache, AnswersAsADynamicCastDoesOnEveryLookup) {
    Plain plain;
    Both both;
    Derived derived;
    engine::Component* const objects[] = {&plain, &both, &derived};
    for (int round = 0; round < 3; ++round) {  // the first finds the answer, the others reuse it
        SCOPED_TRACE(round);
        for (engine::Component* c : objects) {
            EXPECT_EQ(engine::CastCache::As<Listener>(c), dynamic_cast<Listener*>(c));
            EXPECT_EQ(engine::CastCache::As<Both>(c), dynamic_cast<Both*>(c));
            EXPECT_EQ(engine::CastCache::As<Derived>(c), dynamic_cast<Derived*>(c));
            EXPECT_EQ(engine::CastCache::As<const engine::Behaviour>(c), dynamic_cast<engine::Behaviour*>(c));
        }
        EXPECT_EQ(engine::CastCache::As<Listener>(&derived)->heard, 7);
        EXPECT_EQ(engine::CastCache::As<Listener>(static_cast<engine::Component*>(nullptr)), nullptr);
    }
}
