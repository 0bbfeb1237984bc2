/*
 * Slides the outfit menu in and out as a four-state machine: OFF, FLOW_TO_ON, ON, FLOW_TO_OFF.
 * ShowUp and HideDown check the state, set the in-between one, hand over to or from the inventory
 * menu and start the shared tween; OnSlideComplete then settles on ON or OFF by the tween's
 * direction. Cell lookups build the panel on first need, while the unseen checks read only the id
 * lists and leave it unbuilt.
 */
#include "game/inventory/CustomizationMenu.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MainCamera.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationCellsPool.h"
#include "game/inventory/customization/CustomizeButtonBase.h"
#include "game/inventory/customization/NameChanger.h"
#include "game/inventory/customization/PlayerCustomizerRotator.h"
#include "game/inventory/customization/SprayBtn.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/TutorialController.h"

namespace game {

void CustomizationMenu::Awake() {
    inst = this;
    // Only whether the count is above zero is passed on, not the count itself.
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    flowChecker.currState = FlowChecker::FlowState::OFF;
    // At t = 0 the panel rests at POS_Y_HIDDEN, at t = 1 it stands POS_Y_DELTA away; x is kept as
    // it is.
    tween_showHide = TweenValue(
        showTime,
        [this](float t) {
            if (rt) rt->anchoredPosition = {rt->anchoredPosition.x, POS_Y_HIDDEN + POS_Y_DELTA * t};
        },
        &Easing::InOutQuad::inst);
    tween_showHide.startState = Tween::State::DELAY;
    tween_showHide.onComplete = [this] { OnSlideComplete(); };
    if (SprayBtn* spray = sprayBtn.Get()) spray->Init();
    if (PlayerCustomizerRotator* r = rotator.Get()) {
        r->Init();
        r->Disable();
    }
    panel.WhenBuilt([this] { InitPanel(); });
}

// The panel is built switched off and stays so until the menu shows: its cells first wake then.
void CustomizationMenu::InitPanel() {
    // Pools and tab buttons are paired by index. An empty pool entry still gives its button a null
    // pool, while a button beyond the last pool gets no Init.
    for (size_t k = 0; k < cellsPools.size(); ++k) {
        CustomizationCellsPool* pool = cellsPools[k].Get();
        if (pool) pool->Init();
        if (k < tabsButtons.size() && tabsButtons[k]) tabsButtons[k]->Init(pool);
    }
    if (buttonClose) buttonClose->onClick = [this] { HideDown(true); };
    if (NameChanger* name = nameChanger.Get()) name->Init();
    if (rt) {
        rt->anchoredPosition = {rt->anchoredPosition.x, POS_Y_HIDDEN};
        rt->GetGameObject().SetActive(false);
    }
}

void CustomizationMenu::OnDestroy() {
    // The check keeps a menu destroyed late from clearing the pointer of another that has since
    // registered itself.
    if (inst == this) inst = nullptr;
}

// Opens only from OFF with the inventory fully ON, so a repeated press during a slide does
// nothing. Without an inventory menu it refuses.
void CustomizationMenu::ShowUp() {
    if (flowChecker.currState != FlowChecker::FlowState::OFF) return;
    const InventoryMenu* inventory = InventoryMenu::inst.Get();
    if (!inventory || inventory->flowChecker.currState != FlowChecker::FlowState::ON) return;
    if (PlayerCustomizer::inst && PlayerCustomizer::inst->active) return;
    if (TutorialController::inst && TutorialController::inst->InMenuTutorialActive) return;

    // Must come before the panel is switched on: InitPanel ends by switching it off and would hide
    // it again.
    panel.Ensure();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    if (rt) rt->GetGameObject().SetActive(true);
    if (PlayerCustomizerRotator* r = rotator.Get()) r->Enable();
    // A tab already held in currTab is pressed again; the first button serves only when there is
    // none.
    if (!currTab && !tabsButtons.empty()) currTab = tabsButtons.front();
    if (CustomizeButtonBase* tab = currTab.Get()) tab->Press(true);
    if (MainCamera::inst) MainCamera::inst->GotoCustomization();
    if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get()) customizer->Enable();
    if (InventoryMenu::inst) InventoryMenu::inst->HideDown(true);
    if (NameChanger* name = nameChanger.Get()) name->Prepare();

    // One tween serves both directions, so direction, start state, delay and time are all set anew
    // before each Start.
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.startState = Tween::State::DELAY;
    tween_showHide.SetDelay(showDelay);
    tween_showHide.SetTime(showTime);
    tween_showHide.Start();
}

// Closes only from ON and once the inventory has reached OFF, so a close pressed while the
// inventory is still leaving is ignored. With returnToInvMenu false the inventory stays closed and
// the customizer's Hide receives true.
void CustomizationMenu::HideDown(bool returnToInvMenu) {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return;
    if (InventoryMenu::inst && InventoryMenu::inst->flowChecker.currState != FlowChecker::FlowState::OFF) return;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    if (returnToInvMenu && InventoryMenu::inst) InventoryMenu::inst->ShowUp(true);
    if (MainCamera::inst) MainCamera::inst->GoInventoryMenuPos(cameraBackTime);
    if (PlayerCustomizer* customizer = PlayerCustomizer::inst.Get()) customizer->Hide(!returnToInvMenu);
    if (NameChanger* name = nameChanger.Get()) name->ToggleInputOff();
    // Done before CheckAndStartNotif, so an unseen check made from there finds these outfits
    // already marked.
    MarkAllSeen();
    if (SprayBtn* spray = sprayBtn.Get()) spray->DeactNotification();
    if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();

    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.startState = Tween::State::INIT;
    tween_showHide.SetDelay(-1.0f);
    tween_showHide.SetTime(hideTime);
    tween_showHide.Start();
}

void CustomizationMenu::OnSlideComplete() {
    if (tween_showHide.direction == Tween::Direction::FORWARD) {
        flowChecker.currState = FlowChecker::FlowState::ON;
        return;
    }
    // The object is switched off only now, so it stays visible while sliding out. OFF is set last,
    // and until then ShowUp refuses.
    if (PlayerCustomizerRotator* r = rotator.Get()) r->Disable();
    if (rt) rt->GetGameObject().SetActive(false);
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

bool CustomizationMenu::CanClick() const {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return false;
    const InventoryMenu* inventory = InventoryMenu::inst.Get();
    // Unlike in ShowUp, a missing inventory menu is no obstacle here.
    return !inventory || inventory->flowChecker.currState == FlowChecker::FlowState::OFF;
}

CustomizationCellsPool* CustomizationMenu::PoolOfType(CustomizationType customizationType) const {
    // A scene object is never const itself; building its panel on first need changes no answer.
    const_cast<CustomizationMenu*>(this)->panel.Ensure();
    for (const engine::Ref<CustomizationCellsPool>& pool : cellsPools)
        if (pool && pool->customizationType == customizationType) return pool.Get();
    return nullptr;
}

// A negative id asks for a random cell, which is null if that entry is empty; an id that no cell
// carries gives null, not a random one.
CustomizationCell* CustomizationMenu::GetCell(CustomizationType customizationType, int outfitID) const {
    const CustomizationCellsPool* pool = PoolOfType(customizationType);
    if (!pool || pool->cells.empty()) return nullptr;
    if (outfitID < 0)
        return pool->cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool->cells.size())))].Get();
    for (const engine::Ref<CustomizationCell>& cell : pool->cells)
        if (cell && cell->outfitID == outfitID) return cell.Get();
    return nullptr;
}

// Points at the pool's own list, not a copy, so it must not outlive the pool. Null means no such
// pool; an existing pool may still give an empty list.
const std::vector<engine::Ref<CustomizationCell>>* CustomizationMenu::GetCellsOfType(
    CustomizationType customizationType) const {
    const CustomizationCellsPool* pool = PoolOfType(customizationType);
    return pool ? &pool->cells : nullptr;
}

bool CustomizationMenu::IsDefaultRobotBody(int attachID) {
    // False for 11, 12 and 13 only; negative ids count as default too.
    return attachID < 11 || attachID > 13;
}

bool CustomizationMenu::HasAtLeastOneUnseenSkin() const {
    for (const auto& [type, ids] : outfitIDsByPool)
        for (int id : ids)
            if (PrefsInventory::CheckIfOutfitIsUnseen(type, id)) return true;
    return false;
}

void CustomizationMenu::MarkAllSeen() {
    // Covers all listed outfits, even those whose tab was not opened during this visit.
    for (const auto& [type, ids] : outfitIDsByPool)
        for (int id : ids) PrefsInventory::SetOutfitUnseenState(type, id, false, true);
}

void CustomizationMenu::CheckSkipitsIcon(bool hasSkipits) {
    // Stored before the early return, so a change while the menu is OFF is still remembered though
    // the pools are not told.
    showsSkipitsIcon = hasSkipits;
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    for (const engine::Ref<CustomizationCellsPool>& pool : cellsPools)
        if (pool) pool->CheckSkipitsIcon(hasSkipits);
}

}  // namespace game
