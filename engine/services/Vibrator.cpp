/*
 * Logs positive pulse requests with their time; at 256 kept it first drops the oldest 128, then
 * appends.
 */
#include "engine/services/Vibrator.h"

#include "engine/time/Time.h"

namespace engine {

void LocalVibrator::Vibrate(int64_t millis) {
    if (!present || millis <= 0) return;
    if (pulses.size() >= kKeptPulses)
        pulses.erase(pulses.begin(), pulses.begin() + static_cast<std::ptrdiff_t>(kKeptPulses / 2));
    pulses.push_back({millis, Time::RealtimeSinceStartup()});
}

}  // namespace engine
