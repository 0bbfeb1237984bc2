/*
 * Keeps one layout's seats and hands them out during a fight. Init gathers the seats, Prepare
 * frees them all and sets the depth for near or far, and GetFreeSeat draws among those not taken.
 * takenSeatsCount is kept apart from the seats' own flags and is adjusted through
 * UpdateTakenSeatsCount.
 */
#include "game/enemies/herd/SmallEnemiesStructure.h"

#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/enemies/herd/SmallEnemySeat.h"

namespace game {

void SmallEnemiesStructure::Init(bool clone) {
    if (!clone && !prefabName.empty()) {
        // The copy becomes a sibling, not a child, so its seats are not gathered below as this
        // structure's own.
        if (auto* copy = engine::Prefabs::Instantiate<SmallEnemiesStructure>(prefabName, GetTransform().Parent())) {
            copy->prefabName = prefabName;
            copy->GetGameObject().name = GetGameObject().name + "_clone";
            cloneStructure = copy;
            copy->Init(true);
        }
    }
    std::vector<SmallEnemySeat*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    seats.clear();
    for (SmallEnemySeat* seat : found) {
        seat->Init(this);
        seats.emplace_back(seat);
    }
    seatsCount = static_cast<int>(seats.size());
    freeIDs = MyList<uint8_t>(seatsCount > 0 ? seatsCount : 1);
    GetGameObject().SetActive(false);
}

void SmallEnemiesStructure::Prepare(bool closeRange) {
    GetGameObject().SetActive(true);
    GetTransform().localPosition = {0.0f, 0.0f, closeRange ? CLOSE_POS_Z : FAR_POS_Z};
    for (const engine::Ref<SmallEnemySeat>& seat : seats) {
        if (!seat) continue;
        // Written straight to the field, with the count reset as a whole after the loop.
        seat->taken_ = false;
        seat->closeRange = closeRange;
    }
    takenSeatsCount = 0;
    freeIDs.Drop();
}

void SmallEnemiesStructure::Disable() {
    GetGameObject().SetActive(false);
}

SmallEnemySeat* SmallEnemiesStructure::GetFreeSeat() {
    freeIDs.Drop();
    // Ids are stored as bytes, so they can tell apart at most 256 seats.
    for (int i = 0; i < seatsCount; ++i) {
        const SmallEnemySeat* seat = seats[static_cast<size_t>(i)].Get();
        if (seat && !seat->taken_) freeIDs.Add(static_cast<uint8_t>(i));
    }
    if (freeIDs.IsEmpty()) return nullptr;
    SmallEnemySeat* seat = seats[freeIDs[engine::Random::Range(0, freeIDs.Count())]].Get();
    seat->taken(true);
    return seat;
}

void SmallEnemiesStructure::UpdateTakenSeatsCount(bool taken) {
    takenSeatsCount += taken ? 1 : -1;
}

}  // namespace game
