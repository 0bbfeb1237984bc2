#pragma once
// Internal to engine/physics: conversions between the engine's vectors and Bullet's (both
// use the same quaternion convention, so rotations carry over component by component), and
// the shape sizing that colliders and queries share.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::bullet {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Below this a dimension is degenerate for Bullet's convex algorithms.
inline constexpr float kMinDimension = 1e-4f;

// Resizes a box in place. Its margin (Bullet's default, kept inside the box) is cut to a
// tenth of the thinnest side, so a thin box is not rounded off.
inline void ResizeBox(btBoxShape& box, Vector3 halfExtents) {
    box.setMargin(CONVEX_DISTANCE_MARGIN);
    box.setSafeMargin(ToBt(halfExtents));
    const btScalar m = box.getMargin();
    box.setImplicitShapeDimensions(ToBt(halfExtents) - btVector3(m, m, m));
}

}  // namespace engine::bullet
