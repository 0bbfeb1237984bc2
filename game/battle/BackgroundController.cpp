#include "game/battle/BackgroundController.h"

namespace game {

void BackgroundController::Init() {
    inst = this;
    inited = true;
}

Background* BackgroundController::GetDefaultBG() {
    return defaultBackground.Get();
}

void BackgroundController::SetCurrBackground(Background* background) {
    currBackground = background ? engine::Ref<Background>(background) : defaultBackground;
}

void BackgroundController::PrepareCurrBackground(bool instant) {
    prepared = true;
    preparedInstantly = instant;
    if (Background* background = currBackground.Get()) background->Prepare(instant);
}

void BackgroundController::OnLvlComplete() {}

}  // namespace game
