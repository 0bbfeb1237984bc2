/*
 * Fills a reusable row from one equipment reward and routes its two buttons to the slots. Init
 * binds the clicks once, and PrepareUL can then refill the row, leaving in lootedItem the item
 * that later clicks and CheckItemIsSelected read. Both clicks need a menu that accepts them and an
 * item. After equipping, the button swap comes back through TotalLootCollector, while removing
 * swaps this row's button directly.
 */
#include "game/lootboxes/LootedListItem.h"

#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/SoundPlayer.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/TotalLootCollector.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
// Assigned in place: a conditional with a literal would copy the sprite name first.
void SetItemSprite(engine::Image* img, const EquipItem* item) {
    if (!img) return;
    if (item && item->img_equip)
        img->sprite = item->img_equip->sprite;
    else
        img->sprite.clear();
}
// "x" and the count, written in place so a reused text keeps its storage.
void SetTimes(std::string& text, int quantity) {
    // The buffer holds the "x" and the longest int, sign included. No terminator is written,
    // because assign takes the range up to end; 12 gives "x12".
    char buf[16] = {'x'};
    const auto end = std::to_chars(buf + 1, buf + sizeof buf, quantity).ptr;
    text.assign(buf, end);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void LootedListItem::Init() {
    if (engine::Button* b = btn_equip.Get()) b->onClick = [this] { OnClick_equip(); };
    if (engine::Button* b = btn_remove.Get()) b->onClick = [this] { OnClick_remove(); };
}

void LootedListItem::PrepareUL(const UnitedLoot_EquipItem& ul_equip) {
    // Being active also marks the row as taken: the collector's GetFreeLLI hands out inactive
    // rows.
    GetGameObject().SetActive(true);
    lootedItem = ul_equip.equipItem;
    const EquipItem* item = lootedItem.Get();
    if (!item) return;
    if (engine::Image* bg = img_itemBg.Get()) {
        bg->sprite = item->GetRaritySprite(false);
        bg->type = engine::Image::Type::Simple;
    }
    SetItemSprite(img_iemRender.Get(), item);
    if (engine::Text* t = text_itemName.Get()) t->text = item->itemName;
    if (engine::Text* t = text_itemRarLvl.Get()) {
        t->text.assign("(");
        t->text.append(item->GetRarityLvlName(false));
        t->text.append(")");
    }
    const EquipType type = item->equipType;
    SetActive(go_icon_gun, type == EquipType::WEAPON_MEELE || type == EquipType::WEAPON_GUN);
    SetActive(go_icon_shield, type == EquipType::SHIELD);
    SetActive(go_icon_armourTop, type == EquipType::ARMOUR_TOP);
    SetActive(go_icon_armourBottom, type == EquipType::ARMOUR_BOTTOM);
    if (engine::Text* t = text_lvl.Get()) t->text = std::to_string(item->currUpgradeLevel());
    // A filled row starts with the equip button; slot state is read later, in CheckItemIsSelected.
    ShowVariant(false);
    // A single item hides the count, so a reused row can't keep the "x3" of an earlier pile.
    SetActive(go_quantity, ul_equip.quantity > 1);
    if (ul_equip.quantity > 1)
        if (engine::Text* q = txt_quantity.Get()) {
            SetTimes(q->text, ul_equip.quantity);
        }
}

void LootedListItem::ShowVariant(bool equipped) {
    SetActive(go_btnVar_equip, !equipped);
    SetActive(go_btnVar_remove, equipped);
}

void LootedListItem::CheckItemIsSelected() {
    const EquipItem* item = lootedItem.Get();
    // Without an item the row falls back to the equip button.
    ShowVariant(item && item->selectedInSlot);
}

void LootedListItem::OnClick_equip() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    EquipItem* item = lootedItem.Get();
    if (!menu || !menu->CanClick() || !item) return;
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->FindAndUseSlotForItem(item, false);
    // The tutorial check waits until no boxes are left to open.
    if (menu->CurrBoxesQuantity() <= 0)
        if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStartItemUpgradeTurorial();
    // The collector rechecks its active rows, so this row and any other whose selectedInSlot
    // changed get the matching button.
    if (TotalLootCollector* list = TotalLootCollector::inst.Get()) list->OnItemClicked(true);
    menu->OnNewLootItemClicked(false);
}

void LootedListItem::OnClick_remove() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    EquipItem* item = lootedItem.Get();
    if (!menu || !menu->CanClick() || !item) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->DeselectThisItemFromAllSlots(item, true);
    // This path doesn't go through the collector's OnItemClicked, so the row flips itself and the
    // panel keeps its scale.
    ShowVariant(false);
    menu->OnNewLootItemClicked(false);
}

}  // namespace game
