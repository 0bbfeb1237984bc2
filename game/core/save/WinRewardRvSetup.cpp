/*
 * Fills a record that starts from the header's defaults, then checks the four amounts against
 * fixed bounds, and returns it only if the reader still reports Ok after the last check.
 */
#include "game/core/save/WinRewardRvSetup.h"

#include "engine/json/JsonObjectReader.h"
#include "game/core/save/RemoteRange.h"

namespace game {

std::optional<WinRewardRvSetup> WinRewardRvSetup::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "WinRewardRvSetup");
    WinRewardRvSetup record;
    reader.Read("coins_for_rv", record.coins_for_rv);
    reader.Read("cores_for_rv", record.cores_for_rv);
    reader.Read("cards_for_rv", record.cards_for_rv);
    reader.Read("medals_for_rv", record.medals_for_rv);
    // The checks look at the record, not the JSON, so a default kept for an absent key, such as
    // 500 coins, is checked too.
    RemoteRange::Check(reader, "coins_for_rv", record.coins_for_rv, 0, 100000000);
    RemoteRange::Check(reader, "cores_for_rv", record.cores_for_rv, 0, 1000000);
    RemoteRange::Check(reader, "cards_for_rv", record.cards_for_rv, 0, 1000);
    RemoteRange::Check(reader, "medals_for_rv", record.medals_for_rv, 0, 10000);
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
