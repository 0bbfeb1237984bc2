/*
 * Keeps one Bullet body in line with its object's transform and settings. The scene's sync runs
 * ApplySettings, which compares the public settings with applied copies and passes on the
 * differences, then SyncPose, which carries a moved transform into Bullet; after the step
 * WriteBack carries the simulated pose out. The last pose both sides agreed on, poseP and poseR,
 * tells an outside move from the simulation's own. Changes of layer, shape or kinematic state end
 * in Readd, since Bullet settles pairs and filters on entry.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Bullet takes a mass of 0 for a static body; a dynamic one never gets that low.
constexpr float kMinMass = 1e-4f;
// Bullet's own thresholds (0.8 m/s, 1 rad/s) put slow sliders to sleep mid-slide.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Bullet's damping d scales velocity by (1 - d)^dt; drag k should scale it by e^(-k dt).
float DampingOf(float dragPerSecond) {
    // A drag of 1 gives 1 - e^-1, about 0.632; over 0.02 s Bullet then scales velocity by
    // 0.368^0.02, about 0.98, which is e^-0.02. Negative drag counts as 0.
    return std::clamp(1.0f - std::exp(-std::max(dragPerSecond, 0.0f)), 0.0f, 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() {
    compound = new btCompoundShape(false);  // no child tree: queries on it then allocate nothing
    // Without a motion state Bullet holds the pose only in the body itself, where PlaceAtTransform
    // writes it and WriteBack reads it.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound, btVector3(0, 0, 0));
    rb = new btRigidBody(info);
    rb->setUserPointer(this);
    rb->setSleepingThresholds(kSleepLinear, kSleepAngular);
}

Rigidbody::~Rigidbody() {
    // Must come before the deletes: it takes the body out of Bullet's world, which would otherwise
    // keep a dangling pointer, and hands its colliders back as static ones.
    if (scene) scene->Unregister(*this);
    delete rb;
    delete compound;
}

void Rigidbody::OnEnable() {
    if (!scene) PhysicsScene::Of(GetGameObject().GetWorld(), true)->Register(*this);
}

void Rigidbody::OnDisable() {
    if (scene) scene->Unregister(*this);
}

void Rigidbody::ApplySettings() {
    bool readd = false;
    if (isKinematic != appliedKinematic) {
        appliedKinematic = isKinematic;
        int flags = rb->getCollisionFlags();
        flags = isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                            : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        rb->setCollisionFlags(flags);
        // A body set free starts at rest where its transform is, whatever it did while kinematic.
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
        // No clamped mass equals -1, so the mass test below runs UpdateMassProps, which zeroes or
        // restores the mass for the new state.
        appliedMass = -1.0f;
        // The overlap filter refuses pairs of kinematic and static objects, so a body set free
        // gets its pairs with static colliders only by entering again.
        readd = true;
    }
    const float m = std::max(mass, kMinMass);
    if (m != appliedMass) {
        appliedMass = m;
        UpdateMassProps();
    }
    if (useGravity != appliedGravity) {
        appliedGravity = useGravity;
        const int flags = rb->getFlags();
        rb->setFlags(useGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    }
    // Re-applied every time: the world hands its gravity to bodies only when they enter it.
    if (scene) rb->setGravity(useGravity ? bullet::ToBt(scene->Gravity()) : btVector3(0, 0, 0));
    if (drag != appliedDrag || angularDrag != appliedAngularDrag) {
        appliedDrag = drag;
        appliedAngularDrag = angularDrag;
        rb->setDamping(DampingOf(drag), DampingOf(angularDrag));
    }
    if (freezeRotation != appliedFreeze) {
        appliedFreeze = freezeRotation;
        rb->setAngularFactor(freezeRotation ? 0.0f : 1.0f);
        // The zero factor stops new spin but leaves the present one, so that is cleared here.
        if (freezeRotation) rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    // The new layer is only compared here; Readd stores it. A body outside the world picks it up
    // when it is next added.
    if (scene && PhysicsScene::LayerOf(GetGameObject(), appliedLayer) != appliedLayer) readd = true;
    if (readd && inWorld) {
        // Placing first lets the body enter at its present pose. It also records that pose, so the
        // SyncPose that follows sees no move and a kinematic body gets no push velocity from it.
        PlaceAtTransform();
        Readd();
    }
}

void Rigidbody::UpdateMassProps() {
    if (appliedKinematic) {
        rb->setMassProps(0.0f, btVector3(0, 0, 0));
        // Mass 0 marks a body static in Bullet; a kinematic one must stay in the moving set.
        rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        btVector3 inertia(0, 0, 0);
        // Inertia depends on both mass and shape, so this runs again when either changes.
        rb->getCollisionShape()->calculateLocalInertia(appliedMass, inertia);
        rb->setMassProps(appliedMass, inertia);
    }
    rb->updateInertiaTensor();
}

// Takes the body out if it is in, puts it back and wakes it; velocities are kept. inWorld is set
// even while the body only waits in the scene's queue, whereas inBullet tells whether Bullet has
// it.
void Rigidbody::Readd() {
    if (!scene) return;
    if (inWorld) scene->Leave(*this);
    // Before Enter, because the collision filter is worked out from appliedLayer.
    appliedLayer = PhysicsScene::LayerOf(GetGameObject(), appliedLayer);
    scene->Enter(*this);
    inWorld = true;
    if (appliedKinematic)
        rb->forceActivationState(DISABLE_DEACTIVATION);
    else
        rb->forceActivationState(ACTIVE_TAG);
    rb->setDeactivationTime(0.0f);
    rb->setGravity(useGravity ? bullet::ToBt(scene->Gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::Attach(Collider& c) {
    c.body = this;
    colliders.push_back(&c);
    RebuildShape();
}

void Rigidbody::Detach(Collider& c) {
    c.body = nullptr;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
    // Also makes the body let go of the departing collider's shape.
    RebuildShape();
}

void Rigidbody::RebuildShape() {
    for (int i = compound->getNumChildShapes() - 1; i >= 0; --i)
        compound->removeChildShapeByIndex(i);
    btCollisionShape* shape = compound;
    comOffset = Vector3::Zero();
    if (colliders.size() == 1) {
        // One collider is the body's shape itself, with the body's origin at its centre.
        shape = colliders[0]->shape;
        comOffset = colliders[0]->applied.offset;
    } else {
        // Child i belongs to colliders[i]; RefreshGeometry relies on this order.
        for (Collider* c : colliders)
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), bullet::ToBt(c->applied.offset)),
                                    c->shape);
    }
    // The old shape must be let go here: SyncCollider deletes the retired one right after this
    // call.
    rb->setCollisionShape(shape);
    UpdateMassProps();
    RefreshTrigger();
    if (inWorld) {
        PlaceAtTransform();
        // Existing pairs chose their collision algorithms for the old kind of shape; entering
        // again makes them anew.
        Readd();
    }
}

// For colliders whose shape object stayed but whose size or offset changed: the body keeps its
// place in Bullet's world and its pairs.
void Rigidbody::RefreshGeometry() {
    if (colliders.size() == 1) {
        comOffset = colliders[0]->applied.offset;
    } else {
        for (size_t i = 0; i < colliders.size(); ++i)
            compound->updateChildTransform(
                static_cast<int>(i),
                btTransform(btQuaternion::getIdentity(), bullet::ToBt(colliders[i]->applied.offset)), false);
        // The loop passes false to put this off until all children are placed. It must precede
        // UpdateMassProps, since a compound's inertia is taken from its local box.
        compound->recalculateLocalAabb();
    }
    UpdateMassProps();
    PlaceAtTransform();
}

void Rigidbody::RefreshTrigger() {
    // Bullet answers contacts per body: it is a trigger when all its colliders are.
    bool trigger = !colliders.empty();
    for (const Collider* c : colliders)
        trigger = trigger && c->isTrigger;
    const int flags = rb->getCollisionFlags();
    rb->setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                  : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void Rigidbody::PlaceAtTransform() {
    GetTransform().GetPositionAndRotation(poseP, poseR);
    // Bullet's origin is the shape's centre. With an offset of (0, 1, 0) and no rotation, a
    // transform at height 2 puts the body at height 3; WriteBack subtracts the same offset.
    const btTransform x = bullet::ToBt(poseP + poseR * comOffset, poseR);
    rb->setWorldTransform(x);
    // Both transforms are set alike, so the jump is not taken for motion.
    rb->setInterpolationWorldTransform(x);
    rb->updateInertiaTensor();
    if (inWorld) {
        RefreshAabb();
        if (!appliedKinematic) rb->activate(true);
    }
}

// A body still queued has no box in the broadphase to update; the mark makes AddEntered do it once
// the body is in.
void Rigidbody::RefreshAabb() {
    if (inBullet)
        scene->Dynamics().updateSingleAabb(rb);
    else
        aabbStale = true;
}

void Rigidbody::SyncPose() {
    if (!inWorld) return;
    Vector3 p;
    Quaternion r;
    GetTransform().GetPositionAndRotation(p, r);
    if (p == poseP && r == poseR) return;
    // A moved dynamic body is teleported and woken, keeping its velocity.
    if (!appliedKinematic) {
        PlaceAtTransform();
        return;
    }
    // The interpolation transform keeps the previous pose, from which Bullet works out the
    // kinematic velocity that pushes what it meets.
    poseP = p;
    poseR = r;
    rb->setWorldTransform(bullet::ToBt(p + r * comOffset, r));
    RefreshAabb();
}

void Rigidbody::WriteBack() {
    // Kinematic bodies follow their transform, and sleeping ones have not moved.
    if (!inWorld || appliedKinematic || !rb->isActive()) return;
    const btVector3 w = rb->getAngularVelocity();
    const float limit = std::max(maxAngularVelocity, 0.0f);
    // A spin of 10 with a limit of 7 is scaled by 0.7. The strict test also keeps a zero spin from
    // being divided by its length.
    if (w.length2() > limit * limit) rb->setAngularVelocity(w * (limit / w.length()));
    const btTransform& x = rb->getWorldTransform();
    const Quaternion r = bullet::FromBt(x.getRotation());
    Transform& t = GetTransform();
    t.SetPosition(bullet::FromBt(x.getOrigin()) - r * comOffset);
    t.SetRotation(r);
    // Read back from the transform, not copied from Bullet: rounding through the parents could
    // make them differ, and SyncPose's exact comparison would then see a move at each sync.
    t.GetPositionAndRotation(poseP, poseR);
}

Vector3 Rigidbody::Velocity() const {
    return bullet::FromBt(rb->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Applied first, so that a body just set free takes the velocity; at the next sync the switch
    // would zero it again.
    ApplySettings();
    if (appliedKinematic) return;
    rb->setLinearVelocity(bullet::ToBt(velocity));
    rb->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return bullet::FromBt(rb->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    ApplySettings();
    if (appliedKinematic) return;
    // With rotation frozen the factor is zero, so the spin stays zero.
    rb->setAngularVelocity(bullet::ToBt(angularVelocity) * rb->getAngularFactor());
    rb->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    ApplySettings();
    if (!inWorld || appliedKinematic) return;
    const btVector3 f = bullet::ToBt(force);
    // Force and Acceleration add up until the step; the other two change velocity at once. For
    // mass 2, a value of 10 and a step of 0.02 s, the gains are 0.1, 0.2, 5 and 10 in the order of
    // the cases.
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rb->applyCentralForce(f * appliedMass);
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb->setLinearVelocity(rb->getLinearVelocity() + f);
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    ApplySettings();
    if (!inWorld || appliedKinematic) return;
    SyncPose();  // the lever arm is taken from where the transform is now
    const btVector3 f = bullet::ToBt(force);
    const btVector3 arm = bullet::ToBt(position) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rb->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rb->applyForce(f * appliedMass, arm);
            break;
        case ForceMode::Impulse:
            rb->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // Times the mass, so the centre's velocity changes by exactly f; the arm adds spin
            // according to the inertia.
            rb->applyImpulse(f * appliedMass, arm);
            break;
    }
    rb->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    ApplySettings();
    if (!inWorld || appliedKinematic) return;
    const btVector3 t = bullet::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t * rb->getAngularFactor());
            break;
        case ForceMode::Acceleration: {
            // Torque that gives this angular acceleration: the world inertia times it.
            const btMatrix3x3& basis = rb->getWorldTransform().getBasis();
            // The product t * basis turns the torque into the body's axes, where inertia is one
            // number per axis, and basis * local turns it back. Unrotated, with inertia 2 about y,
            // an acceleration of 4 needs a torque of 8.
            const btVector3 local = rb->getLocalInertia() * (t * basis);
            rb->applyTorque(basis * local);
            break;
        }
    }
    // Covers the modes that change spin at once; what Force and Acceleration add is limited in
    // WriteBack.
    const btVector3 w = rb->getAngularVelocity();
    const float limit = std::max(maxAngularVelocity, 0.0f);
    if (w.length2() > limit * limit) rb->setAngularVelocity(w * (limit / w.length()));
    rb->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    ApplySettings();
    if (!inWorld || appliedKinematic) return;
    SyncPose();
    const Vector3 centre = bullet::FromBt(rb->getCenterOfMassPosition());
    const float distance = Vector3::Distance(centre, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Falls off linearly to the centre of mass: radius 10 and distance 4 give 0.6. A radius of 0
    // or less means full strength at any distance.
    const float strength = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // The modifier lowers the blast point for the direction only, not for the distance. A body 3
    // away at the same height with a modifier of 3 is thrown 45 degrees upwards.
    Vector3 direction = (centre - (explosionPosition - Vector3::Up() * upwardsModifier)).Normalized();
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    AddForce(direction * (explosionForce * strength), mode);
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    // Only the transform moves now; the next sync's SyncPose gives a kinematic body its pushing
    // velocity, or teleports a dynamic one.
    GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    return rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (!appliedKinematic) rb->activate(true);
}

void Rigidbody::Sleep() {
    // Kinematic bodies are kept from deactivating by Readd and must stay so.
    if (appliedKinematic) return;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->forceActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
