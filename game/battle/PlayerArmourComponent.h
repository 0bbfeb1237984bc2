#pragma once
// The robot-side component of a top or bottom armour item: it shows the piece on the robot with
// an outline flash, and gives the combat controller the item's armour, defence, health and
// attack bonuses (divided by 100) when the fight's numbers are fixed.
#include <memory>

#include "engine/scene/Ref.h"
#include "game/battle/AbstractEquipment.h"
#include "game/core/TweenValue.h"

namespace engine {
class Material;
class Outline;
}  // namespace engine

namespace game {

class PlayerArmourComponent : public AbstractEquipment {
public:
    // Finds its outline, builds the flash and hides the piece.
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;

    void Prepare();
    void Disable();
    // Reads the four specs of its item.
    void OnGoActive();

    float armor = 0.0f;
    float defense = 0.0f;
    float addHp = 0.0f;
    float addAttack = 0.0f;
    bool armourIsTop = true;
    engine::Ref<engine::Outline> outline;
    TweenValue tweenOutline;
    std::shared_ptr<engine::Material> material;  // the victory double copies it
};

}  // namespace game
