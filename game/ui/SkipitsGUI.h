#pragma once
// The skip-it ticket counter.
#include "engine/scene/Behaviour.h"

namespace game {

class SkipitsGUI : public engine::Behaviour {
public:
    void Awake() override;
    // A negative quantity shows the current tickets.
    void UpdateText(int quantity, bool animateText);

    static inline engine::Ref<SkipitsGUI> inst;
    int shownQuantity = 0;
    int pops = 0;
};

}  // namespace game
