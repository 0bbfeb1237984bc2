#pragma once
// One item row of the total-loot list: the item on its rarity background with its kind icon,
// level and count, and an equip or a remove button by whether the item sits in a slot.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipItem;
class UnitedLoot_EquipItem;

class LootedListItem : public engine::Behaviour {
public:
    void Init();
    void PrepareUL(const UnitedLoot_EquipItem& ul_equip);
    void CheckItemIsSelected();
    void OnClick_equip();
    void OnClick_remove();

    engine::Ref<engine::Image> img_itemBg;
    engine::Ref<engine::Image> img_iemRender;
    engine::Ref<engine::GameObject> go_icon_gun;
    engine::Ref<engine::GameObject> go_icon_shield;
    engine::Ref<engine::GameObject> go_icon_armourTop;
    engine::Ref<engine::GameObject> go_icon_armourBottom;
    engine::Ref<engine::Text> text_lvl;
    engine::Ref<engine::Text> text_itemName;
    engine::Ref<engine::Text> text_itemRarLvl;
    engine::Ref<engine::GameObject> go_btnVar_equip;
    engine::Ref<engine::GameObject> go_btnVar_remove;
    engine::Ref<engine::Button> btn_equip;
    engine::Ref<engine::Button> btn_remove;
    engine::Ref<engine::GameObject> go_quantity;
    engine::Ref<engine::Text> txt_quantity;
    engine::Ref<EquipItem> lootedItem;

private:
    void ShowVariant(bool equipped);
};

}  // namespace game
