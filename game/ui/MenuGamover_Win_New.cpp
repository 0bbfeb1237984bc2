#include "game/ui/MenuGamover_Win_New.h"

#include "game/battle/GSt_lvlComplete.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void MenuGamover_Win_New::Awake() {
    inst = this;
}

void MenuGamover_Win_New::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

void MenuGamover_Win_New::OnFirebaseFetchComplete() {
    rvReward = MyFirebaseRemoteConfig::win_reward_rv_setup;
}

void MenuGamover_Win_New::ShowUp(int goldaForLvlComplete) {
    shown = true;
    baseGolda = goldaForLvlComplete;
}

void MenuGamover_Win_New::Deact() {
    shown = false;
}

void MenuGamover_Win_New::OnButtonNext(int goldaAddedOverDefault, int coresAdded) {
    if (!shown) return;
    shown = false;
    GSt_lvlComplete::inst->OnButtonNextPressed(goldaAddedOverDefault, coresAdded);
}

}  // namespace game
