// The planets screen's two banners as the scene builds them: the new-enemy banner and its boss
// alert with their timings, and the area-cleared strip with its colour by effect index.
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MainCamera.h"
#include "game/planets/AreaClearedFX.h"
#include "game/planets/NewEnemyFX.h"
#include "game/planets/PlanetsMenu.h"
#include "support/GameSceneFixture.h"

namespace {

// Both banners are taken from a fully built game scene, so sizes, colours and timings are the
// scene's own. The On helpers read one object's active flag each, and the tests time a part of the
// banner by watching that flag change.
struct BannerFixture {
    BannerFixture() {
        // The game member is built before this body runs, so PlanetsMenu::inst is set by now. Both
        // pointers point into that scene and are good only as long as the fixture lives.
        fx = game::PlanetsMenu::inst->newEnemyFX.Get();
        area = game::PlanetsMenu::inst->areaClearedFX.Get();
    }
    bool StripOn() const { return fx->rt_txtParent->GetGameObject().ActiveSelf(); }
    bool BarsOn() const { return fx->rt_bossBorder_top->GetGameObject().ActiveSelf(); }
    bool RayOn() const { return fx->rt_bgRay->GetGameObject().ActiveSelf(); }
    // Seconds until pred holds, stepping 1/120 s.
    float Until(const std::function<bool()>& pred, float max = 5.0f) {
        float t = 0.0f;
        // Gives 0 when pred holds at once and about max when it never does, so a banner that hangs
        // fails the caller's time check instead of looping for good. The result is in whole steps
        // of about 0.008 s, finer than the tolerances used here.
        while (!pred() && t < max) {
            game.scene.Step(1.0f / 120.0f);
            t += 1.0f / 120.0f;
        }
        return t;
    }

    GameSceneFixture game;
    game::NewEnemyFX* fx = nullptr;
    game::AreaClearedFX* area = nullptr;
};

TEST(NewEnemyFX, TheNewEnemyTextGrowsStaysAndShrinksInItsLength) {
    BannerFixture f;
    ASSERT_NE(f.fx, nullptr);
    EXPECT_FALSE(f.StripOn()) << "off after set-up";
    // Emptied right before Play, so the single play counted below can only come from this call.
    engine::AudioJournal::Clear();
    f.fx->Play(false);
    EXPECT_TRUE(f.StripOn());
    EXPECT_FALSE(f.BarsOn());
    EXPECT_EQ(f.fx->text_curr.Get(), f.fx->text_newEnemy.Get());
    EXPECT_TRUE(f.fx->text_newEnemy->Enabled());
    EXPECT_FALSE(f.fx->text_bossAlert->Enabled());
    EXPECT_NEAR(f.fx->timeTxtStay, 1.19f, 1e-5f);
    EXPECT_EQ(f.fx->rt_txtPosWrapper->anchoredPosition.y, f.fx->posY_enemy);
    EXPECT_EQ(engine::AudioJournal::CountPlays("new_enemy_detected"), 1);
    // The ray comes on after its 0.3 s delay and sweeps for 0.6 s.
    EXPECT_NEAR(f.Until([&] { return f.RayOn(); }), 0.3f, 0.02f);
    // Each wait starts where the last one ended: after this one 0.3 + 0.6 = 0.9 s have run, which
    // the total below adds back.
    EXPECT_NEAR(f.Until([&] { return !f.RayOn(); }), 0.6f, 0.02f);
    // 0.3 s grow + 1.19 s stay + 0.2 s shrink = 1.69 s in all.
    EXPECT_NEAR(0.9f + f.Until([&] { return !f.StripOn(); }), 1.69f, 0.03f);
}

TEST(NewEnemyFX, TheBossAlertOpensItsBarsFlashesAndShakesInTheNewEnemyColour) {
    BannerFixture f;
    engine::AudioJournal::Clear();
    f.fx->Play(true);
    EXPECT_TRUE(f.BarsOn());
    EXPECT_EQ(f.fx->text_curr.Get(), f.fx->text_bossAlert.Get());
    EXPECT_NEAR(f.fx->timeTxtStay, 1.61f, 1e-5f);
    EXPECT_EQ(f.fx->rt_txtPosWrapper->anchoredPosition.y, f.fx->posY_boss);
    EXPECT_EQ(engine::AudioJournal::CountPlays("boss_alert"), 1);
    EXPECT_NEAR(game::MainCamera::inst->noiseForceMax, 0.8f, 1e-5f) << "the camera noise";
    // The tween turns BACKWARD as soon as the strip has grown, not when it starts to shrink, so
    // this wait takes about 0.3 s and the colour is read at the start of the stay.
    f.Until([&] { return f.fx->tween_showHideTxt.direction == game::Tween::Direction::BACKWARD; });
    const engine::Color c = f.fx->text_bossAlert->color;
    EXPECT_NEAR(c.r, f.fx->textColrStd.r, 1e-4f);
    EXPECT_NEAR(c.g, f.fx->textColrStd.g, 1e-4f);
    EXPECT_NEAR(c.a, f.fx->textColrStd.a, 1e-3f) << "fully shown while it stays";
    // The bars: 0.25 s open, 1.61 s later 0.25 s closing, then off; the strip after 2.11 s too.
    f.game.scene.StepFrames(60);
    EXPECT_TRUE(f.BarsOn());
    const float rest = f.Until([&] { return !f.BarsOn(); });
    // 0.3 s for the wait above and 1.0 s for the 60 frames leave about 0.81 s for rest.
    EXPECT_NEAR(0.3f + 1.0f + rest, 2.11f, 0.05f);
}

TEST(NewEnemyFX, APlayWhileABannerRunsStartsItsTweensAgain) {
    BannerFixture f;
    f.fx->Play(false);
    // One second in lies between the end of growing at 0.3 s and the start of shrinking at 1.49 s.
    f.game.scene.StepFrames(60);  // the text stays
    f.fx->Play(true);
    EXPECT_EQ(f.fx->tween_showHideTxt.direction, game::Tween::Direction::FORWARD);
    f.game.scene.Step(1.0f / 120.0f);
    EXPECT_LT(f.fx->rt_txtParent->sizeDelta.x, f.fx->txtParentSizeStd.x) << "growing again from its start";
    const float rest = f.Until([&] { return !f.StripOn(); });
    // The whole boss length of 2.11 s counts from the second Play; the 0.69 s left of the first
    // run play no part. The single step already taken fits in the tolerance.
    EXPECT_NEAR(rest, 0.3f + 1.61f + 0.2f, 0.05f);
}

TEST(AreaClearedFX, TakesItsColourByIndexAndTheFirstForAnIndexOutsideThem) {
    struct Case { int colorID; size_t expected; const char* why; };
    // The order matters, as all rows share one banner: index 2 comes right after index 1, so the
    // first colour must be set again, not just left in place.
    const Case cases[] = {
        {0, 0, "the first"},
        {1, 1, "the second"},
        {2, 0, "one past the colours"},
        {-1, 0, "negative"},
        {1000, 0, "far past them"},
    };
    BannerFixture f;
    ASSERT_NE(f.area, nullptr);
    ASSERT_EQ(f.area->colors.size(), 2u) << "one colour per area-cleared effect";
    // With two equal colours the row for index 1 would pass even if the index were ignored.
    ASSERT_NE(f.area->colors[0], f.area->colors[1]);
    for (const Case& c : cases) {
        f.area->Play(c.colorID);
        EXPECT_EQ(f.area->img_parentBg->color, f.area->colors[c.expected]) << c.why;
        EXPECT_TRUE(f.area->GetGameObject().ActiveSelf()) << c.why;
    }
}

TEST(AreaClearedFX, OpensAndClosesWithinItsOneAndAThirdSeconds) {
    BannerFixture f;
    engine::AudioJournal::Clear();
    f.area->Play(1);
    EXPECT_EQ(engine::AudioJournal::CountPlays("area_cleared"), 1);
    // 39 frames at 60 a second are 0.65 s, half of the 1.3 s.
    f.game.scene.StepFrames(39);
    EXPECT_NEAR(f.area->rt_txtParent->sizeDelta.x, f.area->txtParentSizeStd.x, 1e-3f) << "open in the middle";
    // 77 frames in all, 1.283 s, about one frame before the strip goes off.
    f.game.scene.StepFrames(38);
    EXPECT_LT(f.area->rt_txtParent->sizeDelta.x, f.area->txtParentSizeStd.x * 0.3f) << "closing at the end";
    EXPECT_NEAR(1.283f + f.Until([&] { return !f.area->GetGameObject().ActiveSelf(); }), 1.3f, 0.03f);
}

}  // namespace
