/*
 * Aims and sizes a laser beam during a shot. Init stores the rest rotation and the parent, then
 * hides the beam; Enable shows it, OnUpdate poses it for each progress value, Detach hands it to
 * the director, and Disable takes it back.
 */
#include "game/monsters/EyeLaserBeam.h"

#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyProjectile.h"

namespace game {

void EyeLaserBeam::Init(const engine::AnimationCurve& curveRotationArg, const engine::AnimationCurve& /*curveScale*/) {
    transform = &GetTransform();
    parent = GetTransform().Parent();
    curveRotation = curveRotationArg;
    scaleOnEnergyShield = {1.0f, 1.0f, scaleZ_OnEnergyShield};
    prepareRotation = GetTransform().Rotation();
    Disable();
}

void EyeLaserBeam::Enable() {
    GetGameObject().SetActive(true);
    active = true;
}

void EyeLaserBeam::Disable() {
    GetGameObject().SetActive(false);
    active = false;
    // The parent is restored before the local position is zeroed, since that zero is relative to
    // the current parent.
    if (parent && GetTransform().Parent() != parent.Get()) GetTransform().SetParent(parent.Get(), true);
    GetTransform().localPosition = {};
}

void EyeLaserBeam::Detach() {
    if (!active) return;
    if (EnemyController* director = EnemyController::inst.Get())
        GetTransform().SetParent(&director->GetTransform(), true);
}

void EyeLaserBeam::OnUpdate(float v) {
    engine::Transform& t = GetTransform();
    const engine::Vector3 toTarget = EnemyProjectile::playerHitPoint - t.Position();
    const engine::Quaternion aim = engine::Quaternion::LookRotation(toTarget);
    t.SetRotation(engine::Quaternion::Lerp(prepareRotation, aim, curveRotation.Evaluate(v)));
    const PlayerController* player = PlayerController::inst.Get();
    // With the shield reducing the length, v = 0.5 gives the short scale and v = 0.8 the full one.
    const bool shield = v <= SHIELD_SHARE && player && player->reduceEnemyLaserLength();
    t.localScale = shield ? scaleOnEnergyShield : scaleFrom;
}

}  // namespace game
