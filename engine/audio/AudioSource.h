#pragma once
// Plays clips: one main clip (Play, Pause, UnPause, Stop, loop) and one-shots mixed over it.
// Headless nothing sounds: every play is written to the AudioJournal, and a non-looping
// clip counts as playing until its length of scaled game time has passed (pauses excluded).
// A disabled or inactive source refuses to play, as engines do, and stops when disabled.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale = 1.0f);

    // The main clip, or the longest one-shot still sounding.
    bool IsPlaying() const;
    // Seconds into the main clip.
    float PlaybackTime() const;

    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

private:
    void Record(AudioEventKind kind, const AudioClipRef& c, float volumeScale) const;
    double Now() const;

    bool mainPlaying = false;
    bool mainPaused = false;
    double mainStart = 0.0;     // game time the current play segment began
    double mainElapsed = 0.0;   // elapsed before the current segment (pauses)
    double oneShotsEnd = -1.0;  // game time the last one-shot ends
};

}  // namespace engine
