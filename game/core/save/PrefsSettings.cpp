/*
 * Each writer updates the cached static field first and the stored entry second, so readers of the
 * field see the new value at once.
 */
#include "game/core/save/PrefsSettings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SoundPlayer.h"

namespace game {
using engine::PlayerPrefs;

void PrefsSettings::WriteSound(bool enabled) {
    sound = enabled;
    PlayerPrefs::SetInt(SOUND_KEY, enabled ? 1 : 0);
    // An existing player takes the change immediately; when there is none, the setting is still
    // cached and stored.
    if (SoundPlayer::inst) SoundPlayer::inst->WriteSound(enabled);
    PlayerPrefs::Save();
}

void PrefsSettings::WriteMusic(bool enabled) {
    music = enabled;
    WriteInt(MUSIC_KEY, enabled ? 1 : 0, true);
}

void PrefsSettings::WriteVibro(bool enabled) {
    vibro = enabled;
    WriteInt(VIBRO_KEY, enabled ? 1 : 0, true);
}

void PrefsSettings::WritePlayerName(const std::string& name) {
    playerName = name;
    PlayerPrefs::SetString(PLAYER_NAME_KEY, name);
    PlayerPrefs::Save();
}

}  // namespace game
