#pragma once
// The defeat screen with its revive offer. So far only the skip-it icon of its video button.
#include "engine/scene/Behaviour.h"

namespace game {

class Menu_Gamover_Fail : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    // Opens the revive offer.
    void ShowUp();
    // The paid or watched revive.
    void Revive();
    // "No, thanks": the defeat is accepted.
    void Refuse();

    static inline engine::Ref<Menu_Gamover_Fail> inst;
    bool showsSkipitsIcon = false;
    bool shown = false;
};

}  // namespace game
