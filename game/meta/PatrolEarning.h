#pragma once
// One counter of what the patrol has earned: coins by the hour, or upgrade cards of one kind.
// The base keeps the counter (saved as "enm_5042_" + its id, every write flushed), its cap and
// whether its card in the patrol popup shows; a kind says what its count reads as and what a
// claim pays. The counter sits on the popup's own object, so it counts while the popup's cards
// wait for their first show.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class Income_receivedElement;

class PatrolEarning : public engine::Behaviour {
public:
    // The saved count; shown only when above 0.
    virtual void EnsureQuantity();
    // Up to the cap; nothing once the cap is reached.
    virtual void AddQuantity(int add);
    // Pays what the count stands for.
    virtual void Claim() = 0;
    void ResetQuantity();
    // The card and its text from the count, for a card built after the count changed.
    void ShowCount();

    // Scene values.
    std::string patrolEarningID;
    int maxQuantity = 1;
    // The card in the popup, shown only when above 0, and its count's text; none until built.
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> textQuantity;
    // The reward element a claim hands a copy of to the rewards popup.
    engine::Ref<Income_receivedElement> incomeElement;

    int earnedQuantity = 0;

protected:
    // The count's text, after every load and add.
    virtual void RefreshText();
    void Store();
    void ShowCard(bool shown);
};

}  // namespace game
