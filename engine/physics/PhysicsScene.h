#pragma once
// Internal to engine/physics: one world's Bullet simulation, owned by that World (created on
// first use) and stepped by it at each fixed step. It keeps the colliders and bodies that are
// in the physics, brings Bullet in line with their objects' transforms before every step and
// query, and holds the per-world settings: gravity, the layer collision matrix and whether
// queries find triggers. Game code reaches it only through Physics and the components.
// Colliders and bodies that come in wait outside Bullet's broadphase until the next step or
// query reads it: a scene that switches whole hierarchies on and off while it is built (every
// enemy shown for its start-up and hidden again) then pays nothing for what never stays in.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/WorldModule.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

class PhysicsScene final : public WorldModule {
public:
    PhysicsScene();
    ~PhysicsScene() override;

    // The world's physics; null when it has none yet and `create` is false.
    static PhysicsScene* Of(World& world, bool create);
    // The current world's physics, created if needed; null when there is no world.
    static PhysicsScene* Current(bool create);

    void FixedStep(float step) override;
    void SyncTransforms();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A body's way into and out of Bullet's world (its collision filter from its applied layer).
    void Enter(Rigidbody& body);
    void Leave(Rigidbody& body);

    Vector3 Gravity() const { return gravity; }
    void SetGravity(Vector3 g);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Collision filter of an object on `layer`: its own bit, and the layers it collides with.
    static int GroupOf(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }
    int MaskOf(int layer) const { return static_cast<int>(collisionMasks[static_cast<size_t>(layer)]); }
    // The object's layer, or 0 (logged when it changes) for one out of 0..31.
    static int LayerOf(const GameObject& object, int previous);

    btDiscreteDynamicsWorld& Dynamics() { return *dynamics; }
    // Reused by the queries so that they allocate nothing.
    btBoxShape& QueryBox() { return queryBox; }
    btSphereShape& QuerySphere() { return querySphere; }
    btCollisionObject& QueryObject() { return queryObject; }

    bool queriesHitTriggers = true;

private:
    // Pairs only what the layer matrix lets collide, and never two static or kinematic
    // things, which would only cost contacts no one resolves.
    struct LayerFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    };

    // Waiting to enter Bullet's world, in the order they came in. A slot that left before
    // its turn is emptied, not erased, so each entry keeps its place.
    struct Entry {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
    };
    void Queue(Entry entry, int& slot);
    void Unqueue(int& slot);
    void AddEntered();

    void SyncCollider(Collider& c);
    // The transform's world pose, equal to Transform::GetWorldPose. Colliders share their
    // upper parents (a model's root, the scene's holders), and nothing moves while the sync
    // runs: each parent's world rotation and scale, composed from the root down, is kept for
    // the rest of the pass and taken up by the next collider below it, with how far up its
    // levels still move, turn or scale (above them a position only adds zeros).
    void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& lossyScale);
    void AddStandalone(Collider& c);
    void RemoveStandalone(Collider& c);
    void RefreshAllFilters();
    Rigidbody* BodyOn(const GameObject& object) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    LayerFilter filter;
    btBoxShape queryBox{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape querySphere{0.5f};
    btCollisionObject queryObject;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::array<unsigned, LayerMask::kLayerCount> collisionMasks;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Entry> entering;
    bool syncing = false;  // entries go straight in while the sync brings Bullet in line

    // Parents' world rotations and scales of the current sync pass, by address.
    struct PoseMemo {
        const Transform* transform = nullptr;
        unsigned pass = 0;
        Quaternion rotation;
        Vector3 scale;
        int solid = 0;  // levels from here up to the last one that moves, turns or scales
    };
    static constexpr int kPoseMemoBits = 6;
    static constexpr size_t kPoseMemoSlots = size_t{1} << kPoseMemoBits;
    std::array<PoseMemo, kPoseMemoSlots> poseMemo{};
    unsigned syncPass = 0;
};

}  // namespace engine
