#include "game/meta/PatrolEarning.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/save/PrefsLootBoxes.h"

namespace game {

void PatrolEarning::EnsureQuantity() {
    earnedQuantity = PrefsLootBoxes::GetPatrolEarningIDquantity(patrolEarningID);
    GetGameObject().SetActive(earnedQuantity > 0);
    RefreshText();
}

void PatrolEarning::AddQuantity(int add) {
    if (earnedQuantity >= maxQuantity) return;
    earnedQuantity = std::min(maxQuantity, earnedQuantity + add);
    Store();
    GetGameObject().SetActive(true);
    RefreshText();
}

void PatrolEarning::ResetQuantity() {
    earnedQuantity = 0;
    Store();
    GetGameObject().SetActive(false);
}

void PatrolEarning::Store() {
    PrefsLootBoxes::SetPatrolEarningIDquantity(patrolEarningID, earnedQuantity);
}

void PatrolEarning::RefreshText() {
    if (textQuantity) textQuantity->text = "x" + std::to_string(earnedQuantity);
}

}  // namespace game
