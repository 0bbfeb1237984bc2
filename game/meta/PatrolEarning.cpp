/*
 * Keeps a saved count and its card in step: loading reads the store and redraws, while adding
 * clamps to the cap, stores and then redraws. Each change is stored before the card is touched, so
 * the screen does not run ahead of the save.
 */
#include "game/meta/PatrolEarning.h"

#include <algorithm>

#include "game/core/save/PrefsLootBoxes.h"

namespace game {

void PatrolEarning::EnsureQuantity() {
    earnedQuantity = PrefsLootBoxes::GetPatrolEarningIDquantity(patrolEarningID);
    ShowCount();
}

void PatrolEarning::AddQuantity(int add) {
    if (earnedQuantity >= maxQuantity) return;
    earnedQuantity = std::min(maxQuantity, earnedQuantity + add);
    Store();
    ShowCard(true);
    RefreshText();
}

// Only hides the card; its text keeps the old number until the next refresh.
void PatrolEarning::ResetQuantity() {
    earnedQuantity = 0;
    Store();
    ShowCard(false);
}

void PatrolEarning::ShowCount() {
    ShowCard(earnedQuantity > 0);
    RefreshText();
}

void PatrolEarning::ShowCard(bool shown) {
    if (engine::GameObject* go = card.Get()) go->SetActive(shown);
}

void PatrolEarning::Store() {
    PrefsLootBoxes::SetPatrolEarningIDquantity(patrolEarningID, earnedQuantity);
}

void PatrolEarning::RefreshText() {
    if (textQuantity) textQuantity->text = "x" + std::to_string(earnedQuantity);
}

}  // namespace game
