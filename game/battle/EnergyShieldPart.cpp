/*
 * Switches a debris piece between parked and flying. Init looks up the components once and parks
 * the piece. Toss puts it back at its local origin, shows it and hands it to physics with a push
 * and a spin, and Disable hides and parks it again.
 */
#include "game/battle/EnergyShieldPart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tween.h"

namespace game {

namespace {
constexpr float kTossImpulse = 3.0f;
constexpr float kTossTorque = 360.0f;
}  // namespace

void EnergyShieldPart::Init() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    rigidbody = GetComponent<engine::Rigidbody>();
    meshCollider = GetComponent<engine::Collider>();
    Disable();
}

void EnergyShieldPart::SetScale(float s) {
    GetTransform().localScale = {s, s, s};
}

void EnergyShieldPart::Toss() {
    engine::Transform& t = GetTransform();
    t.localPosition = engine::Vector3::Zero();
    t.localRotation = engine::Quaternion::Identity();
    t.localScale = engine::Vector3::One();
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (meshCollider) meshCollider->SetEnabled(true);
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    // A kinematic body ignores forces, so this has to come before the push and the spin.
    body->isKinematic = false;
    body->WakeUp();
    // The push follows the line from the pivot to the middle of the visible mesh. Without a
    // renderer the difference is zero and the piece only spins.
    const engine::Vector3 toCentre =
        (meshRenderer ? meshRenderer->GetBounds().center : t.Position()) - t.Position();
    const float distance = toCentre.Magnitude();
    // Dividing by the length keeps the push at 3 however far the mesh lies from its pivot: an
    // offset of (0, 0.2, 0) gives (0, 3, 0). The threshold avoids dividing by almost zero.
    if (distance >= 1e-5f) body->AddForce(toCentre / distance * kTossImpulse, engine::ForceMode::Impulse);
    body->AddTorque(Tween::RandomVector3(kTossTorque), engine::ForceMode::Impulse);
}

void EnergyShieldPart::Disable() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (engine::Rigidbody* body = rigidbody.Get()) body->isKinematic = true;
    if (meshCollider) meshCollider->SetEnabled(false);
}

}  // namespace game
