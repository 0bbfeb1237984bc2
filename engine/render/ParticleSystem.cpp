#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kMinDuration = 0.05f;
constexpr float kMinRepeatInterval = 0.0001f;
// A frame far longer than the cycle wraps this many cycles at most; the rest is dropped.
constexpr int kMaxCyclesPerStep = 64;

// Four lanes at once; each lane does the same float operations as one particle alone would.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

Float4 Load4(const float* at) {
    Float4 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
void Store4(float* at, Float4 v) {
    std::memcpy(at, &v, sizeof v);
}

bool Runs(const ParticleSystem& ps) {
    return ps.IsActiveAndEnabled() && !ps.IsDestroyPending();
}

template <class F>
void VisitSubtree(const Transform& t, F& f) {
    for (Transform* child : t.Children()) {
        GameObject& go = child->GetGameObject();
        if (!go.ActiveSelf()) continue;
        for (const auto& c : go.Components())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && Runs(*ps)) f(*ps);
        VisitSubtree(*child, f);
    }
}

struct ParticleRuns {
    float* age;
    const float* lifetime;
    float* pos[3];
    const float* vel[3];
};

// Ages `count` particles by dt, and moves them too if kMove; whether any has reached its
// lifetime. Four at a time, one loop over every run, so each block is read once.
template <bool kMove>
bool AgeRuns(const ParticleRuns& r, size_t count, float dt) {
    float* const age = r.age;
    const float* const lifetime = r.lifetime;
    float* const px = r.pos[0];
    float* const py = r.pos[1];
    float* const pz = r.pos[2];
    const float* const vx = r.vel[0];
    const float* const vy = r.vel[1];
    const float* const vz = r.vel[2];
    const Float4 dt4 = {dt, dt, dt, dt};
    Int4 died = {0, 0, 0, 0};
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const Float4 a = Load4(age + i) + dt4;
        Store4(age + i, a);
        died |= a >= Load4(lifetime + i);
        if constexpr (kMove) {
            Store4(px + i, Load4(px + i) + Load4(vx + i) * dt4);
            Store4(py + i, Load4(py + i) + Load4(vy + i) * dt4);
            Store4(pz + i, Load4(pz + i) + Load4(vz + i) * dt4);
        }
    }
    bool anyDied = (died[0] | died[1] | died[2] | died[3]) != 0;
    for (; i < count; ++i) {
        age[i] += dt;
        anyDied = anyDied || age[i] >= lifetime[i];
        if constexpr (kMove) {
            px[i] += vx[i] * dt;
            py[i] += vy[i] * dt;
            pz[i] += vz[i] * dt;
        }
    }
    return anyDied;
}
}  // namespace

template <class F>
void ParticleSystem::ForEachChildSystem(F&& f) const {
    VisitSubtree(GetTransform(), f);
}

void ParticleSystem::OnEnable() {
    if (!enabledBefore) {
        enabledBefore = true;
        if (firstEnableHook) firstEnableHook(*this);
    }
    enabledSystems.push_back(this);
    enableOrder = nextEnableOrder++;
    GetGameObject().GetWorld().AddSystemStep(&ParticleSystem::StepAll);
    Wake();  // particles emitted while it was off age from now on
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Searched from the newest end: a scene hides most effects soon after they are built.
    if (const auto it = std::find(enabledSystems.rbegin(), enabledSystems.rend(), this);
        it != enabledSystems.rend())
        enabledSystems.erase(std::next(it).base());
    // The stepping list is in enabling order, so this one's place is found by its order.
    const auto at =
        std::lower_bound(steppingSystems.begin(), steppingSystems.end(), enableOrder,
                         [](const ParticleSystem* ps, uint64_t order) { return ps->enableOrder < order; });
    if (at != steppingSystems.end() && *at == this) steppingSystems.erase(at);
    enableOrder = 0;
    liveCount = 0;
    state = State::Stopped;
    emitting = false;
    stopActionPending = false;
}

void ParticleSystem::ResetStatics() {
    enabledSystems.clear();
    steppingSystems.clear();
    stoppedThisFrame.clear();
    firstEnableHook = nullptr;
    firstEnableOrder = nextEnableOrder;
}

void ParticleSystem::Wake() {
    if (enableOrder < firstEnableOrder || !NeedsStep()) return;
    const auto at =
        std::lower_bound(steppingSystems.begin(), steppingSystems.end(), enableOrder,
                         [](const ParticleSystem* ps, uint64_t order) { return ps->enableOrder < order; });
    if (at != steppingSystems.end() && *at == this) return;
    steppingSystems.insert(at, this);
}

void ParticleSystem::Play(bool withChildren) {
    if (Runs(*this)) {
        if (state == State::Paused) {
            state = State::Playing;
        } else if (!IsEmitting()) {
            state = State::Playing;
            emitting = true;
            stopActionPending = false;
            cycleTime = 0.0f;
            sincePlay = 0.0f;
            rateCarry = 0.0f;
            ResetBursts();
        }
        Wake();
    }
    if (withChildren) ForEachChildSystem([](ParticleSystem& ps) { ps.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) liveCount = 0;
    if (state != State::Stopped) {
        emitting = false;
        state = State::Playing;  // a paused system stopped this way lets its particles die out
        StopIfDone();
        Wake();
    }
    if (withChildren) ForEachChildSystem([&](ParticleSystem& ps) { ps.Stop(false, stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    if (state == State::Playing) state = State::Paused;
    if (withChildren) ForEachChildSystem([](ParticleSystem& ps) { ps.Pause(false); });
}

void ParticleSystem::Clear(bool withChildren) {
    liveCount = 0;
    StopIfDone();
    if (withChildren) ForEachChildSystem([](ParticleSystem& ps) { ps.Clear(false); });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (liveCount > 0 || IsEmitting()) return true;
    if (!withChildren) return false;
    bool alive = false;
    ForEachChildSystem([&](const ParticleSystem& ps) { alive = alive || ps.IsAlive(false); });
    return alive;
}

void ParticleSystem::StopIfDone() {
    if (state != State::Playing || emitting || liveCount > 0) return;
    state = State::Stopped;
    if (main.stopAction != ParticleSystemStopAction::None) stopActionPending = true;
}

void ParticleSystem::ResetBursts() {
    bursts.resize(emission.bursts.size());
    for (size_t i = 0; i < bursts.size(); ++i) {
        const ParticleSystemBurst& b = emission.bursts[i];
        bursts[i].next = b.time;
        bursts[i].cyclesLeft = b.cycleCount > 0 ? b.cycleCount : -1;
    }
}

ParticleSystem::Particle ParticleSystem::Read(size_t i) const {
    Particle p;
    p.position = {Run(kPosX)[i], Run(kPosY)[i], Run(kPosZ)[i]};
    p.velocity = {Run(kVelX)[i], Run(kVelY)[i], Run(kVelZ)[i]};
    p.color = {Run(kRed)[i], Run(kGreen)[i], Run(kBlue)[i], Run(kAlpha)[i]};
    p.size = Run(kSize)[i];
    p.age = Run(kAge)[i];
    p.lifetime = Run(kLifetime)[i];
    return p;
}

// Room for `limit` particles, the live ones kept; only a larger maxParticles takes it again.
void ParticleSystem::MakeRoom(size_t limit) {
    if (room >= limit) return;
    std::unique_ptr<float[]> larger(new float[kFields * limit]);
    for (size_t f = 0; f < kFields; ++f) {
        const float* from = Run(static_cast<Field>(f));
        std::copy(from, from + liveCount, larger.get() + f * limit);
    }
    store.swap(larger);
    room = limit;
}

void ParticleSystem::Spawn(int count) {
    const size_t limit = static_cast<size_t>(std::max(main.maxParticles, 0));
    MakeRoom(limit);
    const size_t added = liveCount < limit ? std::min(limit - liveCount, static_cast<size_t>(count)) : 0;
    if (added > 0) {
        Vector3 origin;
        Quaternion rotation;
        GetTransform().GetPositionAndRotation(origin, rotation);  // one walk up the parents
        const Vector3 forward = rotation * Vector3::Forward();
        const Vector3 velocity = forward * main.startSpeed;
        moving = (moving && liveCount > 0) || velocity != Vector3::Zero() || main.gravityModifier != 0.0f;
        const Color& c = main.startColor;
        const float values[kFields] = {
            0.0f,          main.startLifetime, origin.x, origin.y, origin.z, velocity.x,
            velocity.y,    velocity.z,         c.r,      c.g,      c.b,      c.a,
            main.startSize};
        for (size_t f = 0; f < kFields; ++f) {
            float* run = Run(static_cast<Field>(f)) + liveCount;
            std::fill(run, run + added, values[f]);
        }
        if (shape.enabled || main.startSpeedSpread != 0.0f || main.startSizeSpread != 0.0f)
            Scatter(liveCount, added, origin, forward, rotation * Vector3::Right(), rotation * Vector3::Up());
        liveCount += added;
    }
    Wake();
}

float ParticleSystem::Noise() {
    // xorshift32: cheap, and the system's own, so effects never move the game's draws.
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return static_cast<float>(noiseState >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

void ParticleSystem::Scatter(size_t first, size_t count, Vector3 origin, Vector3 forward, Vector3 right, Vector3 up) {
    constexpr float kPi = 3.14159265f;
    const float cosMax = std::cos(std::clamp(shape.angle, 0.0f, 180.0f) * kPi / 180.0f);
    float* const px = Run(kPosX);
    float* const py = Run(kPosY);
    float* const pz = Run(kPosZ);
    float* const vx = Run(kVelX);
    float* const vy = Run(kVelY);
    float* const vz = Run(kVelZ);
    float* const size = Run(kSize);
    for (size_t i = first; i < first + count; ++i) {
        Vector3 dir = forward;
        Vector3 start = origin;
        if (shape.enabled) {
            const float phi = kPi * Noise();
            const Vector3 across = right * std::cos(phi) + up * std::sin(phi);
            if (shape.shapeType == ParticleSystemShapeType::Sphere) {
                const float z = Noise();
                dir = forward * z + across * std::sqrt(std::fmax(0.0f, 1.0f - z * z));
                start = origin + dir * (shape.radius * 0.5f * (Noise() + 1.0f));
            } else {
                const float c = cosMax + (1.0f - cosMax) * 0.5f * (Noise() + 1.0f);
                dir = forward * c + across * std::sqrt(std::fmax(0.0f, 1.0f - c * c));
                start = origin + across * (shape.radius * std::sqrt(0.5f * (Noise() + 1.0f)));
            }
        }
        const float speed = main.startSpeed * (1.0f + main.startSpeedSpread * Noise());
        px[i] = start.x, py[i] = start.y, pz[i] = start.z;
        vx[i] = dir.x * speed, vy[i] = dir.y * speed, vz[i] = dir.z * speed;
        size[i] = main.startSize * (1.0f + main.startSizeSpread * Noise());
    }
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.color;
    const Color k = colorOverLifetime.color.Evaluate(p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f);
    return {p.color.r * k.r, p.color.g * k.g, p.color.b * k.b, p.color.a * k.a};
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.size;
    return p.size * std::fmax(0.0f, sizeOverLifetime.size.Evaluate(p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f));
}

// Emission over the span [from, to) of the current cycle.
void ParticleSystem::EmitOver(float from, float to) {
    if (!emission.enabled) return;
    rateCarry += std::max(emission.rateOverTime, 0.0f) * (to - from);
    if (rateCarry >= 1.0f) {
        const float whole = std::floor(rateCarry);
        rateCarry -= whole;
        Spawn(static_cast<int>(whole));
    }
    if (bursts.size() != emission.bursts.size()) ResetBursts();  // bursts changed while playing
    for (size_t i = 0; i < bursts.size(); ++i) {
        const ParticleSystemBurst& b = emission.bursts[i];
        BurstState& s = bursts[i];
        while (s.cyclesLeft != 0 && s.next < to) {
            if (s.next >= from) Spawn(b.count);
            s.next += std::max(b.repeatInterval, kMinRepeatInterval);
            if (s.cyclesLeft > 0) --s.cyclesLeft;
        }
    }
}

void ParticleSystem::Step() {
    if (state == State::Paused) return;
    const float frame = main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float dt = frame * main.simulationSpeed;
    if (dt <= 0.0f) return;

    AgeAndMove(dt);
    if (state == State::Playing && emitting) {
        sincePlay += dt;
        // Only the part of the frame past the start delay emits.
        float remaining = std::min(dt, sincePlay - main.startDelay);
        const float duration = std::max(main.duration, kMinDuration);
        for (int cycles = 0; remaining > 0.0f && cycles < kMaxCyclesPerStep;) {
            const float from = cycleTime;
            const float to = std::min(from + remaining, duration);
            EmitOver(from, to);
            remaining -= to - from;
            cycleTime = to;
            if (cycleTime < duration) break;
            if (!main.loop) {
                emitting = false;
                break;
            }
            cycleTime = 0.0f;
            ResetBursts();
            ++cycles;
        }
    }
    StopIfDone();
}

// Ages every particle and moves it along its velocity, then drops those past their lifetime. A
// particle that dies moves too, which nobody sees; the survivors' values are those of one
// particle stepped alone. Particles that all stand still (a system of speed 0) only age.
void ParticleSystem::AgeAndMove(float dt) {
    if (main.gravityModifier != 0.0f && liveCount > 0) {
        // Before the move, as a step of the engine's physics would.
        const float pull = 9.81f * main.gravityModifier * dt;
        float* const vy = Run(kVelY);
        for (size_t i = 0; i < liveCount; ++i)
            vy[i] -= pull;
        moving = true;
    }
    const ParticleRuns runs{Run(kAge),
                            Run(kLifetime),
                            {Run(kPosX), Run(kPosY), Run(kPosZ)},
                            {Run(kVelX), Run(kVelY), Run(kVelZ)}};
    const bool anyDied = moving ? AgeRuns<true>(runs, liveCount, dt) : AgeRuns<false>(runs, liveCount, dt);
    if (anyDied) RemoveDead();
}

// Swap-and-pop: particle order is not kept, and nothing is moved but the last one.
void ParticleSystem::RemoveDead() {
    const float* const age = Run(kAge);
    const float* const lifetime = Run(kLifetime);
    size_t count = liveCount;
    for (size_t i = 0; i < count;) {
        if (!(age[i] >= lifetime[i])) {  // the step's own test, so a NaN lifetime lives as before
            ++i;
            continue;
        }
        --count;
        for (size_t f = 0; f < kFields; ++f) {
            float* run = Run(static_cast<Field>(f));
            run[i] = run[count];
        }
    }
    liveCount = count;
}

void ParticleSystem::RunStopAction() {
    stopActionPending = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            GetGameObject().GetWorld().Destroy(&GetGameObject());
            break;
        case ParticleSystemStopAction::Callback:
            if (onStopped) onStopped();
            break;
    }
}

void ParticleSystem::StepAll(World& world) {
    // Nothing a step does enables, disables or wakes another system, so the list holds still
    // until the stop actions below.
    for (ParticleSystem* ps : steppingSystems) {
        if (&ps->GetGameObject().GetWorld() != &world || ps->IsDestroyPending()) continue;
        ps->Step();
        if (ps->stopActionPending) stoppedThisFrame.emplace_back(ps);
    }
    std::erase_if(steppingSystems, [](const ParticleSystem* ps) { return !ps->NeedsStep(); });
    // Stop actions may deactivate or destroy objects, so they wait until every system has stepped.
    for (Ref<ParticleSystem>& ref : stoppedThisFrame)
        if (ParticleSystem* ps = ref.Get(); ps && ps->stopActionPending) ps->RunStopAction();
    stoppedThisFrame.clear();
}

}  // namespace engine
