/*
 * Gives the button the look selected by displayType and then runs the base preparation; a press
 * also raises a flag on ObservableParent. The caller has to set displayType before Prepare.
 */
#include "game/battle/ControlButtonAttack.h"

#include "game/battle/ObservableParent.h"

namespace game {

void ControlButtonAttack::Prepare(bool tweenStart, float delayTime, ControlButtonPresentationMode mode) {
    // A value outside 0 to 2 keeps the previous look, and the check also guards the array index
    // below.
    if (displayType >= 0 && displayType <= 2) {
        const engine::Ref<engine::MeshRenderer> looks[] = {actionPunchMeshRenderer, actionFireMeshRenderer,
                                                           actionSwordMeshRenderer};
        const engine::Color colors[] = {colorActivePunch, colorActiveFire, colorActiveSword};
        for (int i = 0; i < 3; ++i)
            if (engine::MeshRenderer* r = looks[i].Get()) r->SetEnabled(i == displayType);
        // Set ahead of the base Prepare, so that it runs with the new look.
        actionMeshRenderer = looks[displayType];
        colorActive = colors[displayType];
    }
    ControlButton::Prepare(tweenStart, delayTime, mode);
}

void ControlButtonAttack::OnDown() {
    ControlButton::OnDown();
    if (ObservableParent* aim = ObservableParent::inst.Get()) aim->onFireButtonPressed = true;
}

}  // namespace game
