#pragma once
// The win-pose double of the player robot. So far only shown or not.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerWinPosDouble : public engine::Behaviour {
public:
    void Awake() override;

    void Show();
    void Disable();

    static inline engine::Ref<PlayerWinPosDouble> inst;
    bool shown = false;
};

}  // namespace game
