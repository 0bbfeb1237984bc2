/*
 * Sets the global time scale and keeps the physics step tied to it. Init prepares the ramp,
 * applies scale 1 and starts a routine on the GameManager that sets the frame rate again after 0.5
 * s and then every 10 s. Instant changes and ramps both pass through Apply, which rescales the
 * base step that UpdateFixedTimeStep stores in fixedDeltaTime.
 */
#include "game/core/TimeScaleHandler.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/Easing.h"

namespace game {

namespace {
// Headless there is no display; a 60 Hz panel is what the game is tuned for.
constexpr int kDisplayRefreshRate = 60;

engine::Routine RefreshForever() {
    for (;;) {
        co_await engine::WaitSeconds{10.0f};
        TimeScaleHandler::UpdateFixedTimeStep(60);
    }
}

engine::Routine RefreshOnceThenForever() {
    co_await engine::WaitSeconds{0.5f};
    TimeScaleHandler::UpdateFixedTimeStep(60);
    if (GameManager::inst) GameManager::inst->StartRoutine(RefreshForever());
}
}  // namespace

void TimeScaleHandler::Apply(float scale) {
    engine::Time::SetTimeScale(scale);
    // With a base step of 1/60 s and a scale of 0.5, the physics step becomes 1/120 s.
    engine::Time::SetFixedDeltaTime(fixedDeltaTime * engine::Time::TimeScale());
}

void TimeScaleHandler::Init() {
    engine::Time::SetVSyncCount(1);
    timeScale_Modulator = TweenValue(
        1.0f, [](float value) { Apply(value); }, &Easing::OutQuad::inst);
    timeScale_Modulator.unscaledDeltaTime = true;
    // Re-applying the screen size in full-screen mode has nothing to do headless.
    UpdateFixedTimeStep(60);
    SetTimeScale(1.0f);
    if (!GameManager::inst) {
        engine::Log::Error("TimeScaleHandler cannot start its refresh routine without a GameManager");
        return;
    }
    GameManager::inst->StartRoutine(RefreshOnceThenForever());
}

void TimeScaleHandler::UpdateFixedTimeStep(int refreshRate) {
    if (refreshRate == -1) {
        const int r = kDisplayRefreshRate;
        // A rate of 50 or from 60 to 239 is kept, 240 and above become 240, and the rest become
        // 60.
        refreshRate = (r == 50 || (r >= 60 && r <= 239)) ? r : (r >= 240 ? 240 : 60);
    }
    if (refreshRate <= 0) {
        engine::Log::Error("TimeScaleHandler needs a positive refresh rate");
        return;
    }
    engine::Time::SetTargetFrameRate(refreshRate);
    fixedDeltaTime = 1.0f / static_cast<float>(refreshRate);
    engine::Time::SetFixedDeltaTime(fixedDeltaTime * engine::Time::TimeScale());
}

void TimeScaleHandler::SetTimeScale(float newTscale) {
    // The ramp is stopped first, or its next update would overwrite the new scale.
    timeScale_Modulator.Break();
    Apply(newTscale);
}

void TimeScaleHandler::ModulateTimeScale(float to, float time) {
    timeScale_Modulator.easing = nullptr;
    // Starting from the current scale avoids a jump when a ramp is replaced halfway.
    timeScale_Modulator.SetFrom(engine::Time::TimeScale());
    timeScale_Modulator.SetTo(to);
    timeScale_Modulator.SetTime(time);
    timeScale_Modulator.Start();
}

void TimeScaleHandler::OverrideMaxDT(float /*maxDT*/) {}

void TimeScaleHandler::ReturnToNormalMaxDT() {}

void TimeScaleHandler::ResetStatics() {
    timeScale_Modulator = TweenValue();
    fixedDeltaTime = 1.0f / 60.0f;
}

}  // namespace game
