/*
 * Fills, opens and closes the panel that sums up the loot. ProcessUnitedLoot fills the rows and
 * arms the panel; ShowUp uses up that arming, picks the heights and starts the tween whose steps
 * StepShowHide applies. When the tween completes, flowChecker decides whether the menu is told
 * that the panel is open or the panel is switched off. A second tween shrinks the open panel after
 * an item click and restores it on request. Init must come first, and the rows themselves are
 * built when loot first arrives.
 */
#include "game/lootboxes/TotalLootCollector.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SoundPlayer.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootedListItem.h"
#include "game/lootboxes/LootedListUpCard.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// sizeDelta is written as a pair, so callers pass the width along with the height. A null rect is
// skipped.
void SetHeight(engine::RectTransform* rt, float width, float height) {
    if (rt) rt->sizeDelta = {width, height};
}
}  // namespace

void TotalLootCollector::Awake() {
    inst = this;
}

void TotalLootCollector::ResetStatics() {
    inst = nullptr;
}

void TotalLootCollector::Init() {
    inst = this;
    flowChecker = FlowChecker();
    // The width is kept because each height step writes both axes.
    if (const engine::RectTransform* area = rt_bgInnerWrapper.Get()) widthItemsStd = area->sizeDelta.x;
    // The fade multiplies the alpha of these stored colours. Working from the current colours
    // instead would compound the fade step by step.
    colors_header_footer.clear();
    for (const auto& img : imgs_header_footer)
        colors_header_footer.push_back(img ? img->color : engine::Color::White());
    if (const engine::Text* t = text_header.Get()) color_header = t->color;

    // Only registers the work: InitRows runs once the templates are built, which ProcessUnitedLoot
    // asks for with Ensure.
    rowTemplates.WhenBuilt([this] { InitRows(); });
    // Read before the tween first changes the block's height, as this is the full height it opens
    // to.
    if (const engine::RectTransform* block = rt_upCardsCollector.Get()) heightStd_upCardsCollector = block->sizeDelta.y;

    // easing_show owns the curve and easing_curr merely points at it, so the owner must stay alive
    // and unchanged while the tween runs.
    easing_show = std::make_unique<Easing::Curve>(curve_showUp);
    easing_curr = easing_show.get();
    tween_showHide = TweenValue(0.6f, [this](float t) { StepShowHide(t); });
    // The state, not the direction, picks the branch, so a completion in the OFF state does
    // nothing.
    tween_showHide.onComplete = [this] {
        if (flowChecker.currState == FS::FLOW_TO_ON) {
            flowChecker.currState = FS::ON;
            if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootShowUpComplete();
        } else if (flowChecker.currState == FS::FLOW_TO_OFF) {
            // No force is needed here, as the show/hide tween has just finished by itself.
            Deact(false);
        }
    };
    tween_scale = TweenValue(0.22f, [this](float t) {
        const float s = scale_min + scale_diff * t;
        if (engine::RectTransform* rt = rt_outerWrapper.Get()) rt->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    // The restore button goes away only after the panel has grown back; the shrinking run leaves
    // it in place.
    tween_scale.onComplete = [this] {
        if (tween_scale.direction == Tween::Direction::FORWARD)
            if (engine::GameObject* b = go_btn_restoreScale.Get()) b->SetActive(false);
    };
    if (engine::GameObject* b = go_btn_restoreScale.Get())
        if (auto* button = b->GetComponent<engine::Button>()) button->onClick = [this] { OnClick_restoreScale(); };
    Deact(false);
}

// The template row in the scene serves as the first row and copies follow it. That gives up to
// five item rows, and one card row per card kind, or four without the cards controller.
void TotalLootCollector::InitRows() {
    list_LLIs.Drop();
    if (LootedListItem* first = itemRowTemplate.Get()) {
        first->Init();
        list_LLIs.Add(first);
        for (int i = 0; i < 4; ++i) CreateNewLLI();
    }
    list_LLUCs.Drop();
    const UpgradeCardsController* cards = UpgradeCardsController::inst.Get();
    const int kinds = cards ? cards->upCardsLength : 4;
    if (LootedListUpCard* first = cardRowTemplate.Get()) {
        list_LLUCs.Add(first);
        // Starts at 1 because the template already stands for the first kind: 4 kinds need 3
        // copies.
        for (int i = 1; i < kinds; ++i)
            if (auto* row = engine::Prefabs::Instantiate<LootedListUpCard>(cardRowPrefab, trans_listUpCards.Get())) {
                row->GetTransform().SetAsLastSibling();
                if (auto* rt = row->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0.0f, 0.0f};
                row->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
                list_LLUCs.Add(row);
            }
    }
}

// Returns null when no row can be made. A new row goes ahead of its siblings and starts inactive,
// which is how GetFreeLLI recognises a free one.
LootedListItem* TotalLootCollector::CreateNewLLI() {
    auto* row = engine::Prefabs::Instantiate<LootedListItem>(itemRowPrefab, trans_scrollList_items.Get());
    if (!row) return nullptr;
    row->Init();
    row->GetTransform().SetAsFirstSibling();
    if (auto* rt = row->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0.0f, 0.0f};
    row->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    row->GetGameObject().SetActive(false);
    list_LLIs.Add(row);
    return row;
}

// The active flag alone marks a row as taken, so the caller must activate the row it gets before
// asking for another. With five rows, a sixth item makes a new one.
LootedListItem* TotalLootCollector::GetFreeLLI() {
    for (int i = 0; i < list_LLIs.Count(); ++i)
        if (!list_LLIs[i]->GetGameObject().ActiveSelf()) return list_LLIs[i];
    return CreateNewLLI();
}

// Without force, running tweens are left alone. The state is set to OFF before any Break, and
// disarming means that loot has to be processed again before the next ShowUp.
void TotalLootCollector::Deact(bool force) {
    flowChecker.currState = FS::OFF;
    if (force) {
        tween_showHide.Break();
        tween_scale.Break();
    }
    armed = false;
    if (engine::RectTransform* rt = rt_outerWrapper.Get()) rt->GetGameObject().SetActive(false);
}

void TotalLootCollector::OnLootBoxesMenuOpen() {
    Deact(true);
}

void TotalLootCollector::ProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& unitedLootList_equip,
                                           MyList<UnitedLoot_UpCard*>& unitedLootList_upCards) {
    // The rows must exist before the loops below; on an unbuilt list there would be no card rows
    // to fill.
    rowTemplates.Ensure();
    armed = true;
    hasItems = !unitedLootList_equip.IsEmpty();
    hasUpCards = !unitedLootList_upCards.IsEmpty();
    // Hiding the rows of the last loot frees them for GetFreeLLI.
    for (int i = 0; i < list_LLIs.Count(); ++i) list_LLIs[i]->GetGameObject().SetActive(false);
    for (int i = 0; i < unitedLootList_equip.Count(); ++i)
        if (LootedListItem* row = GetFreeLLI()) row->PrepareUL(*unitedLootList_equip[i]);
    // Card rows are matched by index and not added here; those beyond the list's end are hidden.
    for (int i = 0; i < list_LLUCs.Count(); ++i) {
        if (i < unitedLootList_upCards.Count())
            list_LLUCs[i]->PrepareUL(*unitedLootList_upCards[i]);
        else
            list_LLUCs[i]->GetGameObject().SetActive(false);
    }
}

// Returns false and changes nothing unless loot was processed since the last show, so one filling
// opens the panel once.
bool TotalLootCollector::ShowUp() {
    if (!armed) return false;
    armed = false;
    flowChecker.currState = FS::FLOW_TO_ON;
    if (engine::RectTransform* rt = rt_outerWrapper.Get()) {
        rt->GetGameObject().SetActive(true);
        // An item click may have left the panel shrunk, so it opens at full scale again.
        rt->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    }
    if (engine::GameObject* b = go_btn_restoreScale.Get()) b->SetActive(false);
    if (engine::Transform* content = trans_scrollList_items.Get())
        if (auto* rt = content->GetGameObject().GetComponent<engine::RectTransform>()) rt->anchoredPosition = {0.0f, 0.0f};
    if (hasItems) {
        int rows = 0;
        // Counting stops at three, as more rows make no difference: 2 items take the lower height,
        // while 3 or 8 take the higher one.
        for (int i = 0; i < list_LLIs.Count() && rows < 3; ++i) rows += list_LLIs[i]->GetGameObject().ActiveSelf() ? 1 : 0;
        heightItemsCurr = rows >= 3 ? heightStd_3andMoreItems : heightStd_lessThan3Items;
    } else {
        // StepShowHide skips this area when there are no items, so the height left from an earlier
        // show is zeroed here.
        SetHeight(rt_bgInnerWrapper.Get(), widthItemsStd, 0.0f);
    }
    if (engine::GameObject* block = go_upCardsCollector.Get()) block->SetActive(hasUpCards);
    if (engine::RectTransform* b = rt_btn_restoreScale.Get())
        b->sizeDelta.y = hasUpCards ? height_btnRestoreScale_withUpCards : height_btnRestoreScale_noUpCards;
    // HideDown swaps the easing and halves the time, so both are set back before opening.
    easing_curr = easing_show.get();
    tween_showHide.SetTime(0.6f);
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.Start();
    if (SoundPlayer::inst && sound_openLB) SoundPlayer::inst->PlaySoundFX(sound_openLB, 1.0f);
    if (engine::ParticleSystem* pe = pe_confetti.Get()) pe->Play(true);
    return true;
}

// The colours follow the plain progress t and the heights the eased value e. At e = 0.5 each block
// that has content stands at half its full height.
void TotalLootCollector::StepShowHide(float t) {
    for (size_t i = 0; i < imgs_header_footer.size() && i < colors_header_footer.size(); ++i)
        if (engine::Image* img = imgs_header_footer[i].Get())
            img->color = Tween::GetColorWithAlphaMultiplied(colors_header_footer[i], t);
    if (engine::Text* h = text_header.Get()) h->color = Tween::GetColorWithAlphaMultiplied(color_header, t);
    const float e = easing_curr ? easing_curr->Evaluate(t) : t;
    if (hasItems) SetHeight(rt_bgInnerWrapper.Get(), widthItemsStd, e * heightItemsCurr);
    if (hasUpCards) SetHeight(rt_upCardsCollector.Get(), 0.0f, e * heightStd_upCardsCollector);
}

void TotalLootCollector::HideDown() {
    if (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    // A panel still opening is switched off at once rather than played backwards, and the menu
    // gets no report that it opened.
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        Deact(true);
        return;
    }
    flowChecker.currState = FS::FLOW_TO_OFF;
    easing_curr = easing_hide;
    tween_showHide.SetTime(0.3f);
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.Start();
}

// All visible rows are checked again after an item goes into a slot, since the change can affect
// rows other than the clicked one. The panel then shrinks in either case, and the button that
// restores it appears.
void TotalLootCollector::OnItemClicked(bool selectedInSlot) {
    if (selectedInSlot)
        for (int i = 0; i < list_LLIs.Count(); ++i)
            if (list_LLIs[i]->GetGameObject().ActiveSelf()) list_LLIs[i]->CheckItemIsSelected();
    if (engine::GameObject* b = go_btn_restoreScale.Get()) b->SetActive(true);
    tween_scale.direction = Tween::Direction::BACKWARD;
    tween_scale.Start();
}

void TotalLootCollector::OnClick_restoreScale() {
    LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
    // A press while the panel is still changing scale is dropped, so the direction is not switched
    // in mid-run.
    if (!menu || !menu->CanClick() || tween_scale.IsActive()) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    tween_scale.direction = Tween::Direction::FORWARD;
    tween_scale.Start();
    menu->ToggleDarkenScreen(true);
}

}  // namespace game
