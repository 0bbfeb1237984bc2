/*
 * Builds a small world in each test with PhysicsTestScene, asks the static Physics queries about
 * it, and compares hits with positions worked out by hand. The queries take no world, so the scene
 * a test has just built is the one that answers. Most tests change a transform, layer, shape or
 * enabled state and query again at once, because a query has to bring the physics in line before
 * it reads. The last tests look at Bullet's own objects through PhysicsScene, where a query would
 * hide what a step left undone. Two tests also count allocations, and warm everything up before
 * they start counting.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "support/AllocationCount.h"
#include "support/PhysicsTestScene.h"

using namespace engine;

namespace {

// What a game puts next to a collider and reaches through a hit.
struct Tag : Behaviour {
    int id = 0;
};

// Checks each axis by itself, so one failure can show all three differences. The reported line is
// the one in here, not the caller's.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares addresses and never looks inside the collider, so a test may ask about one it has
// already destroyed.
bool Has(const std::vector<Collider*>& list, const Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

TEST(Physics, RayHitsTheNearerOfTwoBoxesWithPointNormalAndCollider) {
    PhysicsTestScene scene;
    // The far box is created first, so an answer in order of creation would be the wrong one.
    BoxCollider& far = scene.Box("far", {0, 0, 10});
    BoxCollider& near = scene.Box("near", {0, 0, 5});
    // The default id is 0, so reading 7 back through the hit shows that it led to this very
    // object.
    near.GetGameObject().AddComponent<Tag>().id = 7;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &near);
    // The near box reaches half a metre to each side of z = 5, so its front face is at 4.5 and the
    // normal there points back at the ray.
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    Tag* tag = hit.collider->GetGameObject().GetComponent<Tag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->id, 7);
    EXPECT_EQ(hit.GetTransform(), &near.GetTransform());

    // From the far side the far box is the nearer one.
    ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -2}, hit));
    EXPECT_EQ(hit.collider, &far);
    // The direction had length 2, yet the point still lies on the face at 10 + 0.5: only where the
    // direction points matters.
    ExpectNear(hit.point, {0, 0, 10.5f});
    ExpectNear(hit.normal, {0, 0, 1});

    // The limit of 4.4 ends just before the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f)) << "stops short of the near box";
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit)) << "passes above both";

    const std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    // Hits come sorted by distance, nearest first, although the far box was created first. The
    // second one is entered at 10 - 0.5 = 9.5.
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &far);
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-3f);
}

TEST(Physics, RayFollowsMovedRotatedAndScaledColliders) {
    PhysicsTestScene scene;
    GameObject& parent = scene.Object("parent");
    parent.GetTransform().localScale = {2, 2, 2};
    BoxCollider& box = scene.Box("box", {0, 0, 0});
    // The numbers below rest on the box keeping its local scale of 1, so that the parent's 2
    // doubles both its size and its centre offset.
    box.GetTransform().SetParent(&parent.GetTransform(), false);
    box.center = {0, 0, 1};  // scaled by the parent: 2 m along z

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    ExpectNear(hit.point, {0, 0, 1});  // centre 2, half depth 1

    // Only the parent is touched. The box's own local values stay the same, so the query has to
    // notice a change higher up.
    parent.GetTransform().localPosition = {5, 0, 0};
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit)) << "the box went with its parent";
    ASSERT_TRUE(Physics::Raycast({5, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &box);

    // Turned 90 degrees about y, the centre offset now points along x.
    parent.GetTransform().localRotation = Quaternion::Euler(0, 90, 0);
    // The turn takes +z to +x, so the scaled offset of 2 puts the centre at 5 + 2 = 7. With half a
    // width of 1 the face towards the ray is at 8.
    ASSERT_TRUE(Physics::Raycast({15, 0, 0}, {-1, 0, 0}, hit));
    ExpectNear(hit.point, {8, 0, 0});
    ExpectNear(hit.normal, {1, 0, 0});
}

// Colliders under shared parents, the parents turned and scaled between queries: each box is
// found where its own transform puts it, whichever collider the sync reached first.
TEST(Physics, CollidersUnderSharedParentsFollowEveryParentsChange) {
    PhysicsTestScene scene;
    Transform& top = scene.Object("top").GetTransform();
    Transform& left = scene.Object("left").GetTransform();
    Transform& right = scene.Object("right").GetTransform();
    left.SetParent(&top, false);
    right.SetParent(&top, false);
    left.localPosition = {-3, 0, 0};
    right.localPosition = {3, 0, 0};
    std::array<BoxCollider*, 3> boxes{&scene.Box("a", {}), &scene.Box("b", {}), &scene.Box("c", {})};
    boxes[0]->GetTransform().SetParent(&left, false);
    boxes[1]->GetTransform().SetParent(&right, false);
    // The third box hangs directly from the top, one level higher than the others, so chains of
    // different length are brought up to date together.
    boxes[2]->GetTransform().SetParent(&top, false);
    for (BoxCollider* box : boxes) box->center = {0, 0, 1};

    // Takes the expected place from the box's own transform and drops a ray on it from 20 above.
    // The boxes stand far enough apart for each ray to meet only its own. A failed ASSERT leaves
    // just this lambda, so the later passes still run; the text in when tells them apart.
    auto expectEachWhereItsTransformSays = [&](const char* when) {
        for (BoxCollider* box : boxes) {
            const Vector3 centre = box->GetTransform().TransformPoint(box->center);
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(centre + Vector3{0, 20, 0}, {0, -1, 0}, hit)) << when;
            EXPECT_EQ(hit.collider, box) << when;
        }
    };
    expectEachWhereItsTransformSays("at first");
    // A box at (-3, 0, 1) goes to (1, 0, 3), the one at (3, 0, 1) to (1, 0, -3) and the middle one
    // to (1, 0, 0).
    top.localRotation = Quaternion::Euler(0, 90, 0);
    expectEachWhereItsTransformSays("the top turned");
    // An uneven scale above a turned child can skew it, which no plain rotation and scale
    // describes. The check therefore aims at the centre only and says nothing about the faces.
    top.localScale = {2, 1, 3};
    right.localRotation = Quaternion::Euler(0, -45, 0);
    expectEachWhereItsTransformSays("the top scaled, one side turned back");
    top.localPosition = {0, 0, 40};
    expectEachWhereItsTransformSays("the top moved");
}

TEST(Physics, RayMissesWhatItsLayerMaskLeavesOut) {
    PhysicsTestScene scene;
    // The names must be set before the table below is built, because GetMask looks them up there
    // and an unknown name adds no bit.
    LayerMask::SetLayerName(8, "Front");
    LayerMask::SetLayerName(9, "Back");
    BoxCollider& front = scene.Box("front", {0, 0, 5}, Vector3::One(), 8);
    scene.Box("back", {0, 0, 10}, Vector3::One(), 9);
    // Nearest of the three, so the other cases pass only if the mask really leaves it out.
    scene.Box("ignored", {0, 0, 2}, Vector3::One(), 2);  // "Ignore Raycast"

    struct Case {
        int mask;
        const char* expected;  // the name of the object hit, or null for a miss
        const char* why;
    };
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "front", "the default skips Ignore Raycast"},
        {LayerMask::GetMask("Back"), "back", "front left out"},
        {LayerMask::GetMask("Front", "Back"), "front", "both: the nearer"},
        {LayerMask::GetMask("Default"), nullptr, "nothing on the default layer"},
        {LayerMask::GetMask("NoSuchLayer"), nullptr, "an unknown name adds nothing"},
        {Physics::AllLayers, "ignored", "all layers: the ignored box is nearest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RaycastHit hit;
        const bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, c.mask);
        // Has to stop the test on a mismatch: a hit where none was expected would go on to compare
        // a name with a null string.
        ASSERT_EQ(any, c.expected != nullptr);
        if (any) {
            EXPECT_EQ(hit.collider->GetGameObject().name, c.expected);
        }
    }

    // A layer changed at run time is seen by the next query.
    front.GetGameObject().layer = 9;
    // The same mask found the box at 10 in the table above. Now the front box at 5 shares layer 9
    // and is the nearer one.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::Infinity, LayerMask::GetMask("Back")));
    EXPECT_EQ(hit.collider, &front);
}

TEST(Physics, OverlapSphereFindsExactlyTheCollidersInRange) {
    PhysicsTestScene scene;
    // Unit spheres (radius 0.5) at these distances along x from the query's centre, radius 3:
    // a sphere is in range when its surface comes within 3, i.e. at 3.5 or nearer.
    SphereCollider& a = scene.Sphere("a", {1, 0, 0}, 0.5f);
    SphereCollider& b = scene.Sphere("b", {0, 2, 0}, 0.5f);
    // This one and the next lie on either side of the limit: its surface comes to 3.4 - 0.5 = 2.9,
    // the next one's only to 3.6 - 0.5 = 3.1.
    SphereCollider& c = scene.Sphere("c", {0, 0, -3.4f}, 0.5f);
    SphereCollider& d = scene.Sphere("d", {3.6f, 0, 0}, 0.5f);
    SphereCollider& e = scene.Sphere("e", {0, -6, 0}, 0.5f);
    // Lies wholly within the query sphere, so it is found by volume and not by surfaces that
    // cross. It alone is on layer 8, for the masked query.
    BoxCollider& inside = scene.Box("inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 8);

    const std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, 3.0f);
    // Four entries and four different colliders among them: none is listed twice.
    EXPECT_EQ(found.size(), 4u);
    EXPECT_TRUE(Has(found, &a) && Has(found, &b) && Has(found, &c) && Has(found, &inside));
    EXPECT_FALSE(Has(found, &d) || Has(found, &e));

    const std::vector<Collider*> masked = Physics::OverlapSphere({0, 0, 0}, 3.0f, 1 << 8);
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0], &inside);

    std::array<Collider*, 8> buffer{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, buffer), 4);
    std::array<Collider*, 2> small{};
    // Four are in range but there are two slots, so the result is the number written and not the
    // number in range. Which two are kept is left open.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 3.0f, small), 2) << "a full buffer stops the count";
    EXPECT_TRUE(Physics::CheckSphere({3.6f, 0, 0}, 0.1f));
    // This sphere reaches down to -4.5, while the top of the nearest one below is at -6 + 0.5 =
    // -5.5.
    EXPECT_FALSE(Physics::CheckSphere({0, -4, 0}, 0.5f));
}

TEST(Physics, BoxSweepReturnsEveryHitAlongItsPath) {
    PhysicsTestScene scene;
    BoxCollider& first = scene.Box("first", {3, 0, 0});
    // Spans 0.3 to 1.3 in height, so it shares only the strip from 0.3 to 0.5 with the sweeping
    // box.
    BoxCollider& second = scene.Box("second", {6, 0.8f, 0});  // grazed by the upper half
    BoxCollider& third = scene.Box("third", {9, 0, 0});
    scene.Box("aside", {6, 3, 0});
    // Its near side is at z = 0.4, inside the sweeping box's half depth of 0.5.
    BoxCollider& start = scene.Box("start", {0, 0, 0.9f});  // overlapped before moving

    const std::vector<RaycastHit> hits =
        Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 20.0f);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, &start);
    // A collider overlapped at the start is reported with distance exactly 0. Its normal is the
    // reversed direction of the sweep, although here the two boxes overlap along z.
    EXPECT_EQ(hits[0].distance, 0.0f);
    ExpectNear(hits[0].normal, {-1, 0, 0});
    EXPECT_EQ(hits[1].collider, &first);
    // The distance is how far the box travels, not how far its centre is from the hit: 3 - 0.5 -
    // 0.5 = 2. The next two follow the same way, 6 - 1 = 5 and 9 - 1 = 8.
    EXPECT_NEAR(hits[1].distance, 2.0f, 0.02f);
    ExpectNear(hits[1].normal, {-1, 0, 0}, 0.02f);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 0.02f);
    EXPECT_EQ(hits[2].collider, &second);
    EXPECT_NEAR(hits[2].distance, 5.0f, 0.02f);
    EXPECT_EQ(hits[3].collider, &third);
    EXPECT_NEAR(hits[3].distance, 8.0f, 0.02f);

    const std::vector<RaycastHit> shorter =
        Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 6.0f);
    // Reaching the third box takes 8 and the sweep ends at 6, which leaves the hits at 0, 2 and 5.
    EXPECT_EQ(shorter.size(), 3u) << "the third box is beyond the sweep";

    std::array<RaycastHit, 2> nearest{};
    // Unlike the overlap query, which only stops at a full buffer, the cast has to choose: hits at
    // 0 and 2 stay, those at 5 and 8 are dropped.
    ASSERT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, nearest), 2);
    EXPECT_EQ(nearest[0].collider, &start);
    EXPECT_EQ(nearest[1].collider, &first) << "a small buffer keeps the nearest hits";

    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({3, 5, 0}, 0.5f, {0, -1, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider, &first);
    // The top of the box is at 0.5 and the sphere's radius is 0.5, so its centre stops at height 1
    // after travelling 5 - 1 = 4.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
}

TEST(Physics, ColliderOutOfThePhysicsIsNoLongerFound) {
    struct Case {
        const char* why;
        void (*leave)(World&, BoxCollider&);
        // Null where the collider is destroyed, since nothing is left to bring back.
        void (*back)(BoxCollider&);
    };
    const Case cases[] = {
        {"object destroyed", [](World& w, BoxCollider& b) { w.Destroy(&b.GetGameObject()); }, nullptr},
        {"collider destroyed", [](World& w, BoxCollider& b) { w.Destroy(&b); }, nullptr},
        {"object deactivated", [](World&, BoxCollider& b) { b.GetGameObject().SetActive(false); },
         [](BoxCollider& b) { b.GetGameObject().SetActive(true); }},
        {"collider disabled", [](World&, BoxCollider& b) { b.SetEnabled(false); },
         [](BoxCollider& b) { b.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PhysicsTestScene scene;
        BoxCollider& box = scene.Box("target", {0, 0, 5});
        BoxCollider& behind = scene.Box("behind", {0, 0, 8});
        RaycastHit hit;
        // This query also brings the box into the physics, so leaving has something to take out
        // again.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        ASSERT_EQ(hit.collider, &box);

        c.leave(scene.world, box);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "at once, before the frame ends";
        EXPECT_EQ(hit.collider, &behind);
        // A tiny sphere at the box's old centre: the overlap query must forget it as well, not
        // just the ray.
        EXPECT_FALSE(Has(Physics::OverlapSphere({0, 0, 5}, 0.1f), &box));
        // Lets the frame finish, so that work put off until its end has run when the same ray is
        // cast again.
        scene.Step();
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, &behind);
        if (c.back) {
            c.back(box);
            ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
            EXPECT_EQ(hit.collider, &box) << "back in the physics";
        }
    }
}

TEST(Physics, ColliderOnAnInactiveObjectJoinsWhenActivated) {
    PhysicsTestScene scene;
    GameObject& parent = scene.Object("parent");
    // Switched off before the child exists, so the collider is added to an object that is already
    // inactive through its parent.
    parent.SetActive(false);
    GameObject& child = scene.Object("child", &parent.GetTransform());
    child.GetTransform().localPosition = {0, 0, 5};
    child.AddComponent<SphereCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Nothing is done to the child or its collider. Activating the parent alone must bring it in.
    parent.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// Colliders that come and go between two queries wait outside Bullet; the next query must see
// each as it ended up, and one that left while waiting must leave nothing behind.
TEST(Physics, CollidersSwitchedOnAndOffBetweenQueriesAreFoundAsTheyEndUp) {
    PhysicsTestScene scene;
    BoxCollider& gone = scene.Box("gone", {0, 0, 5});
    BoxCollider& back = scene.Box("back", {0, 0, 8});
    BoxCollider& moved = scene.Box("moved", {0, 0, 11});
    gone.SetEnabled(false);
    gone.SetEnabled(true);
    // The last switch decides: the collider is enabled again but its object is inactive, so it
    // must not be found.
    gone.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(true);
    moved.GetGameObject().layer = 3;  // re-enters while the query brings the physics in line
    moved.GetTransform().localPosition = {0, 0, 14};

    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    // Collected into a list so that the checks don't depend on the order of the hits.
    std::vector<Collider*> found{hits[0].collider, hits[1].collider};
    EXPECT_FALSE(Has(found, &gone));
    EXPECT_TRUE(Has(found, &back));
    EXPECT_TRUE(Has(found, &moved));
    RaycastHit hit;
    // Starts beyond the box at 8 and asks for layer 3 alone, so a hit needs both the new layer and
    // the new position: 14 - 0.5 - 10 = 3.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, 10.0f, 1 << 3));
    EXPECT_EQ(hit.collider, &moved);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);

    // The second round changes colliders after a query has seen them: one comes in, one is
    // disabled and one is destroyed. The first needs only its object back, as its collider was
    // left enabled.
    gone.GetGameObject().SetActive(true);
    back.SetEnabled(false);
    scene.world.Destroy(&moved.GetGameObject());
    scene.Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &gone);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
}

TEST(Physics, QueriesFindTriggersUnlessToldNotTo) {
    PhysicsTestScene scene;
    BoxCollider& trigger = scene.Box("trigger", {0, 0, 3});
    trigger.isTrigger = true;
    BoxCollider& solid = scene.Box("solid", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &trigger);
    // The same ray now passes through the trigger to the box behind it, and the overlap query
    // below leaves the trigger out too.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &solid);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.1f).empty());
}

TEST(Physics, ColliderBoundsFollowShapeAndTransform) {
    PhysicsTestScene scene;
    GameObject& go = scene.Object("box");
    go.GetTransform().localPosition = {1, 2, 3};
    go.GetTransform().localScale = {2, 1, 1};
    auto& box = go.AddComponent<BoxCollider>();
    box.size = {1, 2, 4};
    box.center = {0.5f, 0, 0};
    // No query or step has run yet, so the bounds must come from the fields and the transform as
    // they are now. The offset 0.5 is doubled by the scale, giving x = 1 + 1 = 2; the size becomes
    // (2, 2, 4), half of which is (1, 1, 2).
    Bounds b = box.GetBounds();
    ExpectNear(b.center, {2, 2, 3});
    ExpectNear(b.extents, {1, 1, 2});
    ExpectNear(b.Min(), {1, 1, 1});
    ExpectNear(b.Max(), {3, 3, 5});

    go.GetTransform().localRotation = Quaternion::Euler(0, 90, 0);  // x and z swap roles
    b = box.GetBounds();
    ExpectNear(b.extents, {2, 1, 1});

    GameObject& cap = scene.Object("capsule");
    auto& capsule = cap.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3.0f;
    capsule.direction = 0;
    // Direction 0 lays the capsule along x. The height includes the caps, so it reaches 1.5 each
    // way along x and just the radius along y and z.
    ExpectNear(capsule.GetBounds().extents, {1.5f, 0.5f, 0.5f});

    GameObject& mesh = scene.Object("mesh");
    mesh.GetTransform().localPosition = {20, 0, 10};
    auto& meshCollider = mesh.AddComponent<MeshCollider>();
    // The second argument is the full size. With the object at (20, 0, 10), the bounds reach from
    // 19 to 21, 0 to 2 and 9 to 11, and the ray below enters at z = 9.
    meshCollider.meshBounds = Bounds({0, 1, 0}, {2, 2, 2});
    ExpectNear(meshCollider.GetBounds().center, {20, 1, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 1.5f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &meshCollider);
    ExpectNear(hit.point, {20, 1.5f, 9});
}

TEST(Physics, CapsuleAndSphereShapesAreHitWhereTheyAre) {
    PhysicsTestScene scene;
    GameObject& go = scene.Object("capsule");
    go.GetTransform().localPosition = {0, 0, 5};
    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 4.0f;  // along y: the caps' centres at 1.5 above and below

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.9f, 0}, {0, 0, 1}, hit)) << "through the top cap";
    EXPECT_NEAR(hit.point.z, 4.7f, 1e-3f);  // 0.4 above the cap's centre: sqrt(0.5^2 - 0.4^2) = 0.3
    EXPECT_FALSE(Physics::Raycast({0, 2.1f, 0}, {0, 0, 1})) << "above it";

    capsule.direction = 2;  // now lying along z: 2 m on each side of 5
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, 3.0f, 1e-3f);
    // At this height the ray met the top cap while the capsule stood upright. Lying down, it
    // reaches only 0.5 above its axis.
    EXPECT_FALSE(Physics::Raycast({0, 1.9f, 0}, {0, 0, 1}));
    capsule.radius = 1.0f;  // resized in place
    ASSERT_TRUE(Physics::Raycast({-5, 0, 5}, {1, 0, 0}, hit));
    // The capsule's axis runs along z at x = 0, so the ray from the side meets the new radius at
    // -1.
    EXPECT_NEAR(hit.point.x, -1.0f, 1e-3f);

    SphereCollider& sphere = scene.Sphere("sphere", {10, 0, 0}, 1.0f);
    sphere.GetTransform().localScale = {1, 3, 1};  // round, scaled by the largest axis
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // The radius of 1 grows by the largest scale, 3, in every direction, so the ray along x meets
    // it at 10 - 3 = 7 although the scale along x is 1.
    EXPECT_NEAR(hit.point.x, 7.0f, 1e-3f);
}

// Rays land exactly where they enter each primitive, with that surface's normal, also at a
// slant and next to a box's edge, where a rounded approximation would miss or land short.
TEST(Physics, RaysEnterEachPrimitiveExactlyWithItsSurfaceNormal) {
    PhysicsTestScene scene;
    BoxCollider& box = scene.Box("box", {0, 0, 10}, {2, 2, 2});
    box.GetTransform().localRotation = Quaternion::Euler({0, 45, 0});
    scene.Sphere("sphere", {10, 0, 10}, 1.0f);
    auto& capsule = scene.Object("capsule").AddComponent<CapsuleCollider>();
    capsule.GetTransform().localPosition = {20, 0, 10};
    capsule.radius = 0.5f;
    capsule.height = 4.0f;

    // The box is turned by 45 degrees, so an edge faces the rays at z = 10 - 1.414, half the
    // diagonal of its 2 by 2 base. From there each face recedes by as much as the ray is off
    // centre: at x = -0.3 it is met at about 8.586 + 0.3 = 8.886. Each component of a slanted unit
    // normal is 0.707.
    const float r2 = std::sqrt(2.0f), h = std::sqrt(0.5f);
    struct Case {
        const char* what;
        Vector3 origin, direction, point, normal;
    } cases[] = {
        {"onto the box's turned face", {-0.3f, 0, 0}, {0, 0, 1}, {-0.3f, 0, 10 - r2 + 0.3f}, {-h, 0, -h}},
        {"beside the edge, on a face", {0.5f, 0.999f, 0}, {0, 0, 1}, {0.5f, 0.999f, 10 - r2 + 0.5f}, {h, 0, -h}},
        {"onto the sphere at a slant", {10 - 3, 0, 10 - 3}, {1, 0, 1}, {10 - h, 0, 10 - h}, {-h, 0, -h}},
        {"onto the capsule's side", {20, 1.2f, 0}, {0, 0, 1}, {20, 1.2f, 9.5f}, {0, 0, -1}},
        {"down onto its cap", {20, 9, 10}, {0, -1, 0}, {20, 2, 10}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.what;
        ExpectNear(hit.point, c.point, 1e-4f);
        ExpectNear(hit.normal, c.normal, 1e-4f);
        // The distance is in metres even for the slanted direction (1, 0, 1), which is not of unit
        // length: about 3.243 to the sphere, not the 2.293 steps of that direction.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-4f) << c.what;
    }
}

TEST(Physics, RayStartingInsideAColliderDoesNotHitIt) {
    PhysicsTestScene scene;
    // The ray starts at its centre and leaves through the face at z = 1; that way out must not
    // count as a hit either.
    scene.Box("around", {0, 0, 0}, {2, 2, 2});
    BoxCollider& ahead = scene.Box("ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &ahead);
}

TEST(Physics, QueriesIntoCallerBuffersAllocateNothing) {
    PhysicsTestScene scene;
    for (int i = 0; i < 6; ++i)
        scene.Sphere("s", {static_cast<float>(i), 0, 0}, 0.4f);
    Rigidbody& body = scene.Body("body", {0, 0, 3});
    body.useGravity = false;
    std::array<Collider*, 8> colliders{};
    std::array<RaycastHit, 8> hits{};
    RaycastHit hit;
    // The results are ignored here, since only the allocations matter. The output buffers are made
    // outside, so the lambda itself needs no memory.
    auto queries = [&] {
        Physics::OverlapSphereNonAlloc({2, 0, 0}, 2.0f, colliders);
        Physics::OverlapSphereNonAlloc({0, 0, 3}, 1.0f, colliders);
        Physics::RaycastNonAlloc({-5, 0, 0}, {1, 0, 0}, hits);
        Physics::BoxCastNonAlloc({-5, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, hits);
        Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit);
        Physics::SphereCast({0, 0, -5}, 0.3f, {0, 0, 1}, hit);
    };
    queries();  // first use sizes Bullet's scratch space
    // Read only after the first round. Counting from earlier would include the memory Bullet sets
    // up once and then keeps.
    const long before = countingnew::allocations.load();
    for (int i = 0; i < 10; ++i)
        queries();
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
}

TEST(Physics, EachWorldHasItsOwnPhysics) {
    {
        // This scope ends the first world before the second begins, so whatever the second one
        // shows of it would have been left in shared state.
        PhysicsTestScene first;
        first.Box("box", {0, 0, 5});
        Physics::SetGravity({0, -1, 0});
        Physics::IgnoreLayerCollision(3, 4);
        // Makes sure the first world really had working physics; otherwise the miss in the second
        // would prove nothing.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    }
    PhysicsTestScene second;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ExpectNear(Physics::Gravity(), {0, -9.81f, 0});
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

// A collider that moved once and then keeps still is touched at every step, so Bullet keeps it
// among its moving objects (leaving them would allocate); the touch hands back the box its last
// update worked out, and one that re-entered the world first gets that box worked out again,
// with the contact margin. Without a body the steps leave the move and the entry to the next
// query, as the syncs here stand for.
TEST(Physics, StillCollidersKeepTheirWorkedOutBoxWithoutAllocating) {
    PhysicsTestScene scene;
    SphereCollider& sphere = scene.Sphere("sphere", {0, 0, 0}, 0.5f);
    Physics::SyncTransforms();
    scene.StepFrames(2);
    sphere.GetTransform().localPosition = {1, 0, 0};
    Physics::SyncTransforms();
    scene.StepFrames(2);
    sphere.GetGameObject().layer = 3;  // back into the world, with the box entry gives
    Physics::SyncTransforms();
    // Gives the collider plenty of steps at rest before its box is examined, so that a one-off
    // update after its entry is over.
    scene.StepFrames(240);
    PhysicsScene* physics = PhysicsScene::Of(scene.world, false);
    ASSERT_NE(physics, nullptr);
    const btCollisionObjectArray& objects = physics->Dynamics().getCollisionObjectArray();
    const btCollisionObject* object = nullptr;
    // Bullet's object carries its collider as user pointer, which is how the test finds the right
    // one.
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i]->getUserPointer() == &sphere) object = objects[i];
    ASSERT_NE(object, nullptr);
    btVector3 lo, hi;
    // Works out the tight box from the shape and the transform; widened by the contact margin, it
    // is what the broadphase should hold.
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    // Compared exactly, not within a tolerance: the box left by the entry, without the margin,
    // would differ only slightly.
    EXPECT_EQ(object->getBroadphaseHandle()->m_aabbMin, lo - margin);
    EXPECT_EQ(object->getBroadphaseHandle()->m_aabbMax, hi + margin);

    const long before = countingnew::allocations.load();
    scene.StepFrames(240);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    RaycastHit hit;
    // After all those steps the sphere must still be found at its moved place.
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &sphere);
}

// Without a body a step leaves Bullet as the last query left it, and the next query brings the
// moves in before it reads; with a body in the world the step brings them in itself, since the
// body may meet them.
TEST(Physics, StepsWithoutABodyLeaveTheCollidersMovesToTheNextQuery) {
    PhysicsTestScene scene;
    SphereCollider& sphere = scene.Sphere("sphere", {0, 0, 0}, 0.5f);
    RaycastHit hit;
    // Brings the sphere into Bullet at x = 0, so there is an object to look up and an old position
    // to compare with.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    PhysicsScene* physics = PhysicsScene::Of(scene.world, false);
    ASSERT_NE(physics, nullptr);
    // Looked up once and read again after each move, so the sphere must keep the same Bullet
    // object throughout the test.
    const btCollisionObject* object = nullptr;
    const btCollisionObjectArray& objects = physics->Dynamics().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i]->getUserPointer() == &sphere) object = objects[i];
    ASSERT_NE(object, nullptr);

    sphere.GetTransform().localPosition = {3, 0, 0};
    scene.StepFrames(3);
    // Read straight from Bullet, because any query would sync the move and hide what the steps
    // did.
    EXPECT_EQ(object->getWorldTransform().getOrigin().x(), 0.0f) << "no step synced it";
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &sphere);

    // Placed 20 up and without gravity, so it stays clear of the sphere. Its mere presence must
    // make the step sync the colliders.
    scene.Body("body", {0, 20, 0}).useGravity = false;
    sphere.GetTransform().localPosition = {6, 0, 0};
    scene.StepFrames(1);
    EXPECT_EQ(object->getWorldTransform().getOrigin().x(), 6.0f) << "the step with a body synced it";
}
