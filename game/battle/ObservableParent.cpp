#include "game/battle/ObservableParent.h"

#include "engine/scene/Transform.h"
#include "game/core/Tween.h"

namespace game {

namespace {
constexpr float kWavingTime = 4.0f;
constexpr float kWinTurnTime = 0.7f;
}  // namespace

void ObservableParent::Init() {
    inst = this;
    inited = true;
    tweenRestoreRot = TweenValue(
        1.0f, [this](float v) { ApplyRotation(v); }, &Easing::InOutQuad::inst);
    tweenWaving = TweenValue(
        kWavingTime, [this](float v) { ApplyRotation(v); }, &Easing::InOutQuad::inst);
}

void ObservableParent::Prepare() {
    dragging = false;
    GetTransform().localPosition = posDef;
    GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
    CheckStartWavingOnPrepare();
}

void ObservableParent::SetMousePosStart(float x, float y) {
    mousePosStart = {x, y};
    dragging = true;
}

void ObservableParent::OnDrag(float x, float y) {
    mousePosLast = {x, y};
    ++dragCalls;
}

void ObservableParent::OnMouseReleased() {
    dragging = false;
}

void ObservableParent::OnLvlComplete() {
    dragging = false;
}

void ObservableParent::OnRevive() {}

void ObservableParent::CheckStartWavingOnPrepare() {
    if (tweenWaving.IsActive()) return;
    tweenRestoreRot.Break();  // one rotation motion at a time: they share rotFrom and rotDiff
    rotFrom = engine::Vector3::Zero();
    rotDiff = {0.0f, -5.0f, 0.0f};
    tweenWaving.looping = Tween::Looping::PING_PONG;
    tweenWaving.direction = Tween::Direction::FORWARD;
    tweenWaving.onComplete = nullptr;
    tweenWaving.SetTime(kWavingTime);
    tweenWaving.Start();
}

void ObservableParent::StartWavingOnWin() {
    tweenRestoreRot.Break();
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = Tween::SimplifyEulerAngles(engine::Vector3::Zero() - rotFrom);
    tweenWaving.looping = Tween::Looping::OFF;
    tweenWaving.direction = Tween::Direction::FORWARD;
    tweenWaving.onComplete = [this] { OnWinWavingPrepare(); };
    tweenWaving.SetTime(kWinTurnTime);
    tweenWaving.Start();
}

void ObservableParent::OnWinWavingPrepare() {
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = engine::Vector3{0.0f, 20.0f, 0.0f} - rotFrom;
    tweenWaving.looping = Tween::Looping::PING_PONG;
    tweenWaving.onComplete = nullptr;
    tweenWaving.SetTime(kWavingTime);
    tweenWaving.Start();
}

void ObservableParent::BreakWaving() {
    tweenWaving.Break();
}

void ObservableParent::RestoreRotToDef(float time) {
    TurnTo(rotDefault, time);
}

void ObservableParent::RestoreRotToZero(float time) {
    TurnTo(engine::Vector3::Zero(), time);
}

void ObservableParent::TurnTo(engine::Vector3 rotation, float time) {
    BreakWaving();
    rotFrom = Tween::GetRotation(GetTransform());
    rotDiff = Tween::SimplifyEulerAngles(rotation - rotFrom);
    tweenRestoreRot.SetTime(time);
    tweenRestoreRot.Start();
}

void ObservableParent::ApplyRotation(float v) {
    GetTransform().SetLocalEulerAngles(rotFrom + rotDiff * v);
}

void ObservableParent::SetPosDiffTo(bool lootBox) {
    posFrom = GetTransform().localPosition;
    posDiff = (lootBox ? posLootBox : posDef) - posFrom;
}

void ObservableParent::EvaluatePosTo(float percent) {
    GetTransform().localPosition = posFrom + posDiff * percent;
}

bool ObservableParent::isFacedToLeft() const {
    float yaw = GetTransform().LocalEulerAngles().y;
    if (yaw < 0.0f) yaw += 360.0f;
    if (yaw == 0.0f) return Tween::RandomBoolean();
    return yaw > 180.0f;
}

}  // namespace game
