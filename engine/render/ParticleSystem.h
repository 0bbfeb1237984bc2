#pragma once
// An emitter of short-lived particles. It keeps what play, stop and the emission settings
// make of it: how many particles live, how old each is, whether it still emits. Particles
// live their start lifetime in the system's own time (game time, or real time if asked,
// times its simulation speed) and fly along the object's forward axis, or spread over the
// shape's cone or sphere, pulled down by gravity where the system has some. The world steps
// every system once a frame, after Update.
//
// The look is the system's too: a window draws each particle as the renderer module's sprite,
// tinted by its start colour times the colour over its lifetime and sized by its start size
// times the size over its lifetime (CurrentColor, CurrentSize). Spreads are drawn from the
// system's own sequence, never the game's generator, so an effect leaves the game's draws as
// they were and plays the same way each run.
//
// Play, Stop, Pause and Clear act on the systems of active child objects too unless
// `withChildren` is false, so one call drives a whole effect. Storage for maxParticles is
// taken once, on the first emission, so a running effect allocates nothing.
//
// The particles are kept field by field (all ages, then all lifetimes, then each coordinate),
// so a step walks a few dense runs four floats at a time; a particle is read back by value.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class World;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What the system does to its object once it has stopped and its last particle is gone.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// Where particles start and which way they fly: along the forward axis alone, within a cone
// round it, or out from a sphere's centre in any direction.
enum class ParticleSystemShapeType { Cone, Sphere };
// How a particle's colour meets what lies behind it: blended by its alpha, or added to it
// (a glow, a flame, a spark), so that many of them brighten where they crowd.
enum class ParticleSystemBlend { Alpha, Additive };

struct ParticleSystemBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 30;
    int cycleCount = 1;  // 0 or less: repeat for the rest of the cycle
    float repeatInterval = 0.01f;
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;  // one cycle, seconds; at least 0.05
        bool loop = true;
        float startDelay = 0.0f;  // seconds from Play to the first emission
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::White();
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;  // plays whenever the object becomes active
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
        // Each particle's speed and size are drawn within these parts of their start values
        // either side (0: all the same); its lifetime is always the start lifetime.
        float startSpeedSpread = 0.0f;
        float startSizeSpread = 0.0f;
        float gravityModifier = 0.0f;  // times 9.81 units per second squared, down the world's y
    };
    struct ShapeModule {
        bool enabled = false;  // off: every particle starts at the object and flies along its forward
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;   // the cone's half angle, degrees
        float radius = 0.0f;   // particles start this far from the object at most
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;  // over the particle's life, 0 to 1, times its start colour
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;  // over the particle's life, 0 to 1, times its start size
    };
    struct RendererModule {
        std::string sprite;  // empty: a soft round dot
        ParticleSystemBlend blend = ParticleSystemBlend::Alpha;
        // 0: a square facing the camera; above 0 the square is stretched along the particle's
        // motion by its speed times this many seconds (a streak for sparks).
        float lengthScale = 0.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second of system time
        std::vector<ParticleSystemBurst> bursts;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    class ParticleView;

    void OnEnable() override;
    // Deactivation ends the effect: particles are gone and the system is stopped.
    void OnDisable() override;

    // Resumes a paused system, restarts one that stopped emitting; a playing one goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the live particles; emission goes on if the system is emitting.
    void Clear(bool withChildren = true);
    // Emits now, whatever the state, up to maxParticles.
    void Emit(int count);

    // Emitting, or has live particles.
    bool IsAlive(bool withChildren = true) const;
    // Playing until a stop or the end of a cycle that does not loop, and until the particles
    // that are left have died.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    bool IsEmitting() const { return emitting && state != State::Stopped; }
    int ParticleCount() const { return static_cast<int>(liveCount); }
    // Seconds into the current cycle.
    float GetTime() const { return cycleTime; }
    // The live particles, read by value; valid until the system next changes.
    ParticleView GetParticles() const;
    // A live particle's colour and size as its age makes them, through the modules over its
    // lifetime.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    // The enabled systems on active objects, in enabling order: what a window draws.
    static const std::vector<ParticleSystem*>& EnabledSystems() { return enabledSystems; }
    // Forgets the registry and the hook; for a test process between worlds.
    static void ResetStatics();
    // Called once for each system, when it is first enabled and before it plays on awake: the
    // scene's way to give its effects their authored looks wherever and whenever it builds them.
    static void SetFirstEnableHook(std::function<void(ParticleSystem&)> hook) { firstEnableHook = std::move(hook); }

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RendererModule renderer;
    std::function<void()> onStopped;  // called for ParticleSystemStopAction::Callback

private:
    enum class State { Stopped, Playing, Paused };
    struct BurstState {
        float next = 0.0f;
        int cyclesLeft = 0;  // negative: without end
    };

    template <class F>
    void ForEachChildSystem(F&& f) const;
    static void StepAll(World& world);
    void Step();
    void EmitOver(float from, float to);
    void Spawn(int count);
    void ResetBursts();
    // The particles from `first` on, just spawned alike, each given its own start.
    void Scatter(size_t first, size_t count, Vector3 origin, Vector3 forward, Vector3 right, Vector3 up);
    // A float in [-1, 1) from the system's own sequence.
    float Noise();
    void StopIfDone();
    void RunStopAction();

    // The particles' fields, each a run of `room` floats in `store`.
    enum Field : size_t {
        kAge,
        kLifetime,
        kPosX,
        kPosY,
        kPosZ,
        kVelX,
        kVelY,
        kVelZ,
        kRed,
        kGreen,
        kBlue,
        kAlpha,
        kSize,
        kFields
    };
    float* Run(Field f) { return store.get() + f * room; }
    const float* Run(Field f) const { return store.get() + f * room; }
    Particle Read(size_t i) const;
    void MakeRoom(size_t limit);
    void AgeAndMove(float dt);
    void RemoveDead();

    // Whether a step can change anything: it is playing, or stopped with particles left to die
    // out, or its stop action is due. A paused system, or a stopped one with nothing alive,
    // steps as a no-op.
    bool NeedsStep() const {
        return stopActionPending || state == State::Playing || (state == State::Stopped && liveCount > 0);
    }
    // Puts the system on the stepping list, in its enabling place, once it needs stepping.
    void Wake();

    static inline std::vector<ParticleSystem*> enabledSystems;  // in enabling order
    // The enabled systems that need stepping, in enabling order: the world's frame visits only
    // these, as most of a scene's effects sit idle. A system leaves it in the step after it
    // stops needing one.
    static inline std::vector<ParticleSystem*> steppingSystems;
    static inline uint64_t nextEnableOrder = 1;
    // Orders from before the last ResetStatics belong to a forgotten registry.
    static inline uint64_t firstEnableOrder = 1;
    static inline std::vector<Ref<ParticleSystem>> stoppedThisFrame;
    static inline std::function<void(ParticleSystem&)> firstEnableHook;

    uint64_t enableOrder = 0;  // while in enabledSystems; 0 otherwise
    bool enabledBefore = false;
    State state = State::Stopped;
    bool emitting = false;
    bool stopActionPending = false;
    float cycleTime = 0.0f;
    float sincePlay = 0.0f;  // system time since Play, for the start delay
    float rateCarry = 0.0f;  // the fraction of a particle the rate has owed so far
    // Left unfilled past the live particles, which are all any step or reading touches: a system
    // of a thousand particles would otherwise clear 52 KB at its first emission.
    std::unique_ptr<float[]> store;
    size_t room = 0;  // particles the store holds
    size_t liveCount = 0;
    bool moving = false;  // some live particle has a velocity
    uint32_t noiseState = 0x9E3779B9u;
    std::vector<BurstState> bursts;
};

// What GetParticles gives: a range of the live particles, each built from its fields on reading.
class ParticleSystem::ParticleView {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Particle;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Particle;

        Iterator(const ParticleSystem* system, size_t index) : system(system), index(index) {}
        Particle operator*() const { return system->Read(index); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const Iterator& o) const { return index == o.index; }

    private:
        const ParticleSystem* system;
        size_t index;
    };

    explicit ParticleView(const ParticleSystem& system) : system(&system) {}
    size_t size() const { return system->liveCount; }
    bool empty() const { return system->liveCount == 0; }
    Particle operator[](size_t i) const { return system->Read(i); }
    Iterator begin() const { return {system, 0}; }
    Iterator end() const { return {system, system->liveCount}; }

private:
    const ParticleSystem* system;
};

inline ParticleSystem::ParticleView ParticleSystem::GetParticles() const {
    return ParticleView(*this);
}

}  // namespace engine
