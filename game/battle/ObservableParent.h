#pragma once
// The aim pivot: turns the drag of the fight's finger (in centimetres) into aiming, and carries
// the view through the menu waving and the camera rig's moves between its poses. So far it keeps
// the drag it was given, the fight-end hooks, its turns back to rest and the menu waving, and
// the position moves that the rig's move tween drives.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/core/TweenValue.h"

namespace game {

class ObservableParent : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // The menu pose: default position, no rotation, menu waving.
    void Prepare();
    // x, y in centimetres on the screen.
    void SetMousePosStart(float x, float y);
    void OnDrag(float x, float y);
    void OnMouseReleased();
    void OnLvlComplete();
    void OnRevive();
    // The slow look aside of the menu poses; nothing while the waving runs.
    void CheckStartWavingOnPrepare();
    // Turns to straight ahead, then waves aside and back without end.
    void StartWavingOnWin();
    void BreakWaving();
    void RestoreRotToDef(float time);
    void RestoreRotToZero(float time);
    // Prepares a move from the current position to posLootBox (true) or posDef; the camera's
    // move tween places the node along it with EvaluatePosTo.
    void SetPosDiffTo(bool lootBox);
    void EvaluatePosTo(float percent);
    // The aim pivot faces left: local yaw above 180; a coin flip at exactly 0.
    bool isFacedToLeft() const;

    static inline engine::Ref<ObservableParent> inst;
    engine::Vector3 posDef{0.0f, 3.5f, 0.0f};
    engine::Vector3 rotDefault{3.0f, 0.0f, 0.0f};
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    TweenValue tweenRestoreRot;
    TweenValue tweenWaving;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 posLootBox{0.0f, 0.5f, 3.0f};
    bool inited = false;
    engine::Vector2 mousePosStart;
    engine::Vector2 mousePosLast;
    bool dragging = false;
    int dragCalls = 0;

private:
    void TurnTo(engine::Vector3 rotation, float time);
    void OnWinWavingPrepare();
    void ApplyRotation(float v);
};

}  // namespace game
