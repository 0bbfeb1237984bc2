#pragma once
// The skip-it ticket counter of the HUD.
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/ui/CurrencyCounterGUI.h"

namespace game {

class SkipitsGUI : public CurrencyCounterGUI {
public:
    // From CountersGUI.Init: shows the stored tickets without the bump.
    void Init();
    // Any negative quantity stands for the stored tickets; 0 is shown as 0.
    void UpdateText(int quantity, bool animateText);

    static inline engine::Ref<SkipitsGUI> inst;

    engine::Subscription skipitsListener;  // connected where inst is set
};

}  // namespace game
