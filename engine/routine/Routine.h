#pragma once
// Resumable timed routines as C++20 coroutines. A function returning Routine may
// co_await NextFrame{}, EndOfFrame{}, WaitSeconds{s} (scaled game time),
// WaitSecondsRealtime{s}, or another Routine (which runs nested until it ends).
// A Routine does nothing until a Behaviour starts it with StartRoutine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds = 0;
};
struct WaitSecondsRealtime {
    float seconds = 0;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Behaviour;
class RoutineScheduler;
struct RoutineTask;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type* promise;
        int kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    // The wait nearly every running routine takes each frame, so it is inline.
    struct NextFrameAwaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        inline void await_suspend(std::coroutine_handle<> self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        promise_type* parent;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept;
        void await_resume() const noexcept {}
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Frames come from a recycling pool: fights start short routines (strikes, stuns,
        // blinks) all the time, and a settled frame must not reach the allocator.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        NextFrameAwaiter await_transform(NextFrame) { return {this}; }
        WaitAwaiter await_transform(EndOfFrame) { return {this, 1, 0}; }
        WaitAwaiter await_transform(WaitSeconds w) { return {this, 2, w.seconds}; }
        WaitAwaiter await_transform(WaitSecondsRealtime w) { return {this, 3, w.seconds}; }
        NestedAwaiter await_transform(Routine&& r) { return {r.Release(), this}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime };

struct RoutineTask {
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost running routine of a nested chain
    const Behaviour* host = nullptr;
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;     // for timed waits: the clock value to reach
    int queuedFrame = 0;  // a next-frame wait is never resumed in the frame it was queued
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

inline void Routine::NextFrameAwaiter::await_suspend(std::coroutine_handle<> self) const noexcept {
    RoutineTask* task = promise->task;
    task->current = self;
    task->wait = WaitKind::NextFrame;
    task->queuedFrame = Time::FrameCount();
}

}  // namespace engine
