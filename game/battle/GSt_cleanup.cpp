/*
 * Takes the game from a finished fight back to PREPARE behind the load cover. Apply drops the
 * input handlers and fades the cover in; once it is opaque, the callback clears the arena and the
 * end screens. A short routine then changes the state and lifts the cover. Without a load screen
 * the same steps run with no fade.
 */
#include "game/battle/GSt_cleanup.h"

#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/Scope.h"
#include "game/battle/StickmenController.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyController.h"
#include "game/services/AdsController.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/LoadScreen.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/MissionCompleteText.h"

namespace game {

namespace {
GSt_cleanup instance;
}
GSt_cleanup* const GSt_cleanup::inst = &instance;

void GSt_cleanup::Apply() {
    ClearInputHandlers();
    // Capturing this is fine for any length of fade, because the state is a static instance.
    if (LoadScreen::inst)
        LoadScreen::inst->Show([this] { OnCoverOpaque(); }, coverFadeIn);
    else
        OnCoverOpaque();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayMusic_menu();
}

void GSt_cleanup::OnCoverOpaque() {
    if (DarkenScreen::inst) DarkenScreen::inst->Disable();
    if (PlayerController::inst) PlayerController::inst->Disable();
    if (EnemyController::inst) EnemyController::inst->Disable();
    if (StickmenController::inst) StickmenController::inst->Disable();
    if (PlayerWinPosDouble::inst) PlayerWinPosDouble::inst->Disable();
    if (ObservableParent::inst) ObservableParent::inst->BreakWaving();
    if (MenuGamover_Win_New::inst) MenuGamover_Win_New::inst->Deact();
    if (MissionCompleteText::inst) MissionCompleteText::inst->Deact();
    if (Scope::inst) Scope::inst->Hide(0.15f);
    if (AdsController::inst) AdsController::inst->ShowBanner();
    // Started last, so the switch to PREPARE comes after all the resets above.
    if (GameManager::inst) GameManager::inst->StartRoutine(ToPrepareRoutine());
}

engine::Routine GSt_cleanup::ToPrepareRoutine() {
    co_await engine::WaitSeconds{loadScreen_wait};
    // The state changes before the cover starts to fade, so the arena is not seen without its
    // menu.
    if (GameManager::inst) GameManager::inst->SetGameState(GSt_prepare::inst);
    if (LoadScreen::inst) LoadScreen::inst->Hide(nullptr, coverFadeOut);
}

}  // namespace game
