#pragma once
// Base of the weapons a hand holds: its kind, its reload (whose every value the combat controller
// shows on the hand's attack button) and the outline flash when it is put on. A weapon reads
// its numbers from its item when the fight starts.
#include "engine/scene/Ref.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/WeaponType.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"

namespace engine {
class Outline;
}

namespace game {

class AbstractWeapon : public AbstractEquipment {
public:
    // Takes the outline of its object when none is assigned and builds its flash.
    void Init() override;
    void SelectThisEquip() override {}
    void Unselect() override {}
    virtual void OnGoActive() {}
    virtual void OnAttackPrepare() {}
    // What one strike deals, for the enemies' and missions' estimates.
    virtual float GetOneStrikeDamage() = 0;

    // A reload that another path completed stops here.
    void CheckBreakReloadTween();

    WeaponType weaponType = WeaponType::MELEE;
    bool useOwnCamUpgradePos = false;
    TransformValues cameraUpgradePos;
    TweenValue tweenReload;
    engine::Ref<engine::Outline> outline;
    TweenValue tweenOutline;
    bool armedToHandRight = true;
};

}  // namespace game
