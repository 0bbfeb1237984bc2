#include "game/services/IAP_Controller.h"

#include "game/ui/NewMainMenu.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void IAP_Controller::Init() {
    inst = this;
    inited = true;
}

void IAP_Controller::UpdateRVcomboTxt() {
    comboCoinsText = std::to_string(MyFirebaseRemoteConfig::coins_for_RV_special_offer);
    comboCoresText = std::to_string(MyFirebaseRemoteConfig::cores_for_RV_special_offer);
    comboCoinsText_popup = comboCoinsText;
    comboCoresText_popup = comboCoresText;
}

void IAP_Controller::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

bool IAP_Controller::ShowUp(bool priority, std::function<void()> onShowUpCompleteAction,
                            std::function<void()> onHideDownStartAction,
                            std::function<void()> onHideDownCompleteAction) {
    using FS = FlowChecker::FlowState;
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return false;
    priorityMode = priority;
    onHideDownStart = std::move(onHideDownStartAction);
    onHideDownComplete = std::move(onHideDownCompleteAction);
    if (priority && NewMainMenu::inst) NewMainMenu::inst->HideDown();
    flowChecker.currState = FS::ON;
    if (onShowUpCompleteAction) onShowUpCompleteAction();
    return true;
}

bool IAP_Controller::HideDown(bool force) {
    using FS = FlowChecker::FlowState;
    if (!force && (flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF))
        return false;
    flowChecker.currState = FS::OFF;
    // Taken out first: an action may open the shop again.
    auto start = std::move(onHideDownStart);
    auto complete = std::move(onHideDownComplete);
    onHideDownStart = nullptr;
    onHideDownComplete = nullptr;
    if (start) start();
    if (complete) complete();
    return true;
}

}  // namespace game
