#pragma once
// Base of the colliders: a shape on a scene object that queries find and bodies collide with.
// It follows its object's transform (world position, rotation and lossy scale), read before
// every physics step and query, so game code moves a collider by moving its object. On an
// object with a Rigidbody it is part of that body; otherwise it is static. Enabled and active
// it is in its world's physics; disabled, deactivated or destroyed it is not, and queries skip
// a collider whose destruction is pending. The object's `layer` sorts it for collision rules
// and query masks.
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsScene;
class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    // The world-space box around the collider, from its object's current transform.
    Bounds GetBounds() const;
    Vector3 ClosestPointOnBounds(Vector3 position) const { return GetBounds().ClosestPoint(position); }
    // The body this collider is part of; null while it is static or out of the physics.
    Rigidbody* AttachedRigidbody() const { return body; }

    // Queries find it (unless told to skip triggers), but nothing bounces off it.
    bool isTrigger = false;

    // The geometry in the object's frame, with the object's scale applied.
    struct ShapeSpec {
        enum class Kind : unsigned char { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        int axis = 1;             // capsule: 0 X, 1 Y, 2 Z
        Vector3 halfExtents;      // box
        float radius = 0.0f;      // sphere, capsule
        float halfHeight = 0.0f;  // capsule: half the distance between its caps' centres
        Vector3 offset;           // the centre, in the object's rotated frame
        bool operator==(const ShapeSpec&) const = default;
    };
    // The geometry now, as the physics takes it (sizes kept above a minimum): what a window
    // draws for the collider's object.
    ShapeSpec CurrentSpec() const;

protected:
    virtual ShapeSpec Describe(Vector3 lossyScale) const = 0;

private:
    friend class PhysicsScene;
    friend class Rigidbody;

    enum ShapeChange : unsigned { kShapeSame = 0, kShapeResized = 1, kShapeMoved = 2, kShapeReplaced = 4 };
    // Brings the Bullet shape in line with the fields and the object's scale: in place when
    // only sizes changed, so a shrinking collider allocates nothing.
    unsigned UpdateShape();
    // The same with the object's lossy scale already worked out.
    unsigned UpdateShape(Vector3 lossyScale);
    ShapeSpec SpecAt(Vector3 lossyScale) const;

    btCollisionShape* shape = nullptr;    // owned
    btCollisionObject* object = nullptr;  // owned; in the physics while the collider is static
    btCollisionShape* retiredShape = nullptr;
    PhysicsScene* scene = nullptr;
    Rigidbody* body = nullptr;
    ShapeSpec applied;
    bool standalone = false;  // its own object is in the Bullet world, or waiting to enter it
    int enteringSlot = -1;    // its place among the physics' waiting entries
    bool hasMoved = false;    // moved since it entered: kept among Bullet's moving objects
    bool boxTouched = false;  // the last sync gave Bullet its box
    bool boxWorkedOut = false;  // Bullet's box is the one its box update works out now
    int appliedLayer = -1;
    bool appliedTrigger = false;
    Vector3 appliedPosition;
    Quaternion appliedRotation;
};

}  // namespace engine
