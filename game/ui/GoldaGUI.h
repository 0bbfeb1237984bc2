#pragma once
// The coin counter. Shows a number in the shared counter format; the display itself comes with the HUD.
#include "engine/scene/Behaviour.h"

namespace game {

class GoldaGUI : public engine::Behaviour {
public:
    void Awake() override;
    // quantity 0 shows the current coins; animateText plays the counter's pop.
    void UpdateGoldaText(int quantity, bool animateText);

    static inline engine::Ref<GoldaGUI> inst;
    int shownQuantity = 0;
    int pops = 0;  // pop animations started
};

}  // namespace game
