/*
 * Keeps the frame clock in static fields: BeginFrame derives the frame's deltas and adds them to
 * the running totals, and a fixed step borrows deltaTime until EndFixedStep restores it from
 * frameDeltaTime.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::ResetStatics() {
    deltaTime = frameDeltaTime = unscaledDeltaTime = smoothDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    time = unscaledTime = realtime = 0.0;
    frameCount = 0;
    inFixedStep = false;
    targetFrameRate = -1;
    vSyncCount = 1;
}

void Time::BeginFrame(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    ++frameCount;
    unscaledDeltaTime = realDelta;
    // The cap applies before the scale: a 0.5 s frame at time scale 2 gives 1/3 * 2, about 0.67 s.
    deltaTime = frameDeltaTime = std::min(realDelta, maximumDeltaTime) * timeScale;
    // The first frame has no history to average with.
    smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
    time += deltaTime;
    unscaledTime += realDelta;
    realtime += realDelta;
}

void Time::BeginFixedStep(float step) {
    inFixedStep = true;
    deltaTime = step;
}

void Time::EndFixedStep() {
    inFixedStep = false;
    deltaTime = frameDeltaTime;
}

}  // namespace engine
