#pragma once
// The outfit menu. So far the skip-it icon of its video cells and its open state.
#include "engine/scene/Behaviour.h"
#include "game/core/FlowChecker.h"

namespace game {

class CustomizationMenu : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    // Outfit cells marked new; none are offered yet.
    bool HasAtLeastOneUnseenSkin() const { return false; }
    // Closes the screen when it is open; returnToInvMenu reopens the inventory.
    void HideDown(bool returnToInvMenu);

    static inline engine::Ref<CustomizationMenu> inst;
    bool showsSkipitsIcon = false;
    FlowChecker flowChecker;
};

}  // namespace game
