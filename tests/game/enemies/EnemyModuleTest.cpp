// Body parts: highlight factors, hit codes, the break with its thrown physics copy, the blink,
// the core-boosted share and outline, and composite parts that fall apart piece by piece.
#include "game/enemies/EnemyModule.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/TweenController.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/Outline.h"
#include "game/meta/DailyMissionsController.h"
#include "support/TestScene.h"

using game::EnemyModule;

namespace {

// Holds what parts rely on when they are prepared, hit and broken. It has to exist before Part or
// Composite is called; a test then sets any extra fields, calls Init and Prepare in that order,
// and highlights a part before hitting it.
struct PartScene {
    PartScene() {
        scene.Add<game::TweenController>("tweens").Init();
        cores = &scene.Add<game::CoreItemsController>("cores");
        auto& missions = scene.Add<game::DailyMissionsController>("missions");
        missions.Init();
        brokenParts = &missions.dm_breakEnmParts;  // every break asks for a core drop and counts here
        brokenParts->currState = game::DailyMission::State::ACTIVE;
        // Far more than the few breaks a test causes, so amountHas can be read as a plain count
        // from 0.
        brokenParts->amountNeeded = 100;
        brokenParts->amountHas = 0;
        auto& director = scene.Add<game::EnemyController>("director");
        director.bodyPartConditionGradient.SetKeys(
            {{engine::Color::Red(), 0.0f}, {engine::Color::Green(), 1.0f}}, {});
        director.Init();
    }

    // A visible part with an outline, a trigger and a physics copy.
    EnemyModule& Part(float share = 0.5f) {
        engine::GameObject& o = scene.Object("part");
        o.GetTransform().localPosition = {1.0f, 2.0f, 0.0f};
        auto& r = o.AddComponent<engine::MeshRenderer>();
        // The centre lies off the part's origin, which gives the throw a direction; the break test
        // expects a positive x velocity from it.
        r.localBounds = engine::Bounds({0.5f, 0.0f, 0.0f}, engine::Vector3::One());  // outward along x
        o.AddComponent<game::Outline>();
        auto& part = o.AddComponent<EnemyModule>();
        part.maxHealthPercent = share;
        engine::GameObject& t = scene.Object("trigger", &o.GetTransform());
        // The break test reads this collider back as colliders[0] of the trigger, to see that it
        // is switched off.
        t.AddComponent<engine::BoxCollider>();
        part.triggers.emplace_back(&t.AddComponent<game::EnemyModuleTrigger>());
        engine::GameObject& c = scene.Object("copy");
        c.AddComponent<engine::MeshRenderer>();
        c.AddComponent<engine::Rigidbody>();
        c.AddComponent<engine::MeshCollider>();
        auto& copy = c.AddComponent<game::EnemyModuleTossed>();
        copy.rootBoneTransform = &o.GetTransform();
        part.partTossed = copy;
        return part;
    }

    // An invisible frame of `pieces` visible pieces.
    EnemyModule& Composite(int pieces) {
        // The frame gets no renderer, outline, trigger or physics copy. Its pieces are tied to it
        // through componentModules alone, not by parenting, and tests call Init and Prepare on the
        // frame, never on a piece.
        auto& frame = scene.Object("frame").AddComponent<EnemyModule>();
        frame.invisible = true;
        for (int k = 0; k < pieces; ++k) {
            auto& piece = scene.Object("piece").AddComponent<EnemyModule>();
            piece.GetGameObject().AddComponent<engine::MeshRenderer>();
            frame.componentModules.push_back(&piece);
        }
        return frame;
    }

    // Counts pieces by their tossed flag, so a piece that has been knocked off still stays in
    // componentModules.
    int PiecesOn(const EnemyModule& frame) const {
        int n = 0;
        for (const EnemyModule* p : frame.componentModules)
            n += p->tossed ? 0 : 1;
        return n;
    }

    TestScene scene;
    game::CoreItemsController* cores = nullptr;
    game::DailyMission* brokenParts = nullptr;
};

}  // namespace

TEST(EnemyModule, ADirectHitIgnoresTheSplashFactorAndASplashHitTakesBoth) {
    struct Case {
        float aim;  // the factor the aim highlights with
        float splashMultiplier;
        float taken;  // share of the hit the part takes
    };
    // With aim 1 the splash multiplier is left out and the whole hit counts. Below 1 both factors
    // apply: 0.5 x 0.5 = 0.25, so a hit of 0.4 takes 0.1 and leaves 0.9.
    for (const Case c : {Case{1.0f, 0.5f, 1.0f}, Case{0.5f, 0.5f, 0.25f}, Case{0.5f, 1.0f, 0.5f}}) {
        SCOPED_TRACE(c.aim * 10 + c.splashMultiplier);
        PartScene s;
        EnemyModule& part = s.Part(1.0f);
        part.splashDamageMultiplier = c.splashMultiplier;
        part.Init(1.0f, nullptr, nullptr);
        part.Prepare(1.0f, false, false);
        // This hit must cost nothing, as the health expected below counts from a full 1.0.
        EXPECT_EQ(part.HitHighlighted(0.4f), EnemyModule::HIT_NONE) << "not aimed at";
        part.Highlight(c.aim);
        // Had 0.1 replaced the first factor, the part would lose far less than the table says.
        part.Highlight(0.1f);  // a later splash pass keeps the first factor
        EXPECT_EQ(part.HitHighlighted(0.4f), EnemyModule::HIT_ON);
        EXPECT_NEAR(part.health(), 1.0f - 0.4f * c.taken, 1e-6f);
    }
}

TEST(EnemyModule, AHitToZeroBreaksThePartAndThrowsItsCopyOutwardAndUp) {
    PartScene s;
    EnemyModule& part = s.Part(0.5f);
    int tossedCalls = 0;
    // The callback counts knock-offs, so the test can tell one break from a repeated one.
    part.Init(
        1.0f, [&] { ++tossedCalls; }, nullptr);
    part.Prepare(1.0f, false, false);
    auto* copy = part.partTossed.Get();
    part.Highlight(1.0f);
    EXPECT_EQ(part.outline->OutlineWidth, 6.5f);
    // A share of 0.5 of a total of 1.0 gives the part 0.5 health, and a direct hit of 0.5 uses up
    // all of it.
    EXPECT_EQ(part.HitHighlighted(0.5f), EnemyModule::HIT_BROKE) << "exactly 0 breaks";
    EXPECT_EQ(part.health(), 0.0f);
    EXPECT_TRUE(part.tossed);
    EXPECT_EQ(tossedCalls, 1);
    EXPECT_EQ(s.brokenParts->amountHas, 1) << "the break asked for its core drop";
    EXPECT_FALSE(part.GetGameObject().ActiveSelf());
    EXPECT_FALSE(part.triggers[0]->colliders[0]->Enabled());
    ASSERT_TRUE(copy->GetGameObject().ActiveSelf());
    EXPECT_FALSE(copy->rigidbody->isKinematic);
    // The throw is judged by the body's velocity, so the scene runs two frames before it is read.
    s.scene.StepFrames(2);
    const engine::Vector3 v = copy->rigidbody->Velocity();
    EXPECT_GT(v.x, 0.0f) << "away from the model, toward the renderer's centre";
    EXPECT_GT(v.y, 0.0f);

    part.Highlight(1.0f);
    EXPECT_FALSE(part.isHighlighted()) << "a knocked-off part takes no highlight";
    EXPECT_EQ(part.HitHighlighted(1.0f), EnemyModule::HIT_NONE);
    // A direct second call must be ignored too, or the callback would run twice for one part.
    part.TossAway(false);
    EXPECT_EQ(tossedCalls, 1) << "knocking off twice does nothing";

    // Disabling the part also puts away the copy it threw: hidden, and kinematic again so physics
    // no longer moves it.
    part.Disable();
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(copy->rigidbody->isKinematic);
}

TEST(EnemyModule, AHitBlinksRedAndFadesBackToRest) {
    PartScene s;
    EnemyModule& part = s.Part(1.0f);
    part.Init(1.0f, nullptr, nullptr);
    part.Prepare(1.0f, false, false);
    part.Highlight(1.0f);
    // A hit of 0.1 leaves 0.9 health, so the part stays on and the blink can be watched to its
    // end.
    part.HitHighlighted(0.1f);
    engine::MaterialPropertyBlock block;
    part.meshRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_EmissionColor"), EnemyModule::colorBlinkRed);
    s.scene.StepSeconds(0.9f);
    // The block is filled again after the wait, since it still holds the red read earlier.
    part.meshRenderer->GetPropertyBlock(block);
    const engine::Color rest = block.GetColor("_EmissionColor");
    EXPECT_NEAR(rest.r, part.emissionColorStd.r, 1e-4f);
    EXPECT_NEAR(rest.a, part.emissionColorStd.a, 1e-4f);
}

TEST(EnemyModule, ACoreBoostedPartTakesALargerShareAndKeepsItsWideOutlineWhileOn) {
    struct Case {
        float share, boosted;
    };
    // Shares 0.4 and 0.44 grow by 1.75, to 0.7 and 0.77. From 0.46 that would give 0.805, yet 0.75
    // is expected, and 0.8 is already above that and stays. The rule changes between 0.44 and
    // 0.46, so the larger share ends up with slightly less.
    for (const Case c : {Case{0.4f, 0.7f}, Case{0.44f, 0.77f}, Case{0.46f, 0.75f}, Case{0.8f, 0.8f}}) {
        SCOPED_TRACE(c.share);
        PartScene s;
        EnemyModule& part = s.Part(c.share);
        part.Init(1.0f, nullptr, nullptr);
        part.Prepare(1.0f, false, true);
        EXPECT_NEAR(part.maxHealth, c.boosted, 1e-5f);
        EXPECT_EQ(part.outline->OutlineWidth, 10.0f);
        part.Highlight(1.0f);
        // Removing the highlight must bring back the boosted width of 10, not 0; the outline goes
        // when the part is knocked off.
        part.UnHighlight();
        EXPECT_EQ(part.outline->OutlineWidth, 10.0f);
        part.TossAway(true);
        EXPECT_EQ(part.outline->OutlineWidth, 0.0f);
    }
}

TEST(EnemyModule, ACompositePartKeepsPiecesByItsHealthShare) {
    struct Case {
        float share;  // of the part's health left after the hit
        int piecesOn;
        uint8_t code;
    };
    // The pieces left are the share times four, rounded up: 2.96 gives 3, 2 stays 2 and 0.04 gives
    // 1, so the last piece holds until health is 0. Code 2 goes with a hit that sheds pieces but
    // leaves health, code 4 with one that empties it.
    for (const Case c : {Case{0.74f, 3, 2}, Case{0.5f, 2, 2}, Case{0.01f, 1, 2}, Case{0.0f, 0, 4}}) {
        SCOPED_TRACE(c.share);
        PartScene s;
        EnemyModule& frame = s.Composite(4);
        frame.Init(1.0f, nullptr, nullptr);
        frame.Prepare(1.0f, false, false);
        EXPECT_EQ(s.PiecesOn(frame), 4);
        frame.Highlight(1.0f);
        EXPECT_EQ(frame.HitHighlighted(1.0f - c.share), c.code);
        EXPECT_EQ(s.PiecesOn(frame), c.piecesOn);
        // Knocked-off pieces are checked as well, so their health has to follow the frame's too.
        for (const EnemyModule* piece : frame.componentModules)
            EXPECT_NEAR(piece->health(), c.share, 1e-5f) << "the pieces follow the part's health";
    }
}

TEST(EnemyModule, AWeakenedCompositeStartsWithFewerPieces) {
    PartScene s;
    // An odd number of pieces shows the rounding: half of 5 is 2.5, where half of 4 would come out
    // even.
    EnemyModule& frame = s.Composite(5);
    frame.Init(1.0f, nullptr, nullptr);
    // The pieces are shed during Prepare itself, with no highlight or hit, because the weakened
    // part starts at half health.
    frame.Prepare(1.0f, true, false);
    EXPECT_NEAR(frame.health(), 0.5f, 1e-6f);
    EXPECT_EQ(s.PiecesOn(frame), 3) << "ceil(2.5)";
}
