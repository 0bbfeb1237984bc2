#pragma once
// The flash on the robot when equipment is applied, upgraded or repaired, with its sounds.
// The particle effects are not drawn yet; the flash's node takes its place and size.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/equipment/EquipSlotType.h"

namespace game {

class UpgradeFX : public engine::Behaviour {
public:
    void Awake() override;

    // The slot's mode: HAND_R 1, HAND_L 0, shield and armour 2.
    void Play(EquipSlotType equipType, bool withUpgradeSFX);
    // 0 and 1 flash at the gun or the melee place, 2 protective equipment, 3 a repair.
    void Play(int mode, bool withUpgradeSFX);

    static void ResetStatics();

    static inline engine::Ref<UpgradeFX> inst;
    engine::Vector3 posWeapon;
    engine::Vector3 posMelee;
};

}  // namespace game
