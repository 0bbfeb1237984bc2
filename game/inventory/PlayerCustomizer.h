#pragma once
// The robot's cosmetic customizer: outfit modules, face and colour. So far its set-up, which
// leaves it inactive until the customization menu opens, and its attachment equipper, which
// the win-pose double reads.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/inventory/ModuleEquipper.h"

namespace game {

class PlayerCustomizer : public engine::Behaviour {
public:
    // Once, from the combat controller's start-up.
    void Init();

    static inline engine::Ref<PlayerCustomizer> inst;
    engine::Ref<ModuleEquipper> _equipper;
    // The body and face textures by outfit id (its colour and face changers' lists); the league
    // robot wears them too.
    std::vector<std::string> robotTextures;
    std::vector<std::string> faceTextures;
};

}  // namespace game
