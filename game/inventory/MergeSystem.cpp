#include "game/inventory/MergeSystem.h"

namespace game {

void MergeSystem::Awake() {
    inst = this;
}

bool MergeSystem::TryToAddItem(EquipItem* /*item*/) {
    return false;
}

void MergeSystem::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
