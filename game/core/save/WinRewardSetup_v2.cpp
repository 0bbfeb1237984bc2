/*
 * Reads seven tuning values over the header's defaults, checks them in a second pass, and gives
 * back either a whole record or nullopt.
 */
#include "game/core/save/WinRewardSetup_v2.h"

#include "engine/json/JsonObjectReader.h"
#include "game/core/save/RemoteRange.h"

namespace game {

std::optional<WinRewardSetup_v2> WinRewardSetup_v2::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "WinRewardSetup_v2");
    WinRewardSetup_v2 record;
    reader.Read("cores_min", record.cores_min);
    reader.Read("cores_max", record.cores_max);
    reader.Read("cards_min", record.cards_min);
    reader.Read("cards_max", record.cards_max);
    reader.Read("chance_cores", record.chance_cores);
    reader.Read("chance_cards", record.chance_cards);
    reader.Read("chance_green_lootbox", record.chance_green_lootbox);
    RemoteRange::Check(reader, "cores_min", record.cores_min, 0, 10000);
    // The lower bound is the minimum just read, so the reads must come before the checks. If
    // cores_min arrives as 12 and cores_max is absent, the default maximum of 10 lies outside 12
    // to 10000. The cards pair works the same way.
    RemoteRange::Check(reader, "cores_max", record.cores_max, record.cores_min, 10000);
    RemoteRange::Check(reader, "cards_min", record.cards_min, 0, 1000);
    RemoteRange::Check(reader, "cards_max", record.cards_max, record.cards_min, 1000);
    RemoteRange::Check(reader, "chance_cores", record.chance_cores, 0, 100);
    RemoteRange::Check(reader, "chance_cards", record.chance_cards, 0, 100);
    RemoteRange::Check(reader, "chance_green_lootbox", record.chance_green_lootbox, 0, 100);
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
