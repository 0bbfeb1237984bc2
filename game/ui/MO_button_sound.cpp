/*
 * Shows the saved sound setting and, on a tap, flips and writes it before asking for the click
 * sound.
 */
#include "game/ui/MO_button_sound.h"

#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

void MO_button_sound::Prepare() {
    ShowState(PrefsSettings::sound);
}

void MO_button_sound::OnClick() {
    const bool on = !PrefsSettings::sound;
    ShowState(on);
    PrefsSettings::WriteSound(on);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game
