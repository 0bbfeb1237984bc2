#pragma once
// The coin counter of the HUD.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/ui/CurrencyCounterGUI.h"

namespace game {

class GoldaGUI : public CurrencyCounterGUI {
public:
    // From CountersGUI.Init: shows the stored coins without the bump.
    void Init();
    // quantity 0 stands for the stored coins, so an explicit 0 cannot be shown; animateText
    // plays the number's bump.
    void UpdateGoldaText(int quantity, bool animateText);
    // The stored coins in the counter format.
    std::string GetCurrGoldaText() const;

    static inline engine::Ref<GoldaGUI> inst;

    engine::Subscription goldaListener;  // connected where inst is set
};

}  // namespace game
