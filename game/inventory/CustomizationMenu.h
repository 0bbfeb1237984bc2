#pragma once
// The outfit menu. So far the skip-it icon of its video cells and its open state.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/inventory/CustomizationCell.h"
#include "game/inventory/CustomizationType.h"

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

    // The cells of the tab of that type, in the menu's order; empty when no tab has it.
    const std::vector<engine::Ref<CustomizationCell>>& GetCellsOfType(CustomizationType type) const {
        return cellsByType[static_cast<int>(type)];
    }

    static inline engine::Ref<CustomizationMenu> inst;
    std::vector<engine::Ref<CustomizationCell>> cellsByType[3];  // by CustomizationType
    bool showsSkipitsIcon = false;
    FlowChecker flowChecker;
};

}  // namespace game
