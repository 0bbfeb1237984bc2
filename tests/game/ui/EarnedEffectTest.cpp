// The fly-effects' pools on first need: built bare, as the game scene builds them, each pool
// holds only its template until its first Play or a direct ask, then the whole pool once.
#include "game/ui/EarnedEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/battle/EndOfFightContent.h"
#include "content/ui/RewardFlightContent.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "game/core/TweenController.h"
#include "game/ui/EarnedBlueprint.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "game/ui/EarnedSkipitsEffect.h"
#include "support/TestScene.h"

namespace {

// Each instance brings a fresh world, with the tween controller and the canvas in place before the
// effects are built onto that canvas. The fixed seed makes random draws repeat from run to run.
struct FlyEffects {
    FlyEffects() {
        engine::Random::InitState(7);
        scene.Add<game::TweenController>("tweens").Init();
        auto& canvas = scene.Add<engine::Canvas>("canvas");
        content::BuildFlyEffects(scene.world, &canvas.GetTransform());
        content::BuildRewardFlights(scene.world, &canvas.GetTransform());
    }
    TestScene scene;
};

struct Case {
    const char* effect;
    // Looks up the static instance when called, not when the table is made, as do play and flying:
    // the loops evaluate Cases() before each pass builds its own FlyEffects, so a stored pointer
    // could not refer to that pass's effect.
    std::function<game::EarnedEffect*()> fx;
    int fullSize;
    std::function<void(std::function<void()>)> play;
    // Number of active items, or -1 where the table offers no count; the comparison with fullSize
    // is then skipped.
    std::function<int()> flying;
};

// Null entries are passed over and inactive ones are not counted, so the result is the number in
// flight rather than the size of the pool.
template <class Pool>
int Flying(const Pool& pool) {
    int n = 0;
    for (const auto& item : pool)
        n += item && item->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
}

std::vector<Case> Cases() {
    using game::EarnedBlueprintsEffect, game::EarnedCoinsEffect, game::EarnedCoresEffect,
        game::EarnedMedalsEffect, game::EarnedSkipitsEffect;
    // The amounts are never below the pool size, such as 25 coins for 20 items or 250 medals for
    // 100, so no Play here asks for fewer items than its pool holds.
    return {
        {"coins", [] { return EarnedCoinsEffect::inst.Get(); },
         20, [](std::function<void()> cb) { EarnedCoinsEffect::inst->Play(cb, 0, 25, true); },
         [] { return Flying(EarnedCoinsEffect::inst->coins); }},
        {"cores", [] { return EarnedCoresEffect::inst.Get(); },
         20, [](std::function<void()> cb) { EarnedCoresEffect::inst->Play(cb, 0, 25, false); },
         [] { return Flying(EarnedCoresEffect::inst->coins); }},
        {"medals", [] { return EarnedMedalsEffect::inst.Get(); }, 100,
         [](std::function<void()> cb) { EarnedMedalsEffect::inst->Play(0, 250, cb); }, [] { return -1; }},
        {"skip-its", [] { return EarnedSkipitsEffect::inst.Get(); }, 50,
         [](std::function<void()> cb) { EarnedSkipitsEffect::inst->Play(0, 120, cb); }, [] { return -1; }},
        {"cards", [] { return EarnedBlueprintsEffect::inst.Get(); }, 5,
         [](std::function<void()> cb) { EarnedBlueprintsEffect::inst->Play(0, 0, 5, 0, true, cb); },
         [] { return Flying(EarnedBlueprintsEffect::inst->blueprintsShield); }},
    };
}

}  // namespace

TEST(EarnedEffect, ThePoolWaitsForTheFirstPlayWhichFliesItWhole) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.effect);
        FlyEffects bare;
        game::EarnedEffect* fx = c.fx();
        ASSERT_NE(fx, nullptr);
        EXPECT_FALSE(fx->pool.Built());
        const size_t objects = bare.scene.world.ObjectCount();
        int done = 0;
        c.play([&] { ++done; });
        EXPECT_TRUE(fx->pool.Built());
        EXPECT_GT(bare.scene.world.ObjectCount(), objects);
        if (c.flying() >= 0) {
            EXPECT_EQ(c.flying(), c.fullSize);
        }
        // Three seconds outlast the flight; the last coin, for example, lands after about 1.925 s.
        bare.scene.StepSeconds(3.0f);
        EXPECT_EQ(done, 1);
        // A later flight reuses the pool.
        const size_t made = bare.scene.world.ObjectCount();
        c.play([&] { ++done; });
        bare.scene.StepSeconds(3.0f);
        EXPECT_EQ(done, 2);
        EXPECT_EQ(bare.scene.world.ObjectCount(), made);
    }
}

TEST(EarnedEffect, AnAskBeforeAnyPlayMakesTheWholePoolOnce) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.effect);
        FlyEffects bare;
        game::EarnedEffect* fx = c.fx();
        fx->pool.Ensure();
        // Counted after the first Ensure: neither the second Ensure nor the Play may add an object
        // to this number.
        const size_t made = bare.scene.world.ObjectCount();
        fx->pool.Ensure();
        EXPECT_EQ(bare.scene.world.ObjectCount(), made);
        int done = 0;
        c.play([&] { ++done; });
        EXPECT_EQ(bare.scene.world.ObjectCount(), made);
        bare.scene.StepSeconds(3.0f);
        EXPECT_EQ(done, 1);
    }
}

// Each coin's wait is its place in the whole pool, the template's too, though it is set up
// before its copies exist: the last lands 0.5 + 0.2 + 0.5 x 19/20 + 0.75 s after the Play.
TEST(EarnedEffect, CoinsMadeOnTheFirstPlayLandAsTheirPlaceInThePoolSays) {
    FlyEffects bare;
    auto* fx = game::EarnedCoinsEffect::inst.Get();
    // Only the template may exist at this point, otherwise the Play below would not be the one
    // that makes the copies.
    ASSERT_EQ(fx->coins.size(), 1u);
    double landed = -1.0;
    double t = 0.0;
    fx->Play([&] { landed = t; }, 0, 40, false);
    ASSERT_EQ(fx->coins.size(), 20u);
    // Gives up after 180 frames, or 3 s; landed then keeps its -1 and the time check fails.
    for (int frame = 0; frame < 180 && landed < 0.0; ++frame) {
        bare.scene.Step();
        // Advanced after Step, so the callback records the time at which its frame began: a
        // landing in the 116th step stores 115/60, about 1.917. The two-frame tolerance covers
        // this lag.
        t += 1.0 / 60.0;
    }
    EXPECT_NEAR(landed, 1.925, 2.0 / 60.0);
    // 40 over 20 coins is 2 each with no remainder, and the sum is complete once the last one has
    // landed.
    EXPECT_EQ(fx->goldaAdded, 40);
}
