/*
 * Runs the loot-box screen as a state machine: ShowUp picks a panel and locks input, the box scene
 * and the reveal report back through the On... methods, and CanClick accepts taps again once the
 * flags are clear. An opening goes from OpenCurrentLootBox or OnLootBoxArrived to OnLootBoxOpened,
 * which starts one reveal, then to OnLootShowUpComplete. HideThisBoxAndShowNextBox clears the
 * revealed loot and either stays on the current panel or moves to one that still has boxes. The
 * animation flags and boxesInAnimatoin are shared by these steps, so a step that raises one relies
 * on a later callback or on RestoreCanClick to lower it.
 */
#include "game/lootboxes/LootBoxesMenuController.h"

#include <algorithm>

#include "engine/math/SaturatingInt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/MainCamera.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/ItemsScrollListController.h"
#include "engine/ui/RectTransform.h"
#include "game/lootboxes/CollectedLootHolder.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/Loot.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootGuarantee.h"
#include "game/lootboxes/Swipe.h"
#include "game/lootboxes/TotalLootCollector.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
bool LessonRuns() {
    const TutorialController* t = TutorialController::inst.Get();
    return t && t->lootboxTutorialActive;
}
}  // namespace

// Drops the shared pointer; Init sets it again for the next controller.
void LootBoxesMenuController::ResetStatics() {
    inst = nullptr;
}

// Wires the tweens before anything can start them and publishes inst before the child parts run
// their own Init.
void LootBoxesMenuController::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tweenShowHide = TweenValue(1.2f, nullptr);
    // One tween serves both directions, so its end reads currState to decide between ON and OFF.
    // The state must therefore be set before the tween starts.
    tweenShowHide.onComplete = [this] {
        if (flowChecker.currState == FlowChecker::FlowState::FLOW_TO_ON) {
            flowChecker.currState = FlowChecker::FlowState::ON;
        } else if (flowChecker.currState == FlowChecker::FlowState::FLOW_TO_OFF) {
            flowChecker.currState = FlowChecker::FlowState::OFF;
            if (engine::Image* d = img_darken.Get()) d->SetEnabled(false);
        }
    };
    tweenDarken = TweenValue(0.25f, [this](float v) {
        if (engine::Image* d = img_darken.Get()) d->color = {0.0f, 0.0f, 0.0f, 0.5f * v};
    });
    // Only the fade-out ends with the image disabled; after a fade-in it has to stay enabled to
    // keep the screen dark.
    tweenDarken.onComplete = [this] {
        if (tweenDarken.direction == Tween::Direction::BACKWARD)
            if (engine::Image* d = img_darken.Get()) d->SetEnabled(false);
    };
    if (engine::Image* d = img_darken.Get()) d->SetEnabled(false);
    // The cards may not exist yet, so their Init is tied to the moment they are built instead of
    // being run here.
    lootHolderCards.WhenBuilt([this] {
        for (const auto& card : collectedLootHolders)
            if (CollectedLootHolder* c = card.Get()) c->Init();
    });
    if (TotalLootCollector* t = totalLootCollector.Get()) t->Init();
    if (GridLootCollector* g = gridLootCollector.Get()) g->Init();
    for (const auto& shop : sm_modules_buy)
        if (LootBoxSubMenu* s = shop.Get()) s->Init();
    if (LootGuarantee* g = lootGuarantee.Get()) g->Init();
    if (LootBoxSM_buyTutorial* t = module_buyTutorial.Get()) t->Init();
    if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->Init();
    if (Swipe* s = swipeBoxesController.Get()) s->Init();
    if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->Init();
    // Loaded once so that RecordLevel can compare against memory and skip needless saves.
    lastTimeOpenedLbCached = lastTimeOpenedLb();
}

LootBoxesMenuController::LootBoxesMenuController() {
    // The builder only runs on Ensure, so it looks the collectors up at that time; nothing needs
    // to be assigned yet when the constructor runs.
    lootReveal.SetBuilder([this] {
        lootHolderCards.Ensure();
        if (GridLootCollector* g = gridLootCollector.Get()) g->cellRows.Ensure();
        if (TotalLootCollector* t = totalLootCollector.Get()) t->rowTemplates.Ensure();
        if (LootGuarantee* g = lootGuarantee.Get()) g->itemScreenPart.Ensure();
    });
}

// Goes from the strongest claim to the weakest: a running lesson, a panel requested in advance,
// the highest slot with boxes in stock, a simple box obtainable through CanGetBoxesForRV, then
// what the cores can pay for. With no stock, no such offer and cores enough for ADVANCED but not
// ULTRA, slot 1 is returned; slot 0 is the last resort, and its reference may be empty.
LootBoxSubMenu* LootBoxesMenuController::ChooseFirstPanel() {
    TutorialController* tut = TutorialController::inst.Get();
    if (tut && tut->lootboxTutorialActive && module_buyTutorial) {
        module_buyTutorial->PrepareForTutorial();
        return module_buyTutorial.Get();
    }
    if (tut && tut->lbox11TutorialActive) {
        tut->OnLootBoxSMbuySimpleOpened();
        return sm_modules_buy[0].Get();
    }
    // The request is used once: it is cleared here so that the next showing chooses freely again.
    // The lesson branches return earlier and leave it pending.
    if (LootBoxSubMenu* wanted = subMenuToShowUp.Get()) {
        subMenuToShowUp = nullptr;
        return wanted;
    }
    for (int t = 2; t >= 0; --t)
        if (LootBoxSubMenu* s = sm_modules_buy[static_cast<size_t>(t)].Get(); s && s->lootBoxesOfType > 0) return s;
    // The cast gives null for an empty slot or another panel type, and this offer is then skipped.
    const auto* simple = dynamic_cast<const LootBoxSM_buySimple*>(sm_modules_buy[0].Get());
    if (simple && simple->CanGetBoxesForRV()) return sm_modules_buy[0].Get();
    if (CanBuyLootboxForCores(LootBoxType::ULTRA)) return sm_modules_buy[2].Get();
    if (CanBuyLootboxForCores(LootBoxType::ADVANCED)) return sm_modules_buy[1].Get();
    return sm_modules_buy[0].Get();
}

// Refuses in every state but OFF, so a repeated call cannot restart a screen that is already
// moving or shown.
bool LootBoxesMenuController::ShowUp() {
    if (flowChecker.currState != FlowChecker::FlowState::OFF) return false;
    // Built while the screen slides in rather than when the first box opens.
    lootReveal.Ensure();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    tweenShowHide.SetTime(1.2f);
    tweenShowHide.Start();
    // Forgets any queued opening, otherwise the first boxes to arrive would open by themselves in
    // OnLootBoxArrived.
    openNextBoxes = -1;
    if (LootBoxSubMenu* prev = currBuyModule.Get()) prev->Deact();
    currBuyModule = nullptr;
    TutorialController* tut = TutorialController::inst.Get();
    // Told before the panel is chosen, because ChooseFirstPanel reads the tutorial's flags.
    if (tut) tut->CheckLootBoxMenuClicked();
    currBuyModule = ChooseFirstPanel();
    const bool anyLesson = tut && (tut->lootboxTutorialActive || tut->lbox11TutorialActive);
    if (!anyLesson)
        if (Swipe* s = swipeBoxesController.Get()) s->ShowUp();
    LootBoxSubMenu* panel = currBuyModule.Get();
    // A panel without stock shows its buy controls; with stock, or with no panel at all, the
    // module_NOKO block is shown in its place.
    if (panel && panel->lootBoxesOfType <= 0)
        panel->ShowUp(false);
    else if (LootBoxSM_NOKO* n = module_NOKO.Get())
        n->ShowUp(true, false, false);
    if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get())
        scene->GoCameraPosAndShow(panel ? panel->lootBoxType : LootBoxType::SIMPLE);
    animation_cameraTransition_active = true;
    // Each OnLootBoxArrived takes one off, so taps stay refused until three arrivals have been
    // reported: 3, 2, 1, 0.
    boxesInAnimatoin = 3;
    animation_receiveLoot_active = false;
    if (GridLootCollector* g = gridLootCollector.Get()) g->OnLootBoxesMenuOpen();
    if (TotalLootCollector* t = totalLootCollector.Get()) t->OnLootBoxesMenuOpen();
    if (engine::Image* d = img_darken.Get()) d->SetEnabled(false);
    return true;
}

void LootBoxesMenuController::HideDown() {
    // CanClick demands the ON state, so hiding cannot begin while the screen slides or loot is
    // being revealed, and a second call during the slide does nothing.
    if (LessonRuns() || !CanClick()) return;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tweenShowHide.SetTime(0.45f);
    tweenShowHide.Start();
    if (LootBoxSubMenu* panel = currBuyModule.Get()) {
        if (LootBoxDescription* d = panel->lootboxDescription.Get()) d->HideDown();
        panel->HideDown();
    }
    if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->HideDown();
    // Once the camera has left the boxes, the scene is not asked to hide one.
    if (!cameraExited)
        if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->HideBox(std::nullopt);
    HideLootHolders();
    if (GridLootCollector* g = gridLootCollector.Get()) g->HideDown();
    if (TotalLootCollector* t = totalLootCollector.Get()) t->HideDown();
    ToggleDarkenScreen(false);
    if (Swipe* s = swipeBoxesController.Get()) s->HideDown();
    if (ItemsScrollListController* list = ItemsScrollListController::inst.Get()) list->DestroyPlannedItems();
    if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckStopLbox11Tutorial();
}

// Every condition has to hold: the screen fully on, no camera move, no box under way, no loot
// being revealed or received, and neither the block nor the current panel in transition. A missing
// block or panel does not stand in the way.
bool LootBoxesMenuController::CanClick() const {
    if (flowChecker.currState != FlowChecker::FlowState::ON || animation_cameraTransition_active ||
        boxesInAnimatoin > 0 || animation_lootHolders_active || animation_receiveLoot_active)
        return false;
    if (const LootBoxSM_NOKO* n = module_NOKO.Get(); n && n->isInTransition()) return false;
    if (const LootBoxSubMenu* p = currBuyModule.Get(); p && p->isInTransition()) return false;
    return true;
}

// Negative stored counts are treated as zero and the sum stops at the integer limit instead of
// wrapping. Stored counts of 4, -1 and 2 give 6.
int LootBoxesMenuController::HasLootboxes() {
    int total = 0;
    for (LootBoxType t : {LootBoxType::SIMPLE, LootBoxType::ADVANCED, LootBoxType::ULTRA})
        total = engine::SaturatingAdd(total, std::max(0, PlayerPrefsController::GetLootBoxesOfTypeQuantity(t)));
    return total;
}

int LootBoxesMenuController::lastTimeOpenedLb() {
    return std::max(0, PlayerPrefsController::LastTimeOpenedLootBoxes_get());
}

int LootBoxesMenuController::CurrBoxesQuantity() const {
    const LootBoxSubMenu* p = currBuyModule.Get();
    return p ? p->lootBoxesOfType : 0;
}

// Weaker than CanClick: it ignores the animation flags and needs just one of the panel and the
// block to be fully on.
bool LootBoxesMenuController::CanChangeBoxType() const {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return false;
    const LootBoxSubMenu* p = currBuyModule.Get();
    const LootBoxSM_NOKO* n = module_NOKO.Get();
    return (p && p->IsOn()) || (n && n->flowChecker.currState == FlowChecker::FlowState::ON);
}

void LootBoxesMenuController::OnTapComplete() {
    if (LootGuarantee* g = lootGuarantee.Get()) g->HideItemScreen();
}

// Any type other than ADVANCED or ULTRA uses the green price, and having exactly the price is
// enough.
bool LootBoxesMenuController::CanBuyLootboxForCores(LootBoxType type) {
    int price = MyFirebaseRemoteConfig::green_box_price_cores;
    if (type == LootBoxType::ADVANCED) price = MyFirebaseRemoteConfig::blue_box_price_cores;
    if (type == LootBoxType::ULTRA) price = MyFirebaseRemoteConfig::red_box_price_cores;
    return PlayerPrefsController::cores >= price;
}

void LootBoxesMenuController::SwitchPos_main() {
    if (LootBoxSM_buySimple* s = LootBoxSM_buySimple::inst.Get()) s->SwitchPos_main();
}

// Matters only while the screen is on or coming on and shows that same type: the buy controls then
// give way to the block. In other cases nothing on screen changes.
void LootBoxesMenuController::OnLootboxesOfTypeAddedFromOutside(LootBoxType type) {
    const auto s = flowChecker.currState;
    if (s != FlowChecker::FlowState::ON && s != FlowChecker::FlowState::FLOW_TO_ON) return;
    LootBoxSubMenu* p = currBuyModule.Get();
    if (!p || p->lootBoxType != type) return;
    p->HideDown();
    if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->ShowUp(false, false, true);
}

// Searches by the panel's own type rather than by slot; null when no shop has that type, so
// callers must check.
LootBoxSubMenu* LootBoxesMenuController::GetModuleBtType(LootBoxType type) const {
    for (const auto& shop : sm_modules_buy)
        if (LootBoxSubMenu* s = shop.Get(); s && s->lootBoxType == type) return s;
    return nullptr;
}

// Saves only when the level differs from the cached one, so opening many boxes on one level writes
// once.
void LootBoxesMenuController::RecordLevel() {
    if (lastTimeOpenedLbCached == PlayerPrefsController::level) return;
    lastTimeOpenedLbCached = PlayerPrefsController::level;
    PlayerPrefsController::LastTimeOpenedLootBoxes_set(lastTimeOpenedLbCached);
}

// Locks input through two gates: boxesInAnimatoin is released by OnLootBoxOpened,
// animation_receiveLoot_active only when the reveal ends.
void LootBoxesMenuController::OpenCurrentLootBox() {
    animation_receiveLoot_active = true;
    if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->OpenBox();
    boxesInAnimatoin = 1;
    if (Swipe* s = swipeBoxesController.Get()) s->HideDown();
    if (LootBoxSubMenu* p = currBuyModule.Get())
        if (LootBoxDescription* d = p->lootboxDescription.Get()) d->HideDown();
    RecordLevel();
}

// Opens nothing itself: it locks input and records the level, while the box opens in
// OnLootBoxArrived if openNextBoxes is above 0.
void LootBoxesMenuController::On_Next_Open_Pressed() {
    animation_receiveLoot_active = true;
    if (Swipe* s = swipeBoxesController.Get()) s->HideDown();
    RecordLevel();
}

// Lays out one to four entries on the cards; with any other number no card is prepared and
// lootHoldersShown stays 0. The cards are built first because preparing reads their references.
void LootBoxesMenuController::PrepareLootHolders(MyList<Loot*>& loot) {
    lootHolderCards.Ensure();
    const int n = loot.Count();
    lootHoldersShown = 0;
    if (n < 1 || n > 4) return;
    lootHoldersShown = n;
    auto place = [](const engine::Ref<engine::RectTransform>& row, float y) {
        if (engine::RectTransform* rt = row.Get()) rt->anchoredPosition.y = y;
    };
    // Card and entry are separate indexes because two entries do not use neighbouring cards. An
    // absent card or a null entry is skipped.
    auto prepare = [&](int card, int entry, float scale, float delay, bool last) {
        CollectedLootHolder* c = collectedLootHolders[static_cast<size_t>(card)].Get();
        if (c && loot[entry]) c->PrepareLoot(*loot[entry], scale, delay, last);
    };
    const float step = lootHolders_startDelayStep;
    if (n == 1) {
        place(rt_lootHoldersRow1, 224.0f);
        prepare(0, 0, 1.0f, 0.0f, true);
        return;
    }
    place(rt_lootHoldersRow1, 337.0f);
    place(rt_lootHoldersRow2, 104.0f);
    // Cards 0 and 2 are used so that each row holds one card.
    if (n == 2) {
        prepare(0, 0, 0.85f, 0.0f, false);
        prepare(2, 1, 0.85f, step, true);
        return;
    }
    prepare(0, 0, 0.8f, 0.0f, false);
    prepare(1, 1, 0.8f, step, false);
    // Exactly one card is marked last: this one for three entries, card 3 for four. With a step of
    // 0.15 the four start at 0, 0.15, 0.3 and 0.45.
    prepare(2, 2, 0.8f, 2.0f * step, n == 3);
    if (n == 4) prepare(3, 3, 0.8f, 3.0f * step, true);
}

void LootBoxesMenuController::HideLootHolders() {
    bool any = false;
    // HideDown stands left of the || so that it runs for every card; the other way round, the
    // first true would skip the rest.
    for (const auto& card : collectedLootHolders)
        if (CollectedLootHolder* c = card.Get()) any = c->HideDown() || any;
    // Raised only if a card reported that it is hiding, since OnLootHoldersHideDownComplete is
    // what lowers it again.
    if (any) animation_lootHolders_active = true;
    lootHoldersShown = 0;
}

void LootBoxesMenuController::OnCamera_LootPosReached() {
    animation_cameraTransition_active = false;
    cameraExited = false;
}

void LootBoxesMenuController::OnCamera_ExitComplete() {
    animation_cameraTransition_active = false;
    cameraExited = true;
}

void LootBoxesMenuController::OnLootBoxTouchesFloor() {
    if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->OnLootBoxTouchesFloor();
    if (LootBoxSubMenu* p = currBuyModule.Get()) p->OnLootBoxTouchesFloor();
}

// Counts an arrival, never going below zero, and opens the queued boxes after the last one. An
// openNextBoxes of 1 prepares a single box, 5 prepares them all together, and the queue is then
// reset to -1 so that it fires once.
void LootBoxesMenuController::OnLootBoxArrived(LootBoxType /*type*/) {
    boxesInAnimatoin = std::max(0, boxesInAnimatoin - 1);
    if (boxesInAnimatoin > 0 || openNextBoxes <= 0) return;
    if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->OpenBox();
    boxesInAnimatoin = 1;
    if (LootBoxSubMenu* p = currBuyModule.Get()) p->PrepareLoot(openNextBoxes > 1);
    openNextBoxes = -1;
}

// Asks the total list first, then the grid, and falls back to the cards; the first collector that
// accepts ends the search, so one opening has one reveal.
void LootBoxesMenuController::OnLootBoxOpened() {
    boxesInAnimatoin = 0;
    soundCounter = 0;
    ToggleDarkenScreen(true);
    if (TotalLootCollector* t = totalLootCollector.Get(); t && t->ShowUp()) return;
    if (GridLootCollector* g = gridLootCollector.Get(); g && g->ShowUp()) return;
    bool anyCard = false;
    for (const auto& card : collectedLootHolders)
        if (CollectedLootHolder* c = card.Get(); c && c->IsPlaced()) {
            c->ShowUp();
            anyCard = true;
        }
    animation_lootHolders_active = true;
    // Nothing to reveal: no card would ever report the end, so the screen would stay locked.
    if (!anyCard) OnLootShowUpComplete();
}

// Unlocks the screen before the block is shown. A lesson stops here, so neither the block nor the
// follow-up tutorials appear over it.
void LootBoxesMenuController::OnLootShowUpComplete() {
    animation_lootHolders_active = false;
    animation_receiveLoot_active = false;
    if (TutorialController* tut = TutorialController::inst.Get()) tut->CheckLootBoxHolderShown();
    if (LessonRuns()) return;
    if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->ShowUp(false, false, false);
    // The last box of the kind is open: what it gave may be worth upgrading or merging.
    if (CurrBoxesQuantity() >= 1) return;
    TutorialController* tut = TutorialController::inst.Get();
    // The merge check runs only when the upgrade check returns false, so the two do not both
    // start.
    if (tut && !tut->CheckStartItemUpgradeTurorial()) tut->CheckStartMergeTurorial();
}

void LootBoxesMenuController::OnLootHoldersHideDownComplete() {
    animation_lootHolders_active = false;
    for (const auto& card : collectedLootHolders)
        if (CollectedLootHolder* c = card.Get()) c->DeactOuter();
}

void LootBoxesMenuController::PlayShowLootSound() {
    // The counter is reset for each opening, so the values passed climb from 1.0 to 1.1, 1.2 and
    // so on within one reveal.
    ++soundCounter;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayLootSound(0.9f + 0.1f * static_cast<float>(soundCounter));
}

// The camera leaves if the tap came from a card or it is still at the box; if it has already left,
// a tap from elsewhere only removes the darkening. The transition flag stays up until the camera
// reports its arrival.
void LootBoxesMenuController::OnNewLootItemClicked(bool fromLootHolder) {
    if (fromLootHolder || !cameraExited) {
        if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->CameraExit();
        animation_cameraTransition_active = true;
        if (fromLootHolder) HideLootHolders();
    }
    ToggleDarkenScreen(false);
}

void LootBoxesMenuController::ToggleDarkenScreen(bool on) {
    engine::Image* d = img_darken.Get();
    if (!d) return;
    // Acts only on a change of the image's enabled state, so repeated calls do not restart the
    // fade. The colour is zeroed first to avoid a flash of the previous shade.
    if (on && !d->Enabled()) {
        d->SetEnabled(true);
        d->color = {0.0f, 0.0f, 0.0f, 0.0f};
        tweenDarken.direction = Tween::Direction::FORWARD;
        tweenDarken.Start();
    } else if (!on && d->Enabled()) {
        tweenDarken.direction = Tween::Direction::BACKWARD;
        tweenDarken.Start();
    }
}

// Takes one of two paths, depending on whether the camera is still at the box.
void LootBoxesMenuController::HideThisBoxAndShowNextBox(bool okPressed) {
    if (GridLootCollector* g = gridLootCollector.Get()) g->HideDown();
    if (TotalLootCollector* t = totalLootCollector.Get()) t->HideDown();
    ToggleDarkenScreen(false);
    LootBoxSceneController* scene = LootBoxSceneController::inst.Get();
    // Read before the OK step, which may replace currBuyModule; the box to hide is the one just
    // opened, not the next.
    const LootBoxSubMenu* p = currBuyModule.Get();
    if (cameraExited) {
        // The panel is settled first because the camera call below reads the type from
        // currBuyModule after a possible switch.
        if (okPressed) CheckAndShowCurrModuleAfterOk();
        if (scene) scene->GoCameraPosAndShow(currBuyModule ? currBuyModule->lootBoxType : LootBoxType::SIMPLE);
        boxesInAnimatoin = 3;
        return;
    }
    if (scene && p) scene->HideBox(p->lootBoxType);
    if (okPressed) CheckAndShowCurrModuleAfterOk();
    boxesInAnimatoin = 1;
    if (SoundPlayer::inst && lootBoxHideSnd) SoundPlayer::inst->PlaySoundFX(lootBoxHideSnd, 1.0f, uint8_t{0}, 1.0f);
    HideLootHolders();
}

// Stays on the current panel while it has boxes, otherwise looks from slot 2 down to slot 0. If
// the ultra panel is used up and only simple boxes remain, it switches to slot 0; if nothing is
// left anywhere, the current panel shows its buy controls.
void LootBoxesMenuController::CheckAndShowCurrModuleAfterOk() {
    LootBoxSubMenu* p = currBuyModule.Get();
    if (p && p->lootBoxesOfType > 0) {
        p->ShowUp(false);
    } else {
        LootBoxSubMenu* found = nullptr;
        for (int t = 2; t >= 0 && !found; --t)
            if (LootBoxSubMenu* s = sm_modules_buy[static_cast<size_t>(t)].Get(); s && s->lootBoxesOfType > 0) found = s;
        if (!found) {
            if (p) p->ShowUp(false);
        } else {
            if (LootBoxSceneController* scene = LootBoxSceneController::inst.Get()) scene->SelectBox(found->lootBoxType, false);
            // The camera is sent back only while it is still in the box view; after an exit,
            // HideThisBoxAndShowNextBox moves it itself.
            if (!cameraExited)
                if (MainCamera* cam = MainCamera::inst.Get()) cam->GoLootBoxShowPos();
            SwitchToSubMenu(found);
        }
    }
    if (!LessonRuns())
        if (Swipe* s = swipeBoxesController.Get()) s->ShowUp();
    StartRoutine(RestoreCanClick());
}

// Clears all the animation gates after 1.4 seconds, whether or not their own callbacks have come,
// so input does not depend on each of them reporting.
engine::Routine LootBoxesMenuController::RestoreCanClick() {
    co_await engine::WaitSeconds{RESTORE_CAN_CLICK_DELAY};
    boxesInAnimatoin = 0;
    animation_cameraTransition_active = false;
    animation_lootHolders_active = false;
    animation_receiveLoot_active = false;
}

// Hides the old panel before replacing it, as the reference to it is lost afterwards. A null
// argument leaves no current panel and does not touch the block.
void LootBoxesMenuController::SwitchToSubMenu(LootBoxSubMenu* newModule) {
    if (LootBoxSubMenu* p = currBuyModule.Get()) {
        if (LootBoxDescription* d = p->lootboxDescription.Get()) d->HideDown();
        p->HideDown();
    }
    currBuyModule = newModule;
    if (!newModule) return;
    // Block and buy controls exclude each other: stock brings up the block, an empty stock brings
    // up the panel without its delay and hides the block.
    if (newModule->lootBoxesOfType > 0) {
        if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->ShowUp(false, false, true);
    } else {
        newModule->ShowUp(true);
        if (LootBoxSM_NOKO* n = module_NOKO.Get()) n->HideDown();
    }
}

}  // namespace game
