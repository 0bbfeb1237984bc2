#pragma once
// An alert object for developers, normally inactive, that one static call switches on from
// anywhere in the game.
#include "engine/scene/Behaviour.h"

namespace game {

class RedAlert : public engine::Behaviour {
public:
    // Activates the alert in the current world, inactive ones included; without one it logs.
    static void SomethingChanged();
};

}  // namespace game
