// One frame's step of N running TweenValue (or TweenMove) tweens (an easing and an onUpdate each, looping so
// they keep running), in nanoseconds per tween step, and the allocations made per frame in
// steady state (which must stay 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/Easing.h"
#include "game/core/TweenController.h"
#include "game/core/TweenMove.h"
#include "game/core/TweenValue.h"
#include "tests/support/CountingNew.h"

// Steps the world once per iteration and reports the cost per tween step and the
// allocations per frame.
static void MeasureFrames(benchmark::State& state, engine::World& world, int n) {
    const long before = countingnew::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["ns_per_tween_step"] = ns / (frames * n);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}

static void BM_TweenValueStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::World world;
    world.CreateObject("tweens").AddComponent<game::TweenController>().Init();
    world.Step(1.0f / 60.0f);

    float sink = 0.0f;
    std::vector<game::TweenValue> tweens;
    tweens.reserve(n);
    for (int k = 0; k < n; ++k) {
        // Lengths spread out, so cycle ends (and their extra work) fall on different frames.
        auto& t = tweens.emplace_back(
            0.5f + 0.001f * static_cast<float>(k % 500), [&sink](float v) { sink += v; },
            &game::Easing::InOutQuad::inst);
        t.looping = game::Tween::Looping::REPEAT;
        t.Start();
    }
    for (int f = 0; f < 120; ++f)
        world.Step(1.0f / 60.0f);  // past every first cycle end

    MeasureFrames(state, world, n);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenValueStep)->Arg(100)->Arg(1000)->Arg(10000);

// The same for move tweens, each driving its own object back and forth.
static void BM_TweenMoveStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::World world;
    world.CreateObject("tweens").AddComponent<game::TweenController>().Init();
    world.Step(1.0f / 60.0f);

    std::vector<game::TweenMove> tweens;
    tweens.reserve(n);
    for (int k = 0; k < n; ++k) {
        auto& obj = world.CreateObject("moved");
        auto& t =
            tweens.emplace_back(&obj.GetTransform(), engine::Vector3{0, 0, 0}, engine::Vector3{1, 2, 3},
                                0.5f + 0.001f * static_cast<float>(k % 500), &game::Easing::InOutQuad::inst);
        t.looping = game::Tween::Looping::PING_PONG;
        t.Start();
    }
    for (int f = 0; f < 120; ++f)
        world.Step(1.0f / 60.0f);

    MeasureFrames(state, world, n);
}
BENCHMARK(BM_TweenMoveStep)->Arg(1000);

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>

// The same work for a widely used header-only tween library, side by side: N looping tweens
// with in-out-quad easing and a step callback, stepped by one 1/60 s frame each iteration
// (the library counts durations in whole milliseconds, so a frame is 16 or 17 ms).
static void BM_TweenyStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    float sink = 0.0f;
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(n);
    for (int k = 0; k < n; ++k) {
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f)
                             .during(500 + k % 500)
                             .via(tweeny::easing::quadraticInOut)
                             .onStep([&sink](float v) {
                                 sink += v;
                                 return false;
                             }));
    }
    int frame = 0;
    auto stepAll = [&] {
        const int32_t ms = (frame++ % 3 == 2) ? 16 : 17;
        for (auto& t : tweens) {
            t.step(ms);
            if (t.progress() >= 1.0f)
                t.seek(0.0f, true);
        }
    };
    for (int f = 0; f < 120; ++f)
        stepAll();

    const long before = countingnew::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        stepAll();
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["ns_per_tween_step"] = ns / (frames * n);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenyStep)->Arg(100)->Arg(1000)->Arg(10000);
#endif
