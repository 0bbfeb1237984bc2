#pragma once
// Price of an item upgrade; tuned remotely as a JSON object.
// Fields are the JSON object's keys.
#include <optional>
#include <string_view>

namespace game {

struct UpgradeCosts {
    // A fresh record with the fields present in `json`; nullopt (logged) when it does not parse.
    static std::optional<UpgradeCosts> FromJson(std::string_view json);

    int start_amount = 100;
    int increase_every_x_levels = 3;
    int maximum_amount = 1000;

    bool operator==(const UpgradeCosts&) const = default;
};

}  // namespace game
