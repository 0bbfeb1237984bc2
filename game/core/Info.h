#pragma once
// A frame-rate readout for developers: twice a second of game time it shows the smoothed
// frames per second. A frozen game (time scale 0) stops refreshing it.
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class Info : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    engine::Ref<engine::Text> text;

    static constexpr float refreshTime = 0.5f;

private:
    engine::Routine Refresh();
};

}  // namespace game
