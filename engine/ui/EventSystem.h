#pragma once
// Dispatches the frame's touches (or the mouse when no finger is down) to the user interface
// and then to the touch areas, in the world's input phase. Installed by the first canvas or
// touch area that is enabled.
#include "engine/math/Vector3.h"

namespace engine {

class PointerTarget;

class EventSystem {
public:
    static void Install();
    static void Process();
    // Forgets held pointers and the installation, as at start-up.
    static void ResetStatics();

    struct Hit {
        PointerTarget* target = nullptr;
        bool blocked = false;  // an element without an interactive handler lies on top
    };
    // The element a touch at this screen point reaches. World-space canvases are not hit.
    static Hit Raycast(Vector2 screenPos);

    // Screen pixels a finger moves from its press before a drag begins, so a tap with a
    // little jitter stays a tap.
    static constexpr float kDefaultDragThreshold = 10.0f;
    static inline float dragThreshold = kDefaultDragThreshold;
};

}  // namespace engine
