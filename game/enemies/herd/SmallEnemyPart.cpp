/*
 * Throws one piece of debris and puts it back for the next use. Init must run first, while the
 * part sits in its rest pose, because it records the parent and pose that Disable restores. Toss
 * frees the part and starts the shrinking, whose end calls Disable.
 */
#include "game/enemies/herd/SmallEnemyPart.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"

namespace game {

void SmallEnemyPart::Init() {
    engine::GameObject& object = GetGameObject();
    rigidbody = object.GetComponent<engine::Rigidbody>();
    meshRenderer = object.GetComponent<engine::MeshRenderer>();
    const engine::Transform& t = GetTransform();
    parentTransform = t.Parent();
    posStd = t.localPosition;
    rotStd = t.LocalEulerAngles();
    tweenDispose = TweenValue(1.0f, 0.0f, 3.0f, [this](float v) { GetTransform().localScale = scaleFrom * v; });
    tweenDispose.onComplete = [this] { Disable(); };
    Disable();
}

void SmallEnemyPart::Toss(engine::Vector3 explosionPos) {
    engine::Transform& t = GetTransform();
    // Away from its body, the part stays visible when that body is hidden.
    if (const EnemyController* director = EnemyController::inst.Get())
        t.SetParent(&director->GetTransform(), true);
    GetGameObject().SetActive(true);
    const engine::Vector3 centre = meshRenderer ? meshRenderer->GetBounds().center : t.Position();
    // The added unit upward lifts the throw: a part 1 unit to the side goes along (0.71, 0.71, 0).
    // If the sum is almost zero, no push is given.
    engine::Vector3 d = centre - explosionPos + engine::Vector3{0.0f, 1.0f, 0.0f};
    d = d.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : d.Normalized();
    if (engine::Rigidbody* body = rigidbody.Get()) {
        body->isKinematic = false;
        body->AddForce(d * 10.0f, engine::ForceMode::Impulse);
        body->AddTorque(Tween::RandomInversedVector3({-720.0f, -720.0f, -720.0f}, {720.0f, 720.0f, 720.0f}),
                        engine::ForceMode::Impulse);
    }
    // Read after the change of parent, which can alter the local scale.
    scaleFrom = t.localScale;
    tweenDispose.Start(4.0f);
}

void SmallEnemyPart::Disable() {
    tweenDispose.Break();
    if (engine::Rigidbody* body = rigidbody.Get()) body->isKinematic = true;
    engine::Transform& t = GetTransform();
    // The parent comes first, since the stored pose is local to it.
    if (engine::Transform* parent = parentTransform.Get()) t.SetParent(parent, false);
    t.localPosition = posStd;
    t.SetLocalEulerAngles(rotStd);
    t.localScale = engine::Vector3::One();
    GetGameObject().SetActive(false);
}

}  // namespace game
