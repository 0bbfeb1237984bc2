#pragma once
// The local notifications front.
#include "engine/scene/Behaviour.h"

namespace game {

class NotificationController : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline NotificationController* inst = nullptr;
    bool inited = false;
};

}  // namespace game
