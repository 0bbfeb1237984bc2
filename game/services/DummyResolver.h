#pragma once
// The start-up object that makes the save store ready and hooks the remote-settings reader
// to the services kit's one-shot event. It must exist before the kit's fetch completes: a
// handler added after the event is never called. It lives above the store because it knows
// both: the kit's advert values go with the game's defaults, posted as one list.
#include "engine/scene/Behaviour.h"

namespace game {

class DummyResolver : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game
