/*
 * Turns pulse requests into calls on the device vibrator, through a resolver that Init creates and
 * ResetStatics destroys. The rate-limited forms first test a clock against real time and then join
 * the plain path, where the editor, an absent resolver or the player's setting can each silence
 * the pulse. The vibrator is held weakly and looked up again once the held one is gone.
 */
#include "game/core/VibrationUnit.h"

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

namespace {
// The resolver lives for the whole run; the static pointer is its public handle.
std::unique_ptr<VibrationUnit::VibrateResolver>& ResolverStorage() {
    static std::unique_ptr<VibrationUnit::VibrateResolver> storage;
    return storage;
}

engine::Routine SecondLevelLostPulse() {
    co_await engine::WaitSeconds{0.1f};
    VibrationUnit::Vibrate(50);
}
}  // namespace

VibrationUnit::VibrateResolver_Android::VibrateResolver_Android() {
    // The editor has no device vibrator: vibrations are skipped there.
    reachesDevice = !GameManager::isEditor;
    ObtainVibrator();
}

void VibrationUnit::VibrateResolver_Android::ObtainVibrator() {
    Vibrator.reset();
    if (!reachesDevice) return;
    std::weak_ptr<engine::Vibrator> device = engine::Services::GetVibratorHandle();
    // A device that reports no vibrator leaves the handle empty, so each later pulse asks the
    // service again.
    if (const auto d = device.lock(); d && d->HasVibrator()) Vibrator = std::move(device);
}

void VibrationUnit::VibrateResolver_Android::Vibrate(int64_t millis) {
    if (!PrefsSettings::vibro || !reachesDevice) return;
    // The locked pointer keeps the device alive until the pulse has been handed over.
    std::shared_ptr<engine::Vibrator> device = Vibrator.lock();
    if (!device) {  // none yet, or the service was replaced since
        ObtainVibrator();
        device = Vibrator.lock();
    }
    if (device) device->Vibrate(millis);
}

void VibrationUnit::Init() {
    // A repeated Init destroys the earlier resolver here, so the raw pointer must be taken anew
    // right after.
    ResolverStorage() = std::make_unique<VibrateResolver_Android>();
    vibrateResolver = ResolverStorage().get();
}

void VibrationUnit::Vibrate(int64_t millis) {
    if (GameManager::isEditor) return;
    if (!vibrateResolver) return;  // before Init; the start-up order prevents it
    vibrateResolver->Vibrate(millis);
}

void VibrationUnit::VibrateSmart(int64_t millis, float& lastTimePlayed, float minDelay) {
    // With a last pulse at 10.0 s and a delay of 0.077 s, a request at 10.05 is dropped and one at
    // 10.08 passes. A dropped request leaves the clock alone, so a steady burst cannot postpone
    // the next pulse.
    if (engine::Time::RealtimeSinceStartup() < lastTimePlayed + minDelay) return;
    Vibrate(millis);
    lastTimePlayed = engine::Time::RealtimeSinceStartup();
}

void VibrationUnit::VibrateSmart(int64_t millis, const float& minDelay) {
    VibrateSmart(millis, lastTimeVibratedStd, minDelay);
}

void VibrationUnit::VibrateSmart(int64_t millis) {
    VibrateSmart(millis, lastTimeVibratedStd, minSoundDelay);
}

void VibrationUnit::VibrateOnEnemyHit(uint8_t hitMode) {
    switch (hitMode) {
        case 1:
        case 2:
            Vibrate(35);
            break;
        case 3:
        case 4:
            Vibrate(40);
            break;
        default:
            Vibrate(15);
            break;
    }
}

void VibrationUnit::VibrateCleanup() {
    VibrateSmart(12, lastTimeVibratedStd, minSoundDelay);
}

void VibrationUnit::VibrateLevelLost() {
    Vibrate(25);
    // The manager runs the delayed second pulse; without one, only the first is given.
    if (!GameManager::inst) return;
    GameManager::inst->StartRoutine(SecondLevelLostPulse());
}

void VibrationUnit::ResetStatics() {
    ResolverStorage().reset();
    vibrateResolver = nullptr;
    VibrateResolver_Android::Vibrator.reset();
    lastTimeVibratedStd = 0.0f;
}

}  // namespace game
