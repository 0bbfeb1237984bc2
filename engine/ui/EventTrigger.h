#pragma once
// Pointer callbacks for any element, where a Button's press semantics are not wanted: a
// joystick pad, an aim area, a panel that closes on a tap. It is always interactive; a
// canvas group that does not block raycasts still lets touches pass it by.
#include <functional>

#include "engine/ui/PointerTarget.h"

namespace engine {

class EventTrigger : public PointerTarget {
public:
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    using Callback = std::function<void(const PointerEventData&)>;
    Callback onPointerDown;
    Callback onPointerUp;
    Callback onPointerClick;
    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;
};

}  // namespace engine
