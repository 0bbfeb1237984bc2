#include "game/services/SkipitFX.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void SkipitFX::Awake() {
    inst = this;
}

void SkipitFX::Fire(std::function<void()> onComplete) {
    if (onComplete) onComplete();
    PlayerPrefsController::AddSkipits(-1, true);
}

}  // namespace game
