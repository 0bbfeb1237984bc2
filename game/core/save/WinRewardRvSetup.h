#pragma once
// What a rewarded video adds on the level-win screen; tuned remotely as a JSON object.
// Fields are the JSON object's keys.
#include <optional>
#include <string_view>

namespace game {

struct WinRewardRvSetup {
    // A fresh record with the fields present in `json`; nullopt (logged) when it does not parse.
    static std::optional<WinRewardRvSetup> FromJson(std::string_view json);

    int coins_for_rv = 500;
    int cores_for_rv = 30;
    int cards_for_rv = 10;
    int medals_for_rv = 30;

    bool operator==(const WinRewardRvSetup&) const = default;
};

}  // namespace game
