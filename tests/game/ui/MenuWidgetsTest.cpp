// The Play and Repair buttons, the darkening layer and the load cover, in the whole scene.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/LoadScreen.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"

using FS = game::FlowChecker::FlowState;
using game::PlayerPrefsController;

namespace {
// The slide moves the wrapper and not the button's own object, so its height is read there.
float WrapperY(const game::SlideInButton& b) {
    return b.rt_wrapper->anchoredPosition.y;
}

// Seconds of 60 fps frames until the state is reached; the game clock may stand still.
double FramesUntil(TestScene& scene, const game::FlowChecker& fc, FS state) {
    // Frames are counted because the game clock does not advance at time scale 0. The limit is 600
    // frames, or 10 s; a state that is never reached gives -1, which fails the callers' time
    // checks.
    for (int frames = 0; frames < 600; ++frames) {
        if (fc.currState == state) return frames * static_cast<double>(GameSceneFixture::kFrame);
        scene.Step(GameSceneFixture::kFrame);
    }
    return -1.0;
}
}  // namespace

// The banner lifts the button by 75, from -340 to -265, but only from level 2 on. Each case runs a
// full slide in and out with the time scale at zero.
TEST(ButtonPlay, SlidesInOnUnscaledTimeToItsHeightForTheBanner) {
    struct Case {
        int level;
        bool banner;
        float shownY;
        const char* why;
    };
    const Case cases[] = {
        {1, false, -340.0f, "authored height"},
        {1, true, -340.0f, "level 1 ignores the banner"},
        {2, true, -265.0f, "above the banner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameSceneFixture game(c.level);
        auto* play = game::ButtonPlay::inst.Get();
        // Puts the button away first, since the scene may already have begun to show it and a Show
        // would then be ignored.
        play->Deact();
        // Written in every case, so that only the level and the call to ShowBanner differ between
        // them.
        PlayerPrefsController::WriteBannerActivated();
        if (c.banner) game::AdsController::inst->ShowBanner();
        engine::Time::SetTimeScale(0.0f);  // a frozen fight does not hold the menu back
        play->Show();
        EXPECT_EQ(play->flowChecker.currState, FS::FLOW_TO_ON);
        play->OnClick();  // a tap while sliding in is ignored
        EXPECT_EQ(play->flowChecker.currState, FS::FLOW_TO_ON);
        EXPECT_NEAR(FramesUntil(game.scene, play->flowChecker, FS::ON), 0.4, GameSceneFixture::kFrame + 1e-3);
        EXPECT_FLOAT_EQ(WrapperY(*play), c.shownY);
        play->Hide();
        EXPECT_NEAR(FramesUntil(game.scene, play->flowChecker, FS::OFF), 0.25,
                    GameSceneFixture::kFrame + 1e-3);
        EXPECT_FALSE(play->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(WrapperY(*play), -600.0f);
        // The time scale and lastLevel are static and outlive the scene, so they are put back
        // before the next case builds its own.
        engine::Time::SetTimeScale(1.0f);
        game::GameState::lastLevel = 0;
    }
}

TEST(ButtonPlay, FollowsTheBannerWhileShownAndOnlyHidesOnceIn) {
    GameSceneFixture game(2);
    auto* play = game::ButtonPlay::inst.Get();
    PlayerPrefsController::WriteBannerActivated();
    play->Show();
    ASSERT_TRUE(game.StepUntilOn(play->flowChecker));
    EXPECT_FLOAT_EQ(WrapperY(*play), -340.0f);
    game::AdsController::inst->ShowBanner();
    // No frame is stepped after ShowBanner, so the button must move within the call itself and not
    // in a slide.
    EXPECT_FLOAT_EQ(WrapperY(*play), -265.0f);  // at once
    game::AdsController::inst->HideBanner(true);
    EXPECT_FLOAT_EQ(WrapperY(*play), -340.0f);

    // The Show that follows is dropped, not queued: the button still ends OFF and needs a new call
    // to come back.
    play->Hide();
    play->Show();  // ignored while sliding out
    ASSERT_GE(game.StepUntil([&] { return play->flowChecker.currState == FS::OFF; }), 0.0);
    play->Show();
    play->Hide();  // ignored while sliding in
    EXPECT_TRUE(game.StepUntilOn(play->flowChecker));
}

TEST(ButtonRepair, RepairsTheRobotAndOpensTheMenuLater) {
    GameSceneFixture game(2, true);
    auto* repair = game::ButtonRepair::inst.Get();
    auto* robot = game::PlayerController::inst.Get();
    // Damages the robot so that there is something to repair; the click must restore the full
    // health at once, before any frame is stepped.
    robot->health = 0.1f;
    ASSERT_TRUE(game.StepUntilOn(repair->flowChecker));
    EXPECT_FALSE(GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker));
    repair->OnClick();
    EXPECT_FLOAT_EQ(robot->health, robot->healthMax);
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    repair->OnClick();  // sliding out: ignored, no second menu
    // No frame passes between the two clicks, so the 0.8 s counts from the first. The button has
    // finished sliding out by then.
    EXPECT_NEAR(
        game.StepUntil([] { return GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker); }), 0.8,
        GameSceneFixture::kFrame + 1e-3);
    EXPECT_EQ(repair->flowChecker.currState, FS::OFF);
}

TEST(DarkenScreen, ShowStartsFromTransparentAndALateHideLeavesItOff) {
    GameSceneFixture game;
    auto* dark = game::DarkenScreen::inst.Get();
    ASSERT_TRUE(dark && dark->sr);
    EXPECT_FALSE(dark->sr->Enabled());
    engine::Time::SetTimeScale(0.0f);  // unscaled clock
    dark->Show(0.55f);
    game.scene.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(dark->sr->color.a, dark->alphaMax);

    dark->Hide(0.55f);
    // Stops 0.2 s into a 0.55 s hide, leaving the layer partly dark for the next Show to
    // interrupt.
    game.scene.StepSeconds(0.2f);
    const float mid = dark->sr->color.a;
    EXPECT_LT(mid, dark->alphaMax);
    dark->Show(0.55f);  // from transparent again, not from mid
    EXPECT_FLOAT_EQ(dark->sr->color.a, 0.0f);
    // By now 0.8 s have passed since the hide began, beyond its 0.55 s, so an end step left over
    // from it would already have switched the layer off.
    game.scene.StepSeconds(0.6f);
    EXPECT_TRUE(dark->sr->Enabled());  // the hide's end did not switch it off

    dark->Hide(0.55f);
    game.scene.StepSeconds(0.6f);
    EXPECT_FALSE(dark->sr->Enabled());
    engine::Time::SetTimeScale(1.0f);
}

TEST(LoadScreen, AHideBeforeFullNeverCallsTheShowsCallback) {
    GameSceneFixture game;
    auto* cover = game::LoadScreen::inst.Get();
    int full = 0;
    int hidden = 0;
    cover->Show([&] { ++full; }, 1.0f);
    game.scene.StepSeconds(0.3f);
    cover->Hide([&] { ++hidden; }, 1.0f);
    // This runs to 1.5 s after the Show, past both its own 1 s and the hide's, so a callback left
    // over from the Show would have been counted.
    game.scene.StepSeconds(1.2f);
    EXPECT_EQ(full, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(cover->sr->Enabled());

    cover->Show([&] { ++full; }, 0.667f);
    // The count is still 0 before this Show, so reaching 1 proves that the new callback runs, and
    // the time shows that it waits for the full 0.667 s.
    EXPECT_NEAR(game.StepUntil([&] { return full == 1; }), 0.667, GameSceneFixture::kFrame + 1e-3);
    EXPECT_FLOAT_EQ(cover->sr->color.a, 1.0f);  // opaque whatever the authored alpha
}
