#pragma once
// Groups the item templates of one kind in the scene: every template sits under exactly one
// pool, and the pool gives it its kind at start-up.
#include "engine/scene/Behaviour.h"
#include "game/battle/equipment/EquipType.h"

namespace game {

class EquipTypePool : public engine::Behaviour {
public:
    EquipType eqType = EquipType::WEAPON_MEELE;
};

}  // namespace game
