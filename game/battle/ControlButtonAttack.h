#pragma once
// An attack button: the punch, gun or sword look of the hand it serves, and a press that also
// lets the finger aim.
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "game/battle/ControlButton.h"

namespace game {

class ControlButtonAttack : public ControlButton {
public:
    void Prepare(bool tweenStart, float delayTime, ControlButtonPresentationMode presentationMode) override;
    void OnDown() override;

    int displayType = 0;  // 0 punch, 1 gun, 2 sword
    engine::Ref<engine::MeshRenderer> actionPunchMeshRenderer;
    engine::Ref<engine::MeshRenderer> actionFireMeshRenderer;
    engine::Ref<engine::MeshRenderer> actionSwordMeshRenderer;
    engine::Color colorActivePunch = engine::Color::White();
    engine::Color colorActiveFire = engine::Color::White();
    engine::Color colorActiveSword = engine::Color::White();
};

}  // namespace game
