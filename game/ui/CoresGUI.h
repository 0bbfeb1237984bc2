#pragma once
// The cores counter; remembers the number it shows.
#include "engine/scene/Behaviour.h"

namespace game {

class CoresGUI : public engine::Behaviour {
public:
    void Awake() override;
    // quantity 0 shows the current cores.
    void UpdateText(int quantity, bool animateText);

    static inline engine::Ref<CoresGUI> inst;
    int shownQuantity = 0;
    int pops = 0;
};

}  // namespace game
