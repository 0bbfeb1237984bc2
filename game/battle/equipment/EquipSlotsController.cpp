/*
 * Publishes the woken controller as the shared instance until the statics are reset.
 */
#include "game/battle/equipment/EquipSlotsController.h"

namespace game {

void EquipSlotsController::Awake() {
    inst = this;
}

void EquipSlotsController::ResetStatics() {
    inst.Reset();
}

}  // namespace game
