#pragma once
// The flat buttons of the planet map: one per mission slot of the current planet and one for
// the planet's lock and its sequence's reward box. So far the least the mission flow needs: a
// slot's button is shown while its pointer is shown with a mission, the lock's while the planet
// in front is locked, the box's while the box can be claimed, each in a fixed place of the
// screen's lower half.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class MissionBtnsWrapper : public engine::Behaviour {
public:
    void Init();
    void Deact();
    // The buttons follow the current planet: shown from now on while the screen is up.
    void PreparePlanetButtons();
    // Every frame while the planets screen is not off.
    void UpdatePos();
    void OnPointerButton(int pointerID);
    void OnUnlockButton();
    // Claims the sequence's box when it is claimable and the map takes taps.
    void OnSequenceBoxButton();

    static inline engine::Ref<MissionBtnsWrapper> inst;
    std::vector<engine::Ref<engine::GameObject>> pointerButtons;  // index = pointer id
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::GameObject> sequenceBoxButton;
    bool active = false;
    bool weakenAnimationActive = false;
};

}  // namespace game
