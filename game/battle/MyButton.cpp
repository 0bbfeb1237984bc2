#include "game/battle/MyButton.h"

namespace game {

// Callbacks are copied before the call: a callback may replace itself.
void MyButton::OnPointerDown(const engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    lastPos_down = e.position;
    if (auto cb = onDown) cb();
}

void MyButton::OnPointerUp(const engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    lastPos_up = e.position;
    if (auto cb = onUp) cb();
}

}  // namespace game
