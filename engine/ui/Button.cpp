#include "engine/ui/Button.h"

namespace engine {

// Callbacks are copied before the call: a callback may replace itself.
void Button::OnPointerDown(const PointerEventData& e) {
    if (auto cb = onPointerDown) cb(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
    if (auto cb = onPointerUp) cb(e);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (auto cb = onClick) cb();
}

}  // namespace engine
