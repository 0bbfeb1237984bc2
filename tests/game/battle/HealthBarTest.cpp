/*
 * Checks the enemy's health bar on a stepped clock: its number, the damage text, the two fills,
 * the pop in and out, the way it follows its target, and the league nicknames. Most tests start
 * from EnemyBarScene, which builds the authored bar in an arena with a camera rig and a target,
 * and then call ShowUp, SetVal and HideDown, stepping frames between them. ShowUp has to come
 * first, since the bar hides itself on its first frame. The nickname tests use a bare bar and a
 * table of names which is static, so they fill it themselves.
 */
#include "game/battle/HealthBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/scene/Builders.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MainCamera.h"
#include "game/core/Easing.h"
#include "game/core/TweenController.h"
#include "game/meta/FakeNames.h"
#include "support/TestScene.h"

using engine::Vector3;

namespace {

// A power of two is exact in floating point, so adding up frames brings no rounding drift. Spans
// that do not divide evenly take one more frame: 0.4 s is 25.6 frames and runs as 26.
constexpr float dt = 1.0f / 64.0f;

void SetNames(const std::vector<std::string>& names) {
    // The table is static and keeps names from earlier tests, so it is emptied before the new ones
    // go in.
    game::FakeNames::nicknames.Drop();
    for (const std::string& n : names)
        game::FakeNames::nicknames.Add(n);
}

// The authored enemy bar in an arena with the camera rig, past its first frame.
struct EnemyBarScene {
    // The tween controller and the camera rig come before the bar that works with them. The
    // closing step gets the bar's first frame over with, in which it hides itself. Seven names are
    // enough for the rule that the last five are not repeated.
    EnemyBarScene() {
        scene.Add<game::TweenController>("tweens").Init();
        auto& rig = scene.Add<game::MainCamera>("MainCamera");
        rig.Init();
        camera = &rig.GetTransform();
        camera->SetPosition({0.0f, 6.0f, -10.0f});
        target = &scene.Object("Enemy").GetTransform();
        target->SetPosition({0.0f, 0.0f, 5.0f});
        bar = &content::BuildEnemyHealthBar(scene.world, nullptr);
        SetNames({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"});
        scene.Step(dt);
    }
    // Shows the bar five units above the target with 100 health and a full fill, so a hit's
    // fraction times 100 is the number on the bar.
    void ShowUp(bool pvp = false, bool vip = false, bool boss = false) {
        bar->ShowUp(pvp, target, {0.0f, 5.0f, 0.0f}, 100.0f, 1.0f, vip, boss);
    }
    const std::string& Number() const { return bar->tmpMain->text; }
    const std::string& DamageText() const { return bar->tmpDamage->text; }
    float DamageY() const { return bar->txtDmgTransform->localPosition.y; }
    engine::Vector2 BarPos() const { return bar->rt->anchoredPosition; }
    Vector3 HolderPos() const { return bar->parentTransform->Position(); }

    TestScene scene;
    // These point at objects that belong to the scene above and are valid as long as it lives.
    engine::Transform* camera = nullptr;
    engine::Transform* target = nullptr;
    game::HealthBar* bar = nullptr;
};

void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-4f) {
    EXPECT_LT(Vector3::Distance(got, want), eps) << got.ToString() << " vs " << want.ToString();
}

}  // namespace

TEST(HealthBar, TheNumberRoundsHalfToEvenAndNeverShowsZeroWhileHealthIsLeft) {
    EnemyBarScene s;
    s.ShowUp();
    struct Case {
        float percent;
        const char* shown;
    };
    // The percentage is rounded half to even: 2.5 gives 2 and 3.5 gives 4. 0.4 would round to 0
    // but shows 1, as health is left; a true 0 shows 0. Values outside the range are held to 0 and
    // 100.
    const Case cases[] = {
        {1.0f, "100"}, {0.004f, "1"}, {0.0f, "0"}, {0.025f, "2"}, {0.035f, "4"}, {1.5f, "100"}, {-0.3f, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        s.bar->SetVal(c.percent, false, 0.0f, 0);
        EXPECT_EQ(s.Number(), c.shown);
    }
}

TEST(HealthBar, QuickHitsSumIntoOneRisingTextWithTheLatestHitsSuffix) {
    EnemyBarScene s;
    s.ShowUp();
    // Lets the pop-in finish, so that what moves afterwards comes from the hits.
    s.scene.StepSeconds(0.4f, dt);
    game::HealthBar& bar = *s.bar;
    EXPECT_FALSE(bar.tmpDamage->Enabled());

    bar.SetVal(0.9f, true, 12.5f, 0);
    EXPECT_TRUE(bar.tmpDamage->Enabled());
    EXPECT_EQ(s.DamageText(), "-12");  // 12.5 rounds to even
    // The text has already risen by one frame within the call itself, so the expected height is
    // the easing taken at dt and not at 0.
    EXPECT_NEAR(s.DamageY(), bar.startYDefault + bar.deltaY * game::Easing::OutQuad::inst.Evaluate(dt),
                1e-3f);

    s.scene.StepSeconds(0.4f, dt);
    const float risen = s.DamageY();
    bar.SetVal(0.8f, true, 10.0f, 1);
    EXPECT_EQ(s.DamageText(), std::string("-22") + game::HealthBar::critLabel);
    // The sum is kept unrounded: 12.5 + 10 = 22.5 shows 22, and adding 2.5 gives 25. Adding up the
    // rounded numbers would have ended at 24. The suffix belongs to the latest hit, so the crit
    // label is gone.
    bar.SetVal(0.75f, true, 2.5f, 2);
    EXPECT_EQ(s.DamageText(), "-25 STUNNED!");
    s.scene.Step(dt);
    EXPECT_GT(s.DamageY(), risen);        // the text keeps rising from the first hit
    // 28 frames of 1/64 s make 0.4375 s. The fade is read at the time since the first hit, which
    // shows that later hits do not restart it.
    const float t = (2.0f + 26.0f) * dt;  // the first hit's start, its first step and the 0.4 s
    EXPECT_NEAR(bar.tmpDamage->color.a, bar.curve_alpha.Evaluate(t), 1e-3f);
    EXPECT_EQ(bar.tmpDamage->color.r, bar.txtColor.r);

    // Another 39 frames bring the text to 67/64 s, past its one second, so it switches off. The
    // next hit starts a new sum at 7 instead of going on from 25, and rises from the bottom again.
    s.scene.StepSeconds(0.6f, dt);
    EXPECT_FALSE(bar.tmpDamage->Enabled());
    bar.SetVal(0.7f, true, 7.0f, 0);
    EXPECT_EQ(s.DamageText(), "-7");
    EXPECT_NEAR(s.DamageY(), bar.startYDefault + bar.deltaY * game::Easing::OutQuad::inst.Evaluate(dt),
                1e-3f);
}

TEST(HealthBar, AHitMovesTheFillAndSlidesTheTrailingFillBehindItWhileTheBarJolts) {
    EnemyBarScene s;
    s.ShowUp();
    s.scene.StepSeconds(0.4f, dt);
    game::HealthBar& bar = *s.bar;
    const float full = bar.transformFill->anchoredPosition.x;
    EXPECT_FLOAT_EQ(full, 0.0f);
    EXPECT_FLOAT_EQ(bar.transformFillAdd->anchoredPosition.x, 0.0f);

    bar.SetVal(0.25f, true, 50.0f, 0);
    // The fill is slid left out of its 206 wide frame. At a quarter health it stands at -206 +
    // 51.5 = -154.5, and at full health at 0.
    EXPECT_FLOAT_EQ(bar.transformFill->anchoredPosition.x, -206.0f + 0.25f * 206.0f);
    EXPECT_EQ(bar.spriteFill->color, bar.fillGradient.Evaluate(0.25f));
    EXPECT_TRUE(bar.spriteFillAdd->Enabled());
    s.scene.StepSeconds(0.2f, dt);
    const float trailing = bar.transformFillAdd->anchoredPosition.x;
    // Part of the way through the slide the trailing fill lies between the full position and the
    // main fill, having reached neither end.
    EXPECT_LT(trailing, 0.0f);
    EXPECT_GT(trailing, -154.5f);
    // The jolt moves the bar along its diagonal by the authored curve.
    const engine::Vector2 jolt = s.BarPos();
    EXPECT_FLOAT_EQ(jolt.x, -jolt.y);
    EXPECT_LE(std::abs(jolt.x), bar.shakingForceOnHit * 1.0001f);
    // 0.75 s after the hit the trailing fill has caught up and is switched off, and the jolt is
    // over.
    s.scene.StepSeconds(0.55f, dt);
    EXPECT_FLOAT_EQ(bar.transformFillAdd->anchoredPosition.x, -154.5f);
    EXPECT_FALSE(bar.spriteFillAdd->Enabled());
    EXPECT_NEAR(s.BarPos().x, 0.0f, 1e-6f);  // the curve ends at rest

    // A change without a hit, here a rise to 0.6, moves both fills together: there is no trail to
    // show.
    bar.SetVal(0.6f, false, 0.0f, 0);
    EXPECT_FLOAT_EQ(bar.transformFillAdd->anchoredPosition.x, bar.transformFill->anchoredPosition.x);
    EXPECT_FALSE(bar.spriteFillAdd->Enabled());
}

TEST(HealthBar, ShowUpPopsTheBarInWithTheOpponentsMarksAndHideDownPopsItOut) {
    struct Case {
        bool pvp, vip, boss;
        float startY;
        const char* why;
    };
    const Case cases[] = {
        {true, true, false, 60.0f, "a VIP league opponent"},
        {true, false, false, 60.0f, "a league opponent"},
        {false, false, true, 29.6f, "a boss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each case, so that the marks of one opponent cannot linger on the bar of
        // the next.
        EnemyBarScene s;
        game::HealthBar& bar = *s.bar;
        EXPECT_FALSE(bar.spriteBG->Enabled());  // hidden on its first frame
        s.ShowUp(c.pvp, c.vip, c.boss);
        EXPECT_TRUE(bar.active);
        EXPECT_TRUE(bar.spriteBG->Enabled());
        EXPECT_TRUE(bar.tmpMain->Enabled());
        EXPECT_EQ(bar.nicknameGo->ActiveSelf(), c.pvp);
        if (c.pvp) {
            // The name and the flag are drawn from lists, so the test checks that they belong to
            // them and not which ones came up.
            EXPECT_TRUE(game::FakeNames::nicknames.Contains(bar.nicknameTMP->text));
            EXPECT_NE(std::find(bar.flags.begin(), bar.flags.end(), bar.flagRenderer->sprite),
                      bar.flags.end());
        }
        EXPECT_EQ(bar.crown_go->ActiveSelf(), c.vip);
        EXPECT_EQ(bar.skull_go->ActiveSelf(), c.boss);
        EXPECT_FLOAT_EQ(bar.startY, c.startY);

        s.scene.StepSeconds(0.31f, dt);
        ExpectNear(bar.rt->GetTransform().localScale, bar.scaleStd);
        EXPECT_NEAR(s.BarPos().y, 0.0f, 1e-5f);

        // The bar counts as inactive at once but stays visible while it pops out. At about 0.81 s
        // it is still drawn, and at about 0.88 s, past the 0.85 given, everything is off.
        bar.HideDown(0.85f);
        EXPECT_FALSE(bar.active);
        s.scene.StepSeconds(0.8f, dt);
        EXPECT_TRUE(bar.spriteBG->Enabled());
        s.scene.StepSeconds(0.06f, dt);
        ExpectNear(bar.rt->GetTransform().localScale, Vector3::Zero());
        EXPECT_NEAR(s.BarPos().y, bar.posHidden.y, 1e-5f);
        EXPECT_FALSE(bar.spriteBG->Enabled());
        EXPECT_FALSE(bar.spriteFill->Enabled());
        EXPECT_FALSE(bar.tmpMain->Enabled());
        EXPECT_FALSE(bar.nicknameGo->ActiveSelf());
    }
}

TEST(HealthBar, FollowsItsTargetFacingTheCameraAndNeverBelowHeightFour) {
    EnemyBarScene s;
    game::HealthBar& bar = *s.bar;
    s.ShowUp();
    const Vector3 goal = s.target->Position() + Vector3{0.0f, 5.0f, 0.0f};
    // ShowUp puts the holder straight on its goal, so the bar does not glide in from where it was
    // last.
    ExpectNear(s.HolderPos(), goal);
    s.scene.Step(dt);
    ExpectNear(s.HolderPos(), goal);  // already there
    ExpectNear(bar.parentTransform->Forward(), s.camera->Forward());  // no drawing camera: the rig's plane

    s.target->SetPosition({8.0f, 0.0f, 5.0f});
    s.scene.Step(dt);
    // A frame covers 2 x dt of the remaining way: 8 x 2 / 64 = 0.25 units on the first one.
    EXPECT_NEAR(s.HolderPos().x, 8.0f * 2.0f * dt, 1e-4f);  // 2 x frame time of the way

    s.target->SetPosition({8.0f, -30.0f, 5.0f});
    // The goal is now at -30 + 5 = -25, far below the floor of 4. The height is checked on each
    // frame, since the bar must not dip under the floor on its way either.
    for (int i = 0; i < 120; ++i) {
        s.scene.Step(dt);
        ASSERT_GE(s.HolderPos().y, 4.0f);
    }
    EXPECT_FLOAT_EQ(s.HolderPos().y, 4.0f);

    bar.HideDown(0.5f);
    const Vector3 left = s.HolderPos();
    s.target->SetPosition({-8.0f, 10.0f, 5.0f});
    // After HideDown the bar stays where it was, even though its target has moved away.
    s.scene.StepFrames(10, dt);
    ExpectNear(s.HolderPos(), left);
}

// Seen through the camera that draws the scene, turned by the aim and rolled by a shake away
// from the rig: the bar lies in that camera's plane, upright on the screen, and keeps inside
// the screen below the counters however far its target goes.
TEST(HealthBar, StaysUprightOnTheScreenAndInsideTheViewWhereverItsTargetGoes) {
    EnemyBarScene s;
    game::HealthBar& bar = *s.bar;
    auto& camera = s.scene.Add<engine::Camera>("Camera");
    // The tag makes this the camera that draws the scene. It stands where the rig stands but is
    // turned differently, so a bar that still followed the rig's plane would fail the next checks.
    camera.GetGameObject().tag = "MainCamera";
    camera.fieldOfView = 40.0f;
    camera.GetTransform().SetPosition({0.0f, 6.0f, -10.0f});
    camera.GetTransform().SetEulerAngles({8.0f, 12.0f, 6.0f});
    s.ShowUp();
    s.scene.StepFrames(3, dt);
    ExpectNear(bar.parentTransform->Forward(), camera.GetTransform().Forward());
    ExpectNear(bar.parentTransform->Up(), camera.GetTransform().Up());

    struct Case { Vector3 target; const char* why; };
    const Case cases[] = {
        {{-40.0f, 0.0f, 5.0f}, "far off to the left"},
        {{40.0f, 0.0f, 5.0f}, "far off to the right"},
        {{0.0f, 30.0f, 5.0f}, "high above the view"},
        {{1.0f, 0.0f, -7.0f}, "so near the camera that it would be wider than the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        s.target->SetPosition(c.target);
        // 3.75 s, time enough for the gliding bar to settle before it is measured.
        s.scene.StepFrames(240, dt);
        const Vector3 centre = camera.WorldToViewportPoint(s.HolderPos());
        // The holder may have been shrunk to fit the view, so the half width and the reach have to
        // be multiplied by its present scale before they are projected.
        const float scale = bar.parentTransform->LossyScale().x;
        const Vector3 side =
            camera.WorldToViewportPoint(s.HolderPos() + camera.GetTransform().Right() * (bar.viewHalfWidth * scale));
        const Vector3 top =
            camera.WorldToViewportPoint(s.HolderPos() + camera.GetTransform().Up() * (bar.viewReachUp * scale));
        // Viewport coordinates run from 0 to 1 across the screen, so the margins below are
        // fractions of its width and height.
        const float half = std::fabs(side.x - centre.x);
        EXPECT_GE(centre.x - half, bar.viewMargin - 1e-3f);
        EXPECT_LE(centre.x + half, 1.0f - bar.viewMargin + 1e-3f);
        EXPECT_LE(top.y, bar.viewTop + 1e-3f);
        EXPECT_GT(centre.z, 0.0f) << "still in front of the camera";
    }
    s.target->SetPosition({3.0f, 0.0f, 5.0f});  // before the turned camera
    s.scene.StepFrames(240, dt);
    EXPECT_NEAR(s.HolderPos().x, 3.0f, 0.01f) << "inside the view it follows its target as before";
    EXPECT_FLOAT_EQ(bar.parentTransform->localScale.x, 1.0f) << "at its own size";
}

TEST(HealthBar, ALeagueNicknameNeverRepeatsAnyOfTheFivePrevious) {
    TestScene scene(7);
    auto& bar = scene.Add<game::HealthBar>();
    SetNames({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"});
    std::vector<std::string> shown;
    for (int i = 0; i < 300; ++i) {
        const std::string name = bar.GetNickname();
        // Start of the window of the last five names. With seven shown it is 2, so entries 2 to 6
        // are searched; with five or fewer the search covers the whole list.
        const size_t from = shown.size() > 5 ? shown.size() - 5 : 0;
        ASSERT_EQ(std::find(shown.begin() + static_cast<std::ptrdiff_t>(from), shown.end(), name),
                  shown.end())
            << "draw " << i << ": " << name;
        shown.push_back(name);
    }
    // The history holds the last five, most recent first.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(bar.nicknamesUsed[k], shown[shown.size() - 1 - static_cast<size_t>(k)]);
}

TEST(HealthBar, ANicknameTableOfFiveOrFewerNamesStillEndsAndCyclesThroughItsNames) {
    const std::vector<std::string> all = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    // With so few names the rule of five cannot be kept. Drawing until an unused name turns up
    // would not end, so the bar has to fall back on the one shown longest ago.
    for (size_t n : {1u, 3u, 5u}) {
        SCOPED_TRACE(n);
        TestScene scene(11);
        auto& bar = scene.Add<game::HealthBar>();
        SetNames(std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)));
        std::vector<std::string> shown;
        // Three full rounds and two more draws, for example 11 draws from 3 names, so the repeat
        // is also checked across the start of a new round.
        for (size_t i = 0; i < 3 * n + 2; ++i)
            shown.push_back(bar.GetNickname());
        // The first n are all different; after that the name shown longest ago comes back.
        std::vector<std::string> first(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(n));
        std::sort(first.begin(), first.end());
        EXPECT_EQ(std::unique(first.begin(), first.end()), first.end());
        for (size_t i = n; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown[i - n]) << "draw " << i;
        // The history grows no longer than the number of names there are, even after several
        // rounds.
        EXPECT_EQ(bar.nicknamesUsed.Count(), static_cast<int>(n));
    }

    TestScene scene;
    auto& bar = scene.Add<game::HealthBar>();
    // With no names at all the call still returns, giving an empty name and a line in the log.
    SetNames({});
    LogCapture log;
    EXPECT_EQ(bar.GetNickname(), "");
    EXPECT_TRUE(log.Contains("nickname table is empty"));
}
