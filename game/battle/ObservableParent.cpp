#include "game/battle/ObservableParent.h"

#include "game/enemies/EnemyController.h"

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

void ObservableParent::RestoreRotToDef(float /*time*/) {}

void ObservableParent::OnKnockOut() {}

bool ObservableParent::IsRaycastingEnemy(float /*splashRadius*/) {
    const EnemyController* enemies = EnemyController::inst.Get();
    return enemies && enemies->currEnemy && enemies->appeared;
}

}  // namespace game
