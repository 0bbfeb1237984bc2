/*
 * Reads the upgrade price settings from remote JSON over the built-in defaults, and yields either
 * a complete record or none.
 */
#include "game/core/save/UpgradeCosts.h"

#include "engine/json/JsonObjectReader.h"
#include "game/core/save/RemoteRange.h"

namespace game {

std::optional<UpgradeCosts> UpgradeCosts::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "UpgradeCosts");
    UpgradeCosts record;
    reader.Read("start_amount", record.start_amount);
    reader.Read("increase_every_x_levels", record.increase_every_x_levels);
    reader.Read("maximum_amount", record.maximum_amount);
    RemoteRange::Check(reader, "start_amount", record.start_amount, 0, 10000000);
    // Zero is accepted here, so code that divides by this step must handle it first.
    RemoteRange::Check(reader, "increase_every_x_levels", record.increase_every_x_levels, 0, 1000000);
    // The limits are independent: a maximum below the start amount also passes.
    RemoteRange::Check(reader, "maximum_amount", record.maximum_amount, 0, 100000000);
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
