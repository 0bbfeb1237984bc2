#pragma once
// The frame clock. The world's Step() advances it by a real frame time given from outside
// (a fixed delta in tests and headless runs); the scaled frame time is that delta capped at
// the maximum delta and multiplied by the time scale, as engines do.
namespace engine {

class Time {
public:
    static float DeltaTime() { return deltaTime; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    // The scaled frame time averaged over recent frames, so one slow frame does not jolt
    // what is eased or reported by it.
    static float SmoothDeltaTime() { return smoothDeltaTime; }
    static float FixedDeltaTime() { return fixedDeltaTime; }
    static void SetFixedDeltaTime(float v) { fixedDeltaTime = v; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float v) { timeScale = v < 0.0f ? 0.0f : v; }
    static float MaximumDeltaTime() { return maximumDeltaTime; }
    static void SetMaximumDeltaTime(float v) { maximumDeltaTime = v; }

    // Scaled seconds since start-up.
    static float TimeSinceStart() { return static_cast<float>(time); }
    static double TimeSinceStartPrecise() { return time; }
    static float UnscaledTime() { return static_cast<float>(unscaledTime); }
    // Real seconds since start-up, unaffected by the time scale and by pauses of the game.
    static float RealtimeSinceStartup() { return static_cast<float>(realtime); }
    static double RealtimeSinceStartupPrecise() { return realtime; }
    static int FrameCount() { return frameCount; }
    static bool InFixedStep() { return inFixedStep; }

    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int v) { targetFrameRate = v; }
    static int VSyncCount() { return vSyncCount; }
    static void SetVSyncCount(int v) { vSyncCount = v; }

    // Back to the state of a fresh start-up (tests and a new world).
    static void ResetStatics();
    // One frame of real time `realDelta` has begun.
    static void BeginFrame(float realDelta);
    // The fixed-step phase sets the frame time to the step length while it runs.
    static void BeginFixedStep(float step);
    static void EndFixedStep();
    // Real time passes without a game frame (the application is in the background).
    static void AdvanceRealtime(float seconds) { realtime += seconds; }

private:
    static inline float deltaTime = 0.0f;
    static inline float frameDeltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    static inline double realtime = 0.0;
    static inline int frameCount = 0;
    static inline bool inFixedStep = false;
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 1;
};

}  // namespace engine
