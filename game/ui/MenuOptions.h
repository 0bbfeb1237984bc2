#pragma once
// The options menu behind the gear button. Only what the battle side calls is here yet:
// the singleton and closing the gear from outside (a tap anywhere closes it).
#include "engine/scene/Behaviour.h"

namespace game {

class MenuOptions : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // Closes the options gear when it is open.
    void Hide_Inner();

    static inline MenuOptions* inst = nullptr;

    bool isOpen = false;
};

}  // namespace game
