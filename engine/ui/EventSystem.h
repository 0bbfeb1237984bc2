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

    struct Hit {
        PointerTarget* target = nullptr;
        bool blocked = false;  // an element without an interactive handler lies on top
    };
    // The element a touch at this screen point reaches.
    static Hit Raycast(Vector2 screenPos);
    // Not installed, no pointer held; the next canvas or touch area installs it again.
    static void ResetStatics();
};

}  // namespace engine
