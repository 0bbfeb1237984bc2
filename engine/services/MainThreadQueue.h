#pragma once
// Work handed to the main thread by a service's worker thread: posted from any thread, run on
// the main thread by the ServicePump, in the order posted. The one lock of the game, held
// only to move the list.
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    static void RunPosted();
    static void ResetStatics();
};

}  // namespace engine
