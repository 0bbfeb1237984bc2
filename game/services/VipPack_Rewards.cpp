// What the VIP reward popups granted, handed to the fly-in, and the popups' timer texts.
#include <cstdio>

#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/core/Tween.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/services/IncomeVIP.h"
#include "game/services/VipPack.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/NewMainMenu.h"

namespace game {

using FS = FlowChecker::FlowState;

// Plays everything gathered since the last call as one fly-in, then zeroes it. Without an
// IncomeVIP instance the amounts are cleared all the same, so they do not pile up for a later
// call.
void VipPack::TryPlayAndResetRewardFX() {
    std::function<void()> onComplete;
    bool blockTouches = false;
    if (lootBoxesToAdd > 0) {
        onComplete = [] {
            // The menu is looked up when the fly-in ends, since it may have closed or gone by
            // then. The boxes open only from a main menu that is on or turning on.
            NewMainMenu* menu = NewMainMenu::inst.Get();
            if (!menu || (menu->flowChecker.currState != FS::ON && menu->flowChecker.currState != FS::FLOW_TO_ON))
                return;
            if (LootBoxesMenuController* boxes = LootBoxesMenuController::inst.Get())
                boxes->subMenuToShowUp = LootBoxSM_buyAdvanced::inst.Get();
            menu->OnMMbtnClicked(MM_Btn_Lootboxes::inst.Get());
        };
        const GameManager* manager = GameManager::inst.Get();
        // Touches are blocked only when boxes are due and the game is in PREPARE.
        blockTouches = manager && manager->GetGameState() == GameStateType::PREPARE;
    }
    const bool any = goldaToAdd > 0 || coresToAdd > 0 || reward_noAds || reward_vipSkins || lootBoxesToAdd > 0;
    if (IncomeVIP* fx = IncomeVIP::inst.Get(); fx && any) {
        fx->PREPARE_1(std::move(onComplete), blockTouches);
        if (goldaToAdd > 0) fx->Prepare_Golda(goldaToAdd, -1);
        if (coresToAdd > 0) fx->Prepare_Cores(coresToAdd, -1);
        if (reward_noAds) fx->Prepare_NoAds();
        if (reward_vipSkins) fx->Prepare_Skin();
        if (lootBoxesToAdd > 0) fx->Prepare_LootBoxes(0, lootBoxesToAdd, 0);
        fx->Fire(0.0f, false);
    }
    reward_noAds = false;
    reward_vipSkins = false;
    goldaToAdd = 0;
    coresToAdd = 0;
    lootBoxesToAdd = 0;
}

std::string VipPack::TimeSpanText(engine::TimeSpan left) {
    // A step already past gives negative parts. Each is held at zero, so five seconds late reads
    // 00:00:00, while 5 minutes 7 seconds left reads 00:05:07.
    const int h = std::max(0, left.Hours());
    const int m = std::max(0, left.Minutes());
    const int s = std::max(0, left.Seconds());
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string VipPack::EndDateText(engine::DateTime end) {
    return Tween::MonthToStr(end.Month()) + " " + Tween::IntToOrdinal(end.Day()) + ", " + std::to_string(end.Year());
}

void VipPack::UpdateTimerText() {
    engine::Text* text = text_timer.Get();
    if (!text) return;
    // A step that falls on the end itself is not paid, so from there on nothing is left to count
    // down to.
    if (dt_nextReward_daily >= dt_end || !subscriptionAlive) {
        text->text = "--:--:--";
        return;
    }
    text->text = TimeSpanText(dt_nextReward_daily - dt_now);
}

}  // namespace game
