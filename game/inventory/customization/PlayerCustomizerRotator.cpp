/*
 * Turns pointer movement into rotation of the preview robot: a press starts the drag, and each
 * Update applies the movement since the last stored position.
 */
#include "game/inventory/customization/PlayerCustomizerRotator.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/inventory/CustomizationMenu.h"
#include "game/inventory/PlayerCustomizer.h"

namespace game {

void PlayerCustomizerRotator::Init() {
    _rotate = false;
}

void PlayerCustomizerRotator::Enable() {
    GetGameObject().SetActive(true);
}

void PlayerCustomizerRotator::Disable() {
    // Ends the drag here, so that one cut short doesn't resume when the area is enabled again.
    _rotate = false;
    GetGameObject().SetActive(false);
}

void PlayerCustomizerRotator::OnPointerDown(const engine::PointerEventData&) {
    _rotate = true;
    // Without this the first step would measure from where the last drag ended.
    _lastMouseX = engine::Input::MousePosition().x;
}

void PlayerCustomizerRotator::OnPointerUp(const engine::PointerEventData&) {
    _rotate = false;
}

void PlayerCustomizerRotator::Update() {
    if (!_rotate) return;
    const CustomizationMenu* menu = CustomizationMenu::inst.Get();
    if (!menu || menu->flowChecker.currState != FlowChecker::FlowState::ON) return;
    PlayerCustomizer* customizer = PlayerCustomizer::inst.Get();
    if (!customizer) return;
    const float x = engine::Input::MousePosition().x;
    if (x != 0.0f) {  // a pointer at exactly 0 is read as no pointer this frame
        // Moving 10 pixels to the right at speed 50 in a 0.02 s frame gives -10 * 50 * 0.02 = -10
        // degrees.
        const float angle = -(x - _lastMouseX) * _rotationSpeed * engine::Time::DeltaTime();
        customizer->GetTransform().Rotate({0.0f, angle, 0.0f});
    }
    _lastMouseX = x;
}

}  // namespace game
