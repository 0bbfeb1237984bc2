#pragma once
// The text of coins just earned.
#include "engine/scene/Behaviour.h"

namespace game {

class EarnedText : public engine::Behaviour {
public:
    void Awake() override;

    void Hide();

    static inline engine::Ref<EarnedText> inst;
    bool shown = false;
};

}  // namespace game
