/*
 * Keeps the play state of a source by game-clock arithmetic, with no per-frame update. The main
 * clip's position is the time stored from earlier segments plus the time since the current segment
 * began, and the one-shots share a single end time. Main clip calls and one-shots are also written
 * to the journal with the source's settings at that moment.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioJournal.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

double AudioSource::Now() const {
    return Time::TimeSinceStartPrecise();
}

void AudioSource::Record(AudioEventKind kind, const AudioClipRef& c, float volumeScale) const {
    AudioEvent e;
    e.kind = kind;
    e.source = this;
    e.clip = c;
    e.volumeScale = volumeScale;
    e.sourceVolume = volume;
    e.pitch = pitch;
    e.mute = mute;
    e.loop = loop;
    e.time = static_cast<float>(Now());
    AudioJournal::Record(e);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Ends everything silently: unlike Stop, no journal entry is written.
void AudioSource::OnDisable() {
    mainPlaying = false;
    mainPaused = false;
    oneShotsEnd = -1.0;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!clip) return;
    mainPlaying = true;
    mainPaused = false;
    // Playing again while already playing restarts from zero, as both the start and the stored
    // time are reset.
    mainStart = Now();
    mainElapsed = 0.0;
    Record(AudioEventKind::Play, clip, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    // Only the latest end is kept: a 2 s shot at 10 ends at 12, and a 0.5 s shot at 11 leaves that
    // at 12.
    oneShotsEnd = std::max(oneShotsEnd, Now() + oneShotClip->length);
    Record(AudioEventKind::OneShot, oneShotClip, volumeScale);
}

void AudioSource::Pause() {
    if (!mainPlaying || mainPaused) return;
    // Closes the current segment. Played at 10 and paused at 13, 3 s are stored; resumed at 20,
    // the position at 21 is 3 + 1 = 4 s. One-shots are not paused.
    mainElapsed += Now() - mainStart;
    mainPaused = true;
    Record(AudioEventKind::Pause, clip, 1.0f);
}

void AudioSource::UnPause() {
    if (!mainPlaying || !mainPaused) return;
    mainPaused = false;
    mainStart = Now();
    Record(AudioEventKind::UnPause, clip, 1.0f);
}

void AudioSource::Stop() {
    const bool was = mainPlaying;
    mainPlaying = false;
    mainPaused = false;
    mainElapsed = 0.0;
    oneShotsEnd = -1.0;
    if (was) Record(AudioEventKind::Stop, clip, 1.0f);
}

float AudioSource::PlaybackTime() const {
    if (!mainPlaying || !clip) return 0.0f;
    double t = mainElapsed + (mainPaused ? 0.0 : Now() - mainStart);
    // Wraps a looping clip: 5 s into a 2 s clip gives 1 s. The length check avoids fmod by zero,
    // which yields NaN.
    if (loop && clip->length > 0.0f) t = std::fmod(t, static_cast<double>(clip->length));
    return static_cast<float>(std::min(t, static_cast<double>(clip->length)));
}

bool AudioSource::IsPlaying() const {
    const double now = Now();
    // Tested first, so a one-shot counts even while the main clip is paused or stopped.
    if (oneShotsEnd > now) return true;
    if (!mainPlaying || mainPaused || !clip) return false;
    if (loop) return true;
    // mainPlaying stays set when a clip runs out, so its natural end is found here by comparing
    // times.
    return mainElapsed + (now - mainStart) < clip->length;
}

}  // namespace engine
