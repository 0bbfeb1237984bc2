/*
 * Checks that a billboard turns to its target when the scene steps, whatever the rotation of its
 * parent. The expected axes are computed from the camera and the bar's world position, then
 * compared with the bar's world axes after a step for each mode. A second test destroys the target
 * and expects the last rotation to remain.
 */
#include "engine/ui/Billboard.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_LT(Vector3::Distance(a, b), 1e-4f) << a.ToString() << " vs " << b.ToString();
}
}  // namespace

TEST(Billboard, FacesItsTargetAfterLateUpdateUnderATurnedParent) {
    TestScene scene;
    GameObject& camera = scene.Object("camera");
    camera.GetTransform().SetPosition({0, 5, -10});
    camera.GetTransform().LookAt({0, 0, 0});
    GameObject& holder = scene.Object("enemy");
    holder.GetTransform().SetEulerAngles({0, 130, 20});  // the bar's owner turns; the bar must not
    GameObject& bar = scene.Object("bar", &holder.GetTransform());
    bar.GetTransform().SetPosition({3, 0, 0});
    auto& billboard = bar.AddComponent<Billboard>();
    billboard.target = &camera.GetTransform();

    const Vector3 camForward = camera.GetTransform().Forward();
    // The direction runs from the camera to the bar, (3, -5, 10) before normalising, so the bar's
    // forward axis points away from the viewer.
    const Vector3 away = (Vector3{3, 0, 0} - Vector3{0, 5, -10}).Normalized();
    struct Case {
        Billboard::Mode mode;
        bool upright;
        Vector3 forward, up;
        const char* why;
    };
    // For the view point mode, the double cross product leaves the part of world up that is
    // perpendicular to the view direction, which means no roll. The upright case flattens the
    // camera's forward axis by dropping its y.
    const Case cases[] = {
        {Billboard::Mode::ViewPlane, false, camForward, camera.GetTransform().Up(), "parallel to the view"},
        {Billboard::Mode::ViewPoint, false, away,
         Vector3::Cross(away, Vector3::Cross(Vector3::Up(), away)).Normalized(),
         "straight away from the camera"},
        {Billboard::Mode::ViewPlane, true, Vector3{camForward.x, 0, camForward.z}.Normalized(), Vector3::Up(),
         "upright"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        billboard.mode = c.mode;
        billboard.keepUpright = c.upright;
        // Starting each case from the identity makes sure the result comes from this step, not
        // from the rotation the previous case left.
        bar.GetTransform().localRotation = Quaternion::Identity();
        scene.Step();
        ExpectNear(bar.GetTransform().Forward(), c.forward);
        ExpectNear(bar.GetTransform().Up(), c.up);
    }
}

TEST(Billboard, KeepsItsRotationOnceItsTargetIsGone) {
    TestScene scene;
    GameObject& camera = scene.Object("camera");
    camera.GetTransform().SetEulerAngles({30, 45, 0});
    auto& billboard = scene.Add<Billboard>("label");
    billboard.target = &camera.GetTransform();
    scene.Step();
    const Quaternion faced = billboard.GetTransform().Rotation();
    scene.world.Destroy(&camera);
    // The steps after the destruction give the billboard updates without a living target; it must
    // neither turn nor reset.
    scene.StepFrames(2);
    EXPECT_EQ(billboard.GetTransform().Rotation(), faced);
}
