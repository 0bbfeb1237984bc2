#pragma once
// A pressable element whose owner sets the callbacks. Not interactable (itself, or through a
// canvas group above it): touches pass it by.
#include <functional>

#include "engine/ui/PointerTarget.h"

namespace engine {

class Button : public PointerTarget {
public:
    bool IsInteractive() const override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    // Only with a drag callback of its own; otherwise a scroll view above takes the drag.
    bool HandlesDrag() const override { return onBeginDrag || onDrag || onEndDrag; }

    bool interactable = true;
    std::function<void(const PointerEventData&)> onPointerDown;
    std::function<void(const PointerEventData&)> onPointerUp;
    std::function<void()> onClick;
    std::function<void(const PointerEventData&)> onBeginDrag;
    std::function<void(const PointerEventData&)> onDrag;
    std::function<void(const PointerEventData&)> onEndDrag;
};

}  // namespace engine
