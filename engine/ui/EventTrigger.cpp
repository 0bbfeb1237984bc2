#include "engine/ui/EventTrigger.h"

namespace engine {

namespace {
// A copy runs, so a callback may replace or clear its own slot.
void Call(const EventTrigger::Callback& slot, const PointerEventData& e) {
    if (auto cb = slot) cb(e);
}
}  // namespace

void EventTrigger::OnPointerDown(const PointerEventData& e) {
    Call(onPointerDown, e);
}
void EventTrigger::OnPointerUp(const PointerEventData& e) {
    Call(onPointerUp, e);
}
void EventTrigger::OnPointerClick(const PointerEventData& e) {
    Call(onPointerClick, e);
}
void EventTrigger::OnBeginDrag(const PointerEventData& e) {
    Call(onBeginDrag, e);
}
void EventTrigger::OnDrag(const PointerEventData& e) {
    Call(onDrag, e);
}
void EventTrigger::OnEndDrag(const PointerEventData& e) {
    Call(onEndDrag, e);
}

}  // namespace engine
