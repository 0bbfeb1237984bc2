#pragma once
// Extra rewards rolled on the level-win screen (chances in percent); tuned remotely as a JSON object.
// Fields are the JSON object's keys.
#include <optional>
#include <string_view>

namespace game {

struct WinRewardSetup_v2 {
    // A fresh record with the fields present in `json`; nullopt (logged) when it does not parse.
    static std::optional<WinRewardSetup_v2> FromJson(std::string_view json);

    int cores_min = 5;
    int cores_max = 10;
    int cards_min = 1;
    int cards_max = 5;
    int chance_cores = 10;
    int chance_cards = 50;
    int chance_green_lootbox = 10;

    bool operator==(const WinRewardSetup_v2&) const = default;
};

}  // namespace game
