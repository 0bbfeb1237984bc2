#include "game/services/SkipitFX.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void SkipitFX::Awake() {
    inst = this;
}

// The ticket is spent before the reward, so a screen that shows the ticket's icon has already
// switched to the video's when the reward closes it.
void SkipitFX::Fire(std::function<void()> onComplete) {
    PlayerPrefsController::AddSkipits(-1, true);
    if (onComplete) onComplete();
}

}  // namespace game
