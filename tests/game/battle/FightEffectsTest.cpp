// The fight's feedback effects, each on a small scene of its own over a tween host.
#include <gtest/gtest.h>

#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/battle/EnemyHitAddVFX.h"
#include "game/battle/KaboomFx.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/SparksPE.h"
#include "game/battle/StunnedEffect.h"
#include "game/battle/VATSvignette.h"
#include "game/battle/WhiteNoise.h"
#include "game/battle/WhiteScreenLightning.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

namespace {

// The tween controller is set up and stepped once before an effect exists, so effects that animate
// have a running host from their first call.
struct Effects {
    Effects() {
        scene.Add<game::TweenController>("tweens").Init();
        scene.Step();
    }
    // The object is off while its component is added and wired, so the component wakes at the last
    // SetActive and finds its references and colours in place. Wiring an active object would let
    // it wake with empty fields.
    template <class T, class Wire>
    T& Build(Wire&& wire) {
        engine::GameObject& go = scene.Object("effect");
        go.SetActive(false);
        T& t = go.AddComponent<T>();
        wire(go, t);
        go.SetActive(true);
        return t;
    }
    engine::ParticleSystem& Effect(engine::GameObject& parent, const char* name) {
        auto& ps = scene.Object(name, &parent.GetTransform()).AddComponent<engine::ParticleSystem>();
        // With automatic play off, a system that reports IsPlaying was started by the effect under
        // test.
        ps.main.playOnAwake = false;
        return ps;
    }
    void Seconds(float s) { scene.StepSeconds(s); }

    TestScene scene;
};

// The alpha of 0.8 is the authored strength, which the vignette has to reach again when a show
// ends.
game::VATSvignette& Vignette(Effects& fx) {
    return fx.Build<game::VATSvignette>([](engine::GameObject& go, auto&) {
        go.AddComponent<engine::SpriteRenderer>().color = {0, 0, 0, 0.8f};
    });
}

}  // namespace

TEST(VATSvignette, ShowSlowsTheGameAndHideReturnsTheScaleItBeganFrom) {
    Effects fx;
    game::VATSvignette& v = Vignette(fx);
    LogCapture log;
    v.Hide(0.5f);
    EXPECT_FALSE(v.transitionTween.IsActive()) << "no show yet";

    // Slows to 0.1 over 1.25 s without a delay; the 1.3 s step below goes just past the end of
    // that change.
    v.Show(0.1f, 1.25f, 0.0f);
    EXPECT_TRUE(v.vignette->Enabled());
    fx.Seconds(1.3f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
    EXPECT_NEAR(v.vignette->color.a, 0.8f, 1e-5f);

    game::TimeScaleHandler::SetTimeScale(0.3f);  // something else changes it meanwhile
    v.Hide(0.5f);
    fx.Seconds(0.6f);
    // Hide goes back to the scale found when the show began, 1, and not to the 0.3 set in between.
    // The comparison is exact, so a result a rounding below 1 fails.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(v.vignette->Enabled());
}

TEST(VATSvignette, TheDelayRunsOnRealTimeBeforeTheVignetteAppears) {
    Effects fx;
    game::VATSvignette& v = Vignette(fx);
    // With a delay of 0.5 s, the checks at 0.4 s and 0.6 s lie on either side of it. Until it has
    // passed, the game must not slow either.
    v.Show(0.1f, 1.0f, 0.5f);
    fx.Seconds(0.4f);
    EXPECT_FALSE(v.vignette->Enabled());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    fx.Seconds(0.2f);
    EXPECT_TRUE(v.vignette->Enabled());
}

// A show that comes while the game is still slowed by an earlier one must not take that
// slowed scale as the one to return to; nor may the vignette's end leave it a rounding short.
TEST(VATSvignette, NoPathLeavesTheGameSlowedOnceTheEffectIsOver) {
    // Each row is one timeline of shows and hides. When againDuringHide is set, showAgainAfter is
    // not used as a time, because the second show then comes at a fixed 0.4 s into the hide.
    struct Case {
        const char* why;
        float showAgainAfter;  // seconds after the first show; < 0: no second show
        bool againDuringHide;
    };
    const Case cases[] = {
        {"a plain show and hide", -1.0f, false},
        {"a second show while shown", 1.5f, false},
        {"a second show halfway through the first", 0.5f, false},
        {"a show halfway through the hide", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Effects fx;
        game::VATSvignette& v = Vignette(fx);
        v.Show(0.1f, 1.0f, 0.0f);
        if (c.showAgainAfter >= 0.0f && !c.againDuringHide) {
            fx.Seconds(c.showAgainAfter);
            // Uses another target, 0.2, while the scale is already below 1. If this show stored
            // the current scale as its starting point, the hide would end there and not at 1.
            v.Show(0.2f, 1.0f, 0.0f);
        }
        fx.Seconds(1.2f);
        v.Hide(0.8f);
        if (c.againDuringHide) {
            // Half of the 0.8 s hide, so the scale is still on its way up when the next show
            // begins.
            fx.Seconds(0.4f);
            v.Show(0.1f, 1.0f, 0.0f);
            fx.Seconds(1.2f);
            v.Hide(0.8f);
        }
        fx.Seconds(1.0f);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        // The physics step has to come back together with the scale; otherwise physics would go on
        // at the slowed rate's step after the effect.
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), game::TimeScaleHandler::fixedDeltaTime);
    }
}

TEST(VATSvignette, DestroyedMidShowItGivesTheNormalSpeedBack) {
    Effects fx;
    game::VATSvignette& v = Vignette(fx);
    v.Show(0.1f, 1.0f, 0.0f);
    fx.Seconds(0.5f);
    // Proves that the slowdown had begun, since otherwise the last check would pass without
    // anything being restored.
    ASSERT_LT(engine::Time::TimeScale(), 1.0f);
    fx.scene.world.Destroy(&v.GetGameObject());
    fx.scene.Step();
    fx.Seconds(1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

namespace {

// Only the two strip transforms and the colours are wired. The component gets spriteTop and
// spriteBottom from the strips as it wakes, so each strip needs its renderer by then.
game::WhiteNoise& Noise(Effects& fx) {
    return fx.Build<game::WhiteNoise>([&](engine::GameObject& go, game::WhiteNoise& n) {
        for (auto* strip : {&n.topTransform, &n.bottomTransform}) {
            engine::GameObject& s = fx.scene.Object("strip", &go.GetTransform());
            s.AddComponent<engine::SpriteRenderer>();
            *strip = &s.GetTransform();
        }
        n.colorDmgMax = {1.0f, 0.0f, 0.0f, 0.9f};
        n.colorClr = {1.0f, 1.0f, 1.0f, 0.0f};
    });
}

// Compares by channel with a small tolerance, as blended colours carry rounding errors.
void ExpectColor(engine::Color a, engine::Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}

}  // namespace

TEST(WhiteNoise, ASoftHitSettlesToTheHealthTintAndFullHealthClearsIt) {
    struct Case {
        float hp;
        bool shown;
    };
    // 0.99 and 1 lie on either side of the rule that full health clears the strips. By the blend
    // alone, health 1 would leave white at alpha 0.5.
    for (const Case c : {Case{0.99f, true}, Case{1.0f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.hp);
        Effects fx;
        game::WhiteNoise& n = Noise(fx);
        EXPECT_FALSE(n.spriteTop->Enabled());
        n.EnableEffect(false, c.hp);
        fx.Seconds(0.35f);
        EXPECT_EQ(n.spriteTop->Enabled(), c.shown);
        // Health moves the tint from the damage colour towards half-clear white. At 0.5 that gives
        // red 1, green and blue 0.5, and alpha 0.9 - 0.4 * 0.5 = 0.7.
        const engine::Color tint = n.colorDmgMax + (engine::Color{1, 1, 1, 0.5f} - n.colorDmgMax) * c.hp;
        ExpectColor(n.spriteBottom->color, c.shown ? tint : n.colorClr);
    }
}

TEST(WhiteNoise, AKnockOutFlashesThenClearsOverTwoSeconds) {
    Effects fx;
    game::WhiteNoise& n = Noise(fx);
    // The flash is at its full colour by 0.15 s, still fading at 1.15 s and gone by 2.25 s.
    n.EnableEffect(true, 0.0f);
    fx.Seconds(0.15f);
    ExpectColor(n.spriteTop->color, n.colorDmgMax);
    fx.Seconds(1.0f);
    EXPECT_TRUE(n.spriteTop->Enabled());
    fx.Seconds(1.1f);
    EXPECT_FALSE(n.spriteTop->Enabled());
    ExpectColor(n.spriteTop->color, n.colorClr);
}

// The three calls use strengths of 100 and 0.01 because these give opposite start speeds, 0 and 1.
// The speed left on the shard system therefore tells which call last set off a burst.
TEST(EnemyHitAddVFX, ShardsAreRateLimitedButSparksAreNot) {
    Effects fx;
    game::SparksPE* sparks = nullptr;
    engine::ParticleSystem* nuts = nullptr;
    game::EnemyHitAddVFX& hit =
        fx.Build<game::EnemyHitAddVFX>([&](engine::GameObject& go, game::EnemyHitAddVFX& h) {
            go.AddComponent<engine::ParticleSystem>().main.playOnAwake = false;
            // The sparks are not a child of the effect, so their position below shows that they
            // are moved to the hit by themselves.
            sparks = &fx.scene.Object("sparks").AddComponent<game::SparksPE>();
            sparks->sparksBurstSmall = fx.Effect(sparks->GetGameObject(), "small");
            sparks->sparksBurstBig = fx.Effect(sparks->GetGameObject(), "big");
            h.sparks = sparks;
            nuts = &fx.Effect(go, "nuts");
            h.peNuts = nuts;
        });
    const engine::Gradient g = engine::Gradient::TwoColors({1, 0, 0, 1}, {1, 1, 0, 1});
    fx.Seconds(0.5f);
    hit.Play({1, 0, 0}, 100.0f, g, 2);
    EXPECT_FLOAT_EQ(hit.peShards->main.startSpeed, 0.0f) << "the largest shards";
    EXPECT_FLOAT_EQ(hit.GetTransform().localScale.x, 1.25f);
    EXPECT_TRUE(sparks->sparksBurstSmall->IsPlaying());

    fx.Seconds(0.1f);
    // 0.1 s after the first burst the shards are held back: their speed stays 0, where a new burst
    // at this strength would have set 1. The last argument, 4 instead of 2, picks the big sparks.
    hit.Play({2, 0, 0}, 0.01f, g, 4);
    EXPECT_FLOAT_EQ(hit.peShards->main.startSpeed, 0.0f) << "no second burst within 0.3 s";
    EXPECT_TRUE(sparks->sparksBurstBig->IsPlaying());
    EXPECT_TRUE(nuts->IsPlaying());
    EXPECT_EQ(sparks->GetTransform().Position(), (engine::Vector3{2, 0, 0}));

    // Brings the time since the first burst to 0.4 s, past the 0.3 s limit.
    fx.Seconds(0.3f);
    hit.Play({3, 0, 0}, 0.01f, g, 0);
    EXPECT_FLOAT_EQ(hit.peShards->main.startSpeed, 1.0f) << "the smallest shards";
    EXPECT_FLOAT_EQ(hit.GetTransform().localScale.x, 0.85f);
}

// The turning direction depends on the whole part of the speed: 361.5 gives 361, odd, and stays
// positive; 360.2 gives 360, even, and becomes -360.2.
TEST(StarsEffect, EvenWholeSpeedsTurnTheOtherWay) {
    for (const float speed : {361.5f, 360.2f}) {
        Effects fx;
        game::StunnedEffect& stars =
            fx.Build<game::StunnedEffect>([&](engine::GameObject& go, game::StunnedEffect& s) {
                engine::GameObject& carrier = fx.scene.Object("carrier", &go.GetTransform());
                fx.Effect(carrier, "stars");
                s.parents.emplace_back(carrier.GetTransform());
                // Equal limits leave the random choice a single result, so the speed can be
                // checked.
                s.speedMin = s.speedMax = speed;
            });
        engine::GameObject& target = fx.scene.Object("enemy");
        target.GetTransform().SetPosition({0, 5, 0});
        stars.Play(&target.GetTransform(), {0, 1, 0});
        // The target's height of 5 plus the offset of 1.
        EXPECT_EQ(stars.GetTransform().Position(), (engine::Vector3{0, 6, 0}));
        EXPECT_FLOAT_EQ(stars.speeds[0], speed == 361.5f ? 361.5f : -360.2f);
        EXPECT_TRUE(stars.particles[0]->IsPlaying());
        fx.Seconds(4.9f);
        EXPECT_TRUE(stars.active);
        fx.Seconds(0.2f);
        EXPECT_FALSE(stars.active) << "they follow for 5 s";
    }
}

TEST(StarsEffect, KnockOutStarsComeAfterTheirDelayAndStopClearsThem) {
    Effects fx;
    game::KnockedOutEffect& stars = fx.Build<game::KnockedOutEffect>([&](engine::GameObject& go, auto& s) {
        engine::GameObject& carrier = fx.scene.Object("carrier", &go.GetTransform());
        fx.Effect(carrier, "stars");
        s.parents.emplace_back(carrier.GetTransform());
    });
    engine::GameObject& target = fx.scene.Object("enemy");
    stars.Play(&target.GetTransform(), {});
    fx.Seconds(0.4f);
    EXPECT_FALSE(stars.active);
    EXPECT_FALSE(stars.particles[0]->IsPlaying());
    // The stars are due between 0.4 s and 0.5 s after Play.
    fx.Seconds(0.1f);
    EXPECT_TRUE(stars.active);
    EXPECT_TRUE(stars.particles[0]->IsPlaying());
    stars.Stop();
    EXPECT_FALSE(stars.active);
    // Stop must remove the stars already in the air, not just end the emission.
    EXPECT_EQ(stars.particles[0]->ParticleCount(), 0);
}

TEST(KaboomFx, ScaleZeroKeepsTheAuthoredSize) {
    Effects fx;
    game::KaboomFx& kaboom = fx.Build<game::KaboomFx>([&](engine::GameObject& go, game::KaboomFx& k) {
        go.GetTransform().localScale = {1.6f, 1.6f, 1.6f};
        k.pe_ring = fx.Effect(go, "ring");
    });
    kaboom.Fire({0, 1, 2}, 0.0f, true);
    EXPECT_EQ(kaboom.GetTransform().localScale, (engine::Vector3{1.6f, 1.6f, 1.6f}));
    EXPECT_TRUE(kaboom.pe_ring->IsPlaying());
    // A scale other than zero replaces the authored one: the result is 0.5, not 1.6 * 0.5 = 0.8.
    kaboom.Fire({0, 1, 2}, 0.5f, true);
    EXPECT_EQ(kaboom.GetTransform().localScale, (engine::Vector3{0.5f, 0.5f, 0.5f}));
}

TEST(WhiteScreenLightning, StartsHiddenFlashesAlongItsCurveAndHidesAtTheEnd) {
    Effects fx;
    // The effect switches its own object off as it wakes, so it is already hidden when Build
    // returns.
    game::WhiteScreenLightning& flash =
        fx.Build<game::WhiteScreenLightning>([](engine::GameObject& go, auto& f) {
            go.AddComponent<engine::Image>();
            f.gradient = engine::Gradient::TwoColors({1, 1, 1, 1}, {0, 0, 1, 1});
            f.curveAlpha = engine::AnimationCurve::Linear(0, 1, 1, 0);
        });
    EXPECT_FALSE(flash.GetGameObject().ActiveSelf());
    flash.PlayEffect(1.0f);
    EXPECT_TRUE(flash.GetGameObject().ActiveSelf());
    // Halfway through, the alpha curve has fallen from 1 to 0.5, and red is midway between white's
    // 1 and blue's 0. The tolerance of 0.03 leaves room for the frame on which the sample falls.
    fx.Seconds(0.5f);
    EXPECT_NEAR(flash.image->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(flash.image->color.r, 0.5f, 0.03f);
    fx.Seconds(0.55f);
    EXPECT_FALSE(flash.GetGameObject().ActiveSelf());
}
