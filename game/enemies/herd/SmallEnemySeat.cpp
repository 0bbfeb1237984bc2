/*
 * The flag is stored before the structure is told, so a seat without a structure still changes,
 * uncounted.
 */
#include "game/enemies/herd/SmallEnemySeat.h"

#include "game/enemies/herd/SmallEnemiesStructure.h"

namespace game {

void SmallEnemySeat::Init(SmallEnemiesStructure* owner) {
    structure = owner;
}

void SmallEnemySeat::taken(bool value) {
    if (value == taken_) return;
    taken_ = value;
    if (SmallEnemiesStructure* s = structure.Get()) s->UpdateTakenSeatsCount(value);
}

}  // namespace game
