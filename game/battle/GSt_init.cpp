/*
 * A state that is only passed through: Apply hands over to PREPARE within the same call, so it
 * installs no input handlers.
 */
#include "game/battle/GSt_init.h"

#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"

namespace game {

namespace {
GSt_init instance;
}
GSt_init* const GSt_init::inst = &instance;

void GSt_init::Apply() {
    VibrationUnit::Vibrate(1);
    if (SoundPlayer::inst) {
        SoundPlayer::inst->CheckMusic();
        SoundPlayer::inst->PlayMusic_menu();
    }
    // GameManager must already exist here, while the sound player may be absent.
    GameManager::inst->SetGameState(GSt_prepare::inst);
}

}  // namespace game
