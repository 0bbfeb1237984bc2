#pragma once
// The global output level and pause of all audio, as the single listener of a scene holds it.
namespace engine {

class AudioListener {
public:
    static float Volume() { return listenerVolume; }
    static void SetVolume(float v) { listenerVolume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    static bool Pause() { return paused; }
    static void SetPause(bool p) { paused = p; }
    static void ResetStatics() {
        listenerVolume = 1.0f;
        paused = false;
    }

private:
    static inline float listenerVolume = 1.0f;
    static inline bool paused = false;
};

}  // namespace engine
