#pragma once
// The options panel's music toggle. A tap decides the music setting for good: from then on the
// remote default no longer does.
#include "game/ui/MO_button.h"

namespace game {

class MO_button_music : public MO_button {
public:
    void Prepare() override;
    void OnClick() override;
    // On look, music saved on and the current track started; also the remote default's way in.
    void EnableMusic();
};

}  // namespace game
