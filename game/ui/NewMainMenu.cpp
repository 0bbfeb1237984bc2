/*
 * Keeps the tab bar's layout, selection and slide in step. One tween swaps the sizes of
 * lastMenuBtn and currMenuBtn, and the middle tabs are re-placed from the new widths at each step;
 * a second tween slides the whole bar between posY_currOn and its hidden height. flowChecker
 * decides which show, hide and tap requests count and what the end of a slide means. Init must run
 * first, because it measures the sizes and builds both tweens.
 */
#include "game/ui/NewMainMenu.h"

#include "game/core/Easing.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsShop.h"
#include "game/meta/DailyMissionsController.h"
#include "game/services/AdsController.h"
#include "game/services/SkipitFX.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/MM_Btn.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/TutorialController.h"

namespace game {

using FS = FlowChecker::FlowState;

void NewMainMenu::Init() {
    inst = this;
    flowChecker = FlowChecker{};
    rt = GetComponent<engine::RectTransform>();

    const int n = static_cast<int>(buttons.size());
    const float W = rt ? rt->GetRect().width : 0.0f;
    const float s = buttonScaleDiff;
    if (n > 0) {
        // n - 1 small tabs and one large one fill the width exactly.
        const float a = W / static_cast<float>(n);
        // Reduces to W / (n + s). With W = 1050, five tabs and s = 0.25 a small tab is 200 wide
        // and the large one 250, and 4 * 200 + 250 = 1050.
        width_min = a * W / (a * static_cast<float>(n - 1) + a + a * s);
    }
    for (auto& ref : buttons) {
        MM_Btn* btn = ref.Get();
        if (!btn) continue;
        btn->Init();
        btn->ToggleColor(false);
        // Measured once, after the first tab's Init and before its sizeDelta is overwritten just
        // below; the other tabs take the same height.
        if (height_min < 0.0f && buttons.front() && buttons.front()->rt)
            height_min = buttons.front()->rt->GetRect().height;
        if (btn->rt) btn->rt->sizeDelta = {width_min, height_min};
    }
    width_diffToMax = width_min * s;
    height_diffToMax = height_min * s;
    // A tenth more than the enlarged tab, used as the hiding distance: a height of 100 with s =
    // 0.25 gives 125 and then 137.5.
    heightMax = (height_min + height_min * s) * 1.1f;
    if (n > 0) {
        const float a = W / static_cast<float>(n);
        // The first and last tabs keep their authored positions; the ones between start on an even
        // grid until PlaceMiddleTabs moves them.
        for (int i = 1; i < n - 1; ++i)
            if (MM_Btn* btn = buttons[i].Get(); btn && btn->rt)
                btn->rt->anchoredPosition = {a * static_cast<float>(i), 0.0f};
    }

    tween_scaleUpDown = TweenValue(0.2f, [this](float p) { ScaleUpDownStep(p); });
    // The one second is a placeholder: ShowUp and HideDown set their own time before they start
    // the tween.
    tween_showHide_reversed = TweenValue(
        1.0f, [this](float v) { ShowHideStep(v); }, &Easing::InOutQuad::inst);
    // The same tween serves both directions, so the flow state tells whether its end means hidden
    // or fully shown.
    tween_showHide_reversed.onComplete = [this] {
        if (flowChecker.currState == FS::FLOW_TO_OFF)
            Deact();
        else if (flowChecker.currState == FS::FLOW_TO_ON)
            flowChecker.currState = FS::ON;
    };
    SwitchPos_main();
    Deact();
}

void NewMainMenu::ShowUp(MM_Btn* withThisMenu) {
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return;
    const int level = PrefsProgress::level;
    if (level < 2) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    if (level == 3) {
        if (MM_Btn_Inventory::inst) MM_Btn_Inventory::inst->SetEnabled(true, true);
        if (MM_Btn_PVP::inst) MM_Btn_PVP::inst->SetEnabled(true, true);
    }
    if (MM_Btn_Lootboxes::inst) MM_Btn_Lootboxes::inst->CheckShowToolTip(1.0f);
    GetGameObject().SetActive(true);
    // The banner may have changed while the bar was hidden. In FLOW_TO_ON this refreshes the
    // heights without moving the bar.
    SwitchPos_main();
    tween_showHide_reversed.direction = Tween::Direction::BACKWARD;
    tween_showHide_reversed.SetTime(0.25f);
    // The bar is put at the hidden height before the tween runs, so it does not appear for a
    // moment where it last stood. A show during a slide-out therefore starts again from the
    // bottom.
    ShowHideStep(1.0f);
    tween_showHide_reversed.Start();
    if (withThisMenu) {
        if (MM_Btn* last = lastMenuBtn.Get()) {
            SetSmall(*last);
            last->OnTweenUpdate(0.0f);
            last->ToggleColor(false);
        }
        // With no last tab, ScaleUpDownStep grows the new tab and shrinks none.
        lastMenuBtn = nullptr;
        currMenuBtn = withThisMenu;
        withThisMenu->ToggleColor(true);
        withThisMenu->ShowUpThisMenu();
        tween_scaleUpDown.Start();
    }
    CheckAllNotifs();
    TryMenuTutorials();
}

void NewMainMenu::HideDown() {
    if (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    tween_showHide_reversed.direction = Tween::Direction::FORWARD;
    tween_showHide_reversed.SetTime(0.17f);
    ShowHideStep(0.0f);
    tween_showHide_reversed.Start();
    if (MM_Btn_Lootboxes::inst) MM_Btn_Lootboxes::inst->HideToolTip();
}

void NewMainMenu::ToggleMenuElementOn(MM_Btn* menuBtn) {
    // A swap still running would go on resizing the tabs after this call, so it is stopped and
    // both of its tabs are put into their small end state by hand. A null menuBtn leaves no tab
    // current.
    tween_scaleUpDown.Break();
    if (MM_Btn* last = lastMenuBtn.Get()) {
        SetSmall(*last);
        last->OnTweenUpdate(0.0f);
        last->ToggleColor(false);
    }
    lastMenuBtn = nullptr;
    if (MM_Btn* curr = currMenuBtn.Get()) {
        SetSmall(*curr);
        curr->OnTweenUpdate(0.0f);
        curr->ToggleColor(false);
    }
    if (menuBtn) {
        if (menuBtn->rt)
            menuBtn->rt->sizeDelta = {width_min + width_diffToMax, height_min + height_diffToMax};
        menuBtn->OnTweenUpdate(1.0f);
        menuBtn->ToggleColor(true);
        menuBtn->ToggleThisMenuOn();
    }
    CheckAllNotifs();
    currMenuBtn = menuBtn;
    // Must follow the size changes, because the positions are summed from the widths.
    PlaceMiddleTabs();
}

void NewMainMenu::OnMMbtnClicked(MM_Btn* clickedBtn) {
    // Runs before the checks, so even a tap that is then ignored closes the daily missions.
    if (DailyMissionsController::inst) DailyMissionsController::inst->HideDown(false);
    // A tap during a swap is dropped because the running tween still reads lastMenuBtn and
    // currMenuBtn, which a new switch would replace halfway.
    if (!clickedBtn || clickedBtn == currMenuBtn.Get() || tween_scaleUpDown.IsActive() ||
        SkipitFX::IsActive())
        return;
    if (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    MM_Btn* old = currMenuBtn.Get();
    // Both are always asked: a menu may react to the question.
    const bool canHide = old ? old->CanHideDownThisMenu() : true;
    const bool canShow = clickedBtn->CanShowUpThisMenu();
    if (!canHide || !canShow) return;

    // Both refs must be in place before the tween starts, since its step reads them to know which
    // tab shrinks and which grows.
    lastMenuBtn = old;
    if (old) {
        old->ToggleColor(false);
        old->HideDownThisMenu();
    }
    currMenuBtn = clickedBtn;
    clickedBtn->ToggleColor(true);
    clickedBtn->ShowUpThisMenu();
    tween_scaleUpDown.Start();

    if (!old) return;
    TutorialController* tutorial = TutorialController::inst.Get();
    if (!tutorial) return;
    bool started = false;
    // Leaving the loot boxes or the shop tab may start a tutorial: item upgrade is asked first,
    // and merge only after the loot boxes and only if upgrade did not start.
    if (old == MM_Btn_Lootboxes::inst.Get()) {
        started = tutorial->CheckStartItemUpgradeTurorial();
        if (!started) started = tutorial->CheckStartMergeTurorial();
    } else if (old == MM_Btn_IAP::inst.Get()) {
        started = tutorial->CheckStartItemUpgradeTurorial();
    }
    // The inventory was already opened above, before the tutorial began, so the tutorial is told
    // about it here.
    if (started && clickedBtn == MM_Btn_Inventory::inst.Get()) tutorial->OnInventoryShowUp();
}

// Passing null disables all tabs, because no tab equals it.
void NewMainMenu::SetThisOnlyButtonEnabled(MM_Btn* menuBtn) {
    for (auto& ref : buttons)
        if (MM_Btn* btn = ref.Get()) btn->SetEnabled(btn == menuBtn, btn == menuBtn);
}

void NewMainMenu::RestoreButtonsEnabled() {
    for (auto& ref : buttons) {
        MM_Btn* btn = ref.Get();
        if (!btn) continue;
        if (btn == currMenuBtn.Get())
            btn->ToggleColor(true);
        else
            btn->SetEnabled(true, false);
    }
    if (MM_Btn_Lootboxes::inst) MM_Btn_Lootboxes::inst->CheckShowToolTip(1.0f);
}

void NewMainMenu::PrepareForTutorial(MM_Btn* mmBtn_forTutorial, bool activateCollider) {
    SetThisOnlyButtonEnabled(mmBtn_forTutorial);
    // RestoreButtonsEnabled does not touch this collider; it stays as set here until the next call
    // or until Deact switches it off.
    if (go_collider) go_collider->SetActive(activateCollider);
    if (ButtonPlay::inst) ButtonPlay::inst->Deact();
}

void NewMainMenu::SwitchPos_main() {
    const bool banner = !PrefsShop::noAds() && AdsController::inst && AdsController::inst->IsBannerActive();
    const float y = banner ? posY_bannerAndroid : posY_norm_Android;
    posY_currOn = y;
    // Chosen so that the hidden height is -heightMax with or without a banner. With heightMax
    // 137.5, y = -4 gives -133.5 and y = 71.5 gives -209; both sums are -137.5.
    posY_hiddenDelta = -(heightMax + y);
    if (flowChecker.currState == FS::ON) ShowHideStep(0.0f);
}

void NewMainMenu::Deact() {
    for (auto& ref : buttons)
        if (MM_Btn* btn = ref.Get()) btn->StopNotif();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
    if (go_collider) go_collider->SetActive(false);
}

void NewMainMenu::ScaleUpDownStep(float p) {
    const Easing& inOut = Easing::InOutQuad::inst;
    if (MM_Btn* last = lastMenuBtn.Get()) {
        // InOutQuad is symmetric, so q and r add up to 1 and the two widths keep a constant sum.
        // At p = 0.25, q is 0.875 and r is 0.125: with 200 and 50 the tabs are 243.75 and 206.25
        // wide, together 450.
        const float q = inOut.Evaluate(1.0f - p);
        if (last->rt)
            last->rt->sizeDelta = {width_min + width_diffToMax * q, height_min + height_diffToMax * q};
        last->OnTweenUpdate(q);
    }
    if (MM_Btn* curr = currMenuBtn.Get()) {
        const float r = inOut.Evaluate(p);
        if (curr->rt)
            curr->rt->sizeDelta = {width_min + width_diffToMax * r,
                                   height_min + curve_scaleIn.Evaluate(p) * height_diffToMax};
        curr->OnTweenUpdate(r);
    }
    PlaceMiddleTabs();
}

void NewMainMenu::ShowHideStep(float value) {
    if (rt) rt->anchoredPosition = {0.0f, posY_currOn + posY_hiddenDelta * value};
}

void NewMainMenu::SetSmall(MM_Btn& btn) {
    if (btn.rt) btn.rt->sizeDelta = {width_min, height_min};
}

void NewMainMenu::PlaceMiddleTabs() {
    const int n = static_cast<int>(buttons.size());
    // Goes left to right, because each x builds on the neighbour placed just before. With the
    // first tab at 0 and widths 200 and 250, the next two stand at 200 and 450.
    for (int i = 1; i < n - 1; ++i) {
        MM_Btn* prev = buttons[i - 1].Get();
        MM_Btn* btn = buttons[i].Get();
        if (!prev || !btn || !prev->rt || !btn->rt) continue;
        btn->rt->anchoredPosition = {prev->rt->anchoredPosition.x + prev->rt->sizeDelta.x, 0.0f};
    }
}

void NewMainMenu::CheckAllNotifs() {
    for (auto& ref : buttons)
        if (MM_Btn* btn = ref.Get()) btn->CheckAndStartNotif();
}

void NewMainMenu::TryMenuTutorials() {
    TutorialController* t = TutorialController::inst.Get();
    if (!t) return;
    // The order is the priority: the first tutorial that starts ends the search, so no two begin
    // together.
    if (t->CheckStartLootBoxTutorial(0)) return;
    if (t->CheckStartLootBoxTutorial(1)) return;
    if (t->CheckStartLbox11Tutorial()) return;
    if (t->CheckStartIAPTutorial()) return;
    if (t->CheckStartItemUpgradeTurorial()) return;
    if (t->CheckStartMergeTurorial()) return;
    t->CheckStartPvpTutorial();
}

}  // namespace game
