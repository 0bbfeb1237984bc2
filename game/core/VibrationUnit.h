#pragma once
// The game's haptics service: every subsystem asks it for a pulse of some milliseconds. It
// honours the player's vibration setting (read at every call, so the options take effect at
// once), stays silent inside the editor, and reaches the device through a platform resolver.
// The rate-limited forms let bursts of small events (rewards landing, glowing buttons) give a
// steady buzz instead of one long one.
//
// The caller-clock form takes the clock by (mutable) reference; the shared-clock form takes its
// delay by const reference, so a mutable float variable picks the clock form and a constant or
// literal picks the delay form.
#include <cstdint>
#include <memory>

namespace engine {
class Vibrator;
}

namespace game {

class VibrationUnit {
public:
    // The platform adapter that performs one vibration.
    class VibrateResolver {
    public:
        virtual ~VibrateResolver() = default;
        virtual void Vibrate(int64_t millis) = 0;
    };

    // Reaches the device vibrator once, at construction, through the engine's bridge.
    class VibrateResolver_Android : public VibrateResolver {
    public:
        VibrateResolver_Android();
        void Vibrate(int64_t millis) override;

        // Empty in the editor or on a device without one. The engine's service table owns the
        // vibrator; a replaced one reads as expired, and the next call takes its successor.
        static inline std::weak_ptr<engine::Vibrator> Vibrator;

    private:
        void ObtainVibrator();

        bool reachesDevice = false;  // false in the editor, which has no device vibrator
    };

    // Kept for the other platform; never created.
    class VibrateResolver_IOS : public VibrateResolver {
    public:
        void Vibrate(int64_t) override {}
    };

    // Once at start-up, right after the save store; every other call needs it.
    static void Init();

    static void Vibrate(int64_t millis);
    // On the caller's clock; the clock takes the real time read after the pulse.
    static void VibrateSmart(int64_t millis, float& lastTimePlayed, float minDelay = minSoundDelay);
    // On the shared clock of all callers.
    static void VibrateSmart(int64_t millis, const float& minDelay);
    static void VibrateSmart(int64_t millis);
    // hitMode: the strongest body-part result of a blow (0 none, 1-2 hit, 3-4 knocked off).
    static void VibrateOnEnemyHit(uint8_t hitMode);
    static void VibrateCleanup();
    // A short pulse now and a longer one 0.1 s of game time later, on the game manager.
    static void VibrateLevelLost();
    // No resolver until the next Init.
    static void ResetStatics();

    static inline float lastTimeVibratedStd = 0.0f;
    static constexpr float minSoundDelay = 0.077f;
    static inline VibrateResolver* vibrateResolver = nullptr;
};

}  // namespace game
