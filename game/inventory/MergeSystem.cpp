/*
 * Runs the merge panel: three cards are gathered in the incoming slots, and one of them survives,
 * a rarity higher. CheckMergeAvailable sorts the unlocked cards into groups that decide what can
 * be merged. TryToAddItem fills the slots and puts the best-levelled card in the result slot,
 * SetMergeAvailable switches the panel between ready, partly filled and empty, and OnMergeClicked
 * starts the slots' effects, after which ProceedMerging commits the change. flowChecker guards
 * opening and closing, while mergeInProgress blocks the back, reset and merge buttons from the
 * click until BeginDoneState.
 */
#include "game/inventory/MergeSystem.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsInventory.h"
#include "game/core/save/PrefsTutorials.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeItemSlot.h"
#include "game/inventory/MergeSpecsController.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
void SetTextActive(const engine::Ref<engine::Text>& t, bool active) {
    if (t) t->GetGameObject().SetActive(active);
}
void PlayClick() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}
void Toast(const char* msg) {
    if (OopsMsg::inst) OopsMsg::inst->ShowUp(msg, 0.0f, -600.0f);
}
float CurveAt(const engine::AnimationCurve& curve, float v, float fallback) {
    return curve.Length() == 0 ? fallback : curve.Evaluate(v);
}
ItemsScrollListController* List() {
    return ItemsScrollListController::inst.Get();
}
}  // namespace

void MergeSystem::Awake() {
    inst = this;
}

void MergeSystem::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void MergeSystem::ResetStatics() {
    inst = nullptr;
}

EquipItem* MergeSystem::ResultItem() const {
    const MergeItemSlot* r = mSlot_resulting.Get();
    return r && r->hasItem ? r->itemToMerge.Get() : nullptr;
}

void MergeSystem::Init() {
    inst = this;
    // The scale tween below gets a raw pointer to this easing, so the object has to live as long
    // as the tween uses it; replacing it alone would leave the tween pointing at freed memory.
    easing_upScale = std::make_unique<Easing::Curve>(curve_mSlotResult_upScale);

    // Opening runs in two stages and closing runs them in reverse. The first stretches a thin
    // strip from zero to full width; the second grows its height from HEIGHT_MIN to HEIGHT_STD
    // while the content slides to its place. Each stage's onComplete starts the next one or, at
    // the ends, calls Activate or Deact.
    tween_showHide_1 = TweenValue(time_show_tween1, [this](float v) {
        if (rtWrapperMaskBG) rtWrapperMaskBG->GetTransform().localScale = {v, 1.0f, 1.0f};
        if (rtBottomBlackLine) rtBottomBlackLine->GetTransform().localScale = {v, 1.0f, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_showHide_2 = TweenValue(time_show_tween2, [this](float v) {
        if (rtWrapperMaskBG) rtWrapperMaskBG->sizeDelta = {sizeDeltaWidth, HEIGHT_MIN + (HEIGHT_STD - HEIGHT_MIN) * v};
        if (rtWrapperMaskContent) rtWrapperMaskContent->sizeDelta = {rtWrapperMaskContent->sizeDelta.x, HEIGHT_STD * v};
        if (rtWrapperMaskContentPosition)
            rtWrapperMaskContentPosition->anchoredPosition = {contentPosY_std.x,
                                                              contentPosY_std.y + contentPosY_hiddenDelta * (1.0f - v)};
    }, &Easing::InOutQuad::inst);
    tween_showHide_1.onComplete = [this] {
        if (tween_showHide_1.direction == Tween::Direction::FORWARD) {
            tween_showHide_2.direction = Tween::Direction::FORWARD;
            tween_showHide_2.SetTime(time_show_tween2);
            tween_showHide_2.Start();
        } else {
            Deact();
        }
    };
    tween_showHide_2.onComplete = [this] {
        if (tween_showHide_2.direction == Tween::Direction::FORWARD) {
            Activate();
        } else {
            tween_showHide_1.direction = Tween::Direction::BACKWARD;
            tween_showHide_1.SetTime(time_hide_tween1);
            tween_showHide_1.Start();
        }
    };

    // This tween moves nothing itself and serves as a clock: each 0.55 s repeat shows or removes
    // the trailing underscore.
    tween_txt_underscoreAnim = TweenValue(0.55f, nullptr);
    tween_txt_underscoreAnim.looping = Tween::Looping::REPEAT;
    tween_txt_underscoreAnim.onRepeat = [this] {
        underscoreOn = !underscoreOn;
        if (textToAnimateUnderscore) textToAnimateUnderscore->text = underscoreBase + (underscoreOn ? "_" : "");
    };

    tween_mSpecsFX = TweenValue(0.45f, [this](float v) {
        const EquipItemScreen* screen = EquipItemScreen::inst.Get();
        SetMergedFieldsScaleY(screen ? CurveAt(screen->curve_itemLvlScale, v, 1.0f) : 1.0f);
    });

    tween_mSlotResulting_scale = TweenValue(mSlotResulting_upScale_time_in, [this](float v) {
        MergeItemSlot* r = mSlot_resulting.Get();
        if (r && r->rt_wrapper) {
            const float s = 1.0f + mSlotResulting_upScaleDelta * v;
            r->rt_wrapper->GetTransform().localScale = {s, s, s};
        }
    }, easing_upScale.get());
    // The done state begins at the 0.6 mark of the scale-up rather than in an onComplete.
    // BeginDoneState clears mergeInProgress, so this event is what frees the buttons after a
    // merge.
    tween_mSlotResulting_scale.tweenEvent = Tween::Event([this] {
        if (tween_mSlotResulting_scale.direction == Tween::Direction::FORWARD) BeginDoneState();
    }, 0.6f);

    tween_showNewRarLvl_tapToEquip = TweenValue(0.25f, [this](float v) {
        if (rt_Item_BG_rarLvlTxt) rt_Item_BG_rarLvlTxt->anchoredPosition = {item_BG_rarLvlTxt_posX, item_BG_rarLvlTxt_deltaOn * v};
        if (rt_TapToEquipBtnFX) rt_TapToEquipBtnFX->GetTransform().localScale = {v, v, v};
    }, &Easing::InOutQuad::inst);

    tween_mSlotResulting_oscillations = TweenValue(2.5f, [this](float v) {
        MergeItemSlot* r = mSlot_resulting.Get();
        // The curve is scaled to degrees: a value of 1 tilts the slot by 5, -0.5 by -2.5, and an
        // empty curve leaves it upright.
        if (r && r->rt_wrapper) r->rt_wrapper->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 5.0f * CurveAt(curve_oscillation, v, 0.0f)});
    });
    tween_mSlotResulting_oscillations.looping = Tween::Looping::REPEAT;

    // Setup of the widgets waits until the panel is built; ShowUp, AddFirstItem and TryToAddItem
    // call panel.Ensure before touching them.
    panel.WhenBuilt([this] { InitPanel(); });
    mergeableGroups_byRarLvl_.clear();
    mergeableGroups_byRarLvl_.reserve(5);
    mergeableGroupsCurrCount = 0;
    Deact();
}

void MergeSystem::InitPanel() {
    // The layout values are read here, before ShowUp and the tweens write to the same fields. Read
    // after that, contentPosY_std could hold CONTENT_SAFE_Y or a point halfway through the slide
    // instead of the resting place.
    if (rtWrapperMaskBG) sizeDeltaWidth = rtWrapperMaskBG->sizeDelta.x;
    if (rtWrapperMaskContentPosition) contentPosY_std = rtWrapperMaskContentPosition->anchoredPosition;
    if (rt_Item_BG_rarLvlTxt) item_BG_rarLvlTxt_posX = rt_Item_BG_rarLvlTxt->anchoredPosition.x;
    for (const engine::Ref<MergeSpecsController>& row : mSpecsControllers_pool)
        if (row) row->Init();
    const int rows = static_cast<int>(mSpecsControllers_pool.size());
    mSpecsControllers_curr = MyList<MergeSpecsController*>(rows > 0 ? rows : 1);
    rts_mergedSpecs = MyList<engine::RectTransform*>(rows > 0 ? rows : 1);

    if (go_mainCollider)
        if (auto* b = go_mainCollider->GetComponent<engine::Button>())
            b->onPointerUp = [this](const engine::PointerEventData&) { OnBtnBckClicked(); };
    if (btn_close) btn_close->onPointerUp = [this](const engine::PointerEventData&) { OnBtnBckClicked(); };
    // Reset and OK share one handler, as both empty the slots and return the panel to its first
    // state. During a merge or while the panel is moving it does nothing, not even the click
    // sound.
    auto resetOrOk = [this] {
        if (mergeInProgress || flowChecker.currState != FlowChecker::FlowState::ON) return;
        OnReset();
        PlayClick();
    };
    if (btn_reset) btn_reset->onClick = resetOrOk;
    if (go_btnMergeOk)
        if (auto* b = go_btnMergeOk->GetComponent<engine::Button>()) b->onClick = resetOrOk;
    if (go_btnMerge)
        if (auto* b = go_btnMerge->GetComponent<engine::Button>()) b->onClick = [this] { OnMergeClicked(); };
    if (btn_TapToEquip) btn_TapToEquip->onClick = [this] { OnTapToEquip(); };

    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot) slot->Init(this);
    if (mSlot_resulting) mSlot_resulting->Init(this);
}

// Returns the i-th group list, emptied, creating lists up to that index when needed. Lists are
// reused between checks, and each sits behind its own unique_ptr, so a returned reference stays
// valid when the vector grows.
MyList<EquipItem*>& MergeSystem::GetInnerListForMergGroup(int i) {
    while (static_cast<int>(mergeableGroups_byRarLvl_.size()) <= i)
        mergeableGroups_byRarLvl_.push_back(std::make_unique<MyList<EquipItem*>>(5));
    MyList<EquipItem*>& list = *mergeableGroups_byRarLvl_[static_cast<size_t>(i)];
    list.Drop();
    return list;
}

// Walks each rarity's cards, which lie sorted by item id, and cuts them into runs of equal id. A
// run that ends with fewer than three cards gives its list back to the next run, so complete
// groups come first and only the last list in use can be short. For ids A, A, B, B, B, C at one
// rarity, A's list is emptied and refilled with the three Bs, C takes a second list, and the count
// comes out as 1.
bool MergeSystem::CheckMergeAvailable() {
    for (const std::unique_ptr<MyList<EquipItem*>>& list : mergeableGroups_byRarLvl_)
        list->Drop();
    int taken = 0;
    MyList<EquipItem*>* current = nullptr;
    if (const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get()) {
        for (const auto& [rarity, list] : pools->instances_rarLvl_primID) {
            // Starts anew for each rarity, so the same item id at two rarities never forms one
            // group.
            const EquipItem* previous = nullptr;
            for (int i = 0; i <= list.LastID(); ++i) {
                EquipItem* item = list[i];
                // A card still for sale is not the player's to merge, and the list never shows it.
                if (!item->IsUnlocked()) continue;
                const bool newGroup = !previous || item->Item_Unique_ID != previous->Item_Unique_ID;
                previous = item;
                if (newGroup) {
                    if (current && current->Count() < 3) {
                        current->Drop();
                    } else {
                        current = &GetInnerListForMergGroup(taken++);
                    }
                }
                current->Add(item);
            }
        }
    }
    // Counts pairs of item and rarity, not possible merges: a run of six equal cards still adds
    // one.
    mergeableGroupsCurrCount = 0;
    for (int g = 0; g < taken; ++g)
        if (mergeableGroups_byRarLvl_[static_cast<size_t>(g)]->Count() >= 3) ++mergeableGroupsCurrCount;
    return mergeableGroupsCurrCount > 0;
}

bool MergeSystem::IsInMergeableGroup(const EquipItem* item) const {
    if (!item) return false;
    // Only the first mergeableGroupsCurrCount lists need a look, because a short run can sit only
    // behind them. The answer dates from the last CheckMergeAvailable, which has to run again
    // after the pools change.
    for (int g = 0; g < mergeableGroupsCurrCount; ++g) {
        const MyList<EquipItem*>& list = *mergeableGroups_byRarLvl_[static_cast<size_t>(g)];
        for (int i = 0; i <= list.LastID(); ++i)
            if (list[i] == item) return true;
    }
    return false;
}

void MergeSystem::CheckAndSetMergeNotifForItem(EquipItem* item, const EquipItem* itemToCompare, bool deactNonMergeable) {
    if (!item) return;
    bool mergeable = IsInMergeableGroup(item);
    // With a card to compare, being in some group is not enough: the item must share that card's
    // id and rarity, which narrows the marks to cards that fit the current selection.
    if (mergeable && itemToCompare)
        mergeable = item->Item_Unique_ID == itemToCompare->Item_Unique_ID &&
                    item->currRarityLevel() == itemToCompare->currRarityLevel();
    SetActive(item->mergeUnavailableNotif, !mergeable);
    if (deactNonMergeable) item->GetGameObject().SetActive(mergeable);
}

bool MergeSystem::CheckSelectedInMsolt(const EquipItem* item) const {
    if (!item) return false;
    if (item->Equals(ResultItem())) return true;
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot && slot->hasItem && item->Equals(slot->itemToMerge.Get())) return true;
    return false;
}

void MergeSystem::SetUnderscoreTarget(engine::Text* text) {
    textToAnimateUnderscore = text;
    underscoreOn = false;
    // A copy taken now, from which the repeat handler rebuilds the shown string. Callers therefore
    // write the text before calling this; text set later would be overwritten at the next repeat.
    underscoreBase = text ? text->text : std::string();
    if (!tween_txt_underscoreAnim.IsActive()) tween_txt_underscoreAnim.Start();
}

void MergeSystem::ShowEmptyState() {
    SetTextActive(text_selectItemsHint, true);
    SetUnderscoreTarget(text_selectItemsHint.Get());
    SetTextActive(text_resultItemName, false);
    SetTextActive(text_resultItemRarLvl, false);
    SetTextActive(text_mergeDone, false);
    if (img_readyDot) img_readyDot->color = color_dot_off;
    ToggleReadyDotPE(false);
    SetActive(btnVar_close, true);
    SetActive(btnVar_reset, false);
    SetActive(go_btnMergeOk, false);
    SetActive(go_btnMerge, false);
    SetActive(go_btnMergeOff, true);
    SetActive(go_itemMergedSpecsWrapper, false);
}

bool MergeSystem::ShowUp() {
    if (flowChecker.currState != FlowChecker::FlowState::OFF) return false;
    panel.Ensure();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    CheckMergeAvailable();
    if (ItemsScrollListController* list = List()) list->ToggleItems_ForMergeSystem();
    GetGameObject().SetActive(true);
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot) {
            slot->Prepare();
            slot->itemToMerge = nullptr;
        }
    if (MergeItemSlot* r = mSlot_resulting.Get()) {
        r->Prepare();
        r->itemToMerge = nullptr;
    }
    if (rt_Item_BG_rarLvlTxt) rt_Item_BG_rarLvlTxt->GetGameObject().SetActive(false);
    if (rt_TapToEquipBtnFX) rt_TapToEquipBtnFX->GetGameObject().SetActive(false);
    if (btn_TapToEquip) btn_TapToEquip->interactable = false;
    if (inventoryMenuCollider) inventoryMenuCollider->SetEnabled(true);

    // Sets the starting pose of both stages by hand, since the second tween writes nothing until
    // the first is done; without it the content could stand at full height while the strip is
    // still widening.
    if (rtWrapperMaskBG) {
        rtWrapperMaskBG->sizeDelta = {sizeDeltaWidth, HEIGHT_MIN};
        rtWrapperMaskBG->GetTransform().localScale = {0.0f, 1.0f, 1.0f};
    }
    if (rtBottomBlackLine) rtBottomBlackLine->GetTransform().localScale = {0.0f, 1.0f, 1.0f};
    if (rtWrapperMaskContent) rtWrapperMaskContent->sizeDelta = {rtWrapperMaskContent->sizeDelta.x, 0.0f};
    if (rtWrapperMaskContentPosition) rtWrapperMaskContentPosition->anchoredPosition = {contentPosY_std.x, CONTENT_SAFE_Y};
    tween_showHide_1.direction = Tween::Direction::FORWARD;
    tween_showHide_1.SetTime(time_show_tween1);
    tween_showHide_1.Start();

    ShowEmptyState();
    mergeInProgress = false;
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnMergeSystemShowUp();
    return true;
}

void MergeSystem::Activate() {
    flowChecker.currState = FlowChecker::FlowState::ON;
    if (inventoryMenuCollider) inventoryMenuCollider->SetEnabled(false);
    if (bg_pe) bg_pe->Play();
}

void MergeSystem::Deact() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    tween_txt_underscoreAnim.Break();
    mergeInProgress = false;
    GetGameObject().SetActive(false);
}

// Works only from ON. The slots lose their items at once while the panel is still closing, and the
// object goes inactive later, in Deact, when both stages have run back.
bool MergeSystem::HideDown() {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return false;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    if (ItemsScrollListController* list = List()) list->ToggleItems_ForInvMenu();
    StopMergeEffects();
    tween_showHide_2.direction = Tween::Direction::BACKWARD;
    tween_showHide_2.SetTime(time_hide_tween2);
    tween_showHide_2.Start();
    if (bg_pe) {
        bg_pe->Stop();
        bg_pe->Clear();
    }
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot) {
            slot->TogglePE_selected(false);
            slot->itemToMerge = nullptr;
            slot->hasItem = false;
        }
    if (MergeItemSlot* r = mSlot_resulting.Get()) {
        r->TogglePE_selected(false);
        r->itemToMerge = nullptr;
        r->hasItem = false;
    }
    // Passes on the count from the last group check; ProceedMerging renews it after each merge, so
    // no new check is made here.
    if (FlaskBtn::inst) FlaskBtn::inst->OnMergeMenuClose(mergeableGroupsCurrCount > 0);
    return true;
}

void MergeSystem::OnBtnBckClicked() {
    if (mergeInProgress || flowChecker.currState != FlowChecker::FlowState::ON) return;
    if (HideDown()) PlayClick();
}

void MergeSystem::BindRows(EquipItem* item, bool theSame) {
    mSpecsControllers_curr.Drop();
    spec_damage = spec_rounds = nullptr;
    if (!item) return;
    // Rows pair with specs by index. Surplus rows are hidden and stay out of
    // mSpecsControllers_curr, while specs beyond the last row get no preview.
    for (size_t i = 0; i < mSpecsControllers_pool.size(); ++i) {
        MergeSpecsController* row = mSpecsControllers_pool[i].Get();
        if (!row) continue;
        if (i >= item->upgradeableSpecs.size()) {
            row->GetGameObject().SetActive(false);
            continue;
        }
        EquipmentSpec& spec = item->upgradeableSpecs[i];
        row->GetGameObject().SetActive(true);
        row->SetSpec(item->SpecRef(i), theSame);
        // Remembered for CalculateMergedSpecs, which combines the two. Both are cleared on every
        // bind, so an item without rounds does not pick up the row of the item before it.
        if (spec.typeName == EquipmentSpec::CompareType::Damage) spec_damage = row;
        if (spec.typeName == EquipmentSpec::CompareType::Rounds) spec_rounds = row;
        mSpecsControllers_curr.Add(row);
    }
}

void MergeSystem::SetMergedFieldsScaleY(float y) {
    for (int i = 0; i <= rts_mergedSpecs.LastID(); ++i) {
        engine::Transform& t = rts_mergedSpecs[i]->GetTransform();
        t.localScale = {t.localScale.x, y, t.localScale.z};
    }
}

void MergeSystem::CalculateMergedSpecs() {
    if (spec_damage && spec_rounds) spec_damage->MultiplyVisualBy(spec_rounds);
    rts_mergedSpecs.Drop();
    for (int i = 0; i <= mSpecsControllers_curr.LastID(); ++i)
        if (engine::RectTransform* field = mSpecsControllers_curr[i]->CalculateSpec()) rts_mergedSpecs.Add(field);
    tween_mSpecsFX.Start();
}

// The first card fills two places, the result slot and the first incoming slot. It counts as one
// of the three, so two more complete the merge. The item must not be null.
void MergeSystem::AddFirstItem(EquipItem* item) {
    panel.Ensure();
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot) slot->TogglePE_selected(true);
    if (mSlot_resulting) mSlot_resulting->SetItem(item);
    if (mSlots_incoming[0]) mSlots_incoming[0]->SetItem(item);
    if (EquipItemScreen::inst) EquipItemScreen::inst->ResetSpecIcons();
    SetActive(go_itemMergedSpecsWrapper, true);
    BindRows(item, false);
    // Puts the old fields back to full height before they are forgotten. A squash cut short could
    // otherwise leave them deformed, since the tween touches only fields still in the list.
    SetMergedFieldsScaleY(1.0f);
    rts_mergedSpecs.Drop();
    CalculateMergedSpecs();
    SetActive(btnVar_reset, true);
    SetActive(btnVar_close, false);
    if (text_resultItemName) {
        text_resultItemName->text = item->itemName;
        SetTextActive(text_resultItemName, true);
    }
    if (text_resultItemRarLvl) {
        text_resultItemRarLvl->text = ">> " + item->GetRarityLvlName(true) + " :";
        SetTextActive(text_resultItemRarLvl, true);
        SetUnderscoreTarget(text_resultItemRarLvl.Get());
    }
    SetTextActive(text_selectItemsHint, false);
    SetTextActive(text_mergeDone, false);
    if (img_readyDot) img_readyDot->color = color_dot_notReady;
}

// Adds up to the wanted number of cards with the kept item's id and rarity. Cards whose object is
// inactive are passed over, and only successful additions count, so the search goes on past a
// refused card. With a first card in place the nested TryToAddItem takes its joining branch, which
// never calls back here.
void MergeSystem::AutoFill(int wanted) {
    const EquipItem* r = ResultItem();
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!r || !pools || wanted <= 0) return;
    const auto it = pools->instances_primID_rarLvl.find(r->Item_Unique_ID);
    if (it == pools->instances_primID_rarLvl.end()) return;
    const int rarity = r->currRarityLevel();
    int added = 0;
    for (int i = 0; i <= it->second.LastID() && added < wanted; ++i) {
        EquipItem* candidate = it->second[i];
        if (!candidate->GetGameObject().ActiveSelf() || candidate->currRarityLevel() != rarity) continue;
        if (TryToAddItem(candidate)) ++added;
    }
}

// Takes the panel out of the look BeginDoneState gave it when another card is picked after a
// merge. The result slot's scale and tilt go back to rest, but its item is left for TryToAddItem
// to deal with.
void MergeSystem::LeaveDoneState() {
    SetActive(go_btnMergeOk, false);
    SetActive(btnVar_reset, false);
    SetActive(btnVar_close, true);
    SetTextActive(text_mergeDone, false);
    SetTextActive(text_resultItemName, false);
    SetTextActive(text_resultItemRarLvl, false);
    SetTextActive(text_selectItemsHint, true);
    SetUnderscoreTarget(text_selectItemsHint.Get());
    if (img_readyDot) img_readyDot->color = color_dot_off;
    SetActive(go_itemMergedSpecsWrapper, false);
    if (rt_Item_BG_rarLvlTxt) rt_Item_BG_rarLvlTxt->GetGameObject().SetActive(false);
    if (rt_TapToEquipBtnFX) rt_TapToEquipBtnFX->GetGameObject().SetActive(false);
    if (MergeItemSlot* r = mSlot_resulting.Get(); r && r->rt_wrapper) {
        r->rt_wrapper->GetTransform().localScale = engine::Vector3::One();
        r->rt_wrapper->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
    }
    if (btn_TapToEquip) btn_TapToEquip->interactable = false;
    StopMergeEffects();
}

// Three situations are told apart by the result slot and the incoming ones. Kept item and filled
// slots: the card joins the selection. Kept item but empty slots: a merge has just finished and a
// new selection starts. No kept item: this is the first pick. False means that nothing was added.
bool MergeSystem::TryToAddItem(EquipItem* item) {
    panel.Ensure();
    MergeItemSlot* r = mSlot_resulting.Get();
    if (!item || !r) return false;
    EquipItem* kept = ResultItem();
    int filled = 0;
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot && slot->hasItem) ++filled;

    if (kept && filled > 0) {
        if (item->currRarityLevel() != kept->currRarityLevel()) {
            Toast("Can't merge this item");
            return false;
        }
        if (filled >= 3) {
            Toast("Can't add more items");
            return false;
        }
        for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming) {
            if (slot && !slot->hasItem) {
                slot->SetItem(item);
                break;
            }
        }
        // The highest upgrade level goes to the result slot, and a tie leaves the present choice.
        // With a kept level 4, adding a 7 makes the 7 the result, while adding another 4 changes
        // nothing there. The incoming slots keep their cards either way.
        EquipItem* best = kept;
        for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
            if (slot && slot->hasItem && slot->itemToMerge &&
                slot->itemToMerge->currUpgradeLevel() > best->currUpgradeLevel())
                best = slot->itemToMerge.Get();
        if (best != kept) {
            r->itemToMerge = best;
            r->ResetUpgradeLvl(true);
            BindRows(best, true);
            CalculateMergedSpecs();
        }
        // The count was taken before this card went in, so a filled value of 2 means the third has
        // just arrived.
        if (filled + 1 == 3) SetMergeAvailable(true, nullptr);
        return true;
    }

    if (kept) {
        LeaveDoneState();
        ItemsScrollListController* list = List();
        // A card of the kept item's new rarity continues with the kept item first, this card
        // second and one more from AutoFill. Otherwise the kept item returns to the list, the
        // picked card starts the selection and AutoFill looks for two.
        if (item->currRarityLevel() == kept->currRarityLevel()) {
            AddFirstItem(kept);
            if (list)
                for (const engine::Ref<EquipItem>& card : list->siblingItemsList)
                    if (card) CheckAndSetMergeNotifForItem(card.Get(), kept, false);
            TryToAddItem(item);
            AutoFill(1);
        } else {
            kept->GetGameObject().SetActive(true);
            kept->GetTransform().localScale = engine::Vector3::One();
            SetActive(kept->mergeUnavailableNotif, true);
            SetActive(kept->selectedInSlotNotif, kept->selectedInSlot != nullptr);
            AddFirstItem(item);
            if (list)
                for (const engine::Ref<EquipItem>& card : list->siblingItemsList)
                    if (card) CheckAndSetMergeNotifForItem(card.Get(), item, false);
            AutoFill(2);
        }
        return true;
    }

    AddFirstItem(item);
    // AutoFill runs before the list changes over, so it chooses by the cards' active state as it
    // was at the pick.
    AutoFill(2);
    if (ItemsScrollListController* list = List()) list->ToggleItems_InMergeSystem(item);
    return true;
}

// Called with true when the third card arrives, and with false when the selection shrinks or is
// reset. The false path picks a new result from what the incoming slots still hold, so a released
// card must already be out of its slot or it could be chosen again.
void MergeSystem::SetMergeAvailable(bool onItemAdded, EquipItem* releasedItem) {
    ToggleReadyDotPE(onItemAdded);
    SetActive(go_btnMerge, onItemAdded);
    SetActive(go_btnMergeOff, !onItemAdded);
    MergeItemSlot* r = mSlot_resulting.Get();
    if (!r) return;
    if (onItemAdded) {
        r->PlayApply();
        if (img_readyDot) img_readyDot->color = color_dot_ready;
        r->TogglePE_selected(true);
        return;
    }
    r->TogglePE_selected(false);
    if (releasedItem && releasedItem->Equals(ResultItem())) {
        r->hasItem = false;
        r->itemToMerge = nullptr;
    }
    // The same highest-level rule as in TryToAddItem, but over the incoming slots alone; on a tie
    // the earlier slot wins. If a level 7 result is released and 4 and 5 remain, the 5 becomes the
    // result.
    EquipItem* best = nullptr;
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot && slot->hasItem && slot->itemToMerge &&
            (!best || slot->itemToMerge->currUpgradeLevel() > best->currUpgradeLevel()))
            best = slot->itemToMerge.Get();
    if (best) {
        if (releasedItem) {
            releasedItem->GetGameObject().SetActive(true);
            releasedItem->GetTransform().localScale = engine::Vector3::One();
        }
        if (!best->Equals(ResultItem())) {
            r->itemToMerge = best;
            r->hasItem = true;
            r->ResetUpgradeLvl(true);
            BindRows(best, true);
            CalculateMergedSpecs();
        }
        if (img_readyDot) img_readyDot->color = color_dot_notReady;
        return;
    }
    if (ItemsScrollListController* list = List()) list->ToggleItems_ForMergeSystem();
    r->Prepare();
    r->itemToMerge = nullptr;
    r->PlayApply();
    ShowEmptyState();
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming)
        if (slot) slot->TogglePE_selected(false);
}

void MergeSystem::OnReset() {
    // The slots are emptied first so that SetMergeAvailable finds no candidate and drops to the
    // empty state. After a merge they are already empty, and the same call clears the kept item.
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming) {
        if (!slot || !slot->hasItem) continue;
        slot->Prepare();
        slot->itemToMerge = nullptr;
        slot->PlayApply();
    }
    SetMergeAvailable(false, nullptr);
    if (rt_Item_BG_rarLvlTxt) rt_Item_BG_rarLvlTxt->GetGameObject().SetActive(false);
    if (rt_TapToEquipBtnFX) rt_TapToEquipBtnFX->GetGameObject().SetActive(false);
    if (MergeItemSlot* r = mSlot_resulting.Get(); r && r->rt_wrapper) {
        r->rt_wrapper->GetTransform().localScale = engine::Vector3::One();
        r->rt_wrapper->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
    }
    if (btn_TapToEquip) btn_TapToEquip->interactable = false;
    StopMergeEffects();
}

void MergeSystem::StopMergeEffects() {
    for (const engine::Ref<engine::ParticleSystem>& pe : pes_sparks_merging)
        if (pe) pe->Stop();
    if (pe_corners) pe_corners->Stop();
    tween_mSlotResulting_scale.Break();
    tween_mSlotResulting_oscillations.Break();
    tween_showNewRarLvl_tapToEquip.Break();
}

void MergeSystem::ToggleReadyDotPE(bool on) {
    for (const engine::Ref<engine::ParticleSystem>& pe : pes_readyDot) {
        if (!pe) continue;
        if (on) {
            pe->Play();
        } else {
            pe->Stop();
            pe->Clear();
        }
    }
}

void MergeSystem::OnMergeClicked() {
    if (mergeInProgress || flowChecker.currState != FlowChecker::FlowState::ON || !ResultItem()) return;
    mergeInProgress = true;
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnMergeButtonClicked();
    if (inventoryMenuCollider) inventoryMenuCollider->SetEnabled(true);
    for (const engine::Ref<engine::ParticleSystem>& pe : pes_sparks_merging)
        if (pe) pe->Play();
    if (pe_corners) pe_corners->Play();
    // The last incoming slot goes first; the result slot follows the three.
    int k = 0;
    // With three slots the delays are 0 for slot 2, one step for slot 1 and two for slot 0, then
    // three for the result. The step advances past a missing slot too, so the others keep their
    // timing.
    for (int i = static_cast<int>(mSlots_incoming.size()) - 1; i >= 0; --i, ++k)
        if (MergeItemSlot* slot = mSlots_incoming[static_cast<size_t>(i)].Get())
            slot->StartMergingFX(SLOTS_TIME_MERGE_FX_DELAY * static_cast<float>(k));
    if (mSlot_resulting)
        mSlot_resulting->StartMergingFX(SLOTS_TIME_MERGE_FX_DELAY * static_cast<float>(mSlots_incoming.size()));
    if (sound_mergeStart && SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(sound_mergeStart, 1.0f);
}

// Makes the lasting changes in one go: the other cards are removed, the kept one is raised, and
// then pools, groups, notifications and list are brought up to date in that order. Without a kept
// item it only lifts the block on the buttons.
void MergeSystem::ProceedMerging() {
    EquipItem* kept = ResultItem();
    if (!kept) {
        mergeInProgress = false;
        return;
    }
    // The two items given up and the kept one's new rarity: one save, or none.
    const engine::PlayerPrefs::SaveBatch batch;
    EquipSlotsController* slots = EquipSlotsController::inst.Get();
    EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    for (const engine::Ref<MergeItemSlot>& slot : mSlots_incoming) {
        if (!slot) continue;
        EquipItem* item = slot->itemToMerge.Get();
        // The kept item also sits in an incoming slot, so it must be spared here. The others leave
        // their equipment slots before the pools drop them, so no slot is left holding a removed
        // item.
        if (item && !item->Equals(kept)) {
            if (slots) slots->DeselectThisItemFromAllSlots(item, true);
            if (pools) pools->RemoveItem(item);
        }
        slot->Prepare();
        slot->itemToMerge = nullptr;
    }

    // Saved because ItemHasNewRarityLvl is told the old rarity after the item already carries the
    // new one.
    const int prevRarity = kept->currRarityLevel();
    kept->SetCurrRarityLevel(prevRarity + 1);
    // The same step the preview showed and the next start rebuilds from the saved rarity.
    for (EquipmentSpec& spec : kept->upgradeableSpecs) {
        if (!spec.canUpgrade) continue;
        float next = 0.0f;
        spec.CalculateNextRarityLvl(true, next);
    }

    PrefsInventory::SetEquipItemUnseenState(kept->itemID_tuple, true);
    PrefsTutorials::SetTutorialMergeComplete();
    if (EnemyController::inst) EnemyController::inst->CheckAddWeakenBonus(UpgradeWeakenBonusType::MERGE);
    if (slots) slots->RenewItemDataForAllSlots(kept);
    if (pools) pools->ItemHasNewRarityLvl(kept, prevRarity);

    // The pools must be up to date before this check. Take four equal cards: three merge, one
    // stays at the old rarity and the kept one stands alone at the next, so no group is left,
    // while a stale index would still show the old one.
    const bool canMerge = CheckMergeAvailable();
    // Only the badge goes off; the button keeps working so the panel can still be closed, and the
    // locked look follows in OnMergeMenuClose.
    if (!canMerge && FlaskBtn::inst) FlaskBtn::inst->OnFurtherMergeUnavailable();
    if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->CheckAndStartNotif_afterMerge(canMerge);
    if (ItemsScrollListController* list = List()) list->UpdateItemsList_inMergeSystem(kept, true);

    tween_mSlotResulting_scale.direction = Tween::Direction::FORWARD;
    tween_mSlotResulting_scale.Start();

    if (text_Item_BG_rarLvlTxt) text_Item_BG_rarLvlTxt->text = kept->GetRarityLvlName(false);
    const bool worn = kept->selectedInSlot != nullptr;
    SetActive(text_TapToEquip, !worn);
    // Enabled already at this point, but OnTapToEquip ignores taps until mergeInProgress is
    // cleared.
    if (btn_TapToEquip) btn_TapToEquip->interactable = !worn;
    SetActive(text_Equipped, worn);
    if (mSlot_resulting) mSlot_resulting->ResetUpgradeLvl(false);
    tween_mSlotResulting_oscillations.Start();
    if (sound_mergeOk && SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(sound_mergeOk, 0.85f);
    MyFirebaseRemoteConfig::LogEvent(kAnalyticsEvent);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnMergeComplete();
}

// Lifts the block on input and leaves the kept item in the result slot with the incoming slots
// empty, which is how TryToAddItem recognises a finished merge. Close and reset are both hidden;
// OK runs OnReset and returns to the empty state.
void MergeSystem::BeginDoneState() {
    if (rt_Item_BG_rarLvlTxt) rt_Item_BG_rarLvlTxt->GetGameObject().SetActive(true);
    if (rt_TapToEquipBtnFX) rt_TapToEquipBtnFX->GetGameObject().SetActive(true);
    tween_showNewRarLvl_tapToEquip.Start();
    if (mSlot_resulting) mSlot_resulting->TogglePE_selected(false);
    if (inventoryMenuCollider) inventoryMenuCollider->SetEnabled(false);
    mergeInProgress = false;
    if (img_readyDot) img_readyDot->color = color_dot_off;
    ToggleReadyDotPE(false);
    SetActive(btnVar_reset, false);
    SetActive(btnVar_close, false);
    SetActive(go_btnMerge, false);
    SetActive(go_btnMergeOk, true);
    SetActive(go_btnMergeOff, true);
    SetTextActive(text_resultItemName, false);
    SetTextActive(text_resultItemRarLvl, false);
    SetTextActive(text_mergeDone, true);
    SetUnderscoreTarget(text_mergeDone.Get());
    for (const engine::Ref<engine::ParticleSystem>& pe : pes_sparks_merging)
        if (pe) pe->Stop();
    if (pe_sparks_complete) pe_sparks_complete->Play();
}

void MergeSystem::OnTapToEquip() {
    EquipItem* kept = ResultItem();
    EquipSlotsController* slots = EquipSlotsController::inst.Get();
    if (!kept || !slots || mergeInProgress) return;
    slots->FindAndUseSlotForItem(kept, false);
    if (ItemsScrollListController* list = List())
        for (const engine::Ref<EquipItem>& card : list->siblingItemsList) {
            EquipItem* item = card.Get();
            // The kept card stays as the equip call leaves it. Every other card loses its worn
            // mark, and those with a different id are hidden, while cards with the kept id keep
            // their visibility whatever their rarity.
            if (!item || item == kept) continue;
            SetActive(item->selectedInSlotNotif, false);
            if (item->Item_Unique_ID != kept->Item_Unique_ID) item->GetGameObject().SetActive(false);
        }
    if (btn_TapToEquip) btn_TapToEquip->interactable = false;
    SetActive(text_TapToEquip, false);
    SetActive(text_Equipped, true);
}

}  // namespace game
