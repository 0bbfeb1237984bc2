#include "game/core/save/WinRewardRvSetup.h"

#include "engine/json/JsonObjectReader.h"

namespace game {

std::optional<WinRewardRvSetup> WinRewardRvSetup::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "WinRewardRvSetup");
    WinRewardRvSetup record;
    reader.Read("coins_for_rv", record.coins_for_rv);
    reader.Read("cores_for_rv", record.cores_for_rv);
    reader.Read("cards_for_rv", record.cards_for_rv);
    reader.Read("medals_for_rv", record.medals_for_rv);
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
