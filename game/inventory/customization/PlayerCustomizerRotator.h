#pragma once
// The drag area over the preview: a horizontal drag turns the preview robot about its
// vertical axis while the customization menu is open.
#include "engine/ui/PointerTarget.h"

namespace game {

class PlayerCustomizerRotator : public engine::PointerTarget {
public:
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    void Init();
    void Enable();
    void Disable();

    float _rotationSpeed = 50.0f;  // degrees per pixel per second of frame time
    bool _rotate = false;
    float _lastMouseX = 0.0f;
};

}  // namespace game
