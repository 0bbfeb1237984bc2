// The scene's shapes as drawn: an orthographic camera two units up and down from the middle
// of a 200-pixel window, so a world point (x, y) lands on pixel (100 + 50x, 100 + 50y).
#include "engine/window/SceneDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/SpriteAtlas.h"
#include "support/TempDir.h"
#include "support/TestScene.h"
#include "window/DrawTarget.h"

namespace {

using engine::Color;
using engine::Vector3;

struct ShapeScene {
    TestScene scene;
    ShapeScene() {
        engine::GameObject& eye = scene.Object("Camera");
        eye.tag = "MainCamera";
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 2.0f;
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = Color::Black();
    }
    engine::MeshRenderer& Body(Vector3 at, Color colour) {
        engine::GameObject& go = scene.Object("Body");
        go.GetTransform().SetPosition(at);
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Body");
        material->color = colour;
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

int Px(float world) {
    return static_cast<int>(100.0f + 50.0f * world);
}

}  // namespace

// Points inside each shape's bounding box: coloured where the shape is, sky where only the
// box would be.
TEST(SceneDrawer, DrawsSphereAndCapsuleCollidersAsTheirShapesAndOtherRenderersAsBoxes) {
    SKIP_WITHOUT_DISPLAY();
    enum class Kind { Sphere, CapsuleAlongX, NoCollider };
    struct Point {
        float x, y;
        bool covered;
    };
    struct Case {
        Kind kind;
        Point points[3];
        const char* why;
    };
    const Case cases[] = {
        {Kind::Sphere,
         {{0.0f, 0.0f, true}, {0.6f, -0.6f, true}, {0.85f, 0.85f, false}},
         "a corner of its box"},
        {Kind::CapsuleAlongX, {{1.2f, 0.0f, true}, {1.4f, 0.4f, false}, {0.0f, 0.6f, false}}, "rounded ends"},
        {Kind::NoCollider,
         {{0.0f, 0.0f, true}, {0.85f, 0.85f, true}, {1.1f, 0.0f, false}},
         "a box of its bounds"},
    };
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ShapeScene s;
        engine::MeshRenderer& body = s.Body({0.0f, 0.0f, 5.0f}, Color::Red());
        body.localBounds = engine::Bounds(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
        if (c.kind == Kind::Sphere) body.GetGameObject().AddComponent<engine::SphereCollider>().radius = 1.0f;
        if (c.kind == Kind::CapsuleAlongX) {
            auto& capsule = body.GetGameObject().AddComponent<engine::CapsuleCollider>();
            capsule.direction = 0;
            capsule.radius = 0.5f;
            capsule.height = 3.0f;
        }
        s.scene.Step();
        engine::SceneDrawer drawer;
        ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
        for (const Point& p : c.points) {
            const Color seen = target.At(Px(p.x), Px(p.y));
            SCOPED_TRACE(testing::Message()
                         << "at " << p.x << "," << p.y << ": " << seen.r << "," << seen.g << "," << seen.b);
            EXPECT_EQ(SameHue(seen, Color::Red()), p.covered);
            if (!p.covered) {
                EXPECT_TRUE(Near(seen, Color::Black()));
            }
        }
    }
}

// A diagonal line and a trail laid by a moving object are strips along their points, not
// the boxes round them.
TEST(SceneDrawer, DrawsLinesAndTrailsAsStripsInTheirColours) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    ShapeScene s;
    auto& line = s.scene.Add<engine::LineRenderer>("Line");
    const Vector3 ends[] = {{-1.5f, -1.5f, 5.0f}, {0.5f, 0.5f, 5.0f}};
    line.SetPositions(ends);
    line.startWidth = line.endWidth = 0.2f;
    line.startColor = line.endColor = Color::Green();

    auto& trail = s.scene.Add<engine::TrailRenderer>("Trail");
    trail.GetGameObject().GetTransform().SetPosition({-1.5f, 1.2f, 5.0f});
    trail.startWidth = trail.endWidth = 0.2f;
    trail.startColor = trail.endColor = Color::Blue();
    for (int i = 0; i < 10; ++i) {
        s.scene.Step();
        trail.GetGameObject().GetTransform().SetPosition(
            {-1.5f + 0.3f * static_cast<float>(i + 1), 1.2f, 5.0f});
    }
    ASSERT_GE(trail.PositionCount(), 5);

    engine::SceneDrawer drawer;
    ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
    EXPECT_TRUE(Near(target.At(Px(-0.5f), Px(-0.5f)), Color::Green()));
    EXPECT_TRUE(Near(target.At(Px(0.0f), Px(-1.0f)), Color::Black())) << "inside the line's box only";
    EXPECT_TRUE(Near(target.At(Px(0.0f), Px(1.2f)), Color::Blue()));
    EXPECT_TRUE(Near(target.At(Px(0.0f), Px(1.5f)), Color::Black())) << "beside the trail";
}

// Authored primitives replace the box of a renderer's bounds: each shape in its own colour
// tinted by the material, at its offset turned and scaled with the object.
TEST(SceneDrawer, DrawsAuthoredPrimitivesInTheObjectsFrameInTheirColours) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    ShapeScene s;
    // Turned a quarter round z and scaled by 2: local +x is world +y.
    engine::MeshRenderer& body = s.Body({0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 0.5f, 1.0f});
    body.localBounds = engine::Bounds(Vector3::Zero(), Vector3(4.0f, 4.0f, 4.0f));
    body.GetGameObject().GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    body.GetGameObject().GetTransform().localScale = {2.0f, 2.0f, 2.0f};
    using Kind = engine::PrimitiveShape::Kind;
    body.GetGameObject().AddComponent<engine::PrimitiveShapes>().shapes = {
        {Kind::Box, {0.3f, 0.3f, 0.3f}, {0.5f, 0.0f, 0.0f}, Color::Red()},
        {Kind::Cylinder, {0.3f, 0.6f, 0.3f}, {-0.5f, 0.0f, 0.0f}, Color::Green()},
        {Kind::Capsule, {0.2f, 0.8f, 0.2f}, {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    s.scene.Step();
    engine::SceneDrawer drawer;
    ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
    struct Point {
        float x, y;
        Color colour;  // of the surface seen there; black: the sky
        const char* why;
    };
    const Point points[] = {
        {0.0f, 1.0f, Color::Red(), "the box's offset turned onto +y and doubled"},
        {0.0f, -1.0f, Color::Green(), "the cylinder on the other side"},
        {-1.0f, 0.0f, {1.0f, 1.0f, 0.5f, 1.0f}, "the capsule, white tinted by the material"},
        {0.0f, 0.0f, Color::Black(), "no box of the bounds in the middle"},
        {1.5f, 1.5f, Color::Black(), "nor at its corner"},
    };
    for (const Point& p : points) {
        const Color seen = target.At(Px(p.x), Px(p.y));
        SCOPED_TRACE(testing::Message() << p.why << ": " << seen.r << "," << seen.g << "," << seen.b);
        if (p.colour.r + p.colour.g + p.colour.b == 0.0f)
            EXPECT_TRUE(Near(seen, Color::Black()));
        else
            EXPECT_TRUE(SameHue(seen, p.colour));
    }
}

// Opaque shapes show their outside only: the same surface seen through a mirroring scale, or
// from its lower end (a mirrored cap), is lit as it is from its other side; a camera inside a
// shape sees past it.
TEST(SceneDrawer, ShowsOpaqueShapesFromOutsideWhicheverWayTheyAreTurned) {
    SKIP_WITHOUT_DISPLAY();
    using Kind = engine::PrimitiveShape::Kind;
    struct Pose {
        Vector3 euler;
        Vector3 scale;
    };
    struct Case {
        Kind kind;
        Pose seen, reference;
        const char* why;
    };
    const Case cases[] = {
        {Kind::Box, {{0, 0, 0}, {-1, 1, 1}}, {{0, 0, 0}, {1, 1, 1}}, "a mirrored object"},
        {Kind::Capsule, {{90, 0, 0}, {1, 1, 1}}, {{-90, 0, 0}, {1, 1, 1}}, "a capsule's lower end"},
        {Kind::Cylinder, {{90, 0, 0}, {1, 1, 1}}, {{-90, 0, 0}, {1, 1, 1}}, "a cylinder's lower cap"},
    };
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Color seen[2];
        for (int i = 0; i < 2; ++i) {
            ShapeScene s;
            engine::MeshRenderer& body = s.Body({0.0f, 0.0f, 5.0f}, Color::White());
            const Pose& pose = i == 0 ? c.seen : c.reference;
            body.GetGameObject().GetTransform().SetEulerAngles(pose.euler);
            body.GetGameObject().GetTransform().localScale = pose.scale;
            body.GetGameObject().AddComponent<engine::PrimitiveShapes>().shapes = {
                {c.kind, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, Color::Red()}};
            s.scene.Step();
            engine::SceneDrawer drawer;
            ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
            seen[i] = target.At(Px(0.0f), Px(0.0f));
        }
        SCOPED_TRACE(testing::Message() << seen[0].r << "," << seen[0].g << "," << seen[0].b << " against "
                                        << seen[1].r << "," << seen[1].g << "," << seen[1].b);
        EXPECT_TRUE(SameHue(seen[0], Color::Red()));
        EXPECT_TRUE(Near(seen[0], seen[1]));
    }

    ShapeScene s;
    engine::MeshRenderer& room = s.Body({0.0f, 0.0f, 0.0f}, Color::White());
    room.GetGameObject().AddComponent<engine::PrimitiveShapes>().shapes = {
        {Kind::Box, {20.0f, 20.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, Color::Green()}};
    s.Body({0.0f, 0.0f, 5.0f}, Color::Red()).localBounds = engine::Bounds(Vector3::Zero(), Vector3::One());
    s.scene.Step();
    engine::SceneDrawer drawer;
    ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
    EXPECT_TRUE(SameHue(target.At(Px(0.0f), Px(0.0f)), Color::Red())) << "the box in front, inside the room";
    EXPECT_TRUE(Near(target.At(Px(1.5f), Px(1.5f)), Color::Black())) << "the sky through the room's walls";
}

// Shapes are left out only when wholly outside the view: one whose middle lies off the
// screen, or behind the camera, still shows the part that reaches in.
TEST(SceneDrawer, DrawsShapesThatReachIntoTheViewFromOutsideIt) {
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        bool perspective;
        Vector3 centre, size;
        int px, py;
        const char* why;
    };
    const Case cases[] = {
        {false, {3.2f, 0.0f, 5.0f}, {3.0f, 1.0f, 1.0f}, Px(1.85f), Px(0.0f), "its middle right of the screen"},
        {false, {0.0f, -2.9f, 5.0f}, {1.0f, 2.0f, 1.0f}, Px(0.0f), Px(-1.95f), "its middle below the screen"},
        {true, {0.0f, -1.0f, -5.0f}, {10.0f, 0.2f, 20.0f}, 100, 30, "a floor from behind the camera"},
    };
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ShapeScene s;
        if (c.perspective) {
            auto* camera = engine::Camera::Main();
            ASSERT_NE(camera, nullptr);
            camera->orthographic = false;
            camera->fieldOfView = 60.0f;
        }
        s.Body(c.centre, Color::Red()).GetGameObject().AddComponent<engine::PrimitiveShapes>().shapes = {
            {engine::PrimitiveShape::Kind::Box, c.size, {0.0f, 0.0f, 0.0f}, Color::Red()}};
        s.scene.Step();
        engine::SceneDrawer drawer;
        ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
        EXPECT_TRUE(SameHue(target.At(c.px, c.py), Color::Red()));
    }
}

// Particles that a box wholly hides are left out; one in front of it, one beside it and one
// reaching past its edge still show, through a perspective camera and an orthographic one.
TEST(SceneDrawer, DrawsEveryParticleThatABoxDoesNotWhollyHide) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        ShapeScene s;
        auto& camera = *engine::Camera::Main();
        camera.orthographic = orthographic;
        // At depth 5 the perspective camera sees the orthographic one's four units up and down.
        camera.fieldOfView = 2.0f * std::atan(2.0f / 5.0f) * 180.0f / 3.14159265f;
        engine::MeshRenderer& body = s.Body({0.0f, 0.0f, 5.0f}, Color::White());
        body.localBounds = engine::Bounds(Vector3::Zero(), Vector3(1.0f, 1.0f, 1.0f));
        body.GetGameObject().AddComponent<engine::PrimitiveShapes>().shapes = {
            {engine::PrimitiveShape::Kind::Box, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, Color::Red()}};
        const auto burst = [&](Vector3 at, Color colour) {
            auto& sparks = s.scene.Add<engine::ParticleSystem>("Sparks");
            sparks.GetGameObject().GetTransform().SetPosition(at);
            sparks.main.startSpeed = 0.0f;
            sparks.main.startSize = 0.4f;
            sparks.main.startColor = colour;
            sparks.Emit(3);
        };
        burst({0.0f, 0.0f, 5.7f}, Color::Blue());   // behind the box
        burst({-0.2f, 0.2f, 4.0f}, Color::Green());  // in front of it
        burst({1.2f, -1.2f, 5.7f}, Color::Green());  // beside it
        burst({0.6f, -0.2f, 5.7f}, Color::Green());  // half behind its right edge
        s.scene.Step();
        engine::SceneDrawer drawer;
        ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
        // Where each lands on the screen: the perspective camera's view shrinks with depth.
        const auto at = [&](float x, float y, float depth) {
            const float k = orthographic ? 1.0f : 5.0f / depth;
            return target.At(Px(x * k), Px(y * k));
        };
        EXPECT_TRUE(SameHue(at(0.3f, 0.3f, 5.0f), Color::Red())) << "the box over the hidden burst";
        EXPECT_TRUE(Near(at(-0.2f, 0.2f, 4.0f), Color::Green())) << "in front of the box";
        EXPECT_TRUE(Near(at(1.2f, -1.2f, 5.7f), Color::Green())) << "beside the box";
        EXPECT_TRUE(Near(at(0.75f, -0.2f, 5.7f), Color::Green())) << "past the box's edge";
    }
}

namespace {

// An art folder of two pictures: a white disc filling its square, and a square red on its
// left half and blue on its right.
struct TwoPictures {
    TempDir dir;
    engine::SpriteAtlas atlas;
    TwoPictures() {
        std::ofstream(dir.File("dot.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)";
        std::ofstream(dir.File("halves.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="32" height="64" fill="#f00"/><rect x="32" width="32" height="64" fill="#00f"/></svg>)";
    }
    bool Ready() { return atlas.Load(dir.path) == 2 && atlas.Upload(); }
};

}  // namespace

// A particle is its system's picture, not a square: round where the picture is round, tinted
// by its colour; added ones sum where they overlap, blended ones cover; a streak runs along its
// motion. A sprite in the world is its picture on its object's plane.
TEST(SceneDrawer, DrawsParticlesAndWorldSpritesAsTheirPictures) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    TwoPictures art;
    ASSERT_TRUE(art.Ready());
    ShapeScene s;
    const auto dot = [&](Vector3 at, Color colour, engine::ParticleSystemBlend blend, float speed = 0.0f) {
        auto& ps = s.scene.Add<engine::ParticleSystem>("Dot");
        ps.GetGameObject().GetTransform().SetPosition(at);
        ps.GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // forward: +x
        ps.main.startSpeed = speed;
        ps.main.startSize = 1.6f;
        ps.main.startColor = colour;
        ps.renderer.sprite = "dot";
        ps.renderer.blend = blend;
        ps.renderer.lengthScale = speed > 0.0f ? 1.0f : 0.0f;
        ps.Emit(1);
        return &ps;
    };
    dot({-1.0f, 1.0f, 5.0f}, Color::Green(), engine::ParticleSystemBlend::Alpha);
    dot({1.0f, 1.0f, 5.0f}, Color::Red(), engine::ParticleSystemBlend::Additive);
    dot({1.0f, 1.0f, 5.0f}, Color::Green(), engine::ParticleSystemBlend::Additive);
    engine::ParticleSystem* streak = dot({-1.0f, -1.0f, 5.0f}, Color::Green(), engine::ParticleSystemBlend::Alpha, 2.0f);
    streak->main.startSize = 0.4f;
    streak->Clear();
    streak->Emit(1);  // 0.4 across, and 0.4 + 2 units a second times a second along its flight
    auto& sprite = s.scene.Add<engine::SpriteRenderer>("Picture");
    sprite.sprite = "halves";
    sprite.GetGameObject().GetTransform().SetPosition({1.0f, -1.0f, 5.0f});
    sprite.GetGameObject().GetTransform().localScale = {1.2f, 1.2f, 1.0f};
    engine::SceneDrawer drawer;
    drawer.UseAtlas(&art.atlas);
    ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
    EXPECT_TRUE(Near(target.At(Px(-1.0f), Px(1.0f)), Color::Green())) << "the disc's middle";
    EXPECT_TRUE(Near(target.At(Px(-1.0f + 0.7f), Px(1.0f + 0.7f)), Color::Black())) << "the quad's corner is clear";
    EXPECT_TRUE(Near(target.At(Px(1.0f), Px(1.0f)), Color(1.0f, 1.0f, 0.0f, 1.0f))) << "added, red and green make yellow";
    EXPECT_TRUE(Near(target.At(Px(1.0f - 0.3f), Px(-1.0f)), Color::Red())) << "the picture's left half";
    EXPECT_TRUE(Near(target.At(Px(1.0f + 0.3f), Px(-1.0f)), Color::Blue())) << "its right half";
    EXPECT_TRUE(Near(target.At(Px(-1.0f + 0.8f), Px(-1.0f)), Color::Green())) << "the streak, along its flight";
    EXPECT_TRUE(Near(target.At(Px(-1.0f), Px(-1.0f + 0.35f)), Color::Black())) << "and narrow across it";
}

namespace {

std::vector<unsigned char> ReadFrame() {
    std::vector<unsigned char> rgb(3 * DrawTarget::kSize * DrawTarget::kSize);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, DrawTarget::kSize, DrawTarget::kSize, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

}  // namespace

// What a nearer box hides of the boxes behind it may be left out, and nothing more: beside the
// nearer boxes the picture is the one drawn without them, to the level, so no hole reaches
// past them and the rest of a face, cut round the hole, leaves no gap; a face that leans in
// front of a nearer box is drawn whole.
TEST(SceneDrawer, DrawsBehindNearerBoxesOnlyWhatTheyDoNotHide) {
    SKIP_WITHOUT_DISPLAY();
    struct Box {
        Vector3 centre, size, euler;
    };
    struct Case {
        bool perspective;
        std::vector<Box> far, near;
        float frontX, frontY;  // a point (x, y at depth 5) where the far face is before the near box
        const char* why;
    };
    const float none = 99.0f;
    const Case cases[] = {
        {false, {{{0, 0, 8}, {6, 6, 0.5f}, {}}}, {{{0.3f, -0.2f, 5}, {1.6f, 1.6f, 1.6f}, {}}}, none, none,
         "a wall behind a box, orthographic"},
        {true, {{{0, 0, 8}, {6, 6, 0.5f}, {}}}, {{{0.3f, -0.2f, 5}, {1.6f, 1.6f, 1.6f}, {}}}, none, none,
         "a wall behind a box"},
        {true, {{{0, -1.5f, 3}, {10, 0.2f, 20}, {}}}, {{{0, -0.4f, 6}, {1.6f, 1.6f, 1.6f}, {}}}, none, none,
         "a floor from behind the camera, under a box"},
        {true,
         {{{0, 0, 8}, {6, 6, 0.5f}, {}}},
         {{{-0.9f, 0, 5}, {1.5f, 1.5f, 1.5f}, {}}, {{0.9f, 0.1f, 5}, {1.5f, 1.5f, 1.5f}, {}}},
         none,
         none,
         "two boxes before one wall"},
        {true, {{{0, 0, 5.5f}, {6, 6, 0.3f}, {70, 0, 0}}}, {{{0, 0, 5}, {1.6f, 1.6f, 1.6f}, {}}}, 0.0f, -0.8f,
         "a wall leaning through the box"},
    };
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<unsigned char> frames[2];
        for (int withNear = 0; withNear < 2; ++withNear) {
            ShapeScene s;
            auto& camera = *engine::Camera::Main();
            camera.orthographic = !c.perspective;
            camera.fieldOfView = 2.0f * std::atan(2.0f / 5.0f) * 180.0f / 3.14159265f;
            const auto add = [&](const Box& b, Color colour) {
                engine::MeshRenderer& body = s.Body(b.centre, Color::White());
                body.GetGameObject().GetTransform().SetEulerAngles(b.euler);
                body.GetGameObject().AddComponent<engine::PrimitiveShapes>().shapes = {
                    {engine::PrimitiveShape::Kind::Box, b.size, {0.0f, 0.0f, 0.0f}, colour}};
            };
            for (const Box& b : c.far)
                add(b, Color::Green());
            if (withNear)
                for (const Box& b : c.near)
                    add(b, Color::Red());
            s.scene.Step();
            engine::SceneDrawer drawer;
            ASSERT_TRUE(drawer.Draw(DrawTarget::kSize, DrawTarget::kSize));
            frames[withNear] = ReadFrame();
        }
        // Pixels of the screen where a point at (x, y, depth) lands.
        const auto screen = [&](float x, float depth) {
            return 100.0f + 50.0f * x * (c.perspective ? 5.0f / depth : 1.0f);
        };
        const auto besideNear = [&](int px, int py) {
            for (const Box& b : c.near) {
                const float front = b.centre.z - b.size.z * 0.5f;
                const float x0 = screen(b.centre.x - b.size.x * 0.5f, front) - 2.0f;
                const float x1 = screen(b.centre.x + b.size.x * 0.5f, front) + 2.0f;
                const float y0 = screen(b.centre.y - b.size.y * 0.5f, front) - 2.0f;
                const float y1 = screen(b.centre.y + b.size.y * 0.5f, front) + 2.0f;
                if (px >= x0 && px <= x1 && py >= y0 && py <= y1) return false;
            }
            return true;
        };
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < DrawTarget::kSize; ++y)
            for (int x = 0; x < DrawTarget::kSize; ++x) {
                if (!besideNear(x, y)) continue;
                const size_t i = 3 * (static_cast<size_t>(y) * DrawTarget::kSize + x);
                for (int k = 0; k < 3; ++k)
                    if (std::abs(frames[0][i + k] - frames[1][i + k]) > 1) {
                        if (differing++ == 0) firstX = x, firstY = y;
                        break;
                    }
            }
        EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
        const Box& box = c.near.front();
        const size_t middle = 3 * (static_cast<size_t>(screen(box.centre.y, 5.0f)) * DrawTarget::kSize +
                                   static_cast<size_t>(screen(box.centre.x, 5.0f)));
        const Color seen{frames[1][middle] / 255.0f, frames[1][middle + 1] / 255.0f, frames[1][middle + 2] / 255.0f,
                         1.0f};
        if (c.frontX == none) {
            EXPECT_TRUE(SameHue(seen, Color::Red())) << "the nearer box in its middle";
            continue;
        }
        const size_t front = 3 * (static_cast<size_t>(screen(c.frontY, 5.0f)) * DrawTarget::kSize +
                                  static_cast<size_t>(screen(c.frontX, 5.0f)));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(frames[1][front + k], frames[0][front + k]) << "the leaning face before the box";
    }
}
