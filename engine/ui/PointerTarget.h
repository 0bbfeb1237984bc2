#pragma once
// A user-interface element that handles touches: the one drawn on top under a finger gets its
// down; the same element gets the drag calls while that finger moves, the up, and the click
// when the finger lifts over it again. A drag begins once the finger has moved
// EventSystem::dragThreshold pixels from where it pressed; it ends, before the up, when the
// finger lifts. An element that is not interactive is passed over, as if it were not there.
// An element may also hand its press on to the touch area beneath, which then follows that
// finger as if it had been pressed itself (controls that both press and let the finger aim).
// An element that takes no drags hands a drag that begins on it to the nearest element above
// it that takes its children's drags (a scroll view): that one follows the finger from there
// on, and the lift is no click.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;  // finger id; -1 for the mouse
    Vector2 position;   // screen pixels
    Vector2 pressPosition;
    Vector2 delta;          // since the last event of this pointer
    bool dragging = false;  // a drag has begun (still true in its end, up and click)
};

class PointerTarget : public Behaviour {
public:
    virtual bool IsInteractive() const { return true; }
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
    virtual void OnDrag(const PointerEventData& /*e*/) {}
    virtual void OnEndDrag(const PointerEventData& /*e*/) {}
    virtual bool HandlesDrag() const { return true; }
    virtual bool TakesChildDrags() const { return false; }

    bool passPressToTouchAreas = false;
};

}  // namespace engine
