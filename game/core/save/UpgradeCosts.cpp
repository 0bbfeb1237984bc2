#include "game/core/save/UpgradeCosts.h"

#include "engine/json/JsonObjectReader.h"

namespace game {

std::optional<UpgradeCosts> UpgradeCosts::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "UpgradeCosts");
    UpgradeCosts record;
    reader.Read("start_amount", record.start_amount);
    reader.Read("increase_every_x_levels", record.increase_every_x_levels);
    reader.Read("maximum_amount", record.maximum_amount);
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
