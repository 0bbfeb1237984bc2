/*
 * Forwards each pointer event to the matching callback and answers whether the button takes
 * touches at all.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractive() const {
    // The button's own flag is tested first, so the walk up the canvas groups is skipped when it
    // is off.
    return interactable && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

// Callbacks are copied before the call: a callback may replace itself.
void Button::OnPointerDown(const PointerEventData& e) {
    if (auto cb = onPointerDown) cb(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
    if (auto cb = onPointerUp) cb(e);
}

void Button::OnPointerClick(const PointerEventData&) {
    // An unset callback tests false and is skipped; calling it would throw.
    if (auto cb = onClick) cb();
}

void Button::OnBeginDrag(const PointerEventData& e) {
    if (auto cb = onBeginDrag) cb(e);
}

void Button::OnDrag(const PointerEventData& e) {
    if (auto cb = onDrag) cb(e);
}

void Button::OnEndDrag(const PointerEventData& e) {
    if (auto cb = onEndDrag) cb(e);
}

}  // namespace engine
