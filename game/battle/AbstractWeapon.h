#pragma once
// Base of the weapons for a hand: the reload that reports the hand's readiness and the outline
// flash shown when the weapon comes into the hand.
#include "engine/scene/Ref.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/WeaponType.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"

namespace engine {
class Renderer;
}

namespace game {

class AbstractWeapon : public AbstractEquipment {
public:
    // The material float that carries the outline's width.
    static constexpr const char* kOutlineWidth = "_OutlineWidth";

    void Init() override;
    void SelectThisEquip() override {}
    void Unselect() override {}
    // Fight start: the weapon reads its numbers from equipItem.
    virtual void OnGoActive() {}
    virtual void OnAttackPrepare() {}
    // The damage of one strike or shot, for the robot's strike estimate.
    virtual float GetOneStrikeDamage() = 0;
    // A reload that another path completed stops.
    void CheckBreakReloadTween();

    WeaponType weaponType = WeaponType::MELEE;
    bool useOwnCamUpgradePos = false;
    TransformValues cameraUpgradePos;
    TweenValue tweenReload;
    engine::Ref<engine::Renderer> outline;
    TweenValue tweenOutline;
    bool armedToHandRight = false;
};

}  // namespace game
