/*
 * Puts an armour piece into the player's top or bottom slot, chosen by armourIsTop, and takes its
 * bonuses from the item. Prepare shows the piece with a fading outline, and OnGoActive copies the
 * item's values into fields for the fight. Init comes before Prepare, since it builds the outline
 * tween.
 */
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
    // The piece stays hidden until Prepare shows it.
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
    // GetSpecValue's -1 for a spec the item lacks must not turn into a -0.01 contribution.
    const auto spec = [this](T type) {
        // Item values are in display units: 50 becomes 0.5. A missing item or spec adds 0.
        const EquipmentSpec* s = equipItem ? equipItem->GetSpec(type) : nullptr;
        return s ? s->currValue / DAMAGE_DISPLAY_SCALE : 0.0f;
    };
    armor = spec(T::Armour);
    defense = spec(T::Defense);
    addHp = spec(T::Add_health);
    addAttack = spec(T::Add_attack);
}

}  // namespace game
