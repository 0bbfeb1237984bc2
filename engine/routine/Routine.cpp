#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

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
