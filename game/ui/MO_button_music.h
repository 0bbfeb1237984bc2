#pragma once
// The options menu's music button. So far its on/off look, the player's press and the turn-on
// that an undecided music setting uses when it is decided on.
#include "engine/scene/Behaviour.h"

namespace game {

class MO_button_music : public engine::Behaviour {
public:
    // Shows the button on, saves music on and plays the selected track.
    void EnableMusic();
    // The player's press: it decides the setting whichever way it goes.
    void OnClick();

    bool shownOn = false;
};

}  // namespace game
