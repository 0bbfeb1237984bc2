#pragma once
// The flash on the robot when equipment is applied, upgraded or repaired, with its sounds.
// Weapons flash at their hand; protective equipment and repairs play the second effect.
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/save/EquipSlotType.h"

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
    engine::Ref<engine::ParticleSystem> particleSystem;  // the flash, on this object
    engine::Vector3 posWeapon;
    engine::Vector3 posMelee;
    engine::Ref<engine::ParticleSystem> repairFX;

    static constexpr float flashScale = 2.25f;
};

}  // namespace game
