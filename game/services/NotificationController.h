#pragma once
// The local notifications front.
#include "engine/scene/Behaviour.h"

namespace game {

class NotificationController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<NotificationController> inst;
    bool inited = false;
};

}  // namespace game
