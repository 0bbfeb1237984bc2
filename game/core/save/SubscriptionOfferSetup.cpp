/*
 * Builds the subscription rewards from remote JSON, starting from the defaults and returning the
 * record only if reading and range checks both succeed.
 */
#include "game/core/save/SubscriptionOfferSetup.h"

#include "engine/json/JsonObjectReader.h"
#include "game/core/save/RemoteRange.h"

namespace game {

std::optional<SubscriptionOfferSetup> SubscriptionOfferSetup::FromJson(std::string_view json) {
    engine::JsonObjectReader reader(json, "SubscriptionOfferSetup");
    SubscriptionOfferSetup record;
    reader.Read("offer_x_daily_coins", record.offer_x_daily_coins);
    reader.Read("offer_x_daily_cores", record.offer_x_daily_cores);
    reader.Read("offer_x_faces", record.offer_x_faces);
    reader.Read("offer_x_skins", record.offer_x_skins);
    reader.Read("offer_x_colors", record.offer_x_colors);
    reader.Read("offer_x_advanced_loot_boxes", record.offer_x_advanced_loot_boxes);
    // Checks follow the reads, so a field absent from the JSON is tested with its default of 1000,
    // which passes.
    RemoteRange::Check(reader, "offer_x_daily_coins", record.offer_x_daily_coins, 0, 100000000);
    RemoteRange::Check(reader, "offer_x_daily_cores", record.offer_x_daily_cores, 0, 1000000);
    RemoteRange::Check(reader, "offer_x_advanced_loot_boxes", record.offer_x_advanced_loot_boxes, 0, 100);
    // One bad field discards everything: -5 coins beside valid cores still gives nullopt.
    if (!reader.Ok()) return std::nullopt;
    return record;
}

}  // namespace game
