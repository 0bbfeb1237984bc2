// The upgrade-card flight on the whole scene: counts per kind, burst scale and waits, the landing
// on the inventory tab, a second call retaking flying cards, and the reward catcher target.
#include "game/ui/EarnedBlueprintsEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/EarnedBlueprint.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/RewardCatcherModule.h"
#include "support/GameSceneFixture.h"

using game::EarnedBlueprint;
using game::EarnedBlueprintsEffect;

namespace {
// Gathers the cards that are switched on, kind by kind, so the order is that of the pools and not
// that of the launch. For the launch order the tests read the effect's own `blueprints` list.
std::vector<EarnedBlueprint*> Flying() {
    std::vector<EarnedBlueprint*> out;
    const EarnedBlueprintsEffect& fx = *EarnedBlueprintsEffect::inst;
    for (const auto* pool : {&fx.blueprintsMelee, &fx.blueprintsFire, &fx.blueprintsShield, &fx.blueprintsArmor})
        for (const auto& card : *pool)
            if (card->GetGameObject().ActiveSelf()) out.push_back(card.Get());
    return out;
}
}  // namespace

TEST(EarnedBlueprintsEffect, CountsAreClampedToThePoolsAndTheScaleFollowsTheirNumber) {
    struct Case {
        int melee, gun, shield, armour;
        size_t flying;
        float scaleMin, scaleMax;
    };
    // Each kind has 5 cards: 7 asked for become 5, and 2, 2, -3 and 9 become 2 + 2 + 0 + 5 = 9.
    // The burst scale falls with the number of cards, from 1 for a single card to 0.875 for two
    // and 0.75 for three. With 5 or 9 cards it may lie anywhere from 0.55 to 0.7, so a range is
    // checked.
    const Case cases[] = {
        {7, 0, 0, 0, 5, 0.55f, 0.7f},   {0, 1, 0, 0, 1, 1.0f, 1.0f},  {1, 0, 0, 1, 2, 0.875f, 0.875f},
        {0, 1, 1, 1, 3, 0.75f, 0.75f}, {2, 2, -3, 9, 9, 0.55f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flying);
        GameSceneFixture game(3);
        EarnedBlueprintsEffect::inst->Play(c.melee, c.gun, c.shield, c.armour, true, nullptr);
        const auto cards = Flying();
        ASSERT_EQ(cards.size(), c.flying);
        const auto& taken = EarnedBlueprintsEffect::inst->blueprints;
        ASSERT_EQ(taken.Count(), static_cast<int>(c.flying));
        // The place in this list sets the wait, which is spread over the cards that fly and not
        // over the pools: the last of 9 waits 0.15 + 0.5 x 8/9, about 0.59 s.
        for (int i = 0; i < taken.Count(); ++i) {
            EXPECT_GE(taken[i]->scaleDiff.x, c.scaleMin - 1e-5f);
            EXPECT_LE(taken[i]->scaleDiff.x, c.scaleMax + 1e-5f);
            EXPECT_NEAR(taken[i]->tweenFly.delay(),
                        0.15f + 0.5f * static_cast<float>(i) / static_cast<float>(c.flying), 1e-5f);
        }
    }
}

TEST(EarnedBlueprintsEffect, CardsLandOnTheInventoryTabAndTheCallbackRunsAfterTheLast) {
    GameSceneFixture game(3);
    game::PlayerPrefsController::sound = true;
    // Cleared once the scene stands, so that only the sounds of this flight are counted: "upgrade"
    // once for the call and "pa" once for each card that lands.
    engine::AudioJournal::Clear();
    auto* tab = game::MM_Btn_Inventory::inst.Get();
    int done = 0;
    EarnedBlueprintsEffect::inst->Play(0, 2, 1, 0, true, [&] { ++done; });
    EXPECT_EQ(engine::AudioJournal::CountPlays("upgrade"), 1);
    const auto cards = Flying();
    ASSERT_EQ(cards.size(), 3u);
    EarnedBlueprint& last = *EarnedBlueprintsEffect::inst->blueprints[2];
    // The flag drops when the burst gives way to the flight. Only from then on do the start and
    // difference values describe the way to the tab, so their sum is the landing point.
    game.StepUntil([&] { return !last.tweenStageFirst; });
    const engine::Vector3 centre = engine::GetCanvasPoint(*tab->rt_btnCenter);
    EXPECT_NEAR(last.posFrom.x + last.posDiff.x, centre.x, 1e-3f);
    EXPECT_NEAR(last.posFrom.y + last.posDiff.y, centre.y, 1e-3f);
    EXPECT_NEAR(last.scaleFrom.x + last.scaleDiff.x, 0.32f, 1e-4f);
    // The last card waits 0.15 + 0.5 x 2/3 s between its 0.4 s burst and its 0.7 s flight.
    const double landed = game.StepUntil([&] { return done > 0; });
    EXPECT_GT(landed, 0.0);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(engine::AudioJournal::CountPlays("pa"), 3);
    EXPECT_TRUE(tab->pe_glow->IsPlaying());
    // A second more, to show that no other card runs the callback again.
    game.scene.StepSeconds(1.0f);
    EXPECT_EQ(done, 1);
}

TEST(EarnedBlueprintsEffect, ARetakenCardRunsNoEarlierCompletionAndTheFirstCallerHearsOnce) {
    GameSceneFixture game(3);
    auto* fx = EarnedBlueprintsEffect::inst.Get();
    int first = 0, second = 0;
    fx->Play(1, 0, 0, 0, true, [&] { ++first; });
    // Still inside the first card's 0.4 s burst, so the next call finds it in use.
    game.scene.StepSeconds(0.3f);
    // The one flying melee card is retaken as the first, not the last, card of this call.
    fx->Play(3, 0, 0, 0, true, [&] {
        EXPECT_EQ(first, 1) << "the earlier completion runs first";
        ++second;
    });
    // As the first of three cards it waits 0.15 s, while the last waits 0.15 + 0.5 x 2/3 s. It
    // therefore lands about 0.33 s before the second call is complete, which leaves a moment to
    // see that the first caller has not been told yet.
    EarnedBlueprint& retaken = *fx->blueprintsMelee[0];
    game.StepUntil([&] { return !retaken.GetGameObject().ActiveSelf(); });
    EXPECT_EQ(first, 0) << "the retaken card landed without running the first call's completion";
    game.StepUntil([&] { return second > 0; });
    game.scene.StepSeconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(EarnedBlueprintsEffect, AimedAtTheCatcherTheSlotSlidesInCatchesAndHides) {
    GameSceneFixture game(3);
    auto* fx = EarnedBlueprintsEffect::inst.Get();
    game::RewardCatcherModule& slot = *fx->rewardCatcher;
    EXPECT_FALSE(slot.GetGameObject().ActiveSelf());
    int done = 0;
    // With false as the fifth argument the card flies to the catcher slot and not to the inventory
    // tab.
    fx->Play(1, 0, 0, 0, false, [&] { ++done; });
    game.scene.StepSeconds(0.3f);
    EXPECT_FALSE(slot.GetGameObject().ActiveSelf()) << "it slides in after 0.35 s";
    // 0.65 s after the call the slot has arrived at its resting place, x = 0, well before the card
    // lands at 0.4 + 0.15 + 0.7 = 1.25 s.
    game.scene.StepSeconds(0.35f);
    EXPECT_TRUE(slot.GetGameObject().ActiveSelf());
    EXPECT_NEAR(slot.rt_locker->anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_FALSE(game::MM_Btn_Inventory::inst->pe_glow->IsPlaying());
    game.StepUntil([&] { return done > 0; });
    EXPECT_TRUE(slot.pe_glow->IsPlaying());
    EXPECT_FALSE(game::MM_Btn_Inventory::inst->pe_glow->IsPlaying()) << "the tab is not the target";
    // 0.45 s after the landing is just short of the 0.5 s wait; the 0.3 s that follow take it past
    // the wait and the slide out.
    game.scene.StepSeconds(0.45f);
    EXPECT_TRUE(slot.GetGameObject().ActiveSelf()) << "it hides 0.5 s after the last card";
    game.scene.StepSeconds(0.3f);
    EXPECT_FALSE(slot.GetGameObject().ActiveSelf());
    EXPECT_NEAR(slot.rt_img->GetTransform().localScale.x, 1.0f, 1e-5f);
}
