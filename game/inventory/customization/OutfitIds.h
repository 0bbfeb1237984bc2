#pragma once
// Saved outfit ids come from the store and may be stale (a table that shrank) or corrupt; an
// id outside its table reads as the default outfit 0 instead of indexing past the end.
#include <cstddef>

namespace game {

inline int OutfitIdInTable(int id, size_t tableSize) {
    return id >= 0 && static_cast<size_t>(id) < tableSize ? id : 0;
}

}  // namespace game
