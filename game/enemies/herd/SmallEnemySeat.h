#pragma once
// One place of a seat structure where a small enemy sits; its taken flag keeps the structure's
// taken count, so the herd can choose a structure by that count alone.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class SmallEnemiesStructure;

class SmallEnemySeat : public engine::Behaviour {
public:
    void Init(SmallEnemiesStructure* owner);

    bool taken() const { return taken_; }
    // Raises or lowers the structure's count only on a change.
    void taken(bool value);

    engine::Ref<SmallEnemiesStructure> structure;
    bool taken_ = false;
    // The seat belongs to the near structure in this fight.
    bool closeRange = false;
};

}  // namespace game
