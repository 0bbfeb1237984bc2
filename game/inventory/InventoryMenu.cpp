/*
 * Slides the inventory panel in and out and keeps its parts in step. Init starts the parts in
 * dependency order and leaves the panel OFF; ShowUp and HideDown then run one shared tween forward
 * or backward, and OnSlideComplete reads its direction to finish the change to ON or OFF. Until
 * then flowChecker holds the in-between state, in which HideDown refuses. A second, repeating
 * tween pulses the upgrade badges, both the collected ones and those on the list's cards, while
 * the components are enabled and the tab reports an upgrade.
 */
#include "game/inventory/InventoryMenu.h"

#include "game/battle/MainCamera.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeSystem.h"
#include "game/inventory/_Plus1effect.h"
#include "game/inventory/_UnlockEffect.h"
#include "game/inventory/customization/SprayBtn.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void InventoryMenu::Awake() {
    inst = this;
}

void InventoryMenu::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void InventoryMenu::Init() {
    inst = this;
    if (!rt) rt = GetComponent<engine::RectTransform>();
    flowChecker = FlowChecker();
    // The travel from the hidden to the resting position, so the panel must stand at its resting
    // place when Init reads it. With a resting y of 0 and hiddenY at -590, deltaY is 590: the
    // tween puts the panel at -590 for v = 0 and at 0 for v = 1.
    deltaY = (rt ? rt->anchoredPosition.y : 0.0f) - hiddenY;
    tween_showUp = TweenValue(
        showUpTime,
        [this](float v) {
            if (rt) rt->anchoredPosition = {rt->anchoredPosition.x, hiddenY + deltaY * v};
        },
        &Easing::OutCubic::inst);
    tween_showUp.onComplete = [this] { OnSlideComplete(); };

    if (EquipTypePoolsController* pools = equipTypePoolsController.Get()) pools->Init();
    if (EquipSlotsController* slots = equipSlotsController.Get()) slots->Init();
    if (EquipItemScreen* screen = eqItemScreen.Get()) screen->Init();
    if (ItemsScrollListController* list = itemsScrollListController.Get()) list->Init();
    if (_UnlockEffect* unlock = _unlockEffect.Get()) unlock->Init();
    if (_Plus1effect* plus = _plus1effect.Get()) plus->Init();
    if (oopsMsg) oopsMsg->Init();
    // Goes before the flask: MergeSystem::Init empties the groups, and FlaskBtn::Init fills and
    // counts them again through CheckMergeAvailable to pick its first look.
    if (MergeSystem* merge = mergeSystem.Get()) merge->Init();
    if (FlaskBtn* flask = flaskBtn.Get()) flask->Init();

    // Cleared first so a repeated Init does not list a badge twice.
    rts_upgradeNotifs.clear();
    if (EquipSlotsController* slots = equipSlotsController.Get())
        for (const engine::Ref<EquipSlot>& slot : slots->equipSlots)
            if (slot && slot->go_notification_lvlUp)
                rts_upgradeNotifs.emplace_back(slot->go_notification_lvlUp->GetComponent<engine::RectTransform>());
    if (EquipItemScreen* screen = eqItemScreen.Get(); screen && screen->go_upgradeNotification)
        rts_upgradeNotifs.emplace_back(screen->go_upgradeNotification->GetComponent<engine::RectTransform>());
    tween_upgradeNotifications = TweenValue(0.7f, [this](float v) { PulseBadges(v); });
    tween_upgradeNotifications.looping = Tween::Looping::REPEAT;
    tween_upgradeNotifications.SetDelay(1.0f);
    tween_upgradeNotifications.startState = Tween::State::DELAY;

    SetActive(go_scrollListCollider, false);
    flowChecker.currState = FlowChecker::FlowState::OFF;
    setComponentsEnabled(false);
}

void InventoryMenu::PulseBadges(float v) {
    const MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get();
    const float curve = tab && tab->curve_notification.Length() > 0 ? tab->curve_notification.Evaluate(v) : 0.0f;
    const float a = curve * upgradeNotif_scaleDiff;
    // Width and height move in opposite directions. With the defaults and a curve value of 0.5, a
    // is 0.22, giving 1.14 wide and 0.70 high; with no tab or an empty curve both stay at 0.92.
    const engine::Vector3 scale{upgradeNotif_scaleFrom + a, upgradeNotif_scaleFrom - a, 1.0f};
    badgeScale = scale;
    for (const engine::Ref<engine::RectTransform>& badge : rts_upgradeNotifs)
        if (badge) badge->GetTransform().localScale = scale;
    // Card badges are read from the live list on each step, so cards that come and go need no
    // entry in rts_upgradeNotifs.
    if (const ItemsScrollListController* list = itemsScrollListController.Get())
        for (const engine::Ref<EquipItem>& card : list->siblingItemsList)
            if (card && card->rt_notificationUpgradeAvailable)
                card->rt_notificationUpgradeAvailable->GetTransform().localScale = scale;
}

void InventoryMenu::AddUpgradeBadge(engine::RectTransform* badge) {
    if (!badge) return;
    badge->GetTransform().localScale = badgeScale;
    rts_upgradeNotifs.emplace_back(badge);
}

void InventoryMenu::ResetBadgeScales() {
    const engine::Vector3 s{upgradeNotif_scaleFrom, upgradeNotif_scaleFrom, upgradeNotif_scaleFrom};
    badgeScale = s;
    for (const engine::Ref<engine::RectTransform>& badge : rts_upgradeNotifs)
        if (badge) badge->GetTransform().localScale = s;
    if (const ItemsScrollListController* list = itemsScrollListController.Get())
        for (const engine::Ref<EquipItem>& card : list->siblingItemsList)
            if (card && card->rt_notificationUpgradeAvailable)
                card->rt_notificationUpgradeAvailable->GetTransform().localScale = s;
}

void InventoryMenu::setComponentsEnabled(bool enabled) {
    SetActive(go_outline, enabled);
    SetActive(go_innerWrapper, enabled);
    if (FlaskBtn* flask = flaskBtn.Get()) flask->GetGameObject().SetActive(enabled);
    const MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get();
    if (enabled && tab && tab->mainBtnHasNotification_canUpgrade) {
        // The IsActive test keeps a pulse that is already running from starting over.
        if (!tween_upgradeNotifications.IsActive()) tween_upgradeNotifications.Start();
    } else {
        tween_upgradeNotifications.Break();
    }
}

void InventoryMenu::ShowUp(bool ignoreCamera) {
    ResetBadgeScales();
    setComponentsEnabled(true);
    if (FlaskBtn* flask = flaskBtn.Get()) {
        // UpdateButtonState only reads the cached flag, so the group check must come before it.
        flask->CheckMergeAvailable();
        flask->UpdateButtonState(true);
    }
    if (SprayBtn::inst) SprayBtn::inst->CheckNotification();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    if (ItemsScrollListController* list = itemsScrollListController.Get()) list->PrepareItemsList_forInvMenu_onShowUp();
    tween_showUp.direction = Tween::Direction::FORWARD;
    // The duration is set on each start because showing and hiding share this tween.
    tween_showUp.SetTime(showUpTime);
    tween_showUp.Start();
    EquipItemScreen::CheckCanUpgradeItems(false);
    if (!ignoreCamera && MainCamera::inst) MainCamera::inst->GoInventoryMenuPos(0.45f);
    if (EquipSlotsController* slots = equipSlotsController.Get()) slots->ShowUp();
    if (TutorialController::inst) TutorialController::inst->OnInventoryShowUp();
}

bool InventoryMenu::HideDown(bool ignoreCamera) {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return false;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tween_showUp.direction = Tween::Direction::BACKWARD;
    tween_showUp.SetTime(hideDownTime);
    tween_showUp.Start();
    if (EquipSlotsController* slots = equipSlotsController.Get()) slots->HideDown();
    if (EquipItemScreen* screen = eqItemScreen.Get()) screen->HideDown();
    if (!ignoreCamera && MainCamera::inst) MainCamera::inst->GoPrepare(0.55f);
    if (FlaskBtn* flask = flaskBtn.Get()) flask->OnInvMenuClose();
    return true;
}

void InventoryMenu::OnSlideComplete() {
    if (tween_showUp.direction == Tween::Direction::FORWARD) {
        flowChecker.currState = FlowChecker::FlowState::ON;
        // ShowUp left the flask uninteractive through UpdateButtonState(true); from here on it can
        // be used if a merge exists.
        if (FlaskBtn* flask = flaskBtn.Get()) flask->TryToEnableTutton();
        return;
    }
    // Closing marks every pooled item as seen, whether or not its card was scrolled into view.
    // This comes before CheckAndStartNotif, so the flags are already cleared when the tab checks
    // its notification.
    if (const EquipTypePoolsController* pools = equipTypePoolsController.Get())
        for (const auto& [id, list] : pools->instances_primID_rarLvl)
            for (int i = 0; i <= list.LastID(); ++i)
                PrefsInventory::SetEquipItemUnseenState(list[i]->itemID_tuple, false);
    if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif();
    flowChecker.currState = FlowChecker::FlowState::OFF;
    setComponentsEnabled(false);
    // Parked cards are destroyed only now, when the slide is over and the panel's contents are
    // off.
    if (ItemsScrollListController* list = itemsScrollListController.Get()) list->DestroyPlannedItems();
}

}  // namespace game
