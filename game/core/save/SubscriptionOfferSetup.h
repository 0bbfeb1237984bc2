#pragma once
// Rewards of the VIP subscription; tuned remotely as a JSON object.
// Fields are the JSON object's keys.
#include <optional>
#include <string_view>

namespace game {

struct SubscriptionOfferSetup {
    // A fresh record with the fields present in `json`; nullopt (logged) when it does not parse.
    static std::optional<SubscriptionOfferSetup> FromJson(std::string_view json);

    int offer_x_daily_coins = 1000;
    int offer_x_daily_cores = 40;
    int offer_x_faces = 1;
    int offer_x_skins = 1;
    int offer_x_colors = 1;
    int offer_x_advanced_loot_boxes = 4;

    bool operator==(const SubscriptionOfferSetup&) const = default;
};

}  // namespace game
