#pragma once
// A pressable element whose owner sets the callbacks. Not interactable: touches pass it by.
#include <functional>

#include "engine/ui/PointerTarget.h"

namespace engine {

class Button : public PointerTarget {
public:
    bool IsInteractive() const override { return interactable; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    bool interactable = true;
    std::function<void(const PointerEventData&)> onPointerDown;
    std::function<void(const PointerEventData&)> onPointerUp;
    std::function<void()> onClick;
};

}  // namespace engine
