#include "engine/audio/AudioJournal.h"

namespace engine {

void AudioJournal::Record(const AudioEvent& e) {
    // Its whole room is taken at once, so a long run's memory is flat from the first play
    // rather than growing until the bound is reached; halving when full keeps recording
    // amortised constant time.
    if (maxEvents > 0 && events.capacity() < maxEvents) events.reserve(maxEvents);
    if (maxEvents > 0 && events.size() >= maxEvents)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(events.size() / 2));
    events.push_back(e);
}

int AudioJournal::CountPlays(std::string_view clipName) {
    int n = 0;
    for (const AudioEvent& e : events)
        if ((e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) && e.ClipName() == clipName)
            ++n;
    return n;
}

const AudioEvent* AudioJournal::LastPlay() {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->kind == AudioEventKind::Play || it->kind == AudioEventKind::OneShot) return &*it;
    return nullptr;
}

}  // namespace engine
