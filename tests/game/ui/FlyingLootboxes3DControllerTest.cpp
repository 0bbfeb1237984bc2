// The flying loot boxes on the whole scene: the kinds of a call, their size and stagger by
// number, the layouts, the flight onto the loot-box tab and its landing, overlapping calls and
// direct flights.
#include "game/ui/FlyingLootboxes3DController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "support/GameSceneFixture.h"

using game::FlyingLootbox3D;
using game::FlyingLootboxes3DController;
using game::LootBoxType;
using BoxCount = FlyingLootboxes3DController::BoxCount;

namespace {

// Gathers the pool's busy boxes and sorts them by engagedID, because the pool's own order says
// nothing about launch order. The tests rely on this: index j of the result is the box with the
// j-th stagger. The list is a snapshot of pointers into the pool, so a box can still be inspected
// through it after landing has cleared its engaged flag.
std::vector<FlyingLootbox3D*> Engaged() {
    std::vector<FlyingLootbox3D*> out;
    const auto& pool = FlyingLootboxes3DController::inst->boxesPool;
    for (int i = 0; i < pool.Count(); ++i)
        if (pool[i]->engaged) out.push_back(pool[i]);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->engagedID < b->engagedID; });
    return out;
}

// Gives the index of the one active model in boxTypes, -1 when none is active and -2 when several
// are. Once the value is -2 it stays there, since a further active model also takes the -2 branch,
// so a box showing two kinds can't pass for a valid index.
int ShownModel(const FlyingLootbox3D& box) {
    int shown = -1;
    for (size_t k = 0; k < box.boxTypes.size(); ++k)
        if (box.boxTypes[k]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(k) : -2;
    return shown;
}

}  // namespace

TEST(FlyingLootboxes3DController, GetLootboxTypeAtWalksTheEntriesAndTheLastTakesTheRest) {
    struct Case {
        std::vector<BoxCount> entries;
        int id;
        LootBoxType kind;
    };
    // An id counts through the entries in order: with 2 SIMPLE and 1 ADVANCED, ids 0 and 1 are
    // SIMPLE and id 2 is ADVANCED. An entry with count 0 is passed over when another follows. An
    // id beyond the sum takes the last entry, even one with count 0, as id 4 does in the last row.
    const Case cases[] = {
        {{{LootBoxType::SIMPLE, 2}, {LootBoxType::ADVANCED, 1}}, 0, LootBoxType::SIMPLE},
        {{{LootBoxType::SIMPLE, 2}, {LootBoxType::ADVANCED, 1}}, 1, LootBoxType::SIMPLE},
        {{{LootBoxType::SIMPLE, 2}, {LootBoxType::ADVANCED, 1}}, 2, LootBoxType::ADVANCED},
        {{{LootBoxType::SIMPLE, 12}, {LootBoxType::ULTRA, 1}}, 9, LootBoxType::SIMPLE},
        {{{LootBoxType::SIMPLE, 0}, {LootBoxType::ULTRA, 1}}, 0, LootBoxType::ULTRA},
        {{{LootBoxType::ADVANCED, 1}, {LootBoxType::ULTRA, 0}}, 4, LootBoxType::ULTRA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FlyingLootboxes3DController::GetLootboxTypeAt(c.entries, c.id), c.kind);
    }
}

TEST(FlyingLootboxes3DController, TheNumberOfBoxesSetsTheirScaleWaitAndBurstRange) {
    struct Case {
        int total;
        int flying;
        float scale;
        float stagger;
        float range;
    };
    // The number in flight is the total held between 1 and 10, so 0 still sends one box and 13
    // sends ten. The scale in these rows follows 1.2 - 0.05 * n, for example 0.95 for five boxes.
    // The stagger drops by about 0.01367 s per extra box, from 0.2 s for one to 0.077 s for ten.
    const Case cases[] = {{0, 1, 1.15f, 0.2f, 40.0f},     {1, 1, 1.15f, 0.2f, 40.0f},
                          {2, 2, 1.1f, 0.18633f, 160.0f}, {3, 3, 1.05f, 0.17267f, 160.0f},
                          {5, 5, 0.95f, 0.14533f, 160.0f}, {10, 10, 0.7f, 0.077f, 160.0f},
                          {13, 10, 0.7f, 0.077f, 160.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // A new scene for each row keeps the boxes of the row before out of Engaged(), which would
        // otherwise upset the count.
        GameSceneFixture game(3);
        FlyingLootboxes3DController::inst->EngageLootboxes(nullptr, true, {{LootBoxType::SIMPLE, c.total}});
        const auto boxes = Engaged();
        ASSERT_EQ(static_cast<int>(boxes.size()), c.flying);
        for (size_t j = 0; j < boxes.size(); ++j) {
            EXPECT_NEAR(boxes[j]->scaleDiff.x, c.scale, 1e-4f);
            // Each box waits 0.25 s plus its place in the order times the stagger. The fifth of
            // five boxes therefore waits 4 * 0.14533 + 0.25 = 0.831 s.
            EXPECT_NEAR(boxes[j]->tweenFly.delay(), c.stagger * static_cast<float>(j) + 0.25f, 1e-4f);
            // Two or three boxes take a fixed layout instead of a spread within a range, so the
            // range column is not read for them; the next test checks their positions.
            if (c.flying != 2 && c.flying != 3) {
                EXPECT_LE(std::abs(boxes[j]->posDiff.x), c.range);
                EXPECT_LE(std::abs(boxes[j]->posDiff.y), c.range);
            }
        }
    }
}

TEST(FlyingLootboxes3DController, TwoAndThreeBoxesBurstToTheTurnedLayout) {
    struct Case {
        int count;
        std::vector<float> radii;  // of the authored poses
    };
    // A turn around the centre changes a box's coordinates but not its distance from the centre,
    // so the radii can be compared without knowing the angle. They are listed in engagedID order;
    // the last two of the three-box layout are about 145.8 each.
    const Case cases[] = {{2, {120.0f, 120.0f}}, {3, {130.0f, std::hypot(125.0f, 75.0f), std::hypot(125.0f, 75.0f)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        GameSceneFixture game(3);
        FlyingLootboxes3DController::inst->EngageLootboxes(nullptr, true, LootBoxType::ADVANCED, c.count);
        const auto boxes = Engaged();
        ASSERT_EQ(boxes.size(), c.radii.size());
        engine::Vector3 sum;
        for (size_t j = 0; j < boxes.size(); ++j) {
            EXPECT_NEAR(std::hypot(boxes[j]->posDiff.x, boxes[j]->posDiff.y), c.radii[j], 1e-2f);
            sum = sum + boxes[j]->posDiff;
        }
        if (c.count == 2) {  // opposite each other, whatever the turn
            EXPECT_NEAR(sum.x, 0.0f, 1e-2f);
            EXPECT_NEAR(sum.y, 0.0f, 1e-2f);
        }
    }
}

TEST(FlyingLootboxes3DController, ABoxShowsItsKindFliesOntoTheTabAndLandsWithGlowAndRisingSound) {
    GameSceneFixture game(3);
    // The pitches are read from the journal at the end, so sound has to be on and the journal
    // emptied before the call.
    game::PlayerPrefsController::sound = true;
    engine::AudioJournal::Clear();
    auto* tab = game::MM_Btn_Lootboxes::inst.Get();
    ASSERT_TRUE(tab->rt_btnCenter);
    int done = 0;
    FlyingLootboxes3DController::inst->EngageLootboxes([&] { ++done; }, true,
                                                       {{LootBoxType::SIMPLE, 1}, {LootBoxType::ULTRA, 1}});
    auto boxes = Engaged();
    ASSERT_EQ(boxes.size(), 2u);
    // The models are indexed by kind: SIMPLE shows model 0 and ULTRA model 2. This also proves
    // that the entries are handed out in engagedID order.
    EXPECT_EQ(ShownModel(*boxes[0]), 0);
    EXPECT_EQ(ShownModel(*boxes[1]), 2);
    EXPECT_FALSE(boxes[0]->onComplete) << "only the last box carries the callback";
    FlyingLootbox3D& last = *boxes[1];
    // Burst 0.4 s, wait 0.25 + 0.186 s, flight 0.7 s.
    const double landed = game.StepUntil([&] { return done > 0; });
    // The callback belongs to the second box, so its one stagger step counts: 0.4 + 0.25 + 0.18633
    // + 0.7 = 1.536 s, with two and a half frames of tolerance.
    EXPECT_NEAR(landed, 0.4 + 0.25 + 0.18633 + 0.7, 2.5 / 60.0);
    // Both positions are taken as canvas points, which makes them comparable although the box and
    // the tab button are different objects in the scene. The box keeps its last pose after it is
    // switched off, so it can still be measured here.
    const engine::Vector3 centre = engine::GetCanvasPoint(*tab->rt_btnCenter);
    const engine::Vector3 at = engine::GetCanvasPoint(*last.rt);
    EXPECT_NEAR(at.x, centre.x, 0.5f);
    EXPECT_NEAR(at.y, centre.y, 0.5f);
    EXPECT_NEAR(last.GetTransform().localScale.x, 0.3f, 1e-3f);
    EXPECT_FALSE(last.engaged);
    EXPECT_FALSE(last.GetGameObject().ActiveSelf());
    EXPECT_TRUE(tab->pe_glow->IsPlaying());
    std::vector<float> pitches;
    for (const auto& e : engine::AudioJournal::Events())
        if (e.ClipName() == "show_loot") pitches.push_back(e.pitch);
    // The pitch rises by 0.1 from the first landing to the second.
    EXPECT_EQ(pitches, (std::vector<float>{1.0f, 1.1f}));
    // Running on for a second shows that the callback is not repeated after the landing.
    game.scene.StepSeconds(1.0f);
    EXPECT_EQ(done, 1);
}

TEST(FlyingLootboxes3DController, AnOverlappingCallTakesFreshBoxesAndBothCallbacksRun) {
    GameSceneFixture game(3);
    auto* fx = FlyingLootboxes3DController::inst.Get();
    const int poolBefore = fx->boxesPool.Count();
    int first = 0, second = 0;
    fx->EngageLootboxes([&] { ++first; }, true, LootBoxType::SIMPLE, 3);
    // At 0.3 s the first three boxes are still in their 0.4 s burst, so the second call can't
    // reuse them and has to find four others.
    game.scene.StepSeconds(0.3f);
    fx->EngageLootboxes([&] { ++second; }, true, {{LootBoxType::ULTRA, 4}});
    const auto boxes = Engaged();
    EXPECT_EQ(boxes.size(), 7u);
    // The set removes repeated pointers, so a size of 7 means that no box serves both calls at
    // once.
    EXPECT_EQ(std::set<FlyingLootbox3D*>(boxes.begin(), boxes.end()).size(), 7u);
    EXPECT_GE(fx->boxesPool.Count(), 7);
    EXPECT_GE(fx->boxesPool.Count(), poolBefore);
    // Three seconds are ample for the slower call: its fourth box lands after about 0.4 + 0.25 + 3
    // * 0.159 + 0.7 = 1.83 s.
    game.scene.StepSeconds(3.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Engaged().empty());
}

TEST(FlyingLootboxes3DController, DirectBoxesWaitUnseenThenFlyFromTheirPoint) {
    GameSceneFixture game(3);
    game::PlayerPrefsController::sound = true;
    engine::AudioJournal::Clear();
    auto* fx = FlyingLootboxes3DController::inst.Get();
    int done = 0;
    const engine::Vector3 from{200.0f, 1500.0f, 0.0f};
    fx->EngageLootboxesDirect([&] { ++done; }, from, true, {{LootBoxType::ADVANCED, 2}});
    const auto boxes = Engaged();
    ASSERT_EQ(boxes.size(), 2u);
    // Direct stagger for two boxes: 0.28 s.
    EXPECT_NEAR(boxes[1]->tweenDirect.startDelay, 0.28f, 1e-4f);
    game.scene.StepSeconds(0.1f);
    // At 0.1 s the second box is still inside its 0.28 s wait. It is engaged and already placed at
    // the start point, but a scale of zero keeps it unseen.
    EXPECT_EQ(boxes[1]->GetTransform().localScale.x, 0.0f);
    const engine::Vector3 waiting = engine::GetCanvasPoint(*boxes[1]->rt);
    EXPECT_NEAR(waiting.x, from.x, 0.5f);
    EXPECT_NEAR(waiting.y, from.y, 0.5f);
    const double landed = game.StepUntil([&] { return done > 0; });
    // StepUntil starts counting after the 0.1 s already stepped, so that time is added back. The
    // second box needs 0.28 s of wait and 0.9 s of flight, 1.18 s in all.
    EXPECT_NEAR(landed + 0.1, 0.28 + 0.9, 2.5 / 60.0);
    // Counting by clip and pitch together picks out the second box's start, which plays at 1.1.
    int blips = 0;
    for (const auto& e : engine::AudioJournal::Events())
        if (e.ClipName() == "pa" && std::abs(e.pitch - 1.1f) < 1e-4f) ++blips;
    EXPECT_EQ(blips, 1) << "the second box's start";
    const engine::Vector3 centre = engine::GetCanvasPoint(*game::MM_Btn_Lootboxes::inst->rt_btnCenter);
    const engine::Vector3 at = engine::GetCanvasPoint(*boxes[1]->rt);
    EXPECT_NEAR(at.x, centre.x, 0.5f);
    EXPECT_NEAR(at.y, centre.y, 0.5f);
}
