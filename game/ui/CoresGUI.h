#pragma once
// The cores counter of the HUD. It remembers the value it shows, so that battle cores reaching
// the HUD can count it up one at a time.
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/ui/CurrencyCounterGUI.h"

namespace game {

class CoresGUI : public CurrencyCounterGUI {
public:
    // From CountersGUI.Init: shows the stored cores without the bump.
    void Init();
    // quantity 0 stands for the stored cores.
    void UpdateText(int quantity, bool animateText);

    static inline engine::Ref<CoresGUI> inst;

    engine::Subscription coresListener;  // connected where inst is set
    int coresDisplayed = 0;
};

}  // namespace game
