#pragma once
// The headless program's frames: 60 a second of game time, with the touches of an input script
// handed to the input layer as they come due, and the run's summary kept as it goes. The
// script is read before anything else is touched and its buttons looked up once the scene is
// built, so a bad script stops the program before its first frame.
#include <memory>
#include <string>

#include "content/run/RunSummary.h"
#include "engine/input/InputScript.h"

namespace engine {
class World;
}

namespace content {

class SceneButtons;

class HeadlessRun {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    HeadlessRun();
    ~HeadlessRun();

    // False with `error` ("FILE:LINE: what is wrong") when the script cannot be used.
    bool LoadScript(const std::string& path, std::string& error);
    // Without a script, nothing to look up.
    bool BindScene(engine::World& world, std::string& error);
    // A loaded script plays only once BindScene has passed.
    void StepFrames(engine::World& world, int frames);
    // Steps the start scene until the game scene runs; false when the consent popup has waited
    // maxFrames for an answer (nobody taps it). The script's times, and
    // the frames StepFrames counts, start where the game scene starts.
    bool StepStartUp(engine::World& world, int maxFrames);
    // The unscaled time the script counts from (the game scene's start).
    void SetOrigin(double unscaledTime) { origin = unscaledTime; }
    double Origin() const { return origin; }
    // What StepFrames does around each frame, for a runner that steps the world itself (the
    // window): the script's events due by the coming frames go to the input layer, and at the
    // end the log says where a script longer than the run stopped.
    void FeedScript();
    void ReportUnplayed() const;
    // One frame of StepFrames, for callers that look at the game between frames; the
    // summary's wall clock starts at the first.
    void StepFrame(engine::World& world);

    const RunSummary& Summary() const { return summary; }

private:
    void StartClock();

    std::unique_ptr<engine::InputScript> script;
    std::unique_ptr<SceneButtons> buttons;
    RunSummary summary;
    bool started = false;
    double origin = 0.0;
};

}  // namespace content
