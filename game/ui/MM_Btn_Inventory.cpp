/*
 * Runs the inventory tab, which stands for two menus, InventoryMenu and CustomizationMenu, and
 * gathers the reasons to call the player back to them. Events such as a golda change, an upgrade,
 * a merge or a new skin lead to a check that sets two badges and two looping tweens: the icon's
 * wiggle and the level-up badge's pulse. Refresh recomputes all of these together, and the
 * new-skin path sets them itself. Init builds the tweens, so it has to come before the checks.
 */
#include "game/ui/MM_Btn_Inventory.h"

#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/InventoryMenu.h"

namespace game {

using FS = FlowChecker::FlowState;

namespace {
constexpr int kAsk = -1;  // Refresh: ask the question rather than take a given answer

bool IsOff(const FlowChecker& fc) {
    return fc.currState == FS::OFF;
}
bool IsOn(const FlowChecker& fc) {
    return fc.currState == FS::ON;
}
}  // namespace

void MM_Btn_Inventory::Awake() {
    inst = this;
    // The change itself says whether notifications should be checked; one without checkNotifs
    // skips the item scan.
    goldaListener = PlayerPrefsController::OnGoldaChanged.Connect([this](const auto& change) {
        if (change.checkNotifs) CheckAndStartNotif();
    });
}

void MM_Btn_Inventory::Init() {
    BaseInit();
    inst = this;
    goldaListener = PlayerPrefsController::OnGoldaChanged.Connect([this](const auto& change) {
        if (change.checkNotifs) CheckAndStartNotif();
    });
    tween_mainBtn_notification_rotation = TweenValue(
        time_mainBtn_notification, [this](float v) { SetIconRotation(curve_notification.Evaluate(v) * 16.5f); });
    tween_mainBtn_notification_rotation.looping = Tween::Looping::REPEAT;
    tween_mainBtn_notification_rotation.SetDelay(time_mainBtn_notification_delay);
    // Squash and stretch: what x gains y loses, so their sum stays 1.84. With the default fields
    // and a curve value of 0.5 the badge is 1.14 wide and 0.70 high.
    tween_mainBtn_notification_canUpgrade = TweenValue(0.7f, [this](float v) {
        const float c = curve_notification.Evaluate(v);
        SetBadgeScale(upgradeNotif_scaleFrom + upgradeNotif_scaleDiff * c,
                      upgradeNotif_scaleFrom - upgradeNotif_scaleDiff * c);
    });
    tween_mainBtn_notification_canUpgrade.looping = Tween::Looping::REPEAT;
    tween_mainBtn_notification_canUpgrade.SetDelay(1.0f);
    // Storing the result as the standard is what lets level 3 open a tab whose standard was false;
    // the effective state needs both, so `enabled` alone would not do it.
    SetEnabled(stdEnabled || PlayerPrefsController::level > 2, true);
}

// Both menus must be fully off, so the tab refuses while either one is still opening or closing. A
// missing customization menu counts as off, but without the inventory menu there is nothing to
// open.
bool MM_Btn_Inventory::CanShowUpThisMenu() {
    const InventoryMenu* inv = InventoryMenu::inst.Get();
    const CustomizationMenu* custom = CustomizationMenu::inst.Get();
    return inv && IsOff(inv->flowChecker) && (!custom || IsOff(custom->flowChecker));
}

// True when exactly one of the two menus is fully on and the other is off or absent. A menu in
// transition is neither on nor off, so it makes both cases fail and the tab cannot be left halfway
// through a switch between them.
bool MM_Btn_Inventory::CanHideDownThisMenu() {
    const InventoryMenu* inv = InventoryMenu::inst.Get();
    const CustomizationMenu* custom = CustomizationMenu::inst.Get();
    const bool invOn = inv && IsOn(inv->flowChecker);
    const bool invOff = !inv || IsOff(inv->flowChecker);
    const bool customOn = custom && IsOn(custom->flowChecker);
    const bool customOff = !custom || IsOff(custom->flowChecker);
    return (invOn && customOff) || (customOn && invOff);
}

void MM_Btn_Inventory::ShowUpThisMenu() {
    if (InventoryMenu::inst) InventoryMenu::inst->ShowUp(false);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayMenuOpenClose(true);
}

void MM_Btn_Inventory::HideDownThisMenu() {
    if (InventoryMenu::inst) InventoryMenu::inst->HideDown(false);
    if (CustomizationMenu::inst) CustomizationMenu::inst->HideDown(false);
}

void MM_Btn_Inventory::ToggleThisMenuOn() {}

// Before the pools exist the answer is false. Empty slots in a list are skipped.
bool MM_Btn_Inventory::AnyUnseenItem() {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return false;
    bool unseen = false;
    for (const auto& [id, items] : pools->instances_primID_rarLvl) {
        for (int i = 0; i < items.Count(); ++i) {
            if (items[i] && PlayerPrefsController::CheckIfEquipItemIsUnseen(items[i]->itemID_tuple)) {
                unseen = true;
                break;  // the rest of this list is not asked
            }
        }
    }
    return unseen;
}

// Each argument is kAsk, 0 or 1. After a merge that leaves nothing more to merge, the call is
// Refresh(0, kAsk): merge is false without asking the flask, while the upgrade question is still
// put to the item screen. This method does not look at isEnabled; callers that care check it
// first.
void MM_Btn_Inventory::Refresh(int canMerge, int canUpgrade) {
    const bool unseen = AnyUnseenItem();
    const bool merge = canMerge == kAsk ? (FlaskBtn::inst && FlaskBtn::inst->CheckMergeAvailable()) : canMerge != 0;
    const bool skin = CustomizationMenu::inst && CustomizationMenu::inst->HasAtLeastOneUnseenSkin();
    if (go_mainBtnNotification_newEquip) go_mainBtnNotification_newEquip->SetActive(merge || unseen || skin);
    const bool upgrade = canUpgrade == kAsk ? EquipItemScreen::CheckCanUpgradeItems(true) : canUpgrade != 0;
    ApplyCanUpgrade(upgrade);
    // The wiggle serves all four reasons, so it stops when none is left; dropping one of them here
    // would still the icon under a lit badge.
    if (!unseen && !upgrade && !merge && !skin) {
        tween_mainBtn_notification_rotation.Break();
        SetIconRotation(0.0f);
    } else {
        StartWiggleIfIdle();
    }
    ApplyPulse(upgrade);
}

void MM_Btn_Inventory::ApplyCanUpgrade(bool canUpgrade) {
    mainBtnHasNotification_canUpgrade = canUpgrade;
    if (go_mainBtnNotification_levelUp) go_mainBtnNotification_levelUp->SetActive(canUpgrade);
}

// Refreshes can come in quick succession. A wiggle already under way is left alone, so they do not
// keep throwing it back to its start.
void MM_Btn_Inventory::StartWiggleIfIdle() {
    if (tween_mainBtn_notification_rotation.IsActive()) return;
    SetIconRotation(0.0f);
    tween_mainBtn_notification_rotation.Start();
}

// Starts the pulse once and lets later refreshes pass it by. Either way round, the badge begins
// and ends at its resting scale, 0.92 by default rather than 1.
void MM_Btn_Inventory::ApplyPulse(bool canUpgrade) {
    if (canUpgrade) {
        if (tween_mainBtn_notification_canUpgrade.IsActive()) return;
        SetBadgeScale(upgradeNotif_scaleFrom, upgradeNotif_scaleFrom);
        tween_mainBtn_notification_canUpgrade.Start();
    } else {
        tween_mainBtn_notification_canUpgrade.Break();
        SetBadgeScale(upgradeNotif_scaleFrom, upgradeNotif_scaleFrom);
    }
}

void MM_Btn_Inventory::SetBadgeScale(float x, float y) {
    if (rt_mainBtn_canUpgrade) rt_mainBtn_canUpgrade->GetTransform().localScale = {x, y, 1.0f};
}

void MM_Btn_Inventory::CheckAndStartNotif() {
    if (!isEnabled()) return;
    Refresh(kAsk, kAsk);
}

void MM_Btn_Inventory::CheckAndStartNotif_afterUpgrade(bool canUpgrade) {
    Refresh(kAsk, canUpgrade ? 1 : 0);
}

void MM_Btn_Inventory::CheckAndStartNotif_afterMerge(bool canMerge) {
    Refresh(canMerge ? 1 : 0, kAsk);
}

// The new skin is reason enough for the badge and the wiggle, so neither waits for a condition.
// The upgrade state is still asked, and the next Refresh works out the new-item badge afresh.
void MM_Btn_Inventory::CheckAndStartNotif_onNewSkinAdded() {
    if (!isEnabled()) return;
    if (go_mainBtnNotification_newEquip) go_mainBtnNotification_newEquip->SetActive(true);
    const bool upgrade = EquipItemScreen::CheckCanUpgradeItems(true);
    ApplyCanUpgrade(upgrade);
    StartWiggleIfIdle();
    ApplyPulse(upgrade);
}

// Breaks both tweens before resetting what they drive, the icon's angle and the badge's scale,
// since either may have been caught mid-swing.
void MM_Btn_Inventory::StopNotif() {
    tween_mainBtn_notification_rotation.Break();
    tween_mainBtn_notification_canUpgrade.Break();
    if (go_mainBtnNotification_newEquip) go_mainBtnNotification_newEquip->SetActive(false);
    if (go_mainBtnNotification_levelUp) go_mainBtnNotification_levelUp->SetActive(false);
    SetIconRotation(0.0f);
    SetBadgeScale(upgradeNotif_scaleFrom, upgradeNotif_scaleFrom);
}

}  // namespace game
