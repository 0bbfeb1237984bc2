/*
 * Throws a loose copy of a body part as a physics object and hides it again. Init records the rest
 * scale and the first child's pose and must run before TossAway or Disable, which put these back.
 * When the copy is disposable, a throw starts the shrinking tween, and the tween's end calls
 * Disable, so the same copy can be thrown again.
 */
#include "game/enemies/EnemyModuleTossed.h"

#include "engine/physics/ForceMode.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void EnemyModuleTossed::Init() {
    transform = &GetTransform();
    rigidbody = GetComponentInChildren<engine::Rigidbody>(true);
    if (!meshCollider) meshCollider = GetComponentInChildren<engine::MeshCollider>(true);
    meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
    hasChildren = GetTransform().ChildCount() > 0;
    if (hasChildren) {
        childTransform = GetTransform().GetChild(0);
        childPosStd = childTransform->localPosition;
        childRotStd = childTransform->LocalEulerAngles();
    }
    scaleStd = GetTransform().localScale;
    tweenDispose = TweenValue(1.0f, 0.0f, disposeTime, [this](float v) {
        if (transform) transform->localScale = scaleStd * v;
    });
    tweenDispose.onComplete = [this] { Disable(); };
    Disable();
}

void EnemyModuleTossed::TossAway(engine::Vector3 forceVec) {
    GetGameObject().SetActive(true);
    // With both bones the copy sits at the root and faces the leaf; without a root it starts from
    // where it already is.
    if (const engine::Transform* root = rootBoneTransform.Get()) {
        GetTransform().SetPosition(root->Position());
        if (const engine::Transform* leaf = leafBoneTransform.Get())
            GetTransform().LookAt(leaf->Position());
        else
            GetTransform().SetRotation(root->Rotation());
    }
    // An earlier throw may have left the child displaced.
    if (hasChildren && childTransform) {
        childTransform->localPosition = childPosStd;
        childTransform->SetLocalEulerAngles(childRotStd);
    }
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (meshCollider) meshCollider->SetEnabled(true);
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // A kinematic body ignores forces, so this has to come before the impulse.
        body->isKinematic = false;
        body->AddForce(forceVec, engine::ForceMode::Impulse);
        // One draw for all three components: the copy spins one way or the other.
        const float sign = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
        body->AddTorque(forceVec * sign, engine::ForceMode::Impulse);
    }
    if (disposable) tweenDispose.Start(disposeDelay);
}

void EnemyModuleTossed::SetEmissionColor(engine::Color color) {
    mpb.SetColor("_EmissionColor", color);
    if (meshRenderer) meshRenderer->SetPropertyBlock(mpb);
}

void EnemyModuleTossed::SetVisible(bool visible) {
    if (meshRenderer) meshRenderer->SetEnabled(visible);
}

void EnemyModuleTossed::Disable() {
    // Stopped before the scale is restored, or a later step would shrink the copy again; the
    // tween's own completion also leads here, hence the check.
    if (tweenDispose.IsActive()) tweenDispose.Break();
    GetTransform().localScale = scaleStd;
    if (rigidbody) rigidbody->isKinematic = true;
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (meshCollider) meshCollider->SetEnabled(false);
    GetGameObject().SetActive(false);
}

}  // namespace game
