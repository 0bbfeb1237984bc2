#pragma once
// The item detail screen. So far only the skip-it icon of its upgrade-for-video button.
#include "engine/scene/Behaviour.h"

namespace game {

class EquipItemScreen : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<EquipItemScreen> inst;
    bool showsSkipitsIcon = false;
};

}  // namespace game
