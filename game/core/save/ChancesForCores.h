#pragma once
// How many cores a broken body part drops; tuned remotely as a JSON object.
// Fields are the JSON object's keys.
#include <optional>
#include <string_view>

namespace game {

struct ChancesForCores {
    // A fresh record with the fields present in `json`; nullopt (logged) when it does not parse.
    static std::optional<ChancesForCores> FromJson(std::string_view json);

    bool enable = true;
    int large_amount = 5;
    int large_amount_percent = 10;
    int medium_amount = 3;
    int medium_amount_percent = 30;
    int small_amount = 1;
    int small_amount_percent = 60;

    bool operator==(const ChancesForCores&) const = default;
};

}  // namespace game
