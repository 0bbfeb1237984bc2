// A sequence arrow: its arc of segments over the chord, the scroll along the arc, the fade at
// both ends and as a whole, and the pool that lends arrows out and copies the shared one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/planets/ArrowRenderer.h"
#include "game/planets/SequenceArrowsPool.h"
#include "support/TestScene.h"

namespace {

using game::ArrowRenderer;

// Measures an arrow built from one plain segment: the fixture gives it a template and a target,
// Aim sets the chord's length, and ShowUp lays the segments along the arc. Stepping the scene then
// drives both the scroll and the fade, which the tests read from the segments' local positions and
// from the colour on their renderers. The template has to be in place before Init, and the target
// before ShowUp. The last test leaves the fixture aside and checks how two pools share one arrow
// as their template.
struct ArrowFixture {
    ArrowFixture() {
        arrow = &scene.Add<ArrowRenderer>("arrow");
        engine::GameObject& segment = scene.Object("segment");
        auto& r = segment.AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->color = {0.2f, 0.6f, 1.0f, 1.0f};
        r.SetSharedMaterial(material);
        // The template stays switched off, so it is not drawn as a stray segment beside its
        // copies.
        segment.SetActive(false);
        arrow->segmentTemplate = segment;
        arrow->Init();
        targetObject = &scene.Object("target");
    }

    // A chord of `length` local units along +z.
    void Aim(float length) {
        // The arrow scales the distance to its target by END_MAGIC_NUMBER, so dividing by it here
        // leaves a chord of exactly `length`.
        targetObject->GetTransform().SetPosition({0.0f, 0.0f, length / ArrowRenderer::END_MAGIC_NUMBER});
        arrow->target = &targetObject->GetTransform();
    }

    // Counts the active segments, because the list also keeps those made for an earlier, longer
    // chord. Callers then use the result as an upper index, which relies on the shown segments
    // coming first.
    int ShownSegments() const {
        int n = 0;
        for (int i = 0; i < arrow->segments.Count(); ++i)
            if (arrow->segments[i]->GetGameObject().ActiveSelf()) ++n;
        return n;
    }

    // Read from the renderer's property block: one shared material could not hold a different
    // alpha for each segment.
    float Alpha(int i) const {
        engine::MaterialPropertyBlock block;
        arrow->renderers[i]->GetPropertyBlock(block);
        return block.GetColor("_Color").a;
    }

    TestScene scene;
    ArrowRenderer* arrow = nullptr;
    engine::GameObject* targetObject = nullptr;
};

TEST(ArrowRenderer, AChordOfTwiceTheHeightIsAHalfCircleWhoseSegmentsFollowTheArcLength) {
    ArrowFixture f;
    f.Aim(1.0f);  // L = 2h: the centre sits on the chord, R = h
    f.arrow->ShowUp();
    // Half a circle of radius 0.5 is pi/2 long: trunc(1.5708 / 0.5) + 1 = 4 segments.
    EXPECT_EQ(f.ShownSegments(), 4);
    for (int i = 0; i < 4; ++i) {
        const engine::Transform* s = f.arrow->segments[i];
        const engine::Vector3 p = s->localPosition;
        // On the circle of radius 0.5 round (0, 0, 0.5), never below the chord.
        EXPECT_NEAR(std::hypot(p.y, p.z - 0.5f), 0.5f, 1e-4f) << i;
        EXPECT_GE(p.y, -1e-4f) << i;
        // Each segment's up axis is the arc's outward normal.
        const engine::Vector3 up = s->localRotation * engine::Vector3::Up();
        EXPECT_NEAR(up.y, p.y / 0.5f, 1e-3f) << i;
        EXPECT_NEAR(up.z, (p.z - 0.5f) / 0.5f, 1e-3f) << i;
    }

    // A longer chord with the same height is a flatter arc with more segments, not fewer.
    ArrowFixture longer;
    longer.Aim(6.0f);
    longer.arrow->ShowUp();
    // The radius over a chord L with height h is h/2 + L²/(8h). With h = 0.5 and L = 6 that is
    // 0.25 + 9 = 9.25.
    const float R = 0.25f + 36.0f / 4.0f;
    const float theta = std::acos((R - 0.5f) / R);
    // Theta is half the arc's angle, about 0.330, so the arc is about 6.11 long. Divided by the
    // spacing of 0.5 that is 12.2, which gives 13 segments.
    EXPECT_EQ(longer.ShownSegments(), static_cast<int>(2.0f * theta * R / 0.5f) + 1);
    // The middle of the arc rises to the height.
    float top = 0.0f;
    for (int i = 0; i < longer.ShownSegments(); ++i) top = std::max(top, longer.arrow->segments[i]->localPosition.y);
    // A segment need not sit exactly on the peak. The nearest one is at most 0.25 along the arc
    // from it, which costs about 0.003 of height and stays within the tolerance.
    EXPECT_NEAR(top, 0.5f, 0.01f);
}

TEST(ArrowRenderer, SegmentsAreMadeOnceAndOnlyTheNeededOnesShow) {
    ArrowFixture f;
    f.Aim(6.0f);
    f.arrow->ShowUp();
    const int many = f.arrow->segments.Count();
    // The longer chord came first on purpose: the second ShowUp now needs fewer segments than
    // exist and has to switch the surplus off.
    f.Aim(1.0f);
    f.arrow->ShowUp();
    EXPECT_EQ(f.arrow->segments.Count(), many) << "never destroyed";
    EXPECT_EQ(f.ShownSegments(), 4);
    EXPECT_NE(f.arrow->renderers[0], nullptr) << "copies of the template carry its renderer";
}

TEST(ArrowRenderer, TheChainScrollsOneSpacingPerPeriodOfOneOverSpeed) {
    ArrowFixture f;
    // At speed 2 a period lasts 0.5 s, so the two steps of 0.25 s below make up exactly one.
    f.arrow->speed = 2.0f;
    f.Aim(6.0f);
    f.arrow->ShowUp();
    f.scene.Step(0.1f);
    const engine::Vector3 at = f.arrow->segments[1]->localPosition;
    f.scene.Step(0.25f);  // half a period later
    const engine::Vector3 moved = f.arrow->segments[1]->localPosition;
    EXPECT_GT(moved.z, at.z) << "towards the end";
    f.scene.Step(0.25f);  // a whole period after the first look: the chain repeats
    const engine::Vector3 again = f.arrow->segments[1]->localPosition;
    // The same segment is back where it was, having wrapped by one spacing. Seen as a whole, the
    // chain seems to run on without end.
    EXPECT_NEAR(again.z, at.z, 1e-3f);
    EXPECT_NEAR(again.y, at.y, 1e-3f);
}

TEST(ArrowRenderer, SegmentsFadeNearBothEndsAndShortChordsShowNothing) {
    struct Case { float length; bool anyVisible; const char* why; };
    const Case cases[] = {
        {1.5f, false, "shorter than both fades together"},
        {2.5f, false, "between 2h and the fades' sum"},
        {3.0f, false, "exactly the fades' sum"},
        {8.0f, true, "long enough for a middle"},
    };
    for (const Case& c : cases) {
        ArrowFixture f;
        f.Aim(c.length);
        f.arrow->ShowUp();
        f.scene.StepFrames(30);  // faded in
        // The arrow's own fade-in must be over, or a zero alpha below could come from it and not
        // from the fade at the ends.
        ASSERT_TRUE(f.arrow->alphaOk) << c.why;
        bool visible = false;
        for (int i = 0; i < f.ShownSegments(); ++i) {
            const float z = f.arrow->segments[i]->localPosition.z;
            const float a = f.Alpha(i);
            if (a > 0.0f) visible = true;
            // The two fades add up to 3. On a chord of 3 or less their ranges cover its whole
            // length, while a chord of 8 keeps 5 units between them where a segment can be seen.
            if (z <= f.arrow->fadeDistanceA || z >= c.length - f.arrow->fadeDistanceB) {
                EXPECT_EQ(a, 0.0f) << c.why << ": segment " << i << " inside a fade length";
            }
        }
        EXPECT_EQ(visible, c.anyVisible) << c.why;
    }
}

TEST(ArrowRenderer, FadesInAtFourPerSecondAndOutAtFiveThenSwitchesOff) {
    ArrowFixture f;
    f.Aim(8.0f);
    f.arrow->HideDown();
    EXPECT_TRUE(f.arrow->alphaOk) << "an inactive arrow ignores a hide";
    f.arrow->ShowUp();
    EXPECT_EQ(f.arrow->alphaMultiplier, 0.0f);
    // 0.125 s at 4 per second gives 0.5. The next 0.2 s would add 0.8, so the value is clamped and
    // can be compared with 1 exactly.
    f.scene.Step(0.125f);
    EXPECT_NEAR(f.arrow->alphaMultiplier, 0.5f, 1e-4f);
    f.scene.Step(0.2f);
    EXPECT_EQ(f.arrow->alphaMultiplier, 1.0f);
    EXPECT_TRUE(f.arrow->alphaOk);
    f.arrow->HideDown();
    // 0.1 s at 5 per second takes away 0.5. The following 0.15 s would take 0.75, so the value
    // stops at 0, and only then is the object switched off.
    f.scene.Step(0.1f);
    EXPECT_NEAR(f.arrow->alphaMultiplier, 0.5f, 1e-4f);
    EXPECT_TRUE(f.arrow->GetGameObject().ActiveSelf());
    f.scene.Step(0.15f);
    EXPECT_EQ(f.arrow->alphaMultiplier, 0.0f);
    EXPECT_FALSE(f.arrow->GetGameObject().ActiveSelf());
}

TEST(ArrowRenderer, TheArrowFacesItsTarget) {
    ArrowFixture f;
    f.targetObject->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    f.arrow->target = &f.targetObject->GetTransform();
    f.arrow->ShowUp();
    const engine::Vector3 forward = f.arrow->GetTransform().Forward();
    // Without a turn the arrow would look along +z, so an x near 1 shows that ShowUp rotated it.
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.arrow->end.Magnitude(), 3.0f * ArrowRenderer::END_MAGIC_NUMBER, 1e-3f);
}

TEST(SequenceArrowsPool, LendsFreeArrowsAndCopiesTheSharedTemplateWhenEmpty) {
    TestScene scene;
    engine::GameObject& firstGo = scene.Object("poolA");
    auto& first = firstGo.AddComponent<game::SequenceArrowsPool>();
    auto& authored = scene.Object("arrow", &firstGo.GetTransform()).AddComponent<ArrowRenderer>();
    // A height of its own marks this arrow, so a copy can be traced to it and not to the second
    // pool's arrow.
    authored.height = 0.8f;
    engine::GameObject& secondGo = scene.Object("poolB");
    secondGo.GetTransform().localScale = {0.35f, 0.35f, 0.35f};
    auto& second = secondGo.AddComponent<game::SequenceArrowsPool>();
    auto& own = scene.Object("arrow", &secondGo.GetTransform()).AddComponent<ArrowRenderer>();
    // The order matters: the first pool to initialise supplies the template that all pools share,
    // and the second must leave it alone.
    first.Init();
    second.Init();
    EXPECT_EQ(game::SequenceArrowsPool::arrowTemplate.Get(), &authored) << "the first pool's first arrow";

    EXPECT_EQ(second.GetArrow(), &own);
    ArrowRenderer* copy = second.GetArrow();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &own);
    EXPECT_EQ(copy->GetTransform().Parent(), &secondGo.GetTransform());
    EXPECT_EQ(copy->height, 0.8f) << "the other planet's template";
    // The parent is scaled to 0.35, so a local scale of one lets the copy take its size from its
    // own planet.
    EXPECT_EQ(copy->GetTransform().localScale, engine::Vector3::One());
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_EQ(second.arrowsInUse.Count(), 2);

    // Prepare takes back the lent arrows, and the copy joins the free ones beside the pool's own.
    second.Prepare();
    EXPECT_EQ(second.arrowsInUse.Count(), 0);
    EXPECT_EQ(second.freeArrows.Count(), 2);
}

}  // namespace
