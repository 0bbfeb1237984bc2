/*
 * Answers ray, sweep and overlap queries against the current physics scene and forwards its
 * settings. A query syncs the scene with the objects' transforms, sizes a shape borrowed from the
 * scene if it needs one, and runs a Bullet test whose callback turns raw results into colliders
 * and filters them. Rays and sweeps are first cut to the scene's bounds, and their hit fractions
 * are scaled back to distances. Accepted results go to a single nearest hit or to a sink, which
 * hides whether the caller gave a fixed buffer or a growing list. The scene's query object and
 * shapes are shared, so one query must finish before the next begins.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeRay.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Null for a default-constructed hit, which has no collider; the transform belongs to the collider
// that was hit, not to the body it may be part of.
Transform* RaycastHit::GetTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

// Also null when the collider is static, so callers must test the result even after a successful
// query.
Rigidbody* RaycastHit::GetRigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

namespace {

using bullet::FromBt;
using bullet::kMinDimension;
using bullet::ToBt;

// Contact points closer than this count as touching: Bullet also reports near misses.
constexpr float kTouching = 1e-4f;
// Rays and sweeps are cut where they leave the scene's bounds (plus this), so an endless
// ray keeps float precision along its length.
constexpr float kBoundsPadding = 1.0f;

// The collider behind a shape, a compound body's shape resolved to its child.
const Collider* ColliderOfShape(const btCollisionShape* shape, int childIndex) {
    // The user pointer is read from the child, because a compound's own shape stands for several
    // colliders. An index outside the children gives null, which the filter then rejects.
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(childIndex);
    }
    // Relies on every shape in the world carrying its Collider in the user pointer; the cast
    // checks nothing.
    return static_cast<const Collider*>(shape->getUserPointer());
}

// Bullet puts the index of a compound's child in the triangle index. Without shape info the index
// is -1, which is harmless for a plain shape and resolves to no collider for a compound.
Collider* ColliderOf(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const int child = info ? info->m_triangleIndex : -1;
    return const_cast<Collider*>(ColliderOfShape(object->getCollisionShape(), child));
}

// Filters in two stages: the layer test runs on the broadphase proxy before any exact geometry
// work, while the collider tests need the shape resolved and so run on each result.
struct QueryFilter {
    int layerMask = Physics::DefaultRaycastLayers;
    bool hitTriggers = true;

    // Compares the mask with the proxy's group, so the group must hold the layer's bit: mask 4
    // finds only proxies whose group includes 1 << 2.
    bool Proxy(const btBroadphaseProxy* p) const { return (p->m_collisionFilterGroup & layerMask) != 0; }
    bool Accepts(const Collider* c) const {
        return c && !c->IsDestroyPending() && (hitTriggers || !c->isTrigger);
    }
};

// Where hits go: the caller's buffer (the nearest kept when it is full) or a growing list.
// One hit per collider, the nearest.
class HitSink {
public:
    explicit HitSink(std::span<RaycastHit> buffer) : data(buffer.data()), capacity(buffer.size()) {}
    explicit HitSink(std::vector<RaycastHit>& grow) : list(&grow) {}

    // The search for an existing entry comes first, so a collider reported twice updates its own
    // slot even when the buffer is full and can't push out another collider.
    void Add(const RaycastHit& hit) {
        RaycastHit* d = list ? list->data() : data;
        const size_t n = list ? list->size() : count;
        for (size_t i = 0; i < n; ++i)
            if (d[i].collider == hit.collider) {
                if (hit.distance < d[i].distance) d[i] = hit;
                return;
            }
        if (list) {
            list->push_back(hit);
        } else if (count < capacity) {
            data[count++] = hit;
        } else if (capacity > 0) {
            // Full buffer: the new hit takes the place of the farthest one if it is nearer. With
            // room for two and hits at 3 and 7, a hit at 5 replaces the 7, while a hit at 9 is
            // dropped. An empty buffer never gets here, so the farthest entry exists.
            RaycastHit* farthest = std::max_element(
                data, data + count,
                [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
            if (hit.distance < farthest->distance) *farthest = hit;
        }
    }
    bool Contains(const Collider* c) const {
        const RaycastHit* d = list ? list->data() : data;
        const size_t n = list ? list->size() : count;
        return std::any_of(d, d + n, [&](const RaycastHit& h) { return h.collider == c; });
    }
    // Sorting waits until the end because entries are replaced in place while hits arrive. The
    // result counts the entries kept, not the hits seen, and hits at equal distance come in no
    // fixed order.
    int Finish() {
        RaycastHit* d = list ? list->data() : data;
        const size_t n = list ? list->size() : count;
        std::sort(d, d + n, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return static_cast<int>(n);
    }

private:
    RaycastHit* data = nullptr;
    size_t capacity = 0;
    size_t count = 0;
    std::vector<RaycastHit>* list = nullptr;
};

// Gathers distinct colliders in the order they are found. Contact tests report a collider once per
// contact point, so each one is looked up before it is added.
class ColliderSink {
public:
    explicit ColliderSink(std::span<Collider*> buffer) : data(buffer.data()), capacity(buffer.size()) {}
    explicit ColliderSink(std::vector<Collider*>& grow) : list(&grow) {}

    void Add(Collider* c) {
        if (list) {
            if (std::find(list->begin(), list->end(), c) == list->end()) list->push_back(c);
            return;
        }
        // Only the filled part is searched, as later slots may hold the caller's old values. Once
        // the buffer is full, new colliders are dropped and the count stays at the capacity.
        if (std::find(data, data + count, c) == data + count && count < capacity) data[count++] = c;
    }
    int Count() const { return static_cast<int>(list ? list->size() : count); }

private:
    Collider** data = nullptr;
    size_t capacity = 0;
    size_t count = 0;
    std::vector<Collider*>* list = nullptr;
};

// A ray or sweep path cut to the scene's bounds; empty when it cannot hit anything.
struct Path {
    btVector3 from, to, direction;
    float length = 0.0f;
};

// Only the far end is cut; the start stays where the caller put it, even outside the bounds, so
// distances are still measured from there. `padding` widens the bounds for a swept shape, whose
// centre can pass outside them while its surface still touches something.
bool MakePath(PhysicsScene& scene, Vector3 origin, Vector3 direction, float maxDistance, btVector3 padding,
              Path& path) {
    const Vector3 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones. Infinity passes and is cut below.
    if (dir == Vector3::Zero() || !(maxDistance > 0.0f)) return false;
    btVector3 lo, hi;
    scene.Dynamics().getBroadphase()->getBroadphaseAabb(lo, hi);
    const btVector3 pad = padding + btVector3(kBoundsPadding, kBoundsPadding, kBoundsPadding);
    lo -= pad;
    hi += pad;
    // The distance at which the path leaves the padded bounds.
    float leave = maxDistance;
    const btVector3 o = ToBt(origin), d = ToBt(dir);
    // Each axis gives the distance to the face the path is heading for, and the smallest wins.
    // From (0, 5, 0) along (0.6, -0.8, 0), with padded faces at x = 30 and y = -11, the axes give
    // 50 and 20, so the path ends after 20. An axis without movement sets no limit, but rules out
    // a hit when the origin lies outside its slab.
    for (int a = 0; a < 3; ++a) {
        if (d[a] > 0.0f)
            leave = std::min(leave, (hi[a] - o[a]) / d[a]);
        else if (d[a] < 0.0f)
            leave = std::min(leave, (lo[a] - o[a]) / d[a]);
        else if (o[a] < lo[a] || o[a] > hi[a])
            return false;
    }
    // Zero or negative means the path starts at or beyond a face and heads away from the bounds.
    if (!(leave > 0.0f)) return false;
    path.from = o;
    path.direction = d;
    path.length = leave;
    path.to = o + d * leave;
    return true;
}

// Reports the nearest hit, or every hit into a sink.
struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    const Path* path = nullptr;
    HitSink* sink = nullptr;
    RaycastHit nearest;

    // For shapes other than the primitives: Bullet's default ray test against convex shapes
    // stops within a few millimetres of round surfaces; the GJK cast lands on them.
    RayCallback() { m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Proxy(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_collisionObject, r.m_localShapeInfo);
        // Returning the current closest fraction leaves the search range unchanged, so a rejected
        // collider doesn't hide those behind it.
        if (!filter.Accepts(c)) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        // The fraction runs along the cut path, not the caller's maximum distance: 0.25 of a path
        // of length 20 is a distance of 5.
        hit.distance = r.m_hitFraction * path->length;
        hit.point = FromBt(path->from.lerp(path->to, r.m_hitFraction));
        hit.normal = FromBt(normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // With a sink the closest fraction stays at its start value, so Bullet keeps reporting
        // hits farther away than this one. Shrinking it here would lose them.
        if (sink) {
            sink->Add(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        // Bullet's hasHit() for rays tests this pointer, so the nearest-hit query would report a
        // miss if it were left unset.
        m_collisionObject = r.m_collisionObject;
        nearest = hit;
        return r.m_hitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const Path* path = nullptr;
    HitSink* sink = nullptr;
    RaycastHit nearest;
    // Counts hits that passed the filter. A sweep into a sink never shrinks the closest fraction,
    // so hasHit() can't tell whether there were any.
    int accepted = 0;

    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Proxy(p); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!filter.Accepts(c)) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = r.m_hitFraction * path->length;
        ++accepted;
        hit.point = FromBt(r.m_hitPointLocal);  // Bullet gives it in world space
        hit.normal = FromBt(normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     r.m_hitNormalLocal);
        if (sink) {
            sink->Add(hit);
            return m_closestHitFraction;
        }
        // Narrows the rest of the sweep to nearer hits. It also makes hasHit() true, since for
        // sweeps that compares this fraction with 1.
        m_closestHitFraction = r.m_hitFraction;
        nearest = hit;
        return r.m_hitFraction;
    }
};

// Calls `found` for every collider the query object touches (once per contact point).
template <class F>
struct ContactCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* self = nullptr;
    F found;

    explicit ContactCallback(F f) : found(f) {}
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Proxy(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > kTouching) return 0;
        // The query object can be on either side of the pair, so the side is worked out before the
        // other one's shape and child index are read.
        const bool otherIs1 = w0->getCollisionObject() == self;
        const btCollisionObjectWrapper* other = otherIs1 ? w1 : w0;
        const Collider* c = ColliderOfShape(other->getCollisionShape(), otherIs1 ? index1 : index0);
        if (filter.Accepts(c)) found(const_cast<Collider*>(c));
        return 0;
    }
};

// Runs a contact test with the scene's shared query object, which keeps the last shape and pose it
// was given. `found` is called while the test is running, so it must not start another query on
// the scene.
template <class F>
void Touching(PhysicsScene& scene, btCollisionShape& shape, const btTransform& pose, QueryFilter filter,
              F found) {
    btCollisionObject& probe = scene.QueryObject();
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    ContactCallback<F> callback(found);
    callback.filter = filter;
    callback.self = &probe;
    scene.Dynamics().contactTest(&probe, callback);
}

// Common entry of the queries: transforms are synced before any bounds or shapes are read, or
// results would reflect where objects used to be. Null when there is no current scene, which
// callers treat as finding nothing.
PhysicsScene* SyncedScene() {
    PhysicsScene* scene = PhysicsScene::Current(false);
    if (scene) scene->SyncTransforms();
    return scene;
}

QueryFilter FilterOf(const PhysicsScene& scene, int layerMask) {
    return QueryFilter{layerMask, scene.queriesHitTriggers};
}

bool NearestRay(Vector3 origin, Vector3 direction, RaycastHit* hitInfo, float maxDistance, int layerMask) {
    PhysicsScene* scene = SyncedScene();
    Path path;
    if (!scene || !MakePath(*scene, origin, direction, maxDistance, btVector3(0, 0, 0), path)) return false;
    RayCallback callback;
    callback.filter = FilterOf(*scene, layerMask);
    callback.path = &path;
    bullet::RayTestWorld(scene->Dynamics(), path.from, path.to, callback);
    // On a miss `hitInfo` keeps whatever the caller had in it.
    if (!callback.hasHit()) return false;
    if (hitInfo) *hitInfo = callback.nearest;
    return true;
}

int AllRays(Vector3 origin, Vector3 direction, HitSink& sink, float maxDistance, int layerMask) {
    PhysicsScene* scene = SyncedScene();
    Path path;
    if (!scene || !MakePath(*scene, origin, direction, maxDistance, btVector3(0, 0, 0), path)) return 0;
    RayCallback callback;
    callback.filter = FilterOf(*scene, layerMask);
    callback.path = &path;
    callback.sink = &sink;
    bullet::RayTestWorld(scene->Dynamics(), path.from, path.to, callback);
    return sink.Finish();
}

// Sweeps `shape` (sized by the caller) from `start`: every hit goes to `sink` when there is
// one, else the nearest to `nearest`. True when anything was hit.
bool Sweep(PhysicsScene& scene, btConvexShape& shape, Vector3 start, Quaternion orientation,
           Vector3 direction, float maxDistance, int layerMask, HitSink* sink, RaycastHit* nearest) {
    const QueryFilter filter = FilterOf(scene, layerMask);
    const btTransform startPose = ToBt(start, orientation);
    const Vector3 against = -direction.Normalized();
    bool any = false;
    RaycastHit startHit;
    auto atStart = [&](Collider* c) {
        RaycastHit hit;
        hit.collider = c;
        hit.normal = against;
        if (sink) sink->Add(hit);
        startHit = hit;
        any = true;
    };
    // Overlaps at the start are found by a separate contact test, which gives them distance 0 and
    // a normal facing back along the sweep. If the sweep reports the same collider again, the sink
    // keeps this nearer entry.
    Touching(scene, shape, startPose, filter, atStart);
    // Nothing can be nearer than an overlap at the start, so a nearest-hit sweep ends here. When
    // several colliders overlap, the last one reported is returned.
    if (any && !sink) {
        if (nearest) *nearest = startHit;
        return true;
    }
    btVector3 lo, hi;
    // Measured with the rotation alone, so the difference of the corners is the shape's full size
    // in world axes. A sphere of radius 1 widens the bounds by about 2 on each side, plus the
    // fixed padding.
    shape.getAabb(btTransform(ToBt(orientation)), lo, hi);
    Path path;
    // Without a usable path, such as a zero direction, overlaps already in the sink still count as
    // hits.
    if (!MakePath(scene, start, direction, maxDistance, hi - lo, path)) return any;
    SweepCallback callback;
    callback.filter = filter;
    callback.path = &path;
    callback.sink = sink;
    btTransform endPose = startPose;
    // Only the origin changes between the two poses, so the shape keeps its orientation throughout
    // the sweep.
    endPose.setOrigin(path.to);
    scene.Dynamics().convexSweepTest(&shape, startPose, endPose, callback);
    if (sink) return any || callback.accepted > 0;
    if (!callback.hasHit()) return false;
    if (nearest) *nearest = callback.nearest;
    return true;
}

// Resizes the scene's one query box, so the reference holds these sizes only until the next box
// query. Negative extents are taken as positive, and each is raised to the minimum, so a flat box
// such as (1, 0, 1) still has some thickness.
btBoxShape& QueryBox(PhysicsScene& scene, Vector3 halfExtents) {
    btBoxShape& box = scene.QueryBox();
    const Vector3 h{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    bullet::ResizeBox(
        box, {std::max(h.x, kMinDimension), std::max(h.y, kMinDimension), std::max(h.z, kMinDimension)});
    return box;
}

btSphereShape& QuerySphere(PhysicsScene& scene, float radius) {
    btSphereShape& sphere = scene.QuerySphere();
    sphere.setUnscaledRadius(std::max(std::fabs(radius), kMinDimension));
    return sphere;
}

int BoxSweep(Vector3 center, Vector3 halfExtents, Vector3 direction, HitSink& sink, Quaternion orientation,
             float maxDistance, int layerMask) {
    PhysicsScene* scene = SyncedScene();
    if (!scene) return 0;
    Sweep(*scene, QueryBox(*scene, halfExtents), center, orientation, direction, maxDistance, layerMask,
          &sink, nullptr);
    return sink.Finish();
}

int SphereOverlap(Vector3 position, float radius, ColliderSink& sink, int layerMask) {
    PhysicsScene* scene = SyncedScene();
    // Refuses negative and NaN radii. Zero is allowed and becomes the smallest sphere, which acts
    // nearly as a point test.
    if (!scene || !(radius >= 0.0f)) return 0;
    Touching(*scene, QuerySphere(*scene, radius), btTransform(btQuaternion::getIdentity(), ToBt(position)),
             FilterOf(*scene, layerMask), [&](Collider* c) { sink.Add(c); });
    return sink.Count();
}

int BoxOverlap(Vector3 center, Vector3 halfExtents, ColliderSink& sink, Quaternion orientation,
               int layerMask) {
    PhysicsScene* scene = SyncedScene();
    if (!scene) return 0;
    Touching(*scene, QueryBox(*scene, halfExtents), ToBt(center, orientation), FilterOf(*scene, layerMask),
             [&](Collider* c) { sink.Add(c); });
    return sink.Count();
}

}  // namespace

// With no current scene the answer is the gravity a new world starts with, so reading it needs no
// world.
Vector3 Physics::Gravity() {
    const PhysicsScene* scene = PhysicsScene::Current(false);
    return scene ? scene->Gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsScene* scene = PhysicsScene::Current(true)) scene->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsScene* scene = PhysicsScene::Current(true))
        scene->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsScene* scene = PhysicsScene::Current(false);
    return scene && scene->GetIgnoreLayerCollision(layer1, layer2);
}

// No scene reads as true, matching the default of a new world.
bool Physics::QueriesHitTriggers() {
    const PhysicsScene* scene = PhysicsScene::Current(false);
    return !scene || scene->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsScene* scene = PhysicsScene::Current(true)) scene->queriesHitTriggers = value;
}

void Physics::SyncTransforms() {
    SyncedScene();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return NearestRay(origin, direction, nullptr, maxDistance, layerMask);
}

// `hitInfo` is written only when the result is true.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask) {
    return NearestRay(origin, direction, &hitInfo, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return NearestRay(ray.origin, ray.direction, &hitInfo, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    HitSink sink(hits);
    AllRays(origin, direction, sink, maxDistance, layerMask);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

// The return value never exceeds the size of `results`; a count equal to that size may mean that
// farther hits were left out.
int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask) {
    HitSink sink(results);
    return AllRays(origin, direction, sink, maxDistance, layerMask);
}

// `radius` goes through the shared query sphere, so its sign is ignored and zero sweeps a tiny
// sphere instead of failing.
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask) {
    PhysicsScene* scene = SyncedScene();
    if (!scene) return false;
    return Sweep(*scene, QuerySphere(*scene, radius), origin, Quaternion::Identity(), direction, maxDistance,
                 layerMask, nullptr, &hitInfo);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation, float maxDistance, int layerMask) {
    PhysicsScene* scene = SyncedScene();
    if (!scene) return false;
    return Sweep(*scene, QueryBox(*scene, halfExtents), center, orientation, direction, maxDistance,
                 layerMask, nullptr, &hitInfo);
}

// The sink writes straight into `hits`, so the count from the sweep isn't needed. Colliders
// overlapping the start box sort to the front.
std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    HitSink sink(hits);
    BoxSweep(center, halfExtents, direction, sink, orientation, maxDistance, layerMask);
    return hits;
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction,
                             std::span<RaycastHit> results, Quaternion orientation, float maxDistance,
                             int layerMask) {
    HitSink sink(results);
    return BoxSweep(center, halfExtents, direction, sink, orientation, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> found;
    ColliderSink sink(found);
    SphereOverlap(position, radius, sink, layerMask);
    return found;
}

// Unlike the ray and sweep buffers, a full one isn't improved by later finds: which colliders it
// holds depends on the order Bullet reports them.
int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask) {
    ColliderSink sink(results);
    return SphereOverlap(position, radius, sink, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask) {
    std::vector<Collider*> found;
    ColliderSink sink(found);
    BoxOverlap(center, halfExtents, sink, orientation, layerMask);
    return found;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask) {
    ColliderSink sink(results);
    return BoxOverlap(center, halfExtents, sink, orientation, layerMask);
}

// One slot is enough to tell whether anything was found: further colliders are dropped and the
// count stays at 1. The default mask leaves out the Ignore Raycast layer, which OverlapSphere's
// default includes, so the two can disagree on the same sphere.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask) {
    Collider* one[1] = {};
    return OverlapSphereNonAlloc(position, radius, one, layerMask) > 0;
}

}  // namespace engine
