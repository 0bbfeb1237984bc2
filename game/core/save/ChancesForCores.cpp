/*
 * Builds the core-drop record from JSON text by way of a fresh record, so the caller gets either a
 * complete record or nothing. Keys absent from the text leave the built-in default in place, and
 * the numbers are range-checked after reading.
 */
#include "game/core/save/ChancesForCores.h"

#include "engine/json/JsonObjectReader.h"
#include "game/core/save/RemoteRange.h"

namespace game {

std::optional<ChancesForCores> ChancesForCores::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "ChancesForCores");
    ChancesForCores record;
    reader.Read("enable", record.enable);
    reader.Read("large_amount", record.large_amount);
    reader.Read("large_amount_percent", record.large_amount_percent);
    reader.Read("medium_amount", record.medium_amount);
    reader.Read("medium_amount_percent", record.medium_amount_percent);
    reader.Read("small_amount", record.small_amount);
    reader.Read("small_amount_percent", record.small_amount_percent);
    // Deduction turns each literal into a const char*, so pairs with names of different lengths
    // share one type and can sit in one list.
    for (const auto& [name, value] : {std::pair{"large_amount_percent", record.large_amount_percent},
                                       std::pair{"medium_amount_percent", record.medium_amount_percent},
                                       std::pair{"small_amount_percent", record.small_amount_percent}})
        RemoteRange::Check(reader, name, value, 0, 100);
    for (const auto& [name, value] : {std::pair{"large_amount", record.large_amount},
                                       std::pair{"medium_amount", record.medium_amount},
                                       std::pair{"small_amount", record.small_amount}})
        RemoteRange::Check(reader, name, value, 0, 100);
    // Asked last, once the fields are read and the ranges checked.
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
