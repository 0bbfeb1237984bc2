#pragma once
// The options menu behind the gear button. Only what the battle side calls is here yet:
// the singleton, closing the gear from outside (a tap anywhere closes it) and the music button
// that an undecided music setting turns on.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/MO_button_music.h"

namespace game {

class MenuOptions : public engine::Behaviour {
public:
    void Awake() override;

    // Closes the options gear when it is open.
    void Hide_Inner();

    static inline engine::Ref<MenuOptions> inst;

    bool isOpen = false;
    engine::Ref<MO_button_music> btn_music;
};

}  // namespace game
