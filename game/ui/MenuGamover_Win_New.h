#pragma once
// The level-win screen. So far its skip-it icon and the video extras taken from the remote settings.
#include "engine/scene/Behaviour.h"
#include "game/core/save/WinRewardRvSetup.h"

namespace game {

class MenuGamover_Win_New : public engine::Behaviour {
public:
    void Awake() override;
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    // Opens the win screen on the base coin reward.
    void ShowUp(int goldaForLvlComplete);
    // Switches it off at once.
    void Deact();
    // The screen's next button: closes it with the extra coins and cores it granted.
    void OnButtonNext(int goldaAddedOverDefault, int coresAdded);
    // The earnings view recomputes what its rewarded video adds.
    void OnFirebaseFetchComplete();

    static inline engine::Ref<MenuGamover_Win_New> inst;
    bool showsSkipitsIcon = false;
    bool shown = false;
    int baseGolda = 0;
    WinRewardRvSetup rvReward;
};

}  // namespace game
