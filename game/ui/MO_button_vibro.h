#pragma once
// The options panel's vibration toggle; switching it on buzzes once so the player feels it.
#include "game/ui/MO_button.h"

namespace game {

class MO_button_vibro : public MO_button {
public:
    void Prepare() override;
    void OnClick() override;
};

}  // namespace game
