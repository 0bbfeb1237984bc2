#include "game/core/save/ChancesForCores.h"

#include "engine/json/JsonObjectReader.h"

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
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
