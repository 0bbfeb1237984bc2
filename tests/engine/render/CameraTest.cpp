/*
 * Checks how a camera maps world points to pixels and back, for perspective and orthographic
 * lenses, and which camera counts as the main one. Round trips from a tilted camera show that both
 * directions agree, and known points on known pixels catch an error that both would share and so
 * cancel out. Screen size is global, so tests that change it hold a ScreenGuard.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "support/TestScene.h"

using engine::Camera;
using engine::Screen;
using engine::Vector3;

namespace {
// Restores the default size in its destructor, so a test that ends early still leaves the screen
// as others expect it.
struct ScreenGuard {
    ~ScreenGuard() { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

// Projects p onto the ray and measures from there, which is right for a direction of length 1. The
// ray is treated as a full line, so a point behind its origin also counts as near.
float DistanceToRay(const engine::Ray& ray, Vector3 p) {
    const float along = Vector3::Dot(p - ray.origin, ray.direction);
    return Vector3::Distance(ray.GetPoint(along), p);
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(Camera, WorldPointsRoundTripThroughTheScreenAndItsRays) {
    struct Case {
        const char* why;
        bool orthographic;
        float fov;
        int width, height;
        Vector3 point;
    };
    const Case cases[] = {
        {"portrait perspective", false, 60.0f, 1080, 1920, {1.5f, -2.0f, 12.0f}},
        {"landscape wide lens", false, 90.0f, 1920, 1080, {-4.0f, 3.0f, 6.0f}},
        {"narrow lens, far away", false, 20.0f, 1080, 1920, {0.5f, 0.2f, 300.0f}},
        {"orthographic", true, 60.0f, 1080, 1920, {2.0f, 1.0f, 40.0f}},
    };
    ScreenGuard guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Screen::SetResolution(c.width, c.height);
        TestScene scene;
        auto& camera = scene.Add<Camera>("camera");
        camera.orthographic = c.orthographic;
        camera.fieldOfView = c.fov;
        camera.GetTransform().SetPosition({3.0f, 2.0f, -5.0f});
        camera.GetTransform().SetEulerAngles({10.0f, 25.0f, 5.0f});
        // The case gives its point in camera space, so its z is the depth expected on the screen
        // whatever the camera's pose.
        const Vector3 world = camera.GetTransform().TransformPoint(c.point);

        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, c.point.z, 1e-3f) << "z is the depth in front of the camera";
        // The tolerance grows with depth, from 0.006 at 6 to 0.3 at 300, because a rounding error
        // in pixels spans more of the world further away.
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f * c.point.z);

        const engine::Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(DistanceToRay(ray, world), 1e-3f * c.point.z) << "the ray through the pixel hits the point";
        EXPECT_NEAR(
            Vector3::Dot(ray.origin - camera.GetTransform().Position(), camera.GetTransform().Forward()),
            camera.nearClipPlane, 1e-4f)
            << "rays start on the near plane";
    }
}

TEST(Camera, TheLensMapsKnownPointsToKnownPixels) {
    ScreenGuard guard;
    Screen::SetResolution(1000, 2000);
    TestScene scene;
    auto& camera = scene.Add<Camera>("camera");
    camera.fieldOfView = 90.0f;  // at depth d the view is 2d high and d wide
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {500, 1000, 5}, 1e-3f);
    // At depth 5 the view reaches 5 up and 2.5 to each side. A point 5 up lands on y = 2000, so
    // pixel y counts from the bottom.
    ExpectNear(camera.WorldToScreenPoint({0, 5, 5}), {500, 2000, 5}, 1e-2f);
    ExpectNear(camera.WorldToScreenPoint({-2.5f, 0, 5}), {0, 1000, 5}, 1e-2f);
    ExpectNear(camera.ScreenPointToRay(engine::Vector2{500, 1000}).direction, {0, 0, 1}, 1e-6f);

    camera.orthographic = true;
    camera.orthographicSize = 4.0f;  // 8 high, 4 wide at any depth
    // Half the width is 2 and half the height 4, so this is the bottom right corner, and the depth
    // of 50 changes nothing but z.
    ExpectNear(camera.WorldToScreenPoint({2, -4, 50}), {1000, 0, 50}, 1e-2f);
    // Even at the corner pixel the ray runs straight ahead, since orthographic rays are parallel.
    ExpectNear(camera.ScreenPointToRay(engine::Vector2{0, 0}).direction, {0, 0, 1}, 1e-6f);

    // A point on the camera's own plane stays finite.
    const Vector3 edge = camera.WorldToScreenPoint({1, 1, 0});
    camera.orthographic = false;
    // In perspective a depth of 0 would mean dividing by zero, so the projection has to guard
    // against it.
    const Vector3 flat = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(edge.x) && std::isfinite(flat.x) && std::isfinite(flat.y));
}

TEST(Camera, ChildCamerasShareTheRigPose) {
    TestScene scene;
    engine::GameObject& rig = scene.Object("rig");
    auto& front = rig.AddComponent<Camera>();
    // The overlay hangs under the rig with no offset of its own, so both cameras must see the same
    // view.
    auto& overlay = scene.Object("overlay", &rig.GetTransform()).AddComponent<Camera>();
    overlay.depth = 1.0f;
    rig.GetTransform().SetPosition({0, 4, -10});
    rig.GetTransform().SetEulerAngles({20, 180, 0});
    const Vector3 p{1, 2, 3};
    ExpectNear(overlay.WorldToScreenPoint(p), front.WorldToScreenPoint(p), 1e-3f);
    // Moved after both cameras have been used, so a view kept from the first call would show up as
    // stale.
    rig.GetTransform().Translate({1, 0, 0});
    ExpectNear(overlay.WorldToScreenPoint(p), front.WorldToScreenPoint(p), 1e-3f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMain) {
    TestScene scene;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& plain = scene.Add<Camera>("plain");
    engine::GameObject& a = scene.Object("a");
    a.tag = "MainCamera";
    auto& first = a.AddComponent<Camera>();
    engine::GameObject& b = scene.Object("b");
    b.tag = "MainCamera";
    auto& second = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    // Two ways of dropping out are tried: here the component is disabled, and further down the
    // whole object is switched off.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    b.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The untagged camera is still listed although it never counts as main.
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_EQ(Camera::AllCameras()[0], &plain);
    scene.world.DestroyImmediate(&plain.GetGameObject());
    EXPECT_TRUE(Camera::AllCameras().empty());
}
