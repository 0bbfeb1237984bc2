/*
 * Shows one of the button's two icons and hides the other.
 */
#include "game/inventory/customization/Btn_BuyForAds.h"

namespace game {

void Btn_BuyForAds::checkSkipits(bool hasSkipits) {
    if (go_adsIcon) go_adsIcon->SetActive(!hasSkipits);
    if (go_skipitsIcon) go_skipitsIcon->SetActive(hasSkipits);
}

}  // namespace game
