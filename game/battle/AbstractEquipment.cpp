/*
 * Fetches a spec from whichever item copy equipItem points at, on each call.
 */
#include "game/battle/AbstractEquipment.h"

#include "game/battle/equipment/EquipItem.h"

namespace game {

float AbstractEquipment::Spec(EquipmentSpecCompareType type) const {
    const EquipItem* item = equipItem.Get();
    return item ? item->GetSpecValue(type) : -1.0f;
}

}  // namespace game
