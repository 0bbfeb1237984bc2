#pragma once
// The robot's cosmetic customizer: outfit modules, face and colour. So far only its set-up,
// which leaves it inactive until the customization menu opens.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class PlayerCustomizer : public engine::Behaviour {
public:
    // Once, from the combat controller's start-up.
    void Init();

    static inline engine::Ref<PlayerCustomizer> inst;
};

}  // namespace game
