#include "engine/routine/Routine.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELKARON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELKARON_ASAN 1
#endif
#endif
#ifdef VELKARON_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {

// A pooled frame keeps the link to the next one in its first bytes; under AddressSanitizer the
// rest is poisoned, so a routine that touches its frame after the end is still reported.
struct FreeFrame {
    FreeFrame* next;
};

struct FrameBucket {
    std::size_t size = 0;
    FreeFrame* head = nullptr;
    std::size_t count = 0;
    std::size_t total = 0;  // frames of this size ever taken from the system and not released
};

void ReleaseFrames(std::vector<FrameBucket>& buckets);

// Few sizes exist (one per kind of routine), so a short list searched in order serves. At exit the
// pooled frames go back to the system; a routine that ends later frees its own frame directly.
struct FramePool {
    std::vector<FrameBucket> buckets;
    ~FramePool() {
        ReleaseFrames(buckets);
        gone = true;
    }
    static inline bool gone = false;
};

std::vector<FrameBucket>& Buckets() {
    static FramePool pool;
    return pool.buckets;
}

constexpr std::size_t RoundedSize(std::size_t size) {
    const std::size_t unit = alignof(std::max_align_t);
    const std::size_t atLeast = size < sizeof(FreeFrame) ? sizeof(FreeFrame) : size;
    return (atLeast + unit - 1) / unit * unit;
}

FrameBucket* FindBucket(std::size_t rounded) {
    for (FrameBucket& b : Buckets())
        if (b.size == rounded) return &b;
    return nullptr;
}

void Poison([[maybe_unused]] FreeFrame* frame, [[maybe_unused]] std::size_t rounded) {
#ifdef VELKARON_ASAN
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(frame) + sizeof(FreeFrame),
                              rounded - sizeof(FreeFrame));
#endif
}

void Unpoison([[maybe_unused]] FreeFrame* frame, [[maybe_unused]] std::size_t rounded) {
#ifdef VELKARON_ASAN
    ASAN_UNPOISON_MEMORY_REGION(frame, rounded);
#endif
}

void ReleaseFrames(std::vector<FrameBucket>& buckets) {
    for (FrameBucket& b : buckets) {
        while (FreeFrame* f = b.head) {
            Unpoison(f, b.size);
            b.head = f->next;
            ::operator delete(f);
        }
        b.count = 0;
        b.total = 0;
    }
    buckets.clear();
    buckets.shrink_to_fit();
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t rounded = RoundedSize(size);
    if (FramePool::gone) return ::operator new(rounded);
    FrameBucket* bucket = FindBucket(rounded);
    if (!bucket) bucket = &Buckets().emplace_back(FrameBucket{rounded, nullptr, 0, 0});
    if (FreeFrame* frame = bucket->head) {
        Unpoison(frame, rounded);
        bucket->head = frame->next;
        --bucket->count;
        return frame;
    }
    // Dry: a quarter more frames than this size has (one at least) go to the pool along with
    // the one asked for, so that a busy fight's ever higher peaks of routines at once (rarer
    // and rarer, each a little above the last) find their frames waiting.
    const std::size_t extra = std::max<std::size_t>(1, bucket->total / 4);
    for (std::size_t i = 0; i < extra; ++i) {
        auto* f = static_cast<FreeFrame*>(::operator new(rounded));
        f->next = bucket->head;
        bucket->head = f;
        Poison(f, rounded);
    }
    bucket->count += extra;
    bucket->total += extra + 1;
    return ::operator new(rounded);
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t rounded = RoundedSize(size);
    FrameBucket* bucket = FramePool::gone ? nullptr : FindBucket(rounded);
    if (!bucket) {
        // Taken before a reset emptied the pool: it goes straight back to the system.
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = bucket->head;
    bucket->head = f;
    ++bucket->count;
    Poison(f, rounded);
}

std::size_t RoutineFramePool::PooledCount() {
    if (FramePool::gone) return 0;
    std::size_t n = 0;
    for (const FrameBucket& b : Buckets())
        n += b.count;
    return n;
}

void RoutineFramePool::ResetStatics() {
    if (!FramePool::gone) ReleaseFrames(Buckets());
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
