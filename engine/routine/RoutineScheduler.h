#pragma once
// Keeps every running routine with what it waits for, and resumes them in the frame's two
// routine phases. Tasks are kept in start order, so routines resume in a stable order.
// Steady state allocates nothing: waiting only rewrites a task's fields.
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(const Behaviour* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* host);
    bool IsRunning(RoutineHandle handle) const;
    // Ends every routine at once (the world is going away).
    void Clear();

    // After Update: next-frame waits from earlier frames and elapsed timed waits.
    void ResumeFramePhase();
    // After drawing: end-of-frame waits queued before this phase began.
    void ResumeEndOfFramePhase();

    size_t Count() const { return tasks.size(); }
    // The task whose routine is running right now (used by the wait awaiters).
    static RoutineTask* Running() { return running; }
    // Stamps a wait just queued, so a phase never resumes what was queued during itself.
    static void NoteWait(RoutineTask& task);

private:
    friend class Routine;
    void Resume(RoutineTask& task);
    void StepNextFrame(RoutineTask& task, int frame);
    void Compact();
    void Kill(RoutineTask& task);
    RoutineTask* Find(RoutineHandle handle) const;

    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::vector<std::unique_ptr<RoutineTask>> spare;  // finished tasks kept for reuse
    size_t made = 0;  // tasks this scheduler has made
    uint64_t nextId = 1;
    bool dirty = false;
    static RoutineTask* running;
    static int endOfFramePassNow;
    bool endOfFrameWaitQueued = false;  // set by an end-of-frame wait of this scheduler's
};

}  // namespace engine
