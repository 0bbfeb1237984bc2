#pragma once
// The panel of tips after a lost fight; shown from level 3.
#include "engine/scene/Behaviour.h"

namespace game {

class TipsOnFail : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void ShowUp();
    void HideDown();

    static inline engine::Ref<TipsOnFail> inst;
    bool inited = false;
    bool shown = false;
};

}  // namespace game
