#include "game/services/IAP_Controller.h"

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

}  // namespace game
