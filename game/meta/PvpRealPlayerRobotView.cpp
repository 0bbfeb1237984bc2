/*
 * Draws the player's portrait by looking up the selected attachment, colour and face and handing
 * their ids to the shared ShowLooks.
 */
#include "game/meta/PvpRealPlayerRobotView.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void PvpRealPlayerRobotView::Prepare() {
    ShowLooks(PlayerPrefsController::GetSelectedOutfitIdOfType(CustomizationType::ATTACH),
              PlayerPrefsController::GetSelectedOutfitIdOfType(CustomizationType::COLOR),
              PlayerPrefsController::GetSelectedOutfitIdOfType(CustomizationType::FACE));
}

}  // namespace game
