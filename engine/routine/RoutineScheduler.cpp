#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

RoutineTask* RoutineScheduler::running = nullptr;
int RoutineScheduler::endOfFramePassNow = 0;

// Timed waits compare accumulated clocks; a little slack absorbs float steps that should
// land exactly on the target (60 steps of 1/60 s reach 1 s).
static constexpr double kTimeSlack = 1e-5;

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& t : tasks)
        if (t->root && !t->running) t->root.destroy();
    tasks.clear();
}

void RoutineScheduler::NoteWait(RoutineTask& task) {
    if (task.wait != WaitKind::EndOfFrame) return;
    task.queuedFrame = endOfFramePassNow;
    if (task.scheduler) task.scheduler->endOfFrameWaitQueued = true;
}

RoutineHandle RoutineScheduler::Start(const Behaviour* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::unique_ptr<RoutineTask> owned;
    if (!spare.empty()) {
        owned = std::move(spare.back());
        spare.pop_back();
        *owned = RoutineTask{};
    } else {
        // None spare: a quarter more than this scheduler has made (one at least) are made with
        // it, and both lists get room for all of them, so that the rare new peaks of routines at
        // once in a long fight find their tasks and room waiting.
        const size_t extra = std::max<size_t>(1, made / 4);
        made += extra + 1;
        tasks.reserve(made);
        spare.reserve(made);
        for (size_t i = 0; i < extra; ++i)
            spare.push_back(std::make_unique<RoutineTask>());
        owned = std::make_unique<RoutineTask>();
    }
    RoutineTask& task = *owned;
    task.id = nextId++;
    task.root = h;
    task.current = h;
    task.host = host;
    task.scheduler = this;
    h.promise().task = &task;
    tasks.push_back(std::move(owned));
    const RoutineHandle handle{task.id};
    Resume(task);
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    RoutineTask* outer = running;
    running = &task;
    task.running = true;
    task.wait = WaitKind::None;
    task.stepping = {};
    task.current.resume();
    task.running = false;
    running = outer;
    if (task.finished || task.stopRequested) Kill(task);
}

// A next-frame wait that steps in place is stepped without a resume, under the same running
// marks as a resume, so a stop from inside the step is carried out after it.
inline void RoutineScheduler::StepNextFrame(RoutineTask& task, int frame) {
    if (!task.stepping.step) {
        Resume(task);
        return;
    }
    RoutineTask* outer = running;
    running = &task;
    task.running = true;
    const WaitKind next = task.stepping.step(task);
    task.running = false;
    running = outer;
    if (task.stopRequested) {
        Kill(task);
        return;
    }
    switch (next) {
        case WaitKind::NextFrame:
            task.queuedFrame = frame;
            break;
        case WaitKind::EndOfFrame:
            task.wait = WaitKind::EndOfFrame;
            NoteWait(task);
            break;
        default:
            Resume(task);
            break;
    }
}

void RoutineScheduler::Kill(RoutineTask& task) {
    if (task.running) {
        task.stopRequested = true;  // carried out when its current step returns
        return;
    }
    if (task.root) task.root.destroy();
    task.root = {};
    task.current = {};
    task.finished = true;
    dirty = true;
}

// Tasks are appended with increasing ids and compacted in order, so the list stays sorted by
// id: a lookup is a binary search, and stopping one of many tweens stays cheap.
RoutineTask* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle) return nullptr;
    const auto it =
        std::lower_bound(tasks.begin(), tasks.end(), handle.id,
                         [](const std::unique_ptr<RoutineTask>& t, uint64_t id) { return t->id < id; });
    return it != tasks.end() && (*it)->id == handle.id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineTask* t = Find(handle);
    if (t && !t->finished) Kill(*t);
}

void RoutineScheduler::StopAll(const Behaviour* host) {
    for (auto& t : tasks)
        if (t->host == host && !t->finished) Kill(*t);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* t = Find(handle);
    return t && !t->finished && !t->stopRequested;
}

void RoutineScheduler::ResumeFramePhase() {
    const int frame = Time::FrameCount();
    const double now = Time::TimeSinceStartPrecise();
    const double real = Time::RealtimeSinceStartupPrecise();
    const size_t n = tasks.size();  // routines started during this pass already took their first step
    // With many tasks, memory is the cost: tasks a few places ahead, and what their steps read
    // first, are fetched while this one runs.
    const size_t fetchedUntil = n > 8 ? n - 8 : 0;
    for (size_t i = 0; i < n; ++i) {
        if (i < fetchedUntil) {
            __builtin_prefetch(tasks[i + 8].get(), 1);
            const RoutineTask& ahead = *tasks[i + 4];
            const char* hint = static_cast<const char*>(ahead.stepping.hint);
            __builtin_prefetch(hint);
            __builtin_prefetch(hint + 64);
            __builtin_prefetch(hint + 127);
        }
        RoutineTask& t = *tasks[i];
        if (t.finished || t.stopRequested || t.running || t.queuedFrame >= frame) continue;
        if (t.wait == WaitKind::NextFrame) {
            StepNextFrame(t, frame);
            continue;
        }
        bool due = false;
        switch (t.wait) {
            case WaitKind::Seconds:
                due = now + kTimeSlack >= t.until;
                break;
            case WaitKind::SecondsRealtime:
                due = real + kTimeSlack >= t.until;
                break;
            default:
                break;
        }
        if (due) Resume(t);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFramePhase() {
    const int pass = ++endOfFramePassNow;
    // Few routines wait for the end of the frame; without one, the pass has nothing to do.
    if (!endOfFrameWaitQueued) return;
    endOfFrameWaitQueued = false;
    const size_t n = tasks.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks[i];
        if (t.finished || t.stopRequested || t.running) continue;
        if (t.wait == WaitKind::EndOfFrame && t.queuedFrame < pass) Resume(t);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty || running) return;
    dirty = false;
    // Stable, in place: stable_partition could allocate a buffer.
    size_t w = 0;
    for (size_t r = 0; r < tasks.size(); ++r) {
        if (tasks[r]->finished)
            spare.push_back(std::move(tasks[r]));
        else
            tasks[w++] = std::move(tasks[r]);
    }
    tasks.resize(w);
}

}  // namespace engine
