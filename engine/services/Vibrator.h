#pragma once
// The device's vibrator. The local one records the pulses it was asked for, for tests and
// diagnostics: the latest kKeptPulses of them, so a game played for hours keeps flat memory.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int64_t millis) = 0;
};

class LocalVibrator : public Vibrator {
public:
    struct Pulse {
        int64_t millis = 0;
        float realtime = 0.0f;  // seconds since start-up
    };

    // Past this many, the older half is dropped.
    static constexpr size_t kKeptPulses = 256;

    bool HasVibrator() const override { return present; }
    void Vibrate(int64_t millis) override;

    const std::vector<Pulse>& Pulses() const { return pulses; }
    void Clear() { pulses.clear(); }

    bool present = true;  // false: a device without one; pulses are dropped

private:
    std::vector<Pulse> pulses;
};

}  // namespace engine
