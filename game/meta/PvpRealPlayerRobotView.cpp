/*
 * Passes the saved attachment, colour and face selections to the shared drawing code, so a changed
 * outfit shows after the next Prepare.
 */
#include "game/meta/PvpRealPlayerRobotView.h"

#include "game/core/save/PrefsInventory.h"

namespace game {

void PvpRealPlayerRobotView::Prepare() {
    ShowLooks(PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::ATTACH),
              PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::COLOR),
              PrefsInventory::GetSelectedOutfitIdOfType(CustomizationType::FACE));
}

}  // namespace game
