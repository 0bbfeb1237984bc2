#pragma once
// Internal to engine/physics: rays against one collision object, exact for the primitive
// shapes the colliders make (box, sphere, capsule, and a body's compound of them) and
// Bullet's own test for anything else. Bullet answers every convex shape by an iterative
// cast, which dominated a fight frame's aim ray; the primitives have closed forms.
#include <btBulletCollisionCommon.h>

namespace engine::bullet {

// Tests the ray `from` to `to` against `object` and reports any entry nearer than the
// callback's closest hit fraction to the callback, as Bullet's ray test would (a compound's
// child index in the shape info's triangle index). A ray that starts inside a shape does not
// hit that shape.
void RayTestObject(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                   btCollisionWorld::RayResultCallback& callback);

// The broadphase walk over every object whose bounds the ray crosses, each tested as above.
void RayTestWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback);

}  // namespace engine::bullet
