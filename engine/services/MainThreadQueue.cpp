/*
 * Collects work under a mutex and runs it on whichever thread calls RunPosted.
 */
#include "engine/services/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Posted() {
    static std::vector<std::function<void()>> posted;
    return posted;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard<std::mutex> hold(Lock());
    Posted().push_back(std::move(work));
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard<std::mutex> hold(Lock());
        if (Posted().empty()) return;
        // Swapping the list out lets work run unlocked, so it may itself call Post without
        // deadlocking; what it posts waits for the next RunPosted.
        due.swap(Posted());
    }
    for (auto& work : due)
        if (work) work();
}

void MainThreadQueue::ResetStatics() {
    const std::lock_guard<std::mutex> hold(Lock());
    Posted().clear();
}

}  // namespace engine
