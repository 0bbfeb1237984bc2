#pragma once
// Base of the guns: the socket brings a gun from its hidden to its armed pose, the release fires
// it and starts its reload. So far the poses, the reload and the firing calls; its projectiles
// are the concrete guns' own.
#include "engine/scene/Ref.h"
#include "game/battle/AbstractWeapon.h"
#include "game/core/TransformValues.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class WeaponFireAbstract : public AbstractWeapon {
public:
    // The reload reports every value to the combat controller for the hand it was armed to.
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    virtual void SetArmedPosPercent(float percent);
    virtual void Prepare(bool handRight);
    virtual void SetOverrideHandBones();
    virtual void Disable();
    virtual void PreparedFire() = 0;
    virtual void Fire();
    virtual void QuickLoad() = 0;
    virtual void OnGameOver() {}

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    float damage = 0.4f;
    float reloadTime = 1.0f;  // seconds
    float splashRadius = 0.0f;
    // Fires a burst while armed (the minigun): the robot loops its fire animation and keeps the
    // gun up after the release.
    bool continuingFiring = false;
    float continuingFiringTime = 1.0f;
    TransformValues transformHidden;
    TransformValues transformArmed;
    TransformValues transformDiff;
};

}  // namespace game
