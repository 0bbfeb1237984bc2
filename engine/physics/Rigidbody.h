#pragma once
// A body the physics moves: gravity, forces and contacts change its velocity, and after each
// physics step its pose is written to its object's transform (moving the transform by hand
// moves the body there, keeping its velocity). A kinematic body follows its transform
// instead and pushes dynamic bodies without being pushed; `isKinematic` may change at any
// time. Its shape is made of the colliders on its own object (colliders on child objects stay
// static on their own). The fields are read before every step and query, and by the calls
// below, so a change takes effect at once.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Behaviour.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsScene;

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector3 Velocity() const;
    // Ignored while kinematic: a kinematic body moves only with its transform.
    void SetVelocity(Vector3 velocity);
    // Radians per second, in world space.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // Ignored while kinematic or out of the physics (inactive, disabled).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` (lowered by `upwardsModifier`, so bodies are thrown
    // up too), fading to nothing at `explosionRadius` from the body's centre; a radius of 0
    // reaches everywhere at full strength.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // The body goes where its transform says; these move the transform.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    float mass = 1.0f;                // kilograms; kept above zero
    float drag = 0.0f;                // per second: velocity decays as e^(-drag t)
    float angularDrag = 0.05f;        // per second, as drag
    float maxAngularVelocity = 7.0f;  // radians per second
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

private:
    friend class PhysicsScene;

    // Brings the Bullet body in line with the fields; re-enters the world where its
    // collision filter changed.
    void ApplySettings();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    // After the set of colliders or the kind of one changed.
    void RebuildShape();
    // After a collider's size or centre changed in place.
    void RefreshGeometry();
    void RefreshTrigger();
    void UpdateMassProps();
    // Before a step or query: follows the transform where game code moved it.
    void SyncPose();
    // After a step: writes a dynamic body's pose to the transform.
    void WriteBack();
    void PlaceAtTransform();
    void Readd();
    // Bullet's box around the body follows its pose; one waiting to enter gets it as it enters.
    void RefreshAabb();

    btRigidBody* rb = nullptr;            // owned
    btCompoundShape* compound = nullptr;  // owned; the shape when there are several colliders
    std::vector<Collider*> colliders;
    PhysicsScene* scene = nullptr;
    bool inWorld = false;   // in the physics; in Bullet's world once it has entered
    bool inBullet = false;  // Bullet's world holds it
    bool aabbStale = false; // moved while waiting to enter
    int enteringSlot = -1;
    Vector3 comOffset;  // the Bullet body's origin, in the object's rotated frame
    float appliedMass = -1.0f;
    float appliedDrag = -1.0f;
    float appliedAngularDrag = -1.0f;
    bool appliedKinematic = false;
    bool appliedGravity = true;
    bool appliedFreeze = false;
    int appliedLayer = -1;
    // The transform's pose when last read or written, to tell game code's moves from ours.
    Vector3 poseP;
    Quaternion poseR;
};

}  // namespace engine
