/*
 * A claim hands over the whole count as cards; clearing it is left to the caller.
 */
#include "game/meta/PatrolEarning_upCard.h"

#include "game/inventory/UpgradeCardsController.h"

namespace game {

void PatrolEarning_upCard::Claim() {
    if (earnedQuantity <= 0) return;
    if (UpgradeCardsController* cards = UpgradeCardsController::inst.Get()) cards->AddUpCards(equipTypeUpCard, earnedQuantity);
}

}  // namespace game
