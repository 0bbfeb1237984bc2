#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Frames are rounded up to a multiple of kGrain and kept, once freed, on one free list per
// size; frames larger than kLargest go straight to the allocator. The lists live as long as
// the program: a freed frame is kept for the next routine of its size, never returned.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeFrame {
    FreeFrame* next;
};

FreeFrame* freeFrames[kClasses] = {};

std::size_t SizeClass(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t c = SizeClass(size);
    if (FreeFrame* f = freeFrames[c]) {
        freeFrames[c] = f->next;
        return f;
    }
    return ::operator new((c + 1) * kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = SizeClass(size);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeFrames[c];
    freeFrames[c] = f;
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> self) const noexcept {
    RoutineTask* task = promise->task;
    task->current = self;
    switch (kind) {
        case 1:
            task->wait = WaitKind::EndOfFrame;
            break;
        case 2:
            task->wait = WaitKind::Seconds;
            task->queuedFrame = Time::FrameCount();
            task->until = Time::TimeSinceStartPrecise() + seconds;
            break;
        default:
            task->wait = WaitKind::SecondsRealtime;
            task->queuedFrame = Time::FrameCount();
            task->until = Time::RealtimeSinceStartupPrecise() + seconds;
            break;
    }
    RoutineScheduler::NoteWait(*task);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> self) noexcept {
    auto& p = child.promise();
    p.task = parent->task;
    p.continuation = self;
    parent->task->current = child;
    return child;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        p.task->current = p.continuation;
        return p.continuation;
    }
    p.task->finished = true;
    return std::noop_coroutine();
}

}  // namespace engine
