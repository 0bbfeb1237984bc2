#pragma once
// The mission-complete banner.
#include "engine/scene/Behaviour.h"

namespace game {

class MissionCompleteText : public engine::Behaviour {
public:
    void Awake() override;

    void Show();
    void Deact();

    static inline engine::Ref<MissionCompleteText> inst;
    bool shown = false;
};

}  // namespace game
