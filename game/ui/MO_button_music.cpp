/*
 * A tap reads the saved music flag to choose between switching the music off and going through
 * EnableMusic, then asks for the click sound either way.
 */
#include "game/ui/MO_button_music.h"

#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void MO_button_music::Prepare() {
    ShowState(PlayerPrefsController::music);
}

void MO_button_music::EnableMusic() {
    ShowState(true);
    PlayerPrefsController::WriteMusic(true);
    if (SoundPlayer::inst) SoundPlayer::inst->PlayCurrMusic();
}

void MO_button_music::OnClick() {
    // Cleared before the branch, so a tap in either direction marks the setting as decided.
    PlayerPrefsController::musicNotDefined = false;
    if (PlayerPrefsController::music) {
        ShowState(false);
        PlayerPrefsController::WriteMusic(false);
        if (SoundPlayer::inst) SoundPlayer::inst->OnClick_DisableMusic();
    } else {
        EnableMusic();
    }
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

}  // namespace game
