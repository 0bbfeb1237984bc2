// The menu side of TutorialController: the lessons that lead the player once through each menu
// feature as it becomes available. A lesson restricts the tab bar to its tab, points with the
// arrow (ShopHint) or the hand and hole, and moves on when a menu reports the player's press.
// Nothing of a running lesson is saved but the loot-box stage, so a restart shows it again
// from its start.
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameStateType.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/MergeItemSlot.h"
#include "game/inventory/MergeSystem.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/MM_Btn.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"
#include "game/ui/tutorial/JHand.h"
#include "game/ui/tutorial/RoundHoleInst.h"
#include "game/ui/tutorial/ShopHint.h"

namespace game {

namespace {
using engine::Vector3;
using FS = FlowChecker::FlowState;

constexpr float kDarkenTime = 0.55f;
// Passed by HideArrow and by the hide in OnDmWindowClicked, so the arrow leaves at one speed in
// every lesson.
constexpr float kArrowHideTime = 0.15f;
constexpr float kHoleAlphaMax = 0.3529412f;  // 90/255
const Vector3 kHandScale{30.0f, 30.0f, 30.0f};

Vector3 Uniform(float s) {
    return {s, s, s};
}

// The z position stays 0, the scale stays one and the turn is about z alone, so Place(96, 119.4,
// -40) is a spot at (96, 119.4, 0) turned by -40.
TransformValues Place(float x, float y, float rotZ) {
    return {{x, y, 0.0f}, {0.0f, 0.0f, rotZ}, Vector3::One()};
}

// A tab that does not exist counts as one that cannot open, so the start checks need no null test
// of their own.
bool TabCanOpen(MM_Btn* tab) {
    return tab && tab->CanShowUpThisMenu();
}

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}

void SetMainBlocker(bool on) {
    if (NewMainMenu* menu = NewMainMenu::inst.Get())
        if (menu->go_collider) menu->go_collider->SetActive(on);
}

void SetInteractable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// Null both without a map and on a map that has no current planet; the caller cannot tell the two
// apart.
PlanetScene* CurrentPlanet() {
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    return map ? map->currPlanet.Get() : nullptr;
}
}  // namespace

// Read through InMenuTutorialActive, and so by MenuTutorialMayStart. The flag of a new menu lesson
// has to join this list, or a second lesson could start on top of it and both would move the same
// bar and arrow.
bool TutorialController::AnyMenuTutorialRuns() const {
    return lootboxTutorialActive || lbox11TutorialActive || iapTutorialActive || itemUpgradeTutorialActive ||
           mergeTutorialActive || pvpTutorialActive || planetMissionTutorialActive || dmClaimTutorialActive ||
           dmMilestoneClaimTutorialActive;
}

// ---- common moves ----

void TutorialController::RestrictBar(MM_Btn* tab, bool blocker) {
    // The blocker is asked for by every lesson that holds the bar except the daily-mission pair,
    // which switches on its own collider over the planets menu instead.
    if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->PrepareForTutorial(tab, blocker);
}

// Gives the bar back after a lesson. Callers that end their lesson here clear its flag either just
// before or just after; nothing in this method reads the lesson flags, so both orders work.
void TutorialController::RestoreBar() {
    NewMainMenu* menu = NewMainMenu::inst.Get();
    if (!menu) return;
    menu->RestoreButtonsEnabled();
    // The bar's restore leaves the current tab alone; one a lesson ended on without opening it
    // would stay disabled.
    if (MM_Btn* current = menu->currMenuBtn.Get(); current && !current->isEnabled() && current->stdEnabled)
        current->SetEnabled(true, false);
    SetMainBlocker(false);
    // The restriction took the Play button away; where the Missions tab stays current its
    // button is the only way into a fight, so it comes back.
    const GameManager* manager = GameManager::inst.Get();
    ButtonPlay* play = ButtonPlay::inst.Get();
    // Play comes back only while its own flow is OFF, so a button already on show is left alone.
    // The game must also still be in PREPARE, the main menu must not be OFF, and the Missions tab
    // must not be in planets mode.
    if (play && menu->currMenuBtn.Get() == MM_Btn_Missions::inst.Get() && !MM_Btn_Missions::PlanetsMode() &&
        play->flowChecker.currState == FS::OFF && manager && manager->GetGameState() == GameStateType::PREPARE &&
        menu->flowChecker.currState != FS::OFF)
        play->Show();
}

// Aims at the tab's outline image. Without an arrow, a tab or an outline nothing is shown, but the
// lesson that called still runs with its bar held.
void TutorialController::ArrowOnTab(MM_Btn* tab) {
    ShopHint* arrow = shopHint.Get();
    if (!arrow || !tab || !tab->img_outline) return;
    arrow->ShowOnMenuBar(tab->img_outline->GetGameObject().GetComponent<engine::RectTransform>());
}

// No follow-up is passed, so nothing waits for the hide to end. A step that must continue after it
// calls Hide itself, as OnDmWindowClicked does.
void TutorialController::HideArrow() {
    if (ShopHint* arrow = shopHint.Get()) arrow->Hide(nullptr, kArrowHideTime);
}

// Kept apart from HideArrow because some steps need only one of the two: OnEquipItemScreenShowUp
// unparents the arrow and sends it on while visible, and OnLootBoxSMbuySimpleOpened only hides it.
void TutorialController::DetachArrow() {
    if (ShopHint* arrow = shopHint.Get()) arrow->Unparent();
}

// The upgrade lesson holds the list from the inventory's opening to the upgrade press. The merge
// lesson blocks it, frees it while an item is to be picked, blocks it again after the pick and
// frees it at the end. Each path must finish with false, or the list stays blocked after the
// lesson.
void TutorialController::SetListBlocker(bool on) {
    if (const InventoryMenu* inv = InventoryMenu::inst.Get())
        if (inv->go_scrollListCollider) inv->go_scrollListCollider->SetActive(on);
}

// Close, reset and the release button of each incoming slot go off together when the panel opens
// in the lesson, so the player can neither leave nor take the picked items back. OnMergeComplete
// switches the same set on again.
void TutorialController::SetMergePanelButtonsInteractable(bool on) {
    const MergeSystem* merge = MergeSystem::inst.Get();
    if (!merge) return;
    SetInteractable(merge->btn_close.Get(), on);
    SetInteractable(merge->btn_reset.Get(), on);
    for (const engine::Ref<MergeItemSlot>& slot : merge->mSlots_incoming)
        if (slot) SetInteractable(slot->releaseBtn.Get(), on);
}

// ---- loot boxes: the shield box (stage 0), then the gun box (stage 1) ----

bool TutorialController::CheckStartLootBoxTutorial(int stageToStart) {
    // The shop lesson may have left the bar held for this one. The first check for the gun box
    // settles that, whatever its result: a started lesson takes the held bar over, a refused one
    // gives it back. A check for the shield box leaves the mark standing.
    const bool started = TryStartLootBoxTutorial(stageToStart);
    if (stageToStart == LOOTBOX_STAGE_ADVANCED_ROCKET && barKeptForGunBox) {
        // Cleared before the bar is restored, so a later refused check does not restore a bar that
        // something else may hold by then.
        barKeptForGunBox = false;
        if (!started) RestoreBar();
    }
    return started;
}

bool TutorialController::TryStartLootBoxTutorial(int stageToStart) {
    if (!MenuTutorialMayStart()) return false;
    // The stage doubles as the record of what is done. With stage 1 reached, a call with 0 is
    // refused and a call with 1 passes; at stage 2 even a matching call fails, because 2 is above
    // LOOTBOX_STAGE_MAX.
    if (stageToStart != PlayerPrefsController::tutorialLootBoxStage || stageToStart > LOOTBOX_STAGE_MAX) return false;
    if (PlayerPrefsController::level <= 1 || !TabCanOpen(MM_Btn_Lootboxes::inst.Get())) return false;
    const LootBoxSM_buyTutorial* box = LootBoxSM_buyTutorial::inst.Get();
    if (!box) return false;
    if (stageToStart == LOOTBOX_STAGE_SIMPLE_SHIELD && !box->CanStartSimpleShieldTutorial()) return false;
    // The gun box is paid with the cores the shop's lesson gave. A lesson whose box cannot be
    // paid could never end, and would keep the bar on its tab for good.
    if (stageToStart == LOOTBOX_STAGE_ADVANCED_ROCKET &&
        (!PlayerPrefsController::tutorialIAP_Complete || PlayerPrefsController::cores < box->tutorial_coires_price))
        return false;

    lootboxTutorialActive = true;
    // May still be true from the shield box's lesson; left so, CheckLootBoxMenuIsOpened would
    // return early and the arrow would never reach the gun box's buy button.
    buyButtonClicked = false;
    engine::Log::Infof("menu lesson: the loot box of stage {}", stageToStart);
    ArrowOnTab(MM_Btn_Lootboxes::inst.Get());
    if (DarkenScreen* d = DarkenScreen::inst.Get()) d->Show(kDarkenTime);
    RestrictBar(MM_Btn_Lootboxes::inst.Get(), true);
    return true;
}

// The tab was pressed, so what pointed at it goes: darkening, arrow and blocker. The flag stays up
// and the bar stays restricted, since the lesson continues inside the menu with
// CheckLootBoxMenuIsOpened.
void TutorialController::CheckLootBoxMenuClicked() {
    if (!lootboxTutorialActive) return;
    if (DarkenScreen* d = DarkenScreen::inst.Get()) d->Hide(kDarkenTime);
    HideArrow();
    DetachArrow();
    SetMainBlocker(false);
}

// Any stage other than 1 answers SIMPLE, including stage 2, where both boxes are done.
LootBoxType TutorialController::GetLootBoxTypeForStage() const {
    return PlayerPrefsController::tutorialLootBoxStage == LOOTBOX_STAGE_ADVANCED_ROCKET ? LootBoxType::ADVANCED
                                                                                         : LootBoxType::SIMPLE;
}

// Splits by stage just as GetLootBoxTypeForStage does, so box type and content agree as long as
// the stage does not change between the two calls. The result is null without the pools; otherwise
// it points at the list GenerateLoot returns by reference, which the caller does not own.
MyList<Loot*>* TutorialController::GetLootBoxDesiredItem() {
    EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return nullptr;
    if (PlayerPrefsController::tutorialLootBoxStage == LOOTBOX_STAGE_ADVANCED_ROCKET)
        return &pools->GenerateLoot(gunItem.Get(), 2, true);
    return &pools->GenerateLoot(shieldItem.Get(), 1, true);
}

// Acts once per lesson: buyButtonClicked makes a second opening of the menu leave the arrow where
// it is.
void TutorialController::CheckLootBoxMenuIsOpened() {
    if (!lootboxTutorialActive || buyButtonClicked) return;
    buyButtonClicked = true;
    const LootBoxSM_buyTutorial* box = LootBoxSM_buyTutorial::inst.Get();
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(Place(96.0f, 119.4f, -40.0f), 0.5f, 0.0f, {5.3f, -152.4f, 0.0f}, Uniform(300.0f),
                    box ? box->rt_btn.Get() : nullptr, true);
}

void TutorialController::CheckLootBoxButtonBuyClicked(bool equip) {
    if (!lootboxTutorialActive) return;
    DetachArrow();
    HideArrow();
    // The stage moves on at the purchase and not at the equip, so a player who quits before
    // equipping is not led to the same box again.
    PlayerPrefsController::AddTutorialLootBoxStage();
    // With an item to equip the lesson goes on, bar still held, through CheckLootBoxHolderShown,
    // and ends in CheckEquipItemIsSelected. Otherwise it ends right here.
    if (equip) return;
    // Must be down before EnsureBlockIsEquipped below, which does nothing while the shield box's
    // lesson runs.
    lootboxTutorialActive = false;
    RestoreBar();
    // No shield came with the box: the one owned goes on for the block lesson.
    if (PlayerPrefsController::level == 2) EnsureBlockIsEquipped();
}

// The step between buying and equipping. The arrow gets a fixed place and no target rectangle,
// unlike on the buy button.
void TutorialController::CheckLootBoxHolderShown() {
    if (!lootboxTutorialActive) return;
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(arrow->lootBoxHolderPos, 0.5f, 0.0f, {0.0f, -238.6f, 0.0f}, Uniform(500.0f), nullptr, true);
}

// Called for equips that have nothing to do with a lesson too, so the flag is what singles out the
// one that ends it.
void TutorialController::CheckEquipItemIsSelected() {
    if (!lootboxTutorialActive) return;
    lootboxTutorialActive = false;
    HideArrow();
    // Comes before the press on the Missions tab below, because until then the bar is restricted
    // to the loot-box tab.
    RestoreBar();
    // On level 2 the player is taken to the Missions tab at once; on other levels the move waits
    // and is dropped if the player has chosen another tab.
    if (PlayerPrefsController::level == 2) {
        if (MM_Btn_Missions* missions = MM_Btn_Missions::inst.Get()) missions->OnClick();
        return;
    }
    // Run by TweenController, and the routine is static, so the pending tab change uses nothing of
    // this component.
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(OpenMissionsTabRoutine());
}

engine::Routine TutorialController::OpenMissionsTabRoutine() {
    co_await engine::WaitSeconds{0.95f};
    // Only where the player has not moved on from the loot-box tab by now.
    const NewMainMenu* menu = NewMainMenu::inst.Get();
    if (!menu || menu->currMenuBtn.Get() != MM_Btn_Lootboxes::inst.Get()) co_return;
    if (MM_Btn_Missions* missions = MM_Btn_Missions::inst.Get()) missions->OnClick();
}

// ---- buying 11 boxes at once ----

bool TutorialController::CheckStartLbox11Tutorial() {
    if (!MenuTutorialMayStart() || PlayerPrefsController::CheckTutorial_LBox11_Complete()) return false;
    // Both tutorial boxes must be done (stage 2 or more) and the level must be at least 4.
    if (PlayerPrefsController::tutorialLootBoxStage <= 1 || PlayerPrefsController::level <= 3) return false;
    const LootBoxSM_buySimple* simple = LootBoxSM_buySimple::inst.Get();
    // Needs a purchase of 11 that can be made now and no simple box counted already, so that the
    // lesson's next step really is the buying.
    if (!simple || !simple->CanBuy11LootBoxes() || simple->lootBoxesOfType > 0) return false;
    if (!TabCanOpen(MM_Btn_Lootboxes::inst.Get())) return false;
    lbox11TutorialActive = true;
    engine::Log::Info("menu lesson: buying 11 boxes");
    ArrowOnTab(MM_Btn_Lootboxes::inst.Get());
    RestrictBar(MM_Btn_Lootboxes::inst.Get(), true);
    return true;
}

// The bar is free again from here, yet the flag stays up until CheckStopLbox11Tutorial, so no
// other menu lesson can start while the player buys and opens the boxes.
void TutorialController::OnLootBoxSMbuySimpleOpened() {
    if (!lbox11TutorialActive) return;
    HideArrow();
    RestoreBar();
}

void TutorialController::Check11LootBoxMenuIsOpened() {
    if (!lbox11TutorialActive) return;
    DetachArrow();
    const LootBoxSM_buySimple* simple = LootBoxSM_buySimple::inst.Get();
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(Place(96.0f, 123.3f, -40.0f), 0.5f, 0.0f, {7.1f, -154.3f, 0.0f}, Uniform(300.0f),
                    simple ? simple->rt_buyMany.Get() : nullptr, true);
}

void TutorialController::On11LootBoxesBought() {
    if (!lbox11TutorialActive) return;
    HideArrow();
    StartRoutine(OpenAllArrowRoutine());
}

engine::Routine TutorialController::OpenAllArrowRoutine() {
    co_await engine::WaitSeconds{1.5f};
    // The lesson may have been stopped during the wait. Without this test the arrow would come
    // back after CheckStopLbox11Tutorial had hidden it, and no later step would take it away.
    if (!lbox11TutorialActive) co_return;
    DetachArrow();
    const LootBoxSM_NOKO* opening = LootBoxSM_NOKO::inst.Get();
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(Place(0.0f, 150.0f, 0.0f), 0.5f, 0.0f, {0.0f, -150.0f, 0.0f}, Uniform(180.0f),
                    opening ? opening->GetOpenAllRT() : nullptr, true);
}

// The only place that saves this lesson; a restart before this point lets it start again if its
// conditions still hold.
void TutorialController::CheckStopLbox11Tutorial() {
    if (!lbox11TutorialActive) return;
    lbox11TutorialActive = false;
    PlayerPrefsController::SetTutorial_LBox11_Complete();
    HideArrow();
}

// ---- the shop ----

bool TutorialController::CheckStartIAPTutorial() {
    if (!MenuTutorialMayStart() || PlayerPrefsController::tutorialIAP_Complete) return false;
    // Needs level 3 or more and a stage above 0, which means the shield box has been bought.
    if (PlayerPrefsController::level <= 2 || PlayerPrefsController::tutorialLootBoxStage <= 0) return false;
    if (!TabCanOpen(MM_Btn_IAP::inst.Get())) return false;
    iapTutorialActive = true;
    engine::Log::Info("menu lesson: the shop");
    // In memory only: the gun box's lesson may follow the shop's.
    PlayerPrefsController::tutorialLootBoxStage = LOOTBOX_STAGE_ADVANCED_ROCKET;
    ArrowOnTab(MM_Btn_IAP::inst.Get());
    if (DarkenScreen* d = DarkenScreen::inst.Get()) d->Show(kDarkenTime);
    RestrictBar(MM_Btn_IAP::inst.Get(), true);
    return true;
}

// The blocker and the darkening go at once, while the arrow returns a moment later on the combo
// offer. The bar stays restricted to the shop.
void TutorialController::CheckIAPMenuClicked() {
    if (!iapTutorialActive) return;
    if (DarkenScreen* d = DarkenScreen::inst.Get()) d->Hide(kDarkenTime);
    HideArrow();
    DetachArrow();
    SetMainBlocker(false);
    StartRoutine(ComboOfferArrowRoutine());
}

engine::Routine TutorialController::ComboOfferArrowRoutine() {
    co_await engine::WaitSeconds{0.2f};
    if (!iapTutorialActive) co_return;
    if (ShopHint* arrow = shopHint.Get()) arrow->ShowOnIAP_ComboOffer();
}

// Ends the lesson without RestoreBar. Clearing the flag and saving the completion are both needed
// for what follows: the gun box's check refuses while a menu lesson runs and while the shop's
// lesson is not saved as done.
void TutorialController::CheckIAP_ComboOfferClicked() {
    if (!iapTutorialActive) return;
    HideArrow();
    DetachArrow();
    iapTutorialActive = false;
    PlayerPrefsController::SetTutorialIAP_Complete();
    // From here the bar waits for CheckStartLootBoxTutorial with the gun box's stage, which either
    // takes it over or lets it go.
    barKeptForGunBox = true;
}

// ---- upgrading an item ----

bool TutorialController::CheckStartItemUpgradeTurorial() {
    if (!MenuTutorialMayStart() || PlayerPrefsController::tutorialUpgradeComplete) return false;
    // Level 6 or more, with both tutorial boxes done.
    if (PlayerPrefsController::level < 6 || PlayerPrefsController::tutorialLootBoxStage < 2) return false;
    if (!TabCanOpen(MM_Btn_Inventory::inst.Get())) return false;
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    EquipSlot* slot = slots ? slots->FindUpgradeableSlot() : nullptr;
    if (!slot) {
        itemUpgradeTutorialActive = false;
        return false;
    }
    // Kept for OnInventoryShowUp, which runs only once the player has opened the tab and needs the
    // same slot to unlock and point at.
    slotWithUpgradeableItem = slot;
    itemUpgradeTutorialActive = true;
    engine::Log::Info("menu lesson: upgrading an item");
    ArrowOnTab(MM_Btn_Inventory::inst.Get());
    RestrictBar(MM_Btn_Inventory::inst.Get(), true);
    return true;
}

// Shared by the upgrade and the merge lesson, of which at most one runs. Both trade the main
// blocker for narrower holds, so that only the next step's control can be pressed.
void TutorialController::OnInventoryShowUp() {
    if (itemUpgradeTutorialActive) {
        SetMainBlocker(false);
        SetListBlocker(true);
        EquipSlot* slot = slotWithUpgradeableItem.Get();
        if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->MakeOnlyThisSlotInteractable(slot);
        if (ShopHint* arrow = shopHint.Get()) arrow->ShowPointToEquipSlot(slot);
        return;
    }
    if (!mergeTutorialActive) return;
    SetMainBlocker(false);
    SetListBlocker(true);
    // No slot is named here, because the merge lesson goes on through the flask button and not
    // through a slot.
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->MakeOnlyThisSlotInteractable(nullptr);
    const FlaskBtn* flask = FlaskBtn::inst.Get();
    if (ShopHint* arrow = shopHint.Get())
        arrow->GoToPos(arrow->flaskBtnPos, 0.35f, flask ? flask->rt_flask.Get() : nullptr, {-12.5f, -109.9f, 0.0f},
                       Uniform(260.0f));
}

void TutorialController::OnEquipItemScreenShowUp() {
    if (!itemUpgradeTutorialActive) return;
    // Without its close button the item screen can be left only by way of the upgrade, so the
    // lesson cannot be abandoned with its holds in place.
    if (const EquipItemScreen* screen = EquipItemScreen::inst.Get()) SetInteractable(screen->btnClose.Get(), false);
    DetachArrow();
    if (ShopHint* arrow = shopHint.Get()) arrow->GoToUpgrade_Btn();
}

// Ends the lesson whether the upgrade was paid or the button opened the shop for lack of coins:
// only the upgrade itself saves it, so without coins it is offered again later.
void TutorialController::OnClickUpgradeItemButton() {
    if (!itemUpgradeTutorialActive) return;
    HideArrow();
    DetachArrow();
    // Undoes the holds in one go: the close button from OnEquipItemScreenShowUp, the list and the
    // slots from OnInventoryShowUp, the bar from the start check. A hold added to any of those
    // steps has to be released here as well.
    if (const EquipItemScreen* screen = EquipItemScreen::inst.Get()) SetInteractable(screen->btnClose.Get(), true);
    SetListBlocker(false);
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->MakeAllSlotsInteractable();
    RestoreBar();
    slotWithUpgradeableItem = nullptr;
    itemUpgradeTutorialActive = false;
}

// ---- merging ----

bool TutorialController::CheckStartMergeTurorial() {
    if (!MenuTutorialMayStart() || PlayerPrefsController::tutorialMergeComplete) return false;
    // Level 8 or more, with both tutorial boxes done; the test below also asks for a merge that
    // can be made right now.
    if (PlayerPrefsController::level < 8 || PlayerPrefsController::tutorialLootBoxStage < 2) return false;
    if (!TabCanOpen(MM_Btn_Inventory::inst.Get())) return false;
    MergeSystem* merge = MergeSystem::inst.Get();
    if (!merge || !merge->CheckMergeAvailable()) {
        mergeTutorialActive = false;
        return false;
    }
    mergeTutorialActive = true;
    engine::Log::Info("menu lesson: merging");
    ArrowOnTab(MM_Btn_Inventory::inst.Get());
    RestrictBar(MM_Btn_Inventory::inst.Get(), true);
    return true;
}

// The list is freed so the player can pick an item to merge, while the panel's own buttons are
// locked. The arrow moves from the flask button to the inventory's item area.
void TutorialController::OnMergeSystemShowUp() {
    if (!mergeTutorialActive) return;
    SetListBlocker(false);
    SetMergePanelButtonsInteractable(false);
    const InventoryMenu* inv = InventoryMenu::inst.Get();
    if (ShopHint* arrow = shopHint.Get())
        arrow->GoToPos(arrow->decoParentPos, 0.3f, inv ? inv->rt_decoParent.Get() : nullptr, {0.0f, -145.7f, 0.0f},
                       {992.8f, 289.0f, 642.9f});
}

// An item is picked, so the list closes again and the merge button becomes the arrow's target.
void TutorialController::OnMergeableItemClicked() {
    if (!mergeTutorialActive) return;
    SetListBlocker(true);
    const MergeSystem* merge = MergeSystem::inst.Get();
    if (ShopHint* arrow = shopHint.Get())
        arrow->GoToPos(arrow->mergeButtonPos, 0.3f, merge ? RectOf(merge->go_btnMerge.Get()) : nullptr,
                       {14.8f, -132.4f, 0.0f}, Uniform(260.0f));
}

// Only the arrow goes. List, slots, panel buttons and bar stay locked until OnMergeComplete, so
// nothing can be changed while the merge is under way.
void TutorialController::OnMergeButtonClicked() {
    if (!mergeTutorialActive) return;
    HideArrow();
    DetachArrow();
}

// The merge system has saved the lesson as done before it calls.
void TutorialController::OnMergeComplete() {
    if (!mergeTutorialActive) return;
    SetMergePanelButtonsInteractable(true);
    SetListBlocker(false);
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->MakeAllSlotsInteractable();
    RestoreBar();
    mergeTutorialActive = false;
}

// Shut throughout the upgrade lesson. In the merge lesson it must work while the merge system is
// OFF, since pressing it is the step the arrow asks for; once the system has left OFF it is shut,
// so a second press cannot disturb the lesson.
bool TutorialController::FlaskBtn_CanClick() const {
    if (itemUpgradeTutorialActive) return false;
    const MergeSystem* merge = MergeSystem::inst.Get();
    return !(mergeTutorialActive && merge && merge->flowChecker.currState != FS::OFF);
}

// ---- the league ----

bool TutorialController::CheckStartPvpTutorial() {
    if (!MenuTutorialMayStart() || pvpTutorialActive) return false;
    // With the league OFF there is nothing to lead to, so the lesson is left for a later check and
    // not marked as done.
    if (PlayerPrefsController::GetPVPcurrState() == PVPscreenMenuState::OFF) return false;
    if (PlayerPrefsController::tutorialPvpComplete) return false;
    const PVPscreenMenu* league = PVPscreenMenu::inst.Get();
    if (!league || !league->CanShowUp()) return false;
    pvpTutorialActive = true;
    engine::Log::Info("menu lesson: the league");
    ArrowOnTab(MM_Btn_PVP::inst.Get());
    RestrictBar(MM_Btn_PVP::inst.Get(), true);
    return true;
}

void TutorialController::OnPvpTutorialComplete(bool battleStarted) {
    // Three cases pass or stop here. A match started without the lesson saves it and does no more;
    // a running lesson is saved and ended whether or not a match starts; with neither, nothing
    // happens.
    if (!battleStarted && !pvpTutorialActive) return;
    PlayerPrefsController::SetTutorialPvpComplete();
    if (!pvpTutorialActive) return;
    HideArrow();
    DetachArrow();
    pvpTutorialActive = false;
    RestoreBar();
}

// ---- the daily-mission and milestone claims ----

void TutorialController::CheckStartDmTutorial_Claim() {
    rt_dmToClaim = nullptr;
    if (!MenuTutorialMayStart()) return;
    engine::RectTransform* target = nullptr;
    bool* flag = nullptr;
    // The mission claim comes first: until it is saved as done, the milestone is not looked at,
    // even if one could be claimed. With both saved, target stays null and nothing starts.
    if (!PlayerPrefsController::DM_firstTimeClaim_tutorComplete_get()) {
        target = dmMissionToClaimRT ? dmMissionToClaimRT() : nullptr;
        flag = &dmClaimTutorialActive;
    } else if (!PlayerPrefsController::DM_milestone_firstTimeClaim_tutorComplete_get()) {
        target = dmMilestoneToClaimRT ? dmMilestoneToClaimRT() : nullptr;
        flag = &dmMilestoneClaimTutorialActive;
    }
    if (!target) return;
    *flag = true;
    rt_dmToClaim = target;
    engine::Log::Info(flag == &dmClaimTutorialActive ? "menu lesson: claiming a daily mission"
                                                     : "menu lesson: claiming a weekly milestone");
    PrepareForDailyMissionsTutorial(dmMainButtonRT ? dmMainButtonRT() : nullptr, true);
}

// Puts the daily-mission lessons' holds in place. The arrow goes either to the given rectangle at
// once or, with aimOnButton false, to the reward after a delay. That second way ignores rt_aimHere
// and reads rt_dmToClaim, so the caller must have set it before.
void TutorialController::PrepareForDailyMissionsTutorial(engine::RectTransform* rt_aimHere, bool aimOnButton) {
    RestrictBar(MM_Btn_Missions::inst.Get(), false);
    if (engine::GameObject* blocker = go_planetsMenuTutorialCollider.Get()) {
        blocker->SetActive(true);
        // One place after the blocker keeps the main button above it: with the blocker at 4 the
        // button goes to 5, and stays pressable while the rest is covered. EndDmTutorial passes -1
        // to put it back.
        if (dmMainButtonUpdateSiblingID) dmMainButtonUpdateSiblingID(blocker->GetTransform().GetSiblingIndex() + 1);
    }
    if (!aimOnButton) {
        StartRoutine(DmArrowRoutine(0.4f));
        return;
    }
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(Place(0.0f, -140.0f, 180.0f), 0.5f, 0.0f, {0.0f, -141.0f, 0.0f}, Uniform(180.0f), rt_aimHere, true);
}

// Brings the arrow to the reward in one of two ways: gliding straight there, or hiding and then
// appearing anew after a pause. It needs one of the two claim flags up and rt_dmToClaim set, so
// callers set both first.
void TutorialController::OnDmWindowClicked(bool moveArrow) {
    if (!DmTutorialActive) return;
    DetachArrow();
    ShopHint* arrow = shopHint.Get();
    if (!arrow) return;
    if (moveArrow) {
        arrow->GoToTransform(rt_dmToClaim.Get(), {0.0f, 1.0f, 0.0f}, Vector3::Zero(), {0.0f, -110.0f, 0.0f},
                             Uniform(170.0f), 0.3f);
        return;
    }
    arrow->Hide([this] { StartRoutine(DmArrowRoutine(0.5f)); }, kArrowHideTime);
}

// The lesson is chosen after the wait, not before. If the mission was claimed meanwhile and the
// milestone's lesson took over, its arrow is shown; if both have ended, none is.
engine::Routine TutorialController::DmArrowRoutine(float delay) {
    co_await engine::WaitSeconds{delay};
    if (dmClaimTutorialActive)
        ShowDmClaimArrow();
    else if (dmMilestoneClaimTutorialActive)
        ShowDmMilestoneArrow();
}

void TutorialController::ShowDmClaimArrow() {
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(Place(0.0f, 280.0f, 0.0f), 0.3f, 0.0f, {0.0f, -130.0f, 0.0f}, Uniform(180.0f), rt_dmToClaim.Get(),
                    false);
}

void TutorialController::ShowDmMilestoneArrow() {
    if (ShopHint* arrow = shopHint.Get())
        arrow->Show(Place(0.0f, 250.0f, 0.0f), 0.5f, 0.0f, {0.0f, -117.0f, 0.0f}, Uniform(180.0f), rt_dmToClaim.Get(),
                    false);
}

// Ends or passes on the claim lessons once a reward is granted. A milestone claimed outside its
// lesson changes nothing here. A mission claim may end its lesson, pass it on to a milestone or,
// with no claim lesson running, start the milestone's lesson.
void TutorialController::OnDmRewardClaimClicked(bool missionOrMilestone) {
    if (!missionOrMilestone) {
        if (!dmMilestoneClaimTutorialActive) return;
        dmMilestoneClaimTutorialActive = false;
        PlayerPrefsController::DM_milestone_firstTimeClaim_tutorComplete_set();
        EndDmTutorial();
        return;
    }
    // Asked for at this point, after the grant, so that a milestone which this very reward made
    // claimable is found.
    engine::RectTransform* milestone = dmMilestoneToClaimRT ? dmMilestoneToClaimRT() : nullptr;
    if (dmClaimTutorialActive) {
        dmClaimTutorialActive = false;
        PlayerPrefsController::DM_firstTimeClaim_tutorComplete_set();
        if (!milestone) {
            EndDmTutorial();
            return;
        }
        // Takes over directly: bar, blocker and raised button are still in place from the
        // mission's lesson, so only the target and the arrow change. Flag and target are set first
        // because OnDmWindowClicked reads both.
        dmMilestoneClaimTutorialActive = true;
        rt_dmToClaim = milestone;
        OnDmWindowClicked(true);
        return;
    }
    // A milestone became claimable with this reward. Like every other start, it waits while
    // another menu lesson holds the bar and the arrow.
    if (dmMilestoneClaimTutorialActive || PlayerPrefsController::DM_milestone_firstTimeClaim_tutorComplete_get()) return;
    if (!milestone || !MenuTutorialMayStart()) return;
    dmMilestoneClaimTutorialActive = true;
    rt_dmToClaim = milestone;
    engine::Log::Info("menu lesson: claiming a weekly milestone");
    // The claim was pressed in the open window, so the arrow skips the main button and goes to the
    // milestone after the short delay.
    PrepareForDailyMissionsTutorial(milestone, false);
}

// Releases what PrepareForDailyMissionsTutorial took. Both callers have cleared their flag and
// saved the lesson before they get here.
void TutorialController::EndDmTutorial() {
    RestoreBar();
    if (engine::GameObject* blocker = go_planetsMenuTutorialCollider.Get()) blocker->SetActive(false);
    if (dmMainButtonUpdateSiblingID) dmMainButtonUpdateSiblingID(-1);
    DetachArrow();
    HideArrow();
}

// ---- the planet map: starting a mission ----

bool TutorialController::CheckStartPlanetMissionTutorial() {
    if (!MenuTutorialMayStart() || PlayerPrefsController::tutorialWorldMapComplete) return false;
    // Offered on level 3 alone; once the player is past it, the lesson no longer starts, saved or
    // not.
    if (PlayerPrefsController::level != 3) return false;
    const PlanetScene* planet = CurrentPlanet();
    // While new missions are rotating in, the lesson holds off. A missing planet does not stop it
    // here; the target lookup below decides then.
    if (planet && planet->NewMissionsRotationActive()) return false;
    const PlanetsMenu* menu = PlanetsMenu::inst.Get();
    // A new pack's animation ends on its timer: the map may have given way to another tab.
    if (!menu || menu->flowChecker.currState == FlowChecker::FlowState::OFF ||
        menu->flowChecker.currState == FlowChecker::FlowState::FLOW_TO_OFF)
        return false;
    const MissionBtnsWrapper* buttons = menu->missionBtnsWrapper.Get();
    engine::RectTransform* target = buttons ? buttons->GetSimplestMissionRT() : nullptr;
    if (!target) return false;
    planetMissionTutorialActive = true;
    engine::Log::Info("menu lesson: starting a mission from the planet map");
    // This lesson points with the hand and the hole and never restricts the bar, so
    // StopPlanetMissionTutorial has no bar to restore. If either of the two is missing, the other
    // still shows.
    if (JHand* hand = JHand::inst.Get()) {
        hand->ShowTapGlobalLayerUI(&target->GetTransform(), {5.0f, -25.0f, 0.0f}, false, 0.5f);
        hand->ScaleTo(kHandScale);
    }
    if (RoundHoleInst* hole = RoundHoleInst::inst.Get())
        hole->Show(&target->GetTransform(), Uniform(350.0f), 0.35f, 0.5f, kHoleAlphaMax);
    return true;
}

// Moves the lesson from the map to the mission's card. The hole takes 0.35 s to close and the
// routine waits 0.5 s, so it has closed before it opens again around the card.
void TutorialController::OnMissionPointerClick() {
    if (!planetMissionTutorialActive) return;
    if (JHand* hand = JHand::inst.Get()) hand->HideTapTutorial();
    if (RoundHoleInst* hole = RoundHoleInst::inst.Get()) hole->Hide(0.35f);
    StartRoutine(MissionCardHandRoutine());
}

engine::Routine TutorialController::MissionCardHandRoutine() {
    co_await engine::WaitSeconds{0.5f};
    // The lesson can be stopped during the wait; the hand and the hole must not come back then, as
    // the call that hides them has already run.
    if (!planetMissionTutorialActive) co_return;
    PlanetMissionScreen* card = PlanetMissionScreen::inst.Get();
    if (!card) co_return;
    card->panel.Ensure();
    if (JHand* hand = JHand::inst.Get(); hand && card->rt_btnPlay) {
        hand->ShowTapGlobalLayerUI(&card->rt_btnPlay->GetTransform(), {5.0f, -7.0f, 0.0f}, false, 0.0f);
        hand->ScaleTo(kHandScale);
    }
    // The hole frames the card's whole background, hence 670 against 350 for the button on the
    // map, while the hand points at the play button alone.
    if (RoundHoleInst* hole = RoundHoleInst::inst.Get(); hole && card->img_bg)
        hole->Show(&card->img_bg->GetTransform(), Uniform(670.0f), 0.35f, 0.0f, kHoleAlphaMax);
}

// Completion is saved even when the lesson never ran, so a player who found the way alone is not
// taught it later. With false a running lesson just ends unsaved and can start again while its
// conditions hold.
void TutorialController::StopPlanetMissionTutorial(bool tutorialComplete) {
    if (tutorialComplete) PlayerPrefsController::SetTutorialWorldMapComplete();
    if (!planetMissionTutorialActive) return;
    planetMissionTutorialActive = false;
    if (JHand* hand = JHand::inst.Get()) hand->HideTapTutorial();
    if (RoundHoleInst* hole = RoundHoleInst::inst.Get()) hole->Hide(0.35f);
}

}  // namespace game
