#pragma once
// The aim pivot: turns the drag of the fight's finger (in centimetres) into aiming.
// So far it only keeps the drag it was given and the fight-end hooks.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace game {

class ObservableParent : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // x, y in centimetres on the screen.
    void SetMousePosStart(float x, float y);
    void OnDrag(float x, float y);
    void OnMouseReleased();
    void OnLvlComplete();
    void OnRevive();
    void BreakWaving();
    // The aim pivot faces left: local yaw above 180; a coin flip at exactly 0.
    bool isFacedToLeft() const;

    static inline engine::Ref<ObservableParent> inst;
    bool inited = false;
    engine::Vector2 mousePosStart;
    engine::Vector2 mousePosLast;
    bool dragging = false;
    int dragCalls = 0;
};

}  // namespace game
