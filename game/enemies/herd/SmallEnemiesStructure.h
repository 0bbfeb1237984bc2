#pragma once
// A set of seats for a herd's small enemies, placed near the player or far from it for one
// fight. An authored structure makes one copy of itself at set-up, so a layout can serve as
// both the near and the far structure of the same fight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/MyList.h"

namespace game {

class SmallEnemySeat;

class SmallEnemiesStructure : public engine::Behaviour {
public:
    // clone: this is the copy of an authored structure, which makes no further copy.
    void Init(bool clone);
    void Prepare(bool closeRange);
    void Disable();
    // A free seat drawn uniformly and marked taken; none when every seat is taken.
    SmallEnemySeat* GetFreeSeat();
    bool hasFreeSeats() const { return takenSeatsCount < seatsCount; }
    void UpdateTakenSeatsCount(bool taken);

    static constexpr float CLOSE_POS_Z = 1.0f;
    static constexpr float FAR_POS_Z = -3.0f;

    std::vector<engine::Ref<SmallEnemySeat>> seats;
    int seatsCount = 0;
    engine::Ref<SmallEnemiesStructure> cloneStructure;
    int takenSeatsCount = 0;
    MyList<uint8_t> freeIDs{32};
    // The prefab the structure was built from; its clone is a second instance of it.
    std::string prefabName;
};

}  // namespace game
