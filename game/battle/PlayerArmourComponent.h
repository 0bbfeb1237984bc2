#pragma once
// The robot-side component of a top or bottom armour item. So far only what the win-pose
// double copies from it: its material and which half of the robot it covers.
#include <memory>

#include "engine/render/Material.h"
#include "game/battle/AbstractEquipment.h"

namespace game {

class PlayerArmourComponent : public AbstractEquipment {
public:
    void Init() override {}
    void SelectThisEquip() override {}
    void Unselect() override {}

    bool armourIsTop = true;
    std::shared_ptr<engine::Material> material;  // authored
};

}  // namespace game
