#pragma once
// A spec named by its owner and its place in the owner's list rather than by address: an item's
// list is assigned afresh when the item takes its template's specs, and the owner (an item, or
// the loot guarantee's preview) may be destroyed while a screen's row still shows the spec. Then
// the reference reads as empty, and the row returns early instead of reading freed memory.
#include <cstddef>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/equipment/EquipmentSpec.h"

namespace game {

class EquipmentSpecRef {
public:
    EquipmentSpecRef() = default;
    EquipmentSpecRef(std::nullptr_t) {}
    // `specs` is a list the owner holds for as long as it lives.
    EquipmentSpecRef(engine::Behaviour& owner, std::vector<EquipmentSpec>& specs, size_t index)
        : owner(owner), specs(&specs), index(index) {}

    EquipmentSpec* Get() const {
        if (!owner || !specs || index >= specs->size()) return nullptr;
        return &(*specs)[index];
    }
    explicit operator bool() const { return Get() != nullptr; }
    EquipmentSpec* operator->() const { return Get(); }
    bool operator==(const EquipmentSpec* spec) const { return Get() == spec; }

private:
    engine::Ref<engine::Behaviour> owner;
    std::vector<EquipmentSpec>* specs = nullptr;
    size_t index = 0;
};

}  // namespace game
