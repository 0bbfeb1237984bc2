#include "game/battle/PlayerArmourComponent.h"

#include "engine/render/Outline.h"
#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/core/Easing.h"

namespace game {

void PlayerArmourComponent::Init() {
    outline = GetComponent<engine::Outline>();
    tweenOutline = TweenValue(
        20.0f, 0.0f, 1.05f,
        [this](float width) {
            if (outline) outline->outlineWidth = width;
        },
        &Easing::InQuad::inst);
    Disable();
}

void PlayerArmourComponent::SelectThisEquip() {
    PlayerController* player = PlayerController::inst.Get();
    if (!player) return;
    if (armourIsTop)
        player->SetArmourTop(this);
    else
        player->SetArmorBottom(this);
}

void PlayerArmourComponent::Unselect() {
    PlayerController* player = PlayerController::inst.Get();
    if (!player) return;
    if (armourIsTop)
        player->SetArmourTop(nullptr);
    else
        player->SetArmorBottom(nullptr);
}

void PlayerArmourComponent::Prepare() {
    GetGameObject().SetActive(true);
    tweenOutline.Start();
}

void PlayerArmourComponent::Disable() {
    GetGameObject().SetActive(false);
}

void PlayerArmourComponent::OnGoActive() {
    using T = EquipmentSpec::CompareType;
    const auto spec = [this](T type) {
        return (equipItem ? equipItem->GetSpecValue(type) : -1.0f) / DAMAGE_DISPLAY_SCALE;
    };
    armor = spec(T::Armour);
    defense = spec(T::Defense);
    addHp = spec(T::Add_health);
    addAttack = spec(T::Add_attack);
}

}  // namespace game
