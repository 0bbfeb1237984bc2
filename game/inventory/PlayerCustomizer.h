#pragma once
// The cosmetic customizer of the robot. So far only its singleton and its attachment
// equipper, which the win-pose double reads.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/inventory/ModuleEquipper.h"

namespace game {

class PlayerCustomizer : public engine::Behaviour {
public:
    // Once, from the player controller's start-up.
    void Init() { inst = this; }

    static inline engine::Ref<PlayerCustomizer> inst;
    engine::Ref<ModuleEquipper> _equipper;
};

}  // namespace game
