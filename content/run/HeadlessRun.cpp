#include "content/run/HeadlessRun.h"

#include "content/run/SceneButtons.h"
#include "content/services/StartScene.h"
#include "engine/log/Log.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace content {

HeadlessRun::HeadlessRun() = default;
HeadlessRun::~HeadlessRun() = default;

bool HeadlessRun::LoadScript(const std::string& path, std::string& error) {
    script = std::make_unique<engine::InputScript>();
    if (script->Load(path, error)) return true;
    script.reset();
    return false;
}

bool HeadlessRun::BindScene(engine::World& world, std::string& error) {
    if (!script) return true;
    buttons = std::make_unique<SceneButtons>(world);
    if (script->Bind(*buttons, error)) return true;
    // The name may be a button of a part the game builds on its first need; names are looked
    // up once, here, so such a script has the whole scene built before it plays.
    engine::DeferredPart::EnsureAll();
    buttons = std::make_unique<SceneButtons>(world);
    return script->Bind(*buttons, error);
}

void HeadlessRun::StartClock() {
    if (started) return;
    started = true;
    summary.Start();
}

void HeadlessRun::StepFrame(engine::World& world) {
    StartClock();
    FeedScript();
    world.Step(kFrameSeconds);
    summary.Watch();
}

bool HeadlessRun::StepStartUp(engine::World& world, int maxFrames) {
    int waited = 0;
    while (!GameSceneRuns(world) && waited < maxFrames) {
        if (StartUpWaitsForConsent(world)) ++waited;
        world.Step(kFrameSeconds);
    }
    if (!GameSceneRuns(world)) {
        engine::Log::Info("the run ended during the start-up (it waits for the consent popup)");
        return false;
    }
    origin = engine::Time::UnscaledTime();
    return true;
}

void HeadlessRun::StepFrames(engine::World& world, int frames) {
    StartClock();
    for (int i = 0; i < frames; ++i)
        StepFrame(world);
    ReportUnplayed();
}

void HeadlessRun::FeedScript() {
    // Two frames ahead, so rounding never makes an event a frame late; the input layer still
    // holds each one until its own time.
    if (script && buttons)
        script->Feed(engine::Time::UnscaledTime() - origin + 2.0 * kFrameSeconds, *buttons, origin);
}

void HeadlessRun::ReportUnplayed() const {
    if (!script) return;
    const double end = engine::Time::UnscaledTime() - origin + 1e-6;
    for (const engine::InputScript::Event& e : script->Events()) {
        if (e.time <= end) continue;
        engine::Log::Infof("the run ended before line {} of the input script (at {} s)", e.line, e.time);
        break;
    }
}

}  // namespace content
