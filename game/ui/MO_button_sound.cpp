/*
 * The new value is worked out once from the saved flag, then shown and written before the click
 * sound is requested.
 */
#include "game/ui/MO_button_sound.h"

#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void MO_button_sound::Prepare() {
    ShowState(PlayerPrefsController::sound);
}

void MO_button_sound::OnClick() {
    const bool on = !PlayerPrefsController::sound;
    ShowState(on);
    PlayerPrefsController::WriteSound(on);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game
