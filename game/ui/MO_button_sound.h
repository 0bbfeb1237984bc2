#pragma once
// The options panel's sound-effects toggle. The click after the flip is heard only when it
// switched sound on.
#include "game/ui/MO_button.h"

namespace game {

class MO_button_sound : public MO_button {
public:
    void Prepare() override;
    void OnClick() override;
};

}  // namespace game
