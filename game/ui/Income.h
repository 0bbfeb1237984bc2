#pragma once
// The rewards popup. Only what the battle side calls is here yet: the singleton set by Init
// and hiding the popup, which some popups allow by a tap anywhere on the screen.
#include "engine/scene/Behaviour.h"

namespace game {

class Income : public engine::Behaviour {
public:
    void Init();
    // Hides the popup when it is shown and allows it (tapAnywhere: the hide comes from a tap
    // outside its buttons); returns whether it acted.
    bool HideDown(bool tapAnywhere);

    static inline engine::Ref<Income> inst;

    bool isShown = false;
    bool hideOnTapAnywhere = false;
};

}  // namespace game
