#pragma once
// The save store's player settings: sound, music, vibration and the player's name.
#include <string>

#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsSettings : PrefsFamily {
    static void WriteSound(bool enabled);
    static void WriteMusic(bool enabled);
    static void WriteVibro(bool enabled);
    static void WritePlayerName(const std::string& name);

    static inline bool sound = false;
    static inline bool music = false;
    static inline bool musicNotDefined = false;  // in memory only: the remote default decides
    static inline bool vibro = false;
    static inline std::string playerName;

    static constexpr int MAX_NAME_LENGTH = 35;  // in 16-bit text units
    static constexpr const char* DEFAULT_PLAYER_NAME = "Player";

    static constexpr const char* SOUND_KEY = "s_id006";
    static constexpr const char* MUSIC_KEY = "sid7m";
    static constexpr const char* VIBRO_KEY = "s_id009";
    static constexpr const char* PLAYER_NAME_KEY = "plr_03382";
};

}  // namespace game
