/*
 * Casts a ray, written as o + t d with t from 0 to 1, against Bullet objects and hands each entry
 * to a RayResultCallback. RayTestWorld walks the broadphase through Leaves, which passes the
 * objects the callback accepts to RayTestObject; that takes a compound apart and gives each shape
 * to TestShape. EnterPrimitive then moves the ray into the shape's own space, where a closed form
 * solves for t, and other shapes go to Bullet's rayTestSingle. The callback's m_closestHitFraction
 * ties the tests together: Report reads it each time, so a callback that lowers it on a hit is
 * spared farther ones.
 */
#include "engine/physics/ShapeRay.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {
namespace {

// The entry of the ray o + t d (t in 0..1) into a shape in its own space; false on a miss or
// when the ray starts inside.
struct Entry {
    // A fraction of the ray, not a distance, since d is not normalised: 0.25 on a ray 8 long is 2
    // units from its start.
    btScalar t = 0;
    btVector3 normal{0, 0, 0};
};

// Clips the ray against the pair of faces on each axis; it is inside the box from the latest t0 to
// the earliest t1. With half 1, o.x = -3 and d = (4, 0, 0), x gives t0 = 0.5 and t1 = 1, so the
// entry is 0.5 with normal (-1, 0, 0).
bool EnterBox(const btVector3& half, const btVector3& o, const btVector3& d, Entry& e) {
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int enterAxis = -1;
    btScalar enterSign = 0;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these faces never crosses them, and dividing by d[a] would fail: it
        // misses when it starts outside them, else the other axes decide.
        if (d[a] == 0) {
            if (o[a] < -half[a] || o[a] > half[a]) return false;
            continue;
        }
        const btScalar inv = 1 / d[a];
        btScalar t0 = (-half[a] - o[a]) * inv, t1 = (half[a] - o[a]) * inv;
        btScalar sign = -1;  // entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        // The last face pair entered gives the normal; on a tie, at an edge, the lower axis keeps
        // it.
        if (t0 > enter) {
            enter = t0;
            enterAxis = a;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // No axis means d is zero, a negative enter means the ray starts inside or past the box, and
    // above 1 the box lies beyond its end.
    if (enterAxis < 0 || enter < 0 || enter > 1) return false;
    e.t = enter;
    e.normal.setValue(0, 0, 0);
    e.normal[enterAxis] = enterSign;
    return true;
}

// Entry into the sphere of `radius` around `c`.
bool EnterSphere(const btVector3& c, btScalar radius, const btVector3& o, const btVector3& d, Entry& e) {
    // Solves a t² + 2 b t + k = 0, with b halved so the factors 2 and 4 drop out. For radius 1 at
    // the origin, o.x = -3 and d.x = 4: a = 16, b = -12, k = 8, disc = 16 and t = (12 - 4) / 16 =
    // 0.5.
    const btVector3 m = o - c;
    const btScalar a = d.length2();
    const btScalar b = m.dot(d);
    const btScalar k = m.length2() - radius * radius;
    if (k < 0 || a == 0) return false;  // starts inside, or no ray
    const btScalar disc = b * b - a * k;
    // From outside, a positive b means the ray is heading away from the centre.
    if (disc < 0 || b > 0) return false;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    e.t = t;
    // The point is `radius` from the centre, so the division gives a unit normal without a square
    // root.
    e.normal = (m + d * t) / radius;
    return true;
}

// Entry into the capsule around the segment from -h to +h on `axis`.
bool EnterCapsule(int axis, btScalar h, btScalar radius, const btVector3& o, const btVector3& d, Entry& e) {
    auto insideAt = [&](const btVector3& p) {
        btVector3 q(0, 0, 0);
        q[axis] = std::clamp(p[axis], -h, h);
        return (p - q).length2() < radius * radius;
    };
    // Must come before the partial tests: a start in the cylinder's middle is outside both end
    // spheres, and would otherwise be reported as entering one of them from within.
    if (insideAt(o)) return false;
    bool any = false;
    // The side: a cylinder test in the two other axes, kept where it lies between the caps.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    // Zero when the ray runs along the axis; then only the caps can be entered.
    const btScalar a = d[u] * d[u] + d[v] * d[v];
    if (a > 0) {
        const btScalar b = o[u] * d[u] + o[v] * d[v];
        const btScalar k = o[u] * o[u] + o[v] * o[v] - radius * radius;
        const btScalar disc = b * b - a * k;
        if (disc >= 0) {
            const btScalar t = (-b - std::sqrt(disc)) / a;
            const btScalar along = o[axis] + d[axis] * t;
            // The cylinder solved for is endless, so an entry past either end is dropped and left
            // to the caps.
            if (t >= 0 && t <= 1 && along >= -h && along <= h) {
                e.t = t;
                btVector3 n = o + d * t;
                n[axis] = 0;
                e.normal = n / radius;
                any = true;
            }
        }
    }
    // The halves of the end spheres that face inwards lie inside the cylinder, so the smaller t is
    // the true entry. With h = 1, radius 1 and a ray crossing at height 0.5 from 3 away with d =
    // 4, the side gives 0.5 and the upper sphere about 0.533; the side is kept.
    for (const btScalar end : {-h, h}) {
        btVector3 c(0, 0, 0);
        c[axis] = end;
        Entry cap;
        if (EnterSphere(c, radius, o, d, cap) && (!any || cap.t < e.t)) {
            e = cap;
            any = true;
        }
    }
    return any;
}

// Entry into a primitive shape posed at `pose`, in world terms; -1 when the shape is no
// primitive.
int EnterPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                   const btVector3& to, Entry& e) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 o = (from - pose.getOrigin()) * basis;  // the basis's transpose: into the shape's space
    // A direction, so the origin is not subtracted. The rotation keeps lengths, so t means the
    // same here as in the world.
    const btVector3 d = (to - from) * basis;
    bool hit = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet keeps a box's half extents less its collision margin; this call gives the
            // full size.
            hit = EnterBox(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), o, d, e);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = EnterSphere(btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), o, d, e);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            hit = EnterCapsule(capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), o, d, e);
            break;
        }
        default:
            return -1;
    }
    if (hit) e.normal = basis * e.normal;
    return hit ? 1 : 0;
}

void Report(const btCollisionObject& object, btCollisionWorld::LocalShapeInfo* info, const Entry& e,
            btCollisionWorld::RayResultCallback& callback) {
    // At an equal fraction the hit reported first stands.
    if (e.t >= callback.m_closestHitFraction) return;
    btCollisionWorld::LocalRayResult result(&object, info, e.normal, e.t);
    callback.addSingleResult(result, true);
}

// `childIndex` is -1 for a shape that is not in a compound; its primitive hits then carry a null
// shape info.
void TestShape(const btVector3& from, const btVector3& to, const btCollisionObject& object,
               const btCollisionShape& shape, const btTransform& pose, int childIndex,
               btCollisionWorld::RayResultCallback& callback) {
    Entry e;
    const int primitive = EnterPrimitive(shape, pose, from, to, e);
    if (primitive > 0) {
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = childIndex;
        Report(object, childIndex >= 0 ? &info : nullptr, e, callback);
    } else if (primitive < 0) {
        // `pose` goes in by itself because a compound's child does not sit at the object's own
        // transform.
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(&object), &shape, pose, callback);
    }
}

struct Leaves : btBroadphaseRayCallback {
    btVector3 from, to;
    btCollisionWorld::RayResultCallback* callback = nullptr;

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at fraction 0, so the remaining objects need no test.
        if (callback->m_closestHitFraction == 0) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (callback->needsCollision(const_cast<btBroadphaseProxy*>(proxy))) RayTestObject(from, to, *object, *callback);
        return true;
    }
};

}  // namespace

void RayTestObject(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                   btCollisionWorld::RayResultCallback& callback) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (!shape->isCompound()) {
        TestShape(from, to, object, *shape, pose, -1, callback);
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // Children are tested in index order, not by distance; the closest fraction sorts out the
    // nearest. A ray that starts inside one child can still hit another.
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        TestShape(from, to, object, *compound->getChildShape(i), pose * compound->getChildTransform(i), i,
                  callback);
}

void RayTestWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback) {
    Leaves leaves;
    leaves.from = from;
    leaves.to = to;
    leaves.callback = &callback;
    // The broadphase's ray walk needs what Bullet's own ray test sets up.
    const btVector3 dir = (to - from).normalized();
    // The walk tests bounding boxes by these inverses, and the signs pick the near and far corner
    // on each axis. A zero component gets a huge inverse in place of a division by zero: for the
    // direction (0, 0, 1) the first two are BT_LARGE_FLOAT and the third is 1.
    for (int a = 0; a < 3; ++a) {
        leaves.m_rayDirectionInverse[a] = dir[a] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[a];
        leaves.m_signs[a] = leaves.m_rayDirectionInverse[a] < 0;
    }
    // `dir` has unit length, so this is the ray's length, and boxes past its end are skipped.
    leaves.m_lambda_max = dir.dot(to - from);
    world.getBroadphase()->rayTest(from, to, leaves);
}

}  // namespace engine::bullet
