#pragma once
// The local stand-ins answer after a delay: their waiting entries carry the real time they fall
// due at. TakeDue moves the due ones out, in the order they were asked, so that a completion
// that asks again waits for a later poll.
#include <utility>
#include <vector>

namespace engine {

template <class Entry>
std::vector<Entry> TakeDue(std::vector<Entry>& waiting, double realtimeNow) {
    std::vector<Entry> due;
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->dueAt <= realtimeNow) {
            due.push_back(std::move(*it));
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

}  // namespace engine
