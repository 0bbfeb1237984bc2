#include "game/lootboxes/GridLootCollector.h"

namespace game {

void GridLootCollector::Awake() {
    inst = this;
}

void GridLootCollector::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
