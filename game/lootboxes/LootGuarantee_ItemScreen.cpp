/*
 * Fills the detail card from a guarantee and scales it in and out with one tween. Prepare sets the
 * contents and may run while the card is hidden; ShowUp and HideDown set time, easing and
 * direction before each start, because the two motions share the tween. The flow state is set to a
 * transition when a motion starts and settled when it completes, and that state decides whether
 * Toggle or HideDown acts at all.
 */
#include "game/lootboxes/LootGuarantee_ItemScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/SpecUpgradeController.h"
#include "game/lootboxes/LootGuaranteeItem.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;
}

void LootGuarantee_ItemScreen::Init() {
    if (!rt) rt = GetComponent<engine::RectTransform>();
    // The size found here counts as full size, and the tween multiplies it by its value. Init
    // therefore has to run before a tween has shrunk the card.
    if (engine::RectTransform* r = rt.Get()) scale = r->GetTransform().localScale;
    tweenShowHide = TweenValue(time_showUp, [this](float v) {
        if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {scale.x * v, scale.y * v, 0.0f};
    });
    tweenShowHide.onComplete = [this] {
        if (tweenShowHide.direction == Tween::Direction::FORWARD) {
            flowChecker.currState = FS::ON;
        } else {
            // The object is switched off when the shrinking is over, not when it starts, or the
            // motion would not be seen.
            GetGameObject().SetActive(false);
            flowChecker.currState = FS::OFF;
        }
    };
    if (engine::Button* b = btn_close.Get())
        b->onClick = [this] {
            // The click is heard when this press really started a hide; a press on a card already
            // closing stays silent.
            if (HideDown() && SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
        };
    for (const auto& row : itemSpecsControllers)
        if (SpecUpgradeController* r = row.Get()) r->Init();
    GetGameObject().SetActive(false);
    flowChecker.currState = FS::OFF;
}

// Rows and specs are paired by index. With five rows and three specs, rows 0 to 2 are filled and
// rows 3 and 4 are switched off; specs beyond the last row are not shown.
void LootGuarantee_ItemScreen::Prepare(LootGuaranteeItem& guarantee) {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (engine::Image* bg = img_itemBg.Get()) {
        if (pools) bg->sprite = pools->Get_Rarity_Sprite(guarantee.rarLvl);
        bg->type = engine::Image::Type::Simple;
    }
    if (engine::Image* pic = img_itemRender.Get()) pic->sprite = guarantee.itemSprite;
    if (engine::Text* t = tmp_itemName.Get()) t->text = guarantee.guarantItem ? guarantee.guarantItem->itemName : "";
    if (engine::Text* t = tmp_itemRarlvl.Get(); t && pools) t->text = pools->Get_Rarity_Name(guarantee.rarLvl);
    if (EquipItemScreen* screen = EquipItemScreen::inst.Get()) screen->ResetSpecIcons();
    SpecUpgradeController* rounds = nullptr;
    SpecUpgradeController* damage = nullptr;
    for (size_t i = 0; i < itemSpecsControllers.size(); ++i) {
        SpecUpgradeController* row = itemSpecsControllers[i].Get();
        if (!row) continue;
        const bool used = i < guarantee.specs.size();
        row->GetGameObject().SetActive(used);
        if (!used) continue;
        EquipmentSpec& spec = guarantee.specs[i];
        // The row is given a reference built from the guarantee, its spec list and the index, so
        // it depends on that list keeping this entry.
        row->Prepare(EquipmentSpecRef(guarantee, guarantee.specs, i), nullptr, nullptr);
        if (spec.typeName == EquipmentSpec::CompareType::Rounds) rounds = row;
        if (spec.typeName == EquipmentSpec::CompareType::Damage) damage = row;
    }
    // Rounds and damage can stand in either order in the list, so the two rows are combined after
    // the loop, when both have been prepared. An item lacking one of them keeps its damage row as
    // it is.
    if (rounds && damage) damage->MultiplyVisualBy(rounds);
}

void LootGuarantee_ItemScreen::ShowUp() {
    flowChecker.currState = FS::FLOW_TO_ON;
    // The card is switched on before its tween starts, since a hide or Init left it inactive.
    GetGameObject().SetActive(true);
    tweenShowHide.SetTime(time_showUp);
    tweenShowHide.easing = &Easing::OutBack::inst;
    tweenShowHide.direction = Tween::Direction::FORWARD;
    tweenShowHide.Start();
}

bool LootGuarantee_ItemScreen::HideDown() {
    // A card still opening may be closed from here, which Toggle does not allow. The banner relies
    // on this when it hides in the middle of the card's opening.
    if (flowChecker.currState != FS::ON && flowChecker.currState != FS::FLOW_TO_ON) return false;
    flowChecker.currState = FS::FLOW_TO_OFF;
    tweenShowHide.SetTime(time_hideDown);
    tweenShowHide.easing = &Easing::InQuad::inst;
    tweenShowHide.direction = Tween::Direction::BACKWARD;
    tweenShowHide.Start();
    return true;
}

// During a transition a tap is dropped, so quick taps on the banner cannot turn the card around
// halfway.
bool LootGuarantee_ItemScreen::Toggle() {
    if (flowChecker.currState == FS::ON) return HideDown();
    if (flowChecker.currState == FS::OFF) {
        ShowUp();
        return true;
    }
    return false;
}

}  // namespace game
