#pragma once
// The win-pose double of the player robot. So far only shown or not.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerWinPosDouble : public engine::Behaviour {
public:
    // Once, from the combat controller's start-up; the double starts hidden.
    void Init();
    void Show();
    void Disable();

    static inline engine::Ref<PlayerWinPosDouble> inst;
    bool shown = false;
};

}  // namespace game
