#pragma once
// The outfit menu. So far only the skip-it icon of its video cells.
#include "engine/scene/Behaviour.h"

namespace game {

class CustomizationMenu : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<CustomizationMenu> inst;
    bool showsSkipitsIcon = false;
};

}  // namespace game
