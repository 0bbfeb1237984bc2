// The Open/Next/OK block's captions: the face's caption pulses (never restarted while it runs),
// the open-all caption breathes beside Next, and OK or a deactivation stops both, puts the
// captions back at scale 1 and clears the particles.
#include "game/lootboxes/LootBoxSM_NOKO.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using Variant = game::LootBoxSM_NOKO::MenuVariant;

game::LootBoxSM_NOKO& Block() {
    return *game::LootBoxSM_NOKO::inst;
}
engine::Vector3 ScaleOf(const engine::Ref<engine::RectTransform>& rt) {
    return rt->GetTransform().localScale;
}

// The screen open on the simple shop's Open face, the block settled in.
struct BlockGame : LootBoxGame {
    // The three boxes are added before the screen opens, because the opening picks its panel by
    // the boxes held. With simple boxes in hand the block comes up on its Open face, and the tests
    // start once its flow is ON.
    bool Ready() {
        Simple().AddLootBoxes(3, true);
        return OpenScreen() && Block().variant == Variant::OPEN && StepUntilOn(Block().flowChecker);
    }
};

TEST(LootBoxSM_NOKO, EachFacePicksItsPulsingCaptionAndOkStopsThePulsesAndClearsTheParticles) {
    struct Case {
        int held;
        bool typeChanged;
        Variant face;
        bool nextCaption, captionPulses, openAllPulses;
        const char* why;
    };
    // The held count and the type change choose the face together: 5 without a change gives Next,
    // 3 with a change gives Open, and 0 gives OK.
    const Case cases[] = {
        {5, false, Variant::NEXT, true, true, true, "Next with more than one box: both pulse"},
        {1, false, Variant::NEXT, true, true, false, "Next with the last box: no open-all"},
        {3, true, Variant::OPEN, false, true, false, "a type change shows Open"},
        {0, false, Variant::OK, false, false, false, "OK stops both"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BlockGame game;
        ASSERT_TRUE(game.Ready());
        game::LootBoxSM_NOKO& b = Block();
        ASSERT_TRUE(b.rt_txtOpen && b.rt_txtNext && b.rt_txtOpenAll && b.particles_open_next);
        // Three boxes are still held here, so this call starts both pulses. A row that expects a
        // pulse to be off therefore tests that the second ShowUp stops it, not that it never
        // began.
        b.ShowUp(false, false, false);  // Next with open-all first, so that every pulse runs
        // Particles are put out by hand so that the zero count on the OK face shows a real
        // clearing.
        b.particles_open_next->Emit(6);
        ASSERT_TRUE(b.tween_textOpenAllScaleFX.IsActive());

        LootBoxGame::Simple().lootBoxesOfType = c.held;
        b.ShowUp(false, false, c.typeChanged);
        EXPECT_EQ(b.variant, c.face);
        // OK has no pulsing caption, so the current caption is compared on the other two faces
        // alone.
        if (c.face != Variant::OK) {
            EXPECT_EQ(b.rt_textCurr.Get(), (c.nextCaption ? b.rt_txtNext : b.rt_txtOpen).Get());
        }
        EXPECT_EQ(b.tween_textCurrScaleFX.IsActive(), c.captionPulses);
        EXPECT_EQ(b.tween_textOpenAllScaleFX.IsActive(), c.openAllPulses);
        const engine::ParticleSystem& pe = *b.particles_open_next;
        if (c.face == Variant::OK) {
            EXPECT_TRUE(pe.IsStopped());
            EXPECT_EQ(pe.ParticleCount(), 0) << "stopped and cleared";
        } else {
            EXPECT_TRUE(pe.IsPlaying());
        }
    }
}

TEST(LootBoxSM_NOKO, TheCaptionPulseWaitsItsFirstDelaySquashesByTheApplyCurveAndIsNotRestarted) {
    LootBoxGame game;
    LootBoxGame::Simple().AddLootBoxes(3, true);
    ASSERT_TRUE(LootBoxGame::LootMenu().ShowUp());
    game::LootBoxSM_NOKO& b = Block();
    // The wait ends at the frame the pulse begins, not when the block has settled, so the delay
    // below is timed from its start.
    ASSERT_GE(game.StepUntil([&] { return b.tween_textCurrScaleFX.IsActive(); }), 0.0);
    EXPECT_EQ(b.rt_textCurr.Get(), b.rt_txtOpen.Get());
    EXPECT_FLOAT_EQ(ScaleOf(b.rt_txtOpen).x, 1.0f);
    // The two steps add up to 0.85 s: the 0.7 s delay plus 0.15 s, which is a third of the 0.45 s
    // cycle.
    game.scene.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(ScaleOf(b.rt_txtOpen).x, 1.0f) << "the first cycle comes after 0.7 s";

    // At the apply curve's peak (a third into the 0.45 s cycle), c is about 1.
    game.scene.StepSeconds(0.25f);
    const game::EquipSlotsController& slots = *game::EquipSlotsController::inst;
    const float wide = slots.slotScaleStd + slots.slotScaleDelta_applyItem;
    const float narrow = slots.slotScaleStd - slots.slotScaleDelta_applyItem;
    // The squash is opposite on the two axes: x gains the delta that y loses.
    EXPECT_NEAR(ScaleOf(b.rt_txtOpen).x, wide, 0.01f);
    EXPECT_NEAR(ScaleOf(b.rt_txtOpen).y, narrow, 0.01f);

    b.ShowUp(false, false, true);  // Open again, as after a type change
    // One frame is enough to tell: a restarted pulse would be back in its 0.7 s delay instead of
    // near the peak. The tolerance is doubled to 0.02 because the curve has moved on by that
    // frame.
    game.scene.Step(LootBoxGame::kFrame);
    EXPECT_NEAR(ScaleOf(b.rt_txtOpen).x, wide, 0.02f) << "a running pulse goes on";
}

TEST(LootBoxSM_NOKO, TheOpenAllCaptionBreathesAndDeactStopsEverything) {
    BlockGame game;
    ASSERT_TRUE(game.Ready());
    game::LootBoxSM_NOKO& b = Block();
    b.ShowUp(false, false, false);  // Next with two boxes left
    ASSERT_TRUE(b.go_openAll->ActiveSelf());
    game.scene.StepSeconds(0.8f);
    EXPECT_NEAR(ScaleOf(b.rt_txtOpenAll).x, 1.05f, 0.01f);
    game.scene.StepSeconds(0.8f);
    EXPECT_NEAR(ScaleOf(b.rt_txtOpenAll).x, 0.95f, 0.01f) << "and back";
    game.scene.StepSeconds(0.4f);
    // Both captions must be away from scale 1 before the deactivation, or the check for scale 1
    // after it would pass without any reset.
    ASSERT_NE(ScaleOf(b.rt_txtOpenAll).x, 1.0f);
    ASSERT_NE(ScaleOf(b.rt_txtNext).x, 1.0f);
    b.particles_open_next->Emit(6);

    b.Deact();
    EXPECT_FALSE(b.tween_textCurrScaleFX.IsActive());
    EXPECT_FALSE(b.tween_textOpenAllScaleFX.IsActive());
    for (const auto* rt : {&b.rt_txtOpen, &b.rt_txtNext, &b.rt_txtOpenAll})
        EXPECT_EQ(ScaleOf(*rt), engine::Vector3::One());
    EXPECT_TRUE(b.particles_open_next->IsStopped());
    EXPECT_EQ(b.particles_open_next->ParticleCount(), 0);
}

}  // namespace
