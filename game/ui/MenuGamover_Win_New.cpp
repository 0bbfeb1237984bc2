#include "game/ui/MenuGamover_Win_New.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void MenuGamover_Win_New::Awake() {
    inst = this;
}

void MenuGamover_Win_New::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void MenuGamover_Win_New::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

void MenuGamover_Win_New::OnFirebaseFetchComplete() {
    rvReward = MyFirebaseRemoteConfig::win_reward_rv_setup;
}

}  // namespace game
