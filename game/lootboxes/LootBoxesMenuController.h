#pragma once
// The loot-box menu; its root object is activated just before its Init.
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "game/core/FlowChecker.h"

namespace game {

class LootBoxesMenuController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // So far the screen only opens and closes at once. False unless fully hidden.
    bool ShowUp();
    void HideDown();
    // Fully open and nothing animating.
    bool CanClick() const { return flowChecker.currState == FlowChecker::FlowState::ON; }
    // The unopened boxes of all kinds.
    static int HasLootboxes();
    // The player level at which a box was last opened (0 on a new game).
    static int lastTimeOpenedLb();

    static inline engine::Ref<LootBoxesMenuController> inst;
    bool inited = false;
    FlowChecker flowChecker;
    // A short back-and-forth in degrees over 0..1, shared with other buttons' wiggles.
    engine::AnimationCurve curve_btnsShake_fx;
};

}  // namespace game
