#pragma once
// The aim pivot: its local forward is where the player looks and shoots in first person. The
// drag of the fight's finger (in centimetres) turns it within a small cone while an attack
// button is held, or rolls the robot's holder while a sword strike is aimed. It is the one hit
// test of every punch, strike and shot, marks the enemy's body parts that the aim or a splash
// reaches, and carries the view through the knock-out fall, the revive, the menu waving and the
// camera rig's moves between its poses.
#include <array>
#include <functional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/core/TweenValue.h"

namespace engine {
class Collider;
}

namespace game {

class ObservableParent : public engine::Behaviour {
public:
    // Once, from the game manager's start-up; also starts the highlight routine.
    void Init();
    // First frame: the loot-box position takes its depth from the loot-box scene's node.
    void Start() override;
    // The menu pose: default position, no rotation, menu waving.
    void Prepare();
    // Positions in centimetres on the screen, x to the right, y up.
    void SetMousePosStart(engine::Vector2 mousePosStart);
    void AddOnMouseDown(std::function<void()> action);
    void OnDrag(engine::Vector2 mousePos);
    void OnMouseReleased();
    void SetSwordAimingMode(bool enabled, bool delay);
    // Whether the strike or shot that lands now hits the enemy; marks the body parts within
    // splashRadius of the aimed point.
    bool IsRaycastingEnemy(float splashRadius);
    // The aimed point on the enemy; false when the aim is off it.
    bool GetRaycastPos(engine::Vector3& pos);
    void OnKnockOut();
    void OnRevive();
    void OnLvlComplete();
    bool isFacedToLeft() const;
    // The slow look aside of the menu poses; nothing while the waving runs.
    void CheckStartWavingOnPrepare();
    // Turns to straight ahead, then waves aside and back without end.
    void StartWavingOnWin();
    void BreakWaving();
    // Both ignored while the knock-out fall runs.
    void RestoreRotToDef(float time);
    void RestoreRotToZero(float time);
    // Prepares a move from the current position to posLootBox (true) or posDef; the camera's
    // move tween places the node along it with EvaluatePosTo.
    void SetPosDiffTo(bool lootBox);
    void EvaluatePosTo(float percent);

    static constexpr float kRayLength = 20.0f;

    static inline engine::Ref<ObservableParent> inst;
    engine::Vector3 posDef{0.0f, 3.5f, 0.0f};
    engine::Vector3 rotDefault{3.0f, 0.0f, 0.0f};
    engine::Vector2 rotRange{25.0f, 25.0f};  // +- degrees of pitch (x) and yaw (y)
    float rotStepModifier = 12.0f;           // degrees per centimetre
    engine::Vector2 mouseLastPos;
    bool mouseIsPressed = false;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    TweenValue tweenRestoreRot;
    TweenValue tweenDelayBeforeRestoreRot;
    TweenValue tweenWaving;
    engine::AnimationCurve knockOutRotXCurve;
    engine::AnimationCurve knockOutPosYCurve;
    engine::Vector3 knockOutPos{0.0f, 1.175f, 0.5f};
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    TweenValue tweenKnockOut;
    TweenValue tweenRevive;
    // Highlight strength by the distance from a splash centre relative to its radius.
    engine::AnimationCurve splashDamageCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::Vector3 posLootBox{0.0f, 0.5f, 3.0f};
    bool onControlButtonPressed = false;
    bool onFireButtonPressed = false;
    bool swordAimingMode = false;
    float swordRotStepModifier = 30.0f;  // degrees of roll per centimetre
    float swordRotRangeZ = 90.0f;
    engine::Vector3 swordRotFrom;
    TweenValue tweenRestoreSwordRotation;
    std::function<void()> onMouseDown;

private:
    void TurnTo(engine::Vector3 rotation, float time);
    void OnWinWavingPrepare();
    void ApplyRotation(float v);
    void KnockOutStep(float v);
    void ReviveStep(float v);
    void SplashHighlight(engine::Vector3 center, float splashRadius);
    engine::Routine HighlightRoutine();
    void HighlightStep();

    std::vector<std::function<void()>> mouseDownActions;
    // Query buffers made once, so the per-frame highlight allocates nothing.
    std::array<engine::Collider*, 32> overlapBuffer{};
    std::array<engine::RaycastHit, 32> sweepBuffer{};
};

}  // namespace game
