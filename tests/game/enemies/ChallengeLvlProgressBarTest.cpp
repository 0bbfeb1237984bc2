/*
 * Runs the challenge progress bar through its life on simulated frames: hidden, shown with one
 * pointer per enemy, moved on after a defeat, slid out or switched off. The fixture builds the bar
 * anew for each test, and a test calls into it, steps the scene and looks at positions, scales and
 * tweens. The list enemiesInUse shrinks from the front as enemies fall while chL_EnemyPointers
 * keeps its slots, so after a defeat the same index no longer means the same pointer in both.
 */
#include "game/enemies/ChallengeLvlProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/battle/AnnouncerContent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/battle/MissionDescription.h"
#include "game/core/TweenController.h"
#include "game/enemies/Enemy.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

using game::ChallengeLvlProgressBar;
using game::ChL_enemyPointer;

namespace {

// The authored bar and the planet map's pointer colours, over a tween host.
class ChallengeLvlProgressBarTest : public ::testing::Test {
protected:
    // 1/64 is a power of two and exact in a float, so adding up frames brings no rounding drift.
    static constexpr float dt = 1.0f / 64.0f;

    ChallengeLvlProgressBarTest() {
        scene.Add<game::TweenController>("tweens").Init();
        auto& planets = scene.Add<game::PlanetsSceneController>("planets");
        content::AuthorMissionPointerGradients(planets);
        engine::GameObject& gui = scene.Object("GUI");
        gui.AddComponent<engine::Canvas>();
        bar = &content::BuildChallengeLvlProgressBar(scene.world, &gui.GetTransform());
        scene.Step(dt);
    }

    // Refills the one mission of the fixture, so a reference returned earlier sees the new enemies
    // too. The hardness of 0.5 is the point at which the tests read the ring's gradient.
    game::MissionDescription& Series(int enemies) {
        mission.challengeEnemies.clear();
        for (int i = 0; i < enemies; ++i)
            mission.challengeEnemies.push_back(&scene.Add<TestEnemy>("enemy"));
        mission.currentRelativeHardness(0.5f);
        return mission;
    }
    ChL_enemyPointer& Slot(int i) const { return *bar->chL_EnemyPointers[i]; }
    static float Scale(const ChL_enemyPointer& p) { return p.GetTransform().localScale.x; }
    static engine::Vector2 Pos(const ChL_enemyPointer& p) { return p.rt->anchoredPosition; }
    bool BarShown() const { return bar->GetGameObject().ActiveSelf(); }
    float BarX() const { return bar->rt->anchoredPosition.x; }
    void StepSeconds(float s) { scene.StepSeconds(s, dt); }

    TestScene scene;
    ChallengeLvlProgressBar* bar = nullptr;
    game::MissionDescription mission;
};

TEST_F(ChallengeLvlProgressBarTest, StartsHiddenWithEachSlotMovingToTheOneBeforeIt) {
    EXPECT_EQ(ChallengeLvlProgressBar::inst.Get(), bar);
    EXPECT_FALSE(bar->isActive);
    EXPECT_FALSE(BarShown());
    ASSERT_EQ(bar->stdPositions.Count(), 3);
    ASSERT_EQ(bar->deltaPositions.Count(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Slot(i).GetGameObject().ActiveSelf());
        if (i == 0) continue;
        // There is one delta fewer than positions: entry i - 1 is the way from slot i to slot i -
        // 1.
        const engine::Vector2 target = bar->stdPositions[i] + bar->deltaPositions[i - 1];
        EXPECT_FLOAT_EQ(target.x, bar->stdPositions[i - 1].x);
        EXPECT_FLOAT_EQ(target.y, bar->stdPositions[i - 1].y);
    }
}

TEST_F(ChallengeLvlProgressBarTest, AThreeEnemySeriesAdvancesAfterEachDefeatAndSlidesOutAfterTheLast) {
    bar->ShowUp(Series(3), 2.0f);
    EXPECT_TRUE(bar->isActive);
    ASSERT_EQ(bar->enemiesInUse.Count(), 3);
    const float sizes[] = {10.5f, 8.0f, 8.0f};
    const engine::Color tint = game::PlanetsSceneController::inst->missionPointerGradientRing.Evaluate(0.5f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Slot(i).GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Scale(Slot(i)), sizes[i]);
        EXPECT_FLOAT_EQ(Pos(Slot(i)).y, bar->stdPositions[i].y);
        EXPECT_FLOAT_EQ(Slot(i).sr_ring->color.g, tint.g);
    }
    // Stops two frames short of the delay; the three frames below then end one frame past it.
    StepSeconds(2.0f - 2 * dt);
    EXPECT_FALSE(BarShown()) << "it waits for its delay";
    StepSeconds(3 * dt);
    EXPECT_TRUE(BarShown());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(BarX(), 0.0f);

    // The pulse: 10.5 to 12.5 and back every 1.15 s.
    float top = 0.0f;
    // 74 frames of 1/64 s are 1.156 s, just over one pulse, so the top is passed whatever the
    // phase at the start.
    for (int i = 0; i < 74; ++i) {
        scene.Step(dt);
        top = std::max(top, Scale(Slot(0)));
        EXPECT_GE(Scale(Slot(0)), 10.5f - 1e-4f);
    }
    EXPECT_NEAR(top, 12.5f, 0.01f);

    for (int left = 2; left >= 1; --left) {
        SCOPED_TRACE(left);
        // Taken before the defeat, because the front entry is removed and this pointer has to be
        // the new front.
        ChL_enemyPointer* next = bar->enemiesInUse[1].Get();
        bar->OnEnemyDefeated(1.7f);
        // The delay of 1.7 s, 0.6 s for moving up, and one frame of margin.
        StepSeconds(1.7f + 0.6f + dt);
        ASSERT_EQ(bar->enemiesInUse.Count(), left);
        EXPECT_EQ(bar->enemiesInUse[0].Get(), next);
        EXPECT_FLOAT_EQ(Pos(*next).x, bar->stdPositions[0].x);
        EXPECT_FLOAT_EQ(Pos(*next).y, bar->stdPositions[0].y);
        // The pulse is running again by now, hence a wider tolerance than for the position.
        EXPECT_NEAR(Scale(*next), 10.5f, 0.05f);
        EXPECT_TRUE(bar->tween_scaleFX.IsActive());
    }
    EXPECT_FALSE(Slot(0).GetGameObject().ActiveSelf());

    // The last pointer is the front of enemiesInUse although it belongs to the third slot.
    ChL_enemyPointer& last = *bar->enemiesInUse[0];
    bar->OnEnemyDefeated(0.8f);
    StepSeconds(0.8f + 0.6f);
    EXPECT_NEAR(Scale(last), 0.0f, 0.01f) << "the last pointer shrinks away";
    EXPECT_TRUE(bar->isActive);
    // The slide out takes 0.2 s and starts only after the pointer has shrunk, which is why the bar
    // was still active above.
    StepSeconds(0.2f + 2 * dt);
    EXPECT_FALSE(bar->isActive);
    EXPECT_FALSE(BarShown());
    EXPECT_FLOAT_EQ(BarX(), 72.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Slot(i).GetGameObject().ActiveSelf());
    EXPECT_FALSE(last.tween_ringRot.IsActive());
}

TEST_F(ChallengeLvlProgressBarTest, CallsOnAnInactiveBarDoNothing) {
    bar->OnEnemyDefeated(0.0f);
    bar->HideDown(0.0f);
    bar->Deact();
    StepSeconds(1.0f);
    EXPECT_FALSE(bar->isActive);
    EXPECT_FALSE(bar->tween_replace.IsActive());
    EXPECT_FALSE(bar->tween_showHide.IsActive());
    EXPECT_FALSE(BarShown());
}

TEST_F(ChallengeLvlProgressBarTest, AShownBarIgnoresASecondShowUp) {
    bar->ShowUp(Series(3), 0.0f);
    bar->ShowUp(Series(2), 0.0f);
    // The second series has two enemies, so a count of 3 shows that the first one was kept.
    EXPECT_EQ(bar->enemiesInUse.Count(), 3);
}

TEST_F(ChallengeLvlProgressBarTest, ARetrySlidesTheBarOutAfterItsDelay) {
    bar->ShowUp(Series(2), 0.0f);
    StepSeconds(0.5f);
    bar->HideDown(0.3f);
    StepSeconds(0.3f - 2 * dt);
    EXPECT_FLOAT_EQ(BarX(), 0.0f);
    // This ends about 0.07 s into the slide of 0.2 s, so the bar has to be between its two end
    // positions.
    StepSeconds(0.1f);
    EXPECT_GT(BarX(), 0.0f);
    EXPECT_LT(BarX(), 72.0f);
    StepSeconds(0.1f + 2 * dt);
    EXPECT_FALSE(bar->isActive);
    EXPECT_FALSE(BarShown());
}

TEST_F(ChallengeLvlProgressBarTest, TheMainMenuSwitchesItOffAtOnce) {
    bar->ShowUp(Series(3), 0.0f);
    StepSeconds(1.0f);
    // No frame is stepped after this call, so everything below has to be switched off within it.
    bar->Deact();
    EXPECT_FALSE(bar->isActive);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(bar->tween_scaleFX.IsActive());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Slot(i).GetGameObject().ActiveSelf());
}

TEST_F(ChallengeLvlProgressBarTest, MoreEnemiesThanSlotsFillEverySlotAndSaySo) {
    LogCapture log;
    bar->ShowUp(Series(4), 0.0f);
    EXPECT_EQ(bar->enemiesInUse.Count(), 3);
    EXPECT_TRUE(log.Contains("4 enemies for 3 slots"));
}

}  // namespace
