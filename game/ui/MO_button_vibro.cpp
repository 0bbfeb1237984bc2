/*
 * Shows the saved vibration flag and, on a tap, shows and writes its opposite before the buzz and
 * the click sound are requested.
 */
#include "game/ui/MO_button_vibro.h"

#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void MO_button_vibro::Prepare() {
    ShowState(PlayerPrefsController::vibro);
}

void MO_button_vibro::OnClick() {
    const bool on = !PlayerPrefsController::vibro;
    ShowState(on);
    PlayerPrefsController::WriteVibro(on);
    if (on) VibrationUnit::Vibrate(14);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game
