/*
 * Keeps a collider's Bullet shape in step with its settings and its object's scale. A subclass's
 * Describe gives the raw measures, SpecAt brings them into a usable range, and UpdateShape
 * compares them with the last applied spec to create, resize or replace the shape. The returned
 * flags tell the caller what changed. Enabling and disabling enter the collider in the world's
 * physics scene and take it out.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using bullet::kMinDimension;

Vector3 AtLeast(Vector3 v, float lo) {
    return {std::max(v.x, lo), std::max(v.y, lo), std::max(v.z, lo)};
}

// The slot along the capsule's axis holds the half height of the straight part, the other two the
// radius.
void ResizeCapsule(btCapsuleShape& capsule, float radius, float halfHeight) {
    btVector3 dims(radius, radius, radius);
    dims[capsule.getUpAxis()] = halfHeight;
    capsule.setImplicitShapeDimensions(dims);
    // A capsule's margin is its radius; a unit rescale is how Bullet refreshes it.
    capsule.setLocalScaling(btVector3(1, 1, 1));
}

btCollisionShape* CreateShape(const Collider::ShapeSpec& s);

}  // namespace

// The collider owns its collision object and both shapes. It leaves the scene first, while they
// still exist.
Collider::~Collider() {
    if (scene) scene->Unregister(*this);
    delete object;
    delete shape;
    delete retiredShape;
}

void Collider::OnEnable() {
    // The test keeps a collider that already has a scene from being registered twice.
    if (!scene) PhysicsScene::Of(GetGameObject().GetWorld(), true)->Register(*this);
}

void Collider::OnDisable() {
    if (scene) scene->Unregister(*this);
}

Collider::ShapeSpec Collider::CurrentSpec() const {
    return SpecAt(GetTransform().LossyScale());
}

// Every spec passes through here, so a box flattened by a zero scale still gets a half size of
// 1e-4. A half height of 0 is allowed, as it only makes a capsule a sphere.
Collider::ShapeSpec Collider::SpecAt(Vector3 lossyScale) const {
    ShapeSpec s = Describe(lossyScale);
    s.halfExtents = AtLeast(s.halfExtents, kMinDimension);
    s.radius = std::max(s.radius, kMinDimension);
    s.halfHeight = std::max(s.halfHeight, 0.0f);
    if (s.axis < 0 || s.axis > 2) s.axis = 1;
    return s;
}

// Worked out from the current transform and settings, not from the Bullet shape, so it does not
// depend on UpdateShape having run.
Bounds Collider::GetBounds() const {
    const ShapeSpec s = CurrentSpec();
    Vector3 position;
    Quaternion rotation;
    GetTransform().GetPositionAndRotation(position, rotation);
    const Vector3 center = position + rotation * s.offset;
    // Rotation cannot change a sphere's extent, so its box is simply the diameter on each side.
    if (s.kind == ShapeSpec::Kind::Sphere) return Bounds(center, Vector3::One() * (2.0f * s.radius));
    btVector3 half = bullet::ToBt(s.halfExtents);
    if (s.kind == ShapeSpec::Kind::Capsule) {
        // Boxes the capsule in before rotating: radius 0.5 and half height 0.5 along Y give (0.5,
        // 1, 0.5). When tilted, the result can be larger than the tightest fit.
        half.setValue(s.radius, s.radius, s.radius);
        half[s.axis] += s.halfHeight;
    }
    btVector3 lo, hi;
    btTransformAabb(half, 0, bullet::ToBt(center, rotation), lo, hi);
    Bounds b;
    b.SetMinMax(bullet::FromBt(lo), bullet::FromBt(hi));
    return b;
}

unsigned Collider::UpdateShape() {
    return UpdateShape(GetTransform().LossyScale());
}

unsigned Collider::UpdateShape(Vector3 lossyScale) {
    const ShapeSpec s = SpecAt(lossyScale);
    if (shape && s == applied) return kShapeSame;
    // A capsule's axis is fixed when its shape is constructed, so a new axis needs a new shape
    // just as a new kind does.
    const bool sameKind =
        shape && s.kind == applied.kind && (s.kind != ShapeSpec::Kind::Capsule || s.axis == applied.axis);
    if (!sameKind) {
        delete retiredShape;
        // The old shape lives on until the next replacement or the destructor, so pointers to it
        // do not dangle straight after the swap.
        retiredShape = shape;
        shape = CreateShape(s);
        shape->setUserPointer(this);
        // The first shape replaces nothing and is reported as kShapeSame.
        const bool hadShape = retiredShape != nullptr;
        applied = s;
        return hadShape ? kShapeReplaced : kShapeSame;
    }
    unsigned change = kShapeSame;
    // The offset is not part of the Bullet shape, so a move is only reported, and it may be
    // combined with a resize.
    if (s.offset != applied.offset) change |= kShapeMoved;
    if (s.halfExtents != applied.halfExtents || s.radius != applied.radius ||
        s.halfHeight != applied.halfHeight) {
        change |= kShapeResized;
        switch (s.kind) {
            case ShapeSpec::Kind::Box:
                // The casts rely on the kind being unchanged, which the sameKind branch above
                // ensures.
                bullet::ResizeBox(*static_cast<btBoxShape*>(shape), s.halfExtents);
                break;
            case ShapeSpec::Kind::Sphere:
                static_cast<btSphereShape*>(shape)->setUnscaledRadius(s.radius);
                break;
            case ShapeSpec::Kind::Capsule:
                ResizeCapsule(*static_cast<btCapsuleShape*>(shape), s.radius, s.halfHeight);
                break;
        }
    }
    applied = s;
    return change;
}

namespace {

btCollisionShape* CreateShape(const Collider::ShapeSpec& s) {
    using Kind = Collider::ShapeSpec::Kind;
    switch (s.kind) {
        case Kind::Sphere:
            return new btSphereShape(s.radius);
        case Kind::Capsule: {
            // Bullet takes the length between the cap centres, without the caps.
            const btScalar height = 2.0f * s.halfHeight;
            if (s.axis == 0) return new btCapsuleShapeX(s.radius, height);
            if (s.axis == 2) return new btCapsuleShapeZ(s.radius, height);
            return new btCapsuleShape(s.radius, height);
        }
        case Kind::Box:
            break;
    }
    // The unit size is only a start; ResizeBox sets the real one, so new and resized boxes get
    // their margin by the same rule.
    auto* box = new btBoxShape(btVector3(1, 1, 1));
    bullet::ResizeBox(*box, s.halfExtents);
    return box;
}

}  // namespace

}  // namespace engine
