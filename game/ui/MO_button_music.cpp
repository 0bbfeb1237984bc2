/*
 * Shows the saved music setting and, on a tap, flips it, writes it and has SoundPlayer start or
 * stop the music.
 */
#include "game/ui/MO_button_music.h"

#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

void MO_button_music::Prepare() {
    ShowState(PrefsSettings::music);
}

void MO_button_music::EnableMusic() {
    ShowState(true);
    PrefsSettings::WriteMusic(true);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCurrMusic();
}

void MO_button_music::OnClick() {
    // Cleared before the branch, so a tap in either direction counts as the player's choice.
    PrefsSettings::musicNotDefined = false;
    if (PrefsSettings::music) {
        ShowState(false);
        PrefsSettings::WriteMusic(false);
        if (SoundPlayer::inst) SoundPlayer::inst->OnClick_DisableMusic();
    } else {
        EnableMusic();
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game
