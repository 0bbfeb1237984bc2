/*
 * Turns an equipment slot into a mode, and the mode into one of two particle effects plus its
 * sound. The flash is this object's own particle system, moved and scaled before it plays, while
 * the other effect plays where it is. Missing effects or a missing sound player are skipped.
 */
#include "game/battle/UpgradeFX.h"

#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"

namespace game {

void UpgradeFX::Awake() {
    inst = this;
    particleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void UpgradeFX::Play(EquipSlotType equipType, bool withUpgradeSFX) {
    int mode = 0;
    switch (equipType) {
        case EquipSlotType::HAND_R:
            mode = 1;
            break;
        case EquipSlotType::SHIELD:
        case EquipSlotType::ARMOUR_TOP:
        case EquipSlotType::ARMOUR_BOTTOM:
            mode = 2;
            break;
        default:
            mode = 0;
            break;
    }
    Play(mode, withUpgradeSFX);
}

void UpgradeFX::Play(int mode, bool withUpgradeSFX) {
    SoundPlayer* sound = SoundPlayer::inst;
    if (mode == 2) {
        if (repairFX) repairFX->Play();
        if (sound) sound->PlayBlocked(true);
    } else if (mode == 3) {
        if (repairFX) repairFX->Play();
        if (sound) sound->PlayRepair();
    } else {
        // A mode outside 0 to 3 still plays the flash, but at scale zero.
        const float s = (mode == 0 || mode == 1) ? flashScale : 0.0f;
        GetTransform().localScale = {s, s, s};
        GetTransform().localPosition = mode == 1 ? posMelee : posWeapon;
        // Only the flash: the repair effect may sit below this object.
        if (particleSystem) particleSystem->Play(false);
    }
    // Comes on top of the mode's own sound, so a shield can give two.
    if (withUpgradeSFX && sound) sound->PlayUpgrade();
}

void UpgradeFX::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
