#pragma once
// Base of the guns: the hidden and armed poses in the hand socket, the reload that reports the
// hand's readiness, and the firing calls the socket passes on.
#include "engine/render/MeshRenderer.h"
#include "game/battle/AbstractWeapon.h"

namespace game {

class WeaponFireAbstract : public AbstractWeapon {
public:
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    // 0 hidden, 1 armed.
    virtual void SetArmedPosPercent(float percent);
    virtual void Prepare(bool handRight);
    virtual void SetOverrideHandBones();
    virtual void Disable();
    // The gun is fully raised.
    virtual void PreparedFire() = 0;
    // The button is released.
    virtual void Fire();
    // The shot was cancelled.
    virtual void QuickLoad() = 0;
    virtual void OnGameOver() {}

    engine::Ref<engine::MeshRenderer> meshRenderer;
    float damage = 0.4f;
    float reloadTime = 1.0f;  // seconds
    float splashRadius = 0.0f;
    bool continuingFiring = false;
    float continuingFiringTime = 1.0f;  // seconds of a burst
    TransformValues transformHidden;
    TransformValues transformArmed;
    TransformValues transformDiff;

protected:
    void ReportReady(float v) const;
};

}  // namespace game
