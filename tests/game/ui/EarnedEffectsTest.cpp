// The reward fly-effects in the whole scene: shares, waits, the counter's count-up, the last
// landing and the pools' limits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasPoint.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedCoresEffect.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "game/ui/EarnedSkipitsEffect.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/SkipitsGUI.h"
#include "support/GameSceneFixture.h"

using game::PlayerPrefsController;

namespace {
// The distinct values the coin counter showed, frame by frame, until the callback ran.
struct CoinRun {
    std::vector<int> counted;
    int callbacks = 0;
    double landedAfter = -1.0;
};

CoinRun FlyCoins(GameSceneFixture& game, int before, int amount) {
    CoinRun run;
    auto* fx = game::EarnedCoinsEffect::inst.Get();
    fx->Play([&] { ++run.callbacks; }, before, amount, true);
    run.landedAfter = game.StepUntil([&] {
        const int shown = fx->goldaBeforeFX + fx->goldaAdded;
        if (fx->goldaAdded > 0 && (run.counted.empty() || run.counted.back() != shown))
            run.counted.push_back(shown);
        return run.callbacks > 0;
    });
    return run;
}
}  // namespace

TEST(EarnedCoinsEffect, SplitsTheAmountOverThePoolAndLandsTheRestLast) {
    struct Case {
        int amount;
        int share;
        int last;
    };
    const Case cases[] = {{25, 1, 6}, {10, 0, 10}, {0, 0, 0}, {1000, 50, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        GameSceneFixture game;
        PlayerPrefsController::AddGolda(300 + c.amount, false, false);
        const int stored = PlayerPrefsController::golda;
        auto* fx = game::EarnedCoinsEffect::inst.Get();
        ASSERT_EQ(fx->coins.size(), 20u);
        const CoinRun run = FlyCoins(game, 300, c.amount);
        for (size_t i = 0; i + 1 < fx->coins.size(); ++i)
            EXPECT_EQ(fx->coins[i]->addGold, c.share);
        EXPECT_EQ(fx->coins.back()->addGold, c.last);
        // The last coin waits 0.2 + 0.5 x 19/20 s between its 0.5 s burst and its 0.75 s flight.
        EXPECT_NEAR(run.landedAfter, 1.925, 2.0 / 60.0);
        EXPECT_EQ(run.callbacks, 1);
        EXPECT_EQ(fx->goldaAdded, c.amount);
        if (c.amount == 25) {
            std::vector<int> expected;
            for (int k = 1; k <= 19; ++k)
                expected.push_back(300 + k);
            expected.push_back(325);
            EXPECT_EQ(run.counted, expected);
        }
        // After the last landing the counter shows the stored value.
        EXPECT_EQ(game::GoldaGUI::inst->txt_quantity->text, game::CountersGUI::QuantityToString(stored));
        EXPECT_EQ(fx->moneyAmountText->text, std::to_string(c.amount) + " $");
        for (const auto& coin : fx->coins)
            EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    }
}

TEST(EarnedCoinsEffect, CoinsBurstThenFlyOntoTheCounterIcon) {
    GameSceneFixture game;
    auto* fx = game::EarnedCoinsEffect::inst.Get();
    fx->Play(nullptr, 0, 25, false);
    // Mid-burst every coin is on, within 190 units of the burst point, and spinning.
    game.scene.StepFrames(15);
    for (const auto& coin : fx->coins) {
        EXPECT_TRUE(coin->active);
        EXPECT_LE(std::abs(coin->rt->anchoredPosition.x), 190.0f);
        EXPECT_LE(std::abs(coin->rt->anchoredPosition.y), 190.0f);
    }
    // In its flight the last coin heads for the counter icon, shrinking to 32.
    game.StepUntil([&] { return !fx->coins.back()->tweenStageFirst; });
    const auto& last = *fx->coins.back();
    const engine::Vector3 icon = engine::GetCanvasPoint(*game::GoldaGUI::inst->rt_img);
    EXPECT_NEAR(last.posFrom.x + last.posDiff.x, icon.x, 1e-3f);
    EXPECT_NEAR(last.posFrom.y + last.posDiff.y, icon.y, 1e-3f);
    EXPECT_NEAR(last.scaleFrom.x + last.scaleDiff.x, 32.0f, 1e-4f);
    game.StepUntil([&] { return !last.active; });
    const engine::Vector3 at = engine::GetCanvasPoint(*last.rt);
    EXPECT_NEAR(at.x, icon.x, 1e-2f);
    EXPECT_NEAR(at.y, icon.y, 1e-2f);
}

TEST(EarnedMedalsEffect, MoreMedalsThanThePoolFlyAsThePoolAndAllAreCounted) {
    struct Case {
        int amount;
        int last;  // the share of the item that lands last
    };
    const Case cases[] = {{3, 1}, {100, 1}, {250, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        GameSceneFixture game;
        auto* fx = game::EarnedMedalsEffect::inst.Get();
        int callbacks = 0;
        int countedAtCallback = -1;
        fx->Play(40, c.amount, [&] {
            ++callbacks;
            countedAtCallback = fx->medalsAdded;
        });
        ASSERT_GT(game.StepUntil([&] { return callbacks > 0; }), 0.0);
        game.scene.Step();
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(countedAtCallback, c.amount - c.last);  // the callback runs before the last count
        EXPECT_EQ(fx->medalsAdded, c.amount);
        EXPECT_EQ(game::NextWorldHintPP::inst->txt_has->text, std::to_string(40 + c.amount));
    }
}

TEST(EarnedMedalsEffect, ItemsWaitByTheirPlaceAmongTheFlyingOnes) {
    GameSceneFixture game;
    auto* fx = game::EarnedMedalsEffect::inst.Get();
    int callbacks = 0;
    fx->Play(0, 3, [&] { ++callbacks; });
    // 0.4 s burst, 0.15 + 0.5 x i / 3 s wait, 0.7 s flight.
    EXPECT_NEAR(game.StepUntil([&] { return fx->medalsAdded >= 1; }), 1.25, 2.0 / 60.0);
    EXPECT_NEAR(game.StepUntil([&] { return fx->medalsAdded >= 2; }), 0.167, 2.0 / 60.0);
    EXPECT_NEAR(game.StepUntil([&] { return callbacks > 0; }), 0.167, 2.0 / 60.0);
}

TEST(EarnedSkipitsEffect, AboveFiftyTheTicketsShareTheAmount) {
    struct Case {
        int amount;
        int share;
    };
    const Case cases[] = {{1, 1}, {120, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        GameSceneFixture game;
        PlayerPrefsController::AddSkipits(c.amount, false);
        auto* fx = game::EarnedSkipitsEffect::inst.Get();
        int callbacks = 0;
        fx->Play(0, c.amount, [&] { ++callbacks; });
        ASSERT_GT(game.StepUntil([&] { return callbacks > 0; }), 0.0);
        game.scene.Step();
        EXPECT_EQ(fx->skipit->addPoints, c.share);
        EXPECT_EQ(fx->skipitsAdded, c.amount);
        EXPECT_EQ(game::SkipitsGUI::inst->txt_quantity->text, std::to_string(c.amount));
        EXPECT_EQ(callbacks, 1);
    }
}

// A second Play while the first one's items still fly: each caller is called back once, when the
// last item it started lands (the whole pool for coins and cores, so the same item for both).
TEST(EarnedEffects, ASecondPlayInFlightKeepsTheFirstCallersCompletion) {
    using Play = std::function<void(int amount, std::function<void()> cb)>;
    struct Case {
        const char* effect;
        Play play;
    };
    const Case cases[] = {
        {"coins",
         [](int a, std::function<void()> cb) { game::EarnedCoinsEffect::inst->Play(cb, 0, a, false); }},
        {"cores",
         [](int a, std::function<void()> cb) { game::EarnedCoresEffect::inst->Play(cb, 0, a, false); }},
        {"medals", [](int a, std::function<void()> cb) { game::EarnedMedalsEffect::inst->Play(0, a, cb); }},
        {"skip-its",
         [](int a, std::function<void()> cb) { game::EarnedSkipitsEffect::inst->Play(0, a, cb); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        GameSceneFixture game;
        std::vector<int> calls;
        c.play(3, [&] { calls.push_back(1); });
        game.scene.StepSeconds(0.3f, GameSceneFixture::kFrame);  // still bursting
        c.play(5, [&] { calls.push_back(2); });
        ASSERT_GE(game.StepUntil([&] { return calls.size() >= 2; }, 5.0), 0.0);
        game.scene.StepSeconds(2.0f, GameSceneFixture::kFrame);
        EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    }
}
