#include "game/battle/ObservableParent.h"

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

}  // namespace game
