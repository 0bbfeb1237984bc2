#include "game/ui/ButtonPlay.h"

#include "engine/log/Log.h"
#include "game/battle/GSt_prepare.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/NewMainMenu.h"

namespace game {

void ButtonPlay::Init() {
    inst = this;
    BaseInit();
}

void ButtonPlay::Deact() {
    Remove();
}

void ButtonPlay::OnClick() {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return;
    // Checked before anything hides, so a refused press leaves the menu as it was.
    if (!GSt_prepare::EnemyIsPrepared()) {
        engine::Log::Info(GSt_prepare::kNoEnemyLine);
        return;
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    Hide();
    if (NewMainMenu::inst) NewMainMenu::inst->HideDown();
    GSt_prepare::inst->OnPlayButtonPressed();
}

}  // namespace game
