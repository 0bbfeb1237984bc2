#pragma once
// Base of the robot-side component of every equipment item: one component per base item,
// shared by all its owned copies. The slot that equips a copy points equipItem at it before
// SelectThisEquip, so the fight reads that copy's numbers.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/equipment/EquipmentSpecCompareType.h"

namespace game {

class EquipItem;

class AbstractEquipment : public engine::Behaviour {
public:
    // Stored spec values are this many times their play values.
    static constexpr float DAMAGE_DISPLAY_SCALE = 100.0f;

    // Once at start-up, from the equipment pools.
    virtual void Init() = 0;
    virtual void SelectThisEquip() = 0;
    virtual void Unselect() = 0;

    engine::Ref<EquipItem> equipItem;  // none while nothing is equipped with it

protected:
    // The equipped item's spec value as stored; -1 without an item or without that spec.
    float Spec(EquipmentSpecCompareType type) const;
};

}  // namespace game
