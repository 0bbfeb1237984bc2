#pragma once
// The darkening behind popups.
#include "engine/scene/Behaviour.h"

namespace game {

class DarkenScreen : public engine::Behaviour {
public:
    void Awake() override;

    // Removes the darkening at once.
    void Disable();

    static inline engine::Ref<DarkenScreen> inst;
    bool dark = false;
};

}  // namespace game
