#pragma once
// Resumable timed routines as C++20 coroutines. A function returning Routine may
// co_await NextFrame{}, EndOfFrame{}, WaitSeconds{s} (scaled game time),
// WaitSecondsRealtime{s}, NextFrameStepping{...} (a next-frame wait that a plain function can
// extend frame by frame), or another Routine (which runs nested until it ends).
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

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime };

struct RoutineTask;

// Waits for the next frame like NextFrame, but from then on the scheduler calls step(task) in
// the routine's place, once a frame, and resumes the routine only when step asks: it answers
// NextFrame (this frame is done: call again next frame), EndOfFrame (this frame is done: resume
// the routine in this frame's end-of-frame phase) or None (resume the routine now, as a plain
// next-frame wait would). A routine whose frames are mostly alike does them in step without the
// cost of a resume; it must carry on after this wait exactly as after the frames step did.
// step finds its data at task.stepping.arg; whoever clears task.stepping (the data is going
// away) makes the routine resume instead, and step must then stop touching the data.
// hint: where the (at most 128) bytes that step reads first begin; the scheduler fetches them
// a few tasks ahead. Only a hint: it is never read through, so it may be stale or null.
struct NextFrameStepping {
    WaitKind (*step)(RoutineTask& task) = nullptr;
    void* arg = nullptr;
    const void* hint = nullptr;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Behaviour;
class RoutineScheduler;

// Coroutine frames are kept for reuse, one free list per frame size, so a routine started again
// and again (a tween's step, a timed sequence of the fight) takes back a frame it used before:
// once every kind of routine has run, starting one allocates nothing. A size that runs dry
// takes a quarter more frames than it has, so new peaks of routines at once rarely allocate.
// Main thread only.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
    // Frames waiting for reuse, over all sizes.
    static std::size_t PooledCount();
    // Hands every pooled frame back to the system; frames in use are not affected.
    static void ResetStatics();
};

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

    // Its own type, so plain next-frame waits keep their frames small.
    struct SteppingAwaiter {
        promise_type* promise;
        NextFrameStepping stepping;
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
        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Free(frame, size);
        }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        NextFrameAwaiter await_transform(NextFrame) { return {this}; }
        SteppingAwaiter await_transform(NextFrameStepping s) { return {this, s}; }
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

// What the frame's pass reads of every task comes first, in one cache line.
struct alignas(64) RoutineTask {
    WaitKind wait = WaitKind::None;
    int queuedFrame = 0;  // a next-frame wait is never resumed in the frame it was queued
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    NextFrameStepping stepping;  // of a next-frame wait that steps in place
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost running routine of a nested chain
    const Behaviour* host = nullptr;
    RoutineScheduler* scheduler = nullptr;
    double until = 0;  // for timed waits: the clock value to reach
};

inline void Routine::NextFrameAwaiter::await_suspend(std::coroutine_handle<> self) const noexcept {
    RoutineTask* task = promise->task;
    task->current = self;
    task->wait = WaitKind::NextFrame;
    task->queuedFrame = Time::FrameCount();
}

inline void Routine::SteppingAwaiter::await_suspend(std::coroutine_handle<> self) const noexcept {
    NextFrameAwaiter{promise}.await_suspend(self);
    promise->task->stepping = stepping;
}

}  // namespace engine
