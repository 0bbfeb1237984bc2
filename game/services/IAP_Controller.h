#pragma once
// The shop. So far the texts of its watch-a-video combo offer and its skip-it icon.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/core/FlowChecker.h"

namespace game {

class IAP_Controller : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // So far the shop only opens and closes at once. False when already open or opening;
    // priorityMode also hides the tab bar. onHideDownCompleteAction runs once it has closed.
    bool ShowUp(bool priorityMode, std::function<void()> onShowUpCompleteAction,
                std::function<void()> onHideDownStartAction, std::function<void()> onHideDownCompleteAction);
    // Without force, false when already closed or closing.
    bool HideDown(bool force);
    // Whether the watch-a-video combo offer can be taken now; it has no cooldown yet.
    bool CanBuySomething() const { return true; }
    // Writes the combo's coins and cores into its four texts.
    void UpdateRVcomboTxt();
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);

    static inline engine::Ref<IAP_Controller> inst;
    bool inited = false;
    FlowChecker flowChecker;
    bool priorityMode = false;
    std::function<void()> onHideDownStart;
    std::function<void()> onHideDownComplete;
    bool showsSkipitsIcon = false;
    std::string comboCoinsText;
    std::string comboCoresText;
    std::string comboCoinsText_popup;
    std::string comboCoresText_popup;
};

}  // namespace game
