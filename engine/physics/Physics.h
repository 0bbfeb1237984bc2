#pragma once
// The physics queries and settings of the current world. Every query first brings the
// physics in line with the objects' transforms, so it sees the scene as game code left it.
// Queries take a layer mask (bits of LayerMask layers) and find triggers unless told not to;
// a collider whose destruction is pending is never found. The *NonAlloc forms fill a buffer
// the caller owns and allocate nothing: a full buffer keeps the nearest hits, or the first
// colliders found. The "All" forms and overlaps give one entry per collider, hits sorted
// nearest first.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/scene/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Per world: a new world starts with (0, -9.81, 0).
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Per world: bodies and colliders on the two layers pass through each other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Per world; on by default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // Queries and steps do this themselves; for code that reads Bullet state in between.
    static void SyncTransforms();

    static int NameToLayer(std::string_view layerName) { return LayerMask::NameToLayer(layerName); }
    static const std::string& LayerToName(int layer) { return LayerMask::LayerToName(layer); }

    // The nearest hit along the ray. A ray that starts inside a collider does not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);

    // Sweeps: the shape moved from its start along `direction`. Colliders it overlaps at the
    // start are hits at distance 0, with a zero point and the normal against the direction.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                        Quaternion orientation = Quaternion::Identity(), float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                              Quaternion orientation = Quaternion::Identity(),
                                              float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction,
                               std::span<RaycastHit> results, Quaternion orientation = Quaternion::Identity(),
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);

    // Colliders touching or inside the shape.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::Identity(),
                                             int layerMask = AllLayers);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::Identity(), int layerMask = AllLayers);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
