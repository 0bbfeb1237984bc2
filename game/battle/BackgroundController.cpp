/*
 * Keeps one current location and passes the preparation on to it. SetCurrBackground only disables
 * the old location and stores the new one, so PrepareCurrBackground has to follow.
 */
#include "game/battle/BackgroundController.h"

#include "engine/log/Log.h"

namespace game {

void BackgroundController::Init() {
    inst = this;
    GetGameObject().SetActive(false);
}

Background* BackgroundController::GetDefaultBG() {
    return backgrounds.empty() ? nullptr : backgrounds.front().Get();
}

void BackgroundController::SetCurrBackground(Background* newCurrBg) {
    if (Background* current = currBackground.Get()) {
        if (current->Equals(newCurrBg)) return;
        // Disabled before the reference changes, since afterwards currBackground no longer leads
        // to the old location.
        current->Disable();
    }
    currBackground = newCurrBg;
}

void BackgroundController::PrepareCurrBackground(bool setSkyboxParamsImmediately) {
    Background* current = currBackground.Get();
    if (!current) {
        engine::Log::Error("BackgroundController has no location to prepare");
        return;
    }
    current->Prepare(setSkyboxParamsImmediately);
}

void BackgroundController::OnLvlComplete() {}

}  // namespace game
