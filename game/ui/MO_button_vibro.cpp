/*
 * Shows the saved vibration setting and, on a tap, flips and writes it.
 */
#include "game/ui/MO_button_vibro.h"

#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

void MO_button_vibro::Prepare() {
    ShowState(PrefsSettings::vibro);
}

void MO_button_vibro::OnClick() {
    const bool on = !PrefsSettings::vibro;
    ShowState(on);
    PrefsSettings::WriteVibro(on);
    // Only for switching on, and after WriteVibro, so the new setting is already written.
    if (on) VibrationUnit::Vibrate(14);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game
