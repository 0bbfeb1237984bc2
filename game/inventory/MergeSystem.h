#pragma once
// The merge panel, where three equal items become one of the next rarity. So far only its
// show/hide state, which item cards ask before they open the item screen; it takes no item
// yet.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"

namespace game {

class EquipItem;

class MergeSystem : public engine::Behaviour {
public:
    void Awake() override;

    // True when the open panel took the item into a merge slot.
    bool TryToAddItem(EquipItem* item);

    static void ResetStatics();

    static inline engine::Ref<MergeSystem> inst;
    FlowChecker flowChecker;
};

}  // namespace game
