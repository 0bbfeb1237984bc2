#include "game/battle/ObservableParent.h"

#include "engine/scene/Transform.h"
#include "game/core/Tween.h"

namespace game {

void ObservableParent::Init() {
    inst = this;
    inited = true;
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

void ObservableParent::BreakWaving() {}

bool ObservableParent::isFacedToLeft() const {
    float yaw = GetTransform().LocalEulerAngles().y;
    if (yaw < 0.0f) yaw += 360.0f;
    if (yaw == 0.0f) return Tween::RandomBoolean();
    return yaw > 180.0f;
}

}  // namespace game
