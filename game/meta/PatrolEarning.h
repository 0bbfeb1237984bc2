#pragma once
// One counter of what the patrol has earned, placed in the patrol popup: coins by the hour, or
// upgrade cards of one kind. The base keeps the counter (saved as "enm_5042_" + its id, every
// write flushed), its cap and its visibility; a kind says what its count reads as and what a
// claim pays.
#include <string>

#include "engine/scene/Behaviour.h"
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

    // Scene values.
    std::string patrolEarningID;
    int maxQuantity = 1;
    engine::Ref<engine::Text> textQuantity;
    // The reward element a claim hands a copy of to the rewards popup.
    engine::Ref<Income_receivedElement> incomeElement;

    int earnedQuantity = 0;

protected:
    // The count's text, after every load and add.
    virtual void RefreshText();
    void Store();
};

}  // namespace game
