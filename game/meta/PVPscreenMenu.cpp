#include "game/meta/PVPscreenMenu.h"

namespace game {

void PVPscreenMenu::Init() {
    inst = this;
    inited = true;
}

void PVPscreenMenu::CheckTournamentState(float hpPercent_vector, int /*pointsToAdd*/) {
    if (pvpBattleStarted) {
        lastBattleHpPercent = hpPercent_vector;
        showUpAfterBattle = true;
    }
    pvpBattleStarted = false;
}

bool PVPscreenMenu::CanShowUpAfterBattle() {
    const bool show = showUpAfterBattle;
    showUpAfterBattle = false;
    return show;
}

engine::Routine PVPscreenMenu::TryToShowIAPpromosCRT() {
    co_await engine::WaitSeconds{0.4f};
    ++promoChecks;
}

void PVPscreenMenu::ResetStatics() {
    pvpBattleStarted = false;
    lastBattleHpPercent = -1.0f;
    promoChecks = 0;
    showUpAfterBattle = false;
}

void PVPscreenMenu::ShowUp() {
    flowChecker.currState = FlowChecker::FlowState::ON;
}

void PVPscreenMenu::HideDown() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

}  // namespace game
