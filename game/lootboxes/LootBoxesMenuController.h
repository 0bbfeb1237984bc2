#pragma once
// The loot-box menu; its root object is activated just before its Init.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace game {

class LootBoxesMenuController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<LootBoxesMenuController> inst;
    bool inited = false;
    // A short back-and-forth in degrees over 0..1, shared with other buttons' wiggles.
    engine::AnimationCurve curve_btnsShake_fx;
};

}  // namespace game
