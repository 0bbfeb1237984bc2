#include "engine/services/Vibrator.h"

#include "engine/time/Time.h"

namespace engine {

void LocalVibrator::Vibrate(int64_t millis) {
    if (!present || millis <= 0) return;
    pulses.push_back({millis, Time::RealtimeSinceStartup()});
}

}  // namespace engine
