#pragma once
// The fight. It installs the fight's touch handlers, which turn the finger's position into
// centimetres on the screen and feed the aim pivot (the pivot decides whether a drag aims).
#include "engine/math/Vector3.h"
#include "game/battle/GameState.h"

namespace game {

class GSt_active : public GameState {
public:
    GSt_active() : GameState(GameStateType::ACTIVE) {}
    void Apply() override;

    void OnMouseDown();
    void OnMouseUp();
    // Every frame while ACTIVE.
    void OnUpdate();
    // Whether this fight may bring the first levels' lessons: not a planet mission's fight nor
    // a league match.
    static bool FightMayBringLesson();

    static GSt_active* const inst;
    bool mousePressed = false;
    engine::Vector2 mousePosCm;
    // The one instance's fields as constructed.
    static void ResetStatics() {
        inst->mousePressed = false;
        inst->mousePosCm = {};
    }

private:
    static engine::Vector2 FingerPosCm();
    void CheckEditorKeys();
};

}  // namespace game
