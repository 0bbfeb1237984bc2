#pragma once
// What the sources have played, in order, so headless runs and tests can read it. Entries
// keep the clip by shared pointer: recording a play builds no string.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

enum class AudioEventKind { Play, OneShot, Pause, UnPause, Stop };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    const AudioSource* source = nullptr;  // identity only: may be gone when read
    AudioClipRef clip;
    float volumeScale = 1.0f;   // the one-shot's own scale; 1 for Play
    float sourceVolume = 1.0f;  // the source's volume at the time
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    float time = 0.0f;  // scaled game time

    std::string_view ClipName() const { return clip ? std::string_view(clip->name) : std::string_view(); }
    bool OneShot() const { return kind == AudioEventKind::OneShot; }
};

class AudioJournal {
public:
    static void Record(const AudioEvent& e);
    static const std::vector<AudioEvent>& Events() { return events; }
    static void Clear() { events.clear(); }
    // Plays and one-shots only (what was heard or would have been, muted included).
    static int CountPlays(std::string_view clipName);
    static const AudioEvent* LastPlay();

    // A long run keeps only the newest entries: a few minutes of a fight's sounds, in a
    // fixed room (about 200 kB), so a game played for hours runs in flat memory.
    static inline size_t maxEvents = 4096;
    static void ResetStatics() {
        events.clear();
        maxEvents = 4096;
    }

private:
    static inline std::vector<AudioEvent> events;
};

}  // namespace engine
