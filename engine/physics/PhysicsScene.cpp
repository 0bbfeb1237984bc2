#include "engine/physics/PhysicsScene.h"

#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <cstdint>

#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Bullet's default pools hold 4096 manifolds and algorithms; a fight has far fewer pairs,
// and a smaller pool keeps a world (one per test) cheap to create.
constexpr int kPoolSize = 1024;

// The last world's collision configuration and dispatcher, kept for the next world: building
// the configuration fills its two pools (a megabyte of fresh memory), most of what a new world
// costs, and the dispatcher fills its tables of pair algorithms from it, shape kind by shape
// kind. Only a pair whose pools are all free again is kept (the dispatcher then holds no
// manifold), so the next world starts as from new ones.
struct SpareCollision {
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
};
SpareCollision& Spare() {
    static SpareCollision spare;
    return spare;
}

bool PoolsAllFree(btDefaultCollisionConfiguration& c) {
    const btPoolAllocator* manifolds = c.getPersistentManifoldPool();
    const btPoolAllocator* algorithms = c.getCollisionAlgorithmPool();
    return manifolds && algorithms && manifolds->getFreeCount() == manifolds->getMaxCount() &&
           algorithms->getFreeCount() == algorithms->getMaxCount();
}

template <class T>
void EraseUnordered(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

bool PhysicsScene::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
    if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return !(o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject());
}

PhysicsScene::PhysicsScene() {
    configuration = std::move(Spare().configuration);
    dispatcher = std::move(Spare().dispatcher);
    if (!configuration) {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
        configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
    }
    if (!dispatcher) dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get());
    dynamics->setGravity(bullet::ToBt(gravity));
    dynamics->getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders' boxes are refreshed when they move (SyncCollider), not every step.
    dynamics->setForceUpdateAllAabbs(false);
    // A moving box is kept in the broadphase tree stretched ahead along its motion by its own
    // half size: a collider that keeps moving (a member's spring, a wander) then leaves it, and
    // is taken out, put back and paired again, every few steps instead of at every step.
    // Queries and contacts still test the shapes themselves.
    broadphase->setVelocityPrediction(1.0f);
    collisionMasks.fill(~0u);
    queryObject.setCollisionShape(&querySphere);
}

PhysicsScene::~PhysicsScene() {
    // The world deletes its objects first; anything still here is taken out before Bullet goes.
    while (!bodies.empty())
        Unregister(*bodies.back());
    while (!colliders.empty())
        Unregister(*colliders.back());
    // Bullet's world goes before the configuration it draws its pairs and contacts from.
    dynamics.reset();
    solver.reset();
    broadphase.reset();
    if (PoolsAllFree(*configuration) && dispatcher->getNumManifolds() == 0) {
        Spare().dispatcher = std::move(dispatcher);
        Spare().configuration = std::move(configuration);
    }
    dispatcher.reset();
}

void PhysicsScene::Queue(Entry entry, int& slot) {
    slot = static_cast<int>(entering.size());
    entering.push_back(entry);
}

void PhysicsScene::Unqueue(int& slot) {
    entering[static_cast<size_t>(slot)] = Entry{};
    slot = -1;
}

void PhysicsScene::AddEntered() {
    for (const Entry& e : entering) {
        if (Collider* c = e.collider) {
            c->enteringSlot = -1;
            dynamics->addCollisionObject(c->object, GroupOf(c->appliedLayer), MaskOf(c->appliedLayer));
        } else if (Rigidbody* b = e.body) {
            b->enteringSlot = -1;
            dynamics->addRigidBody(b->rb, GroupOf(b->appliedLayer), MaskOf(b->appliedLayer));
            b->inBullet = true;
            if (b->aabbStale) dynamics->updateSingleAabb(b->rb);
            b->aabbStale = false;
        }
    }
    entering.clear();
}

void PhysicsScene::Enter(Rigidbody& b) {
    if (syncing) {
        dynamics->addRigidBody(b.rb, GroupOf(b.appliedLayer), MaskOf(b.appliedLayer));
        b.inBullet = true;
        return;
    }
    Queue(Entry{nullptr, &b}, b.enteringSlot);
}

void PhysicsScene::Leave(Rigidbody& b) {
    if (b.enteringSlot >= 0) Unqueue(b.enteringSlot);
    if (b.inBullet) dynamics->removeRigidBody(b.rb);
    b.inBullet = false;
    b.aabbStale = false;
}

PhysicsScene* PhysicsScene::Of(World& world, bool create) {
    if (!world.PhysicsModule()) {
        if (!create) return nullptr;
        world.SetPhysicsModule(std::make_unique<PhysicsScene>());
    }
    // The slot holds nothing but the physics scene.
    return static_cast<PhysicsScene*>(world.PhysicsModule());
}

PhysicsScene* PhysicsScene::Current(bool create) {
    World* world = World::CurrentOrNull();
    return world ? Of(*world, create) : nullptr;
}

int PhysicsScene::LayerOf(const GameObject& object, int previous) {
    const int layer = object.layer;
    if (layer >= 0 && layer < LayerMask::kLayerCount) return layer;
    if (previous != 0)
        Log::Warning(fmt::format("Physics: '{}' has layer {}, out of 0..31; it is treated as layer 0",
                                 object.name, layer));
    return 0;
}

void PhysicsScene::FixedStep(float step) {
    bool anyBody = false;
    for (const Rigidbody* b : bodies) anyBody = anyBody || b->inWorld;
    // Without a body the step moves nothing and reports nothing, and every query brings the
    // colliders in line before it reads them: their sync waits for the next query instead of
    // running here as well.
    if (anyBody) SyncTransforms();
    // Bullet's broadphase moves an object that keeps still for two steps to its resting tree,
    // and back when it moves again, allocating a tree node each way. Touching every object
    // that has ever moved keeps it where it is, so pausing animations and sleeping bodies
    // allocate nothing. Those that moved in the sync above were touched there; static
    // colliders sleep, so Bullet's own box pass in the step does not touch them again.
    for (Collider* c : colliders) {
        if (!c->standalone || !c->hasMoved || (anyBody && c->boxTouched)) continue;
        if (c->enteringSlot >= 0) continue;  // not in Bullet until the next sync adds it
        // A still collider's box is the one its last update worked out, so it is handed back
        // as it is; only a box that entry into the world made (without the contact margin)
        // is worked out again.
        btBroadphaseProxy* proxy = c->object->getBroadphaseHandle();
        if (c->boxWorkedOut && proxy) {
            const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
            broadphase->setAabb(proxy, lo, hi, dispatcher.get());
        } else {
            dynamics->updateSingleAabb(c->object);
            c->boxWorkedOut = true;
        }
    }
    for (Rigidbody* b : bodies)
        if (b->inWorld && !b->rb->isActive()) dynamics->updateSingleAabb(b->rb);
    if (!anyBody) {
        // Without a body every object is static and the filter pairs none of them, so nothing
        // collides, moves or is solved: only the broadphase's own upkeep of the step is left,
        // which keeps its trees as a whole step would.
        dynamics->updateAabbs();
        dynamics->computeOverlappingPairs();
        return;
    }
    // One Bullet step of exactly the fixed step: the world already counts the steps.
    dynamics->stepSimulation(step, 0, step);
    for (Rigidbody* b : bodies)
        b->WriteBack();
}

void PhysicsScene::SyncTransforms() {
    if (!entering.empty()) AddEntered();
    syncing = true;
    if (++syncPass == 0) {
        // After the counter wrapped, an old pass's entry could pass for the new one.
        poseMemo.fill(PoseMemo{});
        syncPass = 1;
    }
    for (Collider* c : colliders)
        SyncCollider(*c);
    for (Rigidbody* b : bodies) {
        b->ApplySettings();
        b->SyncPose();
    }
    syncing = false;
}

void PhysicsScene::SyncCollider(Collider& c) {
    // A static collider needs its pose as well as its scale: both come from one walk up the
    // parents, which is most of what a sync costs for a collider deep in a model.
    Vector3 p;
    Quaternion r;
    Vector3 scale;
    if (c.standalone)
        WorldPose(c.GetTransform(), p, r, scale);
    else
        scale = c.GetTransform().LossyScale();
    const unsigned change = c.UpdateShape(scale);
    if (c.body) {
        if (change & Collider::kShapeReplaced)
            c.body->RebuildShape();
        else if (change != Collider::kShapeSame)
            c.body->RefreshGeometry();
        if (c.isTrigger != c.appliedTrigger) {
            c.appliedTrigger = c.isTrigger;
            c.body->RefreshTrigger();
        }
    } else if (c.standalone) {
        bool readd = (change & Collider::kShapeReplaced) != 0;
        if (readd) c.object->setCollisionShape(c.shape);
        if (PhysicsScene::LayerOf(c.GetGameObject(), c.appliedLayer) != c.appliedLayer) readd = true;
        if (c.isTrigger != c.appliedTrigger) {
            c.appliedTrigger = c.isTrigger;
            const int flags = c.object->getCollisionFlags();
            c.object->setCollisionFlags(c.isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                    : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        const bool posed = p != c.appliedPosition || r != c.appliedRotation;
        if (posed) c.hasMoved = true;
        const bool moved = posed || change != Collider::kShapeSame;
        if (moved) {
            c.appliedPosition = p;
            c.appliedRotation = r;
            c.object->setWorldTransform(bullet::ToBt(p + r * c.applied.offset, r));
        }
        if (readd) {
            RemoveStandalone(c);
            AddStandalone(c);
        } else if (moved) {
            dynamics->updateSingleAabb(c.object);
            c.boxWorkedOut = true;
        }
        c.boxTouched = moved && !readd;
    }
    delete c.retiredShape;
    c.retiredShape = nullptr;
}

void PhysicsScene::WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& lossyScale) {
    if (!t.Parent()) {
        position = t.localPosition;
        rotation = t.localRotation;
        lossyScale = Vector3::Scale(Vector3::One(), t.localScale);
        return;
    }
    auto slotOf = [this](const Transform* a) -> PoseMemo& {
        // Objects lie a few hundred bytes apart: a multiplicative hash spreads their addresses.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(a));
        return poseMemo[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kPoseMemoBits)];
    };
    // The parents up to the nearest one already worked out in this pass, else up to the root.
    constexpr int kChainDepth = 32;
    const Transform* chain[kChainDepth];
    int n = 0;
    const PoseMemo* known = nullptr;
    for (const Transform* a = t.Parent(); a; a = a->Parent()) {
        const PoseMemo& m = slotOf(a);
        if (m.transform == a && m.pass == syncPass) {
            known = &m;
            break;
        }
        if (n == kChainDepth) {
            t.GetWorldPose(position, rotation, lossyScale);
            return;
        }
        chain[n++] = a;
    }
    Quaternion r;
    Vector3 s;
    int solid = 0;
    int i = n - 1;
    if (known) {
        r = known->rotation;
        s = known->scale;
        solid = known->solid;
    } else {
        const Transform* root = chain[i--];
        r = root->localRotation;
        s = Vector3::Scale(Vector3::One(), root->localScale);
        solid = root->PlainAtOrigin() ? 0 : 1;
        slotOf(root) = PoseMemo{root, syncPass, r, s, solid};
    }
    // Down to the collider's own parent in the order Transform multiplies, root first.
    for (; i >= 0; --i) {
        const Transform* a = chain[i];
        r = r * a->localRotation;
        s = Vector3::Scale(s, a->localScale);
        solid = solid == 0 && a->PlainAtOrigin() ? 0 : solid + 1;
        slotOf(a) = PoseMemo{a, syncPass, r, s, solid};
    }
    rotation = r * t.localRotation;
    lossyScale = Vector3::Scale(s, t.localScale);
    // The position is carried up one parent at a time, as Transform does, so it cannot be
    // shared; but above the last parent that moves, turns or scales, each level only adds +0.
    Vector3 p = t.localPosition;
    const Transform* a = t.Parent();
    for (; solid > 0; --solid, a = a->Parent())
        p = a->LocalToParent(p);
    if (a) {
        const Vector3 q = p + Vector3::Zero();
        if (transform_detail::AllFinite(q))
            p = q;
        else
            for (; a; a = a->Parent()) p = a->LocalToParent(p);
    }
    position = p;
}

void PhysicsScene::AddStandalone(Collider& c) {
    if (!c.object) {
        c.object = new btCollisionObject();
        c.object->setUserPointer(&c);
    }
    c.object->setCollisionShape(c.shape);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // Sleeping, as Bullet keeps its own static bodies: its step then leaves this box alone, and
    // the sync (and the touch in FixedStep) refresh it only when the collider moved.
    c.object->forceActivationState(ISLAND_SLEEPING);
    c.boxWorkedOut = false;
    c.appliedTrigger = c.isTrigger;
    c.GetTransform().GetPositionAndRotation(c.appliedPosition, c.appliedRotation);
    c.object->setWorldTransform(
        bullet::ToBt(c.appliedPosition + c.appliedRotation * c.applied.offset, c.appliedRotation));
    c.appliedLayer = LayerOf(c.GetGameObject(), c.appliedLayer);
    if (syncing)
        dynamics->addCollisionObject(c.object, GroupOf(c.appliedLayer), MaskOf(c.appliedLayer));
    else
        Queue(Entry{&c, nullptr}, c.enteringSlot);
    c.standalone = true;
}

void PhysicsScene::RemoveStandalone(Collider& c) {
    if (!c.standalone) return;
    if (c.enteringSlot >= 0)
        Unqueue(c.enteringSlot);
    else
        dynamics->removeCollisionObject(c.object);
    c.standalone = false;
}

Rigidbody* PhysicsScene::BodyOn(const GameObject& object) const {
    for (Rigidbody* b : bodies)
        if (&b->GetGameObject() == &object) return b;
    return nullptr;
}

void PhysicsScene::Register(Collider& c) {
    if (c.scene) return;
    c.scene = this;
    colliders.push_back(&c);
    c.UpdateShape();
    delete c.retiredShape;
    c.retiredShape = nullptr;
    c.appliedTrigger = c.isTrigger;
    if (Rigidbody* b = BodyOn(c.GetGameObject()))
        b->Attach(c);
    else
        AddStandalone(c);
}

void PhysicsScene::Unregister(Collider& c) {
    if (c.scene != this) return;
    if (c.body)
        c.body->Detach(c);
    else
        RemoveStandalone(c);
    EraseUnordered(colliders, &c);
    c.scene = nullptr;
}

void PhysicsScene::Register(Rigidbody& b) {
    if (b.scene) return;
    b.scene = this;
    bodies.push_back(&b);
    for (Collider* c : colliders)
        if (&c->GetGameObject() == &b.GetGameObject() && !c->body) {
            RemoveStandalone(*c);
            c->body = &b;
            b.colliders.push_back(c);
        }
    b.ApplySettings();
    b.RebuildShape();
    b.PlaceAtTransform();
    b.Readd();
}

void PhysicsScene::Unregister(Rigidbody& b) {
    if (b.scene != this) return;
    if (b.inWorld) Leave(b);
    b.inWorld = false;
    for (Collider* c : b.colliders) {
        c->body = nullptr;
        AddStandalone(*c);
    }
    b.colliders.clear();
    b.RebuildShape();
    EraseUnordered(bodies, &b);
    b.scene = nullptr;
}

void PhysicsScene::SetGravity(Vector3 g) {
    gravity = g;
    dynamics->setGravity(bullet::ToBt(g));
    // Bullet passes a new gravity only to awake bodies; sleeping ones would keep the old.
    for (Rigidbody* b : bodies) {
        b->appliedGravity = !b->useGravity;
        b->ApplySettings();
    }
}

void PhysicsScene::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount) {
        Log::Warning(fmt::format("Physics: no layers {} and {} to set a collision rule for", layer1, layer2));
        return;
    }
    const unsigned bit1 = 1u << static_cast<unsigned>(layer1), bit2 = 1u << static_cast<unsigned>(layer2);
    auto& m1 = collisionMasks[static_cast<size_t>(layer1)];
    auto& m2 = collisionMasks[static_cast<size_t>(layer2)];
    if (ignore) {
        m1 &= ~bit2;
        m2 &= ~bit1;
    } else {
        m1 |= bit2;
        m2 |= bit1;
    }
    RefreshAllFilters();
}

bool PhysicsScene::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount)
        return false;
    return (collisionMasks[static_cast<size_t>(layer1)] & (1u << static_cast<unsigned>(layer2))) == 0;
}

void PhysicsScene::RefreshAllFilters() {
    // Bullet reads filters when a pair is made; re-entering the world re-makes the pairs.
    for (Collider* c : colliders)
        if (c->standalone) {
            RemoveStandalone(*c);
            AddStandalone(*c);
        }
    for (Rigidbody* b : bodies)
        b->Readd();
}

}  // namespace engine
