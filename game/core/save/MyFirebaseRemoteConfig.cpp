/*
 * Moves remotely tuned values into static fields in two stages. GetMyValues posts the current
 * fields as the service's defaults, and when that finishes ReadValues copies each key back through
 * a range check or a record parser. Text or numbers that are refused leave the field as it was. At
 * the end the fetched flag goes up, which opens LogEvent, and then the listeners and the sound
 * player are told.
 */
#include "game/core/save/MyFirebaseRemoteConfig.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/RemoteRange.h"

namespace game {
namespace {
using engine::RemoteConfig;
using V = RemoteConfig::Value;

// Asked for at each use, so no reference to the service is kept between calls.
RemoteConfig& Config() {
    return engine::Services::GetRemoteConfig();
}

// Prices, amounts, counts and times: each within what the game can live with (RemoteRange).
constexpr int kWeekMinutes = 7 * 24 * 60;
constexpr int kManyCoins = 100000000;
constexpr int kManyCores = 1000000;
constexpr int kManyLevels = 1000000;

void ReadInt(const char* key, int& field, int min, int max) {
    // The 64-bit value is checked before it is narrowed. Cast first, 4294967301 would turn into 5
    // and pass as a valid price. A refused value leaves the field alone.
    const int64_t value = Config().GetLong(key);
    if (RemoteRange::Accept(key, value, min, max)) field = static_cast<int>(value);
}
void ReadFloat(const char* key, float& field, float min, float max) {
    // The check sees the double as received; the narrowing to float comes after it.
    const double value = Config().GetDouble(key);
    if (RemoteRange::Accept(key, value, min, max)) field = static_cast<float>(value);
}
void ReadBool(const char* key, bool& field) {
    field = Config().GetBool(key);
}

// An empty text (the posted default) keeps the record; so does text that does not parse.
template <class Record>
bool ReadRecord(Record& field, std::string text) {
    if (text.empty()) return false;
    auto parsed = Record::FromJson(text);
    if (!parsed) return false;
    // The record is replaced whole. For ChancesForCores this means a key absent from the new text
    // goes back to its built-in default, not to the value the field held before.
    field = *parsed;
    return true;
}

// Built into a new string, so the cost stays linear however many matches the text holds.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // `from` must not be empty: an empty match would never move `start` forward and the loop would
    // not end. With "a%b%" and "%" to "percent", the first match at 1 appends "a" and "percent"
    // and sets start to 2, the second at 3 appends "b" and "percent" and sets start to 4, and the
    // tail after the loop is empty.
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    for (size_t at = s.find(from); at != std::string_view::npos; at = s.find(from, start)) {
        out.append(s.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    out.append(s.substr(start));
    return out;
}
}  // namespace

int MyFirebaseRemoteConfig::ClampToInt(int64_t value) {
    // The comparisons are made in 64 bits, so 3000000000 gives 2147483647 where a plain cast would
    // give a negative number.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void MyFirebaseRemoteConfig::GetMyValues(RemoteConfig::Defaults leading) {
    // These six keys have no field here. What the service holds for them now is posted back as
    // their default, so they must be read before the list is built.
    const std::string firebaseTest = Config().GetString("firebase_test");
    const std::string testName = Config().GetString("test_name");
    const std::string testId = Config().GetString("test_id");
    const std::string testParameter = Config().GetString("test_parameter");
    const bool isBaseline = Config().GetBool("is_baseline");
    const double testValue = Config().GetDouble("test_value");

    const std::string noRecord;
    // Fields are posted with the values they hold at this moment, so a key the service has no
    // remote value for reads back as the same number. The braces widen each field to the type V is
    // to hold, and would refuse to compile a narrowing conversion.
    RemoteConfig::Defaults d = {
        {"firebase_test", V(firebaseTest)},
        {"test_name", V(testName)},
        {"test_id", V(testId)},
        {"test_parameter", V(testParameter)},
        {"is_baseline", V(isBaseline)},
        {"test_value", V(testValue)},
        {"damage_grow_every_level", V(double{damage_grow_every_level})},
        {"enemyLifeIncrease_every_level", V(double{enemyLifeIncrease_every_level})},
        {"cooldown_after_RV_special_offer", V(int64_t{cooldown_after_RV_special_offer})},
        {"coins_for_RV_special_offer", V(int64_t{coins_for_RV_special_offer})},
        {"cores_for_RV_special_offer", V(int64_t{cores_for_RV_special_offer})},
        {"banner_grace_level", V(int64_t{banner_grace_level})},
        {"how_many_free_box_per_RV", V(int64_t{how_many_free_box_per_RV})},
        {"cooldown_after_RV_get3boxes", V(int64_t{cooldown_after_RV_get3boxes})},
        {"green_box_price_cores", V(int64_t{green_box_price_cores})},
        {"blue_box_price_cores", V(int64_t{blue_box_price_cores})},
        {"red_box_price_cores", V(int64_t{red_box_price_cores})},
        {"chances_to_get_core_per_body_part", V(int64_t{chances_to_get_core_per_body_part})},
        {"chances_for_cores", V(noRecord)},
        {"upgrade_costs", V(noRecord)},
        {"cards_from_patrol_per_hour", V(double{cards_from_patrol_per_hour})},
        {"PVP_feature_unlocked_at_x_medals", V(int64_t{PVP_feature_unlocked_at_x_medals})},
        {"POPUP_starterpack_first_promo_after_level_x",
         V(int64_t{POPUP_starterpack_first_promo_after_level_x})},
        {"POPUP_subscription_first_promo_after_level_x",
         V(int64_t{POPUP_subscription_first_promo_after_level_x})},
        {"POPUP_starterpack_subscription_promo_every_x_levels",
         V(int64_t{POPUP_starterpack_subscription_promo_every_x_levels})},
        {"core_boosted_amount", V(int64_t{core_boosted_amount})},
        {"enemy_weaken_times", V(int64_t{enemy_weaken_times})},
        {"enemy_weaken_cooldown_minutes", V(int64_t{enemy_weaken_cooldown_minutes})},
        {"show_weaken_RV_placement_after_X_fights", V(int64_t{show_weaken_RV_placement_after_X_fights})},
        {"boss_after_mission_packs", V(int64_t{boss_after_mission_packs})},
        {"subscription_offer_setup", V(noRecord)},
        {"revive_price_cores", V(int64_t{revive_price_cores})},
        {"daily_missions_refresh_RV_cooldown", V(int64_t{daily_missions_refresh_RV_cooldown})},
        {"daily_missions_in_pack_quantity", V(int64_t{daily_missions_in_pack_quantity})},
        {"daily_missions_add_for_RV_quantity", V(int64_t{daily_missions_add_for_RV_quantity})},
        {"show_banner_in_stage", V(show_banner_in_stage)},
        {"music_enabled_by_default", V(music_enabled_by_default)},
    };
    // The other readers' defaults go in front of the game's own. `leading` is taken by value, so
    // its entries can be moved out instead of copied.
    d.insert(d.begin(), std::make_move_iterator(leading.begin()), std::make_move_iterator(leading.end()));
    // The key list has no Earth entry, hence the shift by one: key 0, price_medals_moon, goes with
    // price entry 1, MOON. ReadValues uses the same shift, and the two must stay in step.
    for (size_t i = 0; i < PLANET_PRICE_KEYS.size(); ++i)
        d.emplace_back(PLANET_PRICE_KEYS[i], V(int64_t{prices_medals_planets[i + 1].second}));
    d.emplace_back("win_reward_screen_option", V(int64_t{win_reward_screen_option}));
    d.emplace_back("win_reward_setup_v2", V(noRecord));
    d.emplace_back("win_reward_rv_setup", V(noRecord));

    // Read whether or not posting succeeded: keys then read what the service holds.
    Config().SetDefaultsAsync(std::move(d), [](bool) { ReadValues(); });
}

// Runs as the callback of the posting in GetMyValues. The order matters at two points: the growth
// rates are scaled right after they are read, and the announcements come only after the last field
// is set.
void MyFirebaseRemoteConfig::ReadValues() {
    // The upper limit of 100 leaves room for a rate sent in percent, which is scaled down below.
    ReadFloat("damage_grow_every_level", damage_grow_every_level, 0.0f, 100.0f);
    ReadFloat("enemyLifeIncrease_every_level", enemyLifeIncrease_every_level, 0.0f, 100.0f);
    ReadInt("cooldown_after_RV_special_offer", cooldown_after_RV_special_offer, 0, kWeekMinutes);
    ReadInt("coins_for_RV_special_offer", coins_for_RV_special_offer, 0, kManyCoins);
    ReadInt("cores_for_RV_special_offer", cores_for_RV_special_offer, 0, kManyCores);

    // A rate of 1 or more was sent in percent.
    if (damage_grow_every_level >= 1.0f) damage_grow_every_level /= 100.0f;
    // A sent 10 becomes 0.1, a sent 0.1 stays, and exactly 1 counts as one percent and becomes
    // 0.01. If the sent value was refused, the field still holds its earlier rate, such as 0.1,
    // and being below 1 it is not divided again.
    if (enemyLifeIncrease_every_level >= 1.0f) enemyLifeIncrease_every_level /= 100.0f;

    ReadInt("banner_grace_level", banner_grace_level, 0, kManyLevels);
    // The floor of 1 refuses a sent 0, which would leave the field at its previous count.
    ReadInt("how_many_free_box_per_RV", how_many_free_box_per_RV, 1, 100);
    ReadInt("cooldown_after_RV_get3boxes", cooldown_after_RV_get3boxes, 0, kWeekMinutes);
    // The pack of eleven costs ten times the green price: it stays far inside the int range.
    ReadInt("green_box_price_cores", green_box_price_cores, 1, kManyCores);
    ReadInt("blue_box_price_cores", blue_box_price_cores, 1, kManyCores);
    ReadInt("red_box_price_cores", red_box_price_cores, 1, kManyCores);

    ReadInt("chances_to_get_core_per_body_part", chances_to_get_core_per_body_part, 0, 100);
    // The percent sign is spelled out before parsing, so a key sent as large_amount_% reaches the
    // parser as large_amount_percent, the name FromJson asks for.
    ReadRecord(chances_for_cores, ReplaceAll(Config().GetString("chances_for_cores"), "%", "percent"));
    ReadRecord(upgrade_costs, Config().GetString("upgrade_costs"));

    ReadFloat("cards_from_patrol_per_hour", cards_from_patrol_per_hour, 0.0f, 1000.0f);
    ReadInt("PVP_feature_unlocked_at_x_medals", PVP_feature_unlocked_at_x_medals, 0, kManyCoins);
    ReadInt("POPUP_starterpack_first_promo_after_level_x", POPUP_starterpack_first_promo_after_level_x, 0,
            kManyLevels);
    ReadInt("POPUP_subscription_first_promo_after_level_x", POPUP_subscription_first_promo_after_level_x, 0,
            kManyLevels);
    ReadInt("POPUP_starterpack_subscription_promo_every_x_levels",
            POPUP_starterpack_subscription_promo_every_x_levels, 1, kManyLevels);
    ReadInt("core_boosted_amount", core_boosted_amount, 0, 10000);
    ReadInt("enemy_weaken_times", enemy_weaken_times, 0, 100);
    ReadInt("enemy_weaken_cooldown_minutes", enemy_weaken_cooldown_minutes, 0, kWeekMinutes);
    ReadInt("show_weaken_RV_placement_after_X_fights", show_weaken_RV_placement_after_X_fights, 0, 10000);
    // The generator counts packs modulo this plus one.
    ReadInt("boss_after_mission_packs", boss_after_mission_packs, 0, 10000);
    // When a text is accepted, these three amounts become 1 whatever it said. When the text is
    // empty or refused, the record is not touched at all.
    if (ReadRecord(subscription_offer_setup, Config().GetString("subscription_offer_setup"))) {
        subscription_offer_setup.offer_x_faces = 1;
        subscription_offer_setup.offer_x_skins = 1;
        subscription_offer_setup.offer_x_colors = 1;
    }

    ReadInt("revive_price_cores", revive_price_cores, 1, kManyCores);
    ReadInt("daily_missions_refresh_RV_cooldown", daily_missions_refresh_RV_cooldown, 0, kWeekMinutes);
    ReadInt("daily_missions_in_pack_quantity", daily_missions_in_pack_quantity, 1, 100);
    ReadInt("daily_missions_add_for_RV_quantity", daily_missions_add_for_RV_quantity, 1, 100);
    ReadBool("show_banner_in_stage", show_banner_in_stage);
    ReadBool("music_enabled_by_default", music_enabled_by_default);
    for (size_t i = 0; i < PLANET_PRICE_KEYS.size(); ++i)
        ReadInt(PLANET_PRICE_KEYS[i], prices_medals_planets[i + 1].second, 0, kManyCoins);

    // Unlike ReadInt, this pulls a value outside the range to the nearer end instead of refusing
    // it: 7 gives 2 and -3 gives 0. Clamping to int first matters for very large values, since
    // 4294967296 cut to its low half would read as 0 rather than 2.
    win_reward_screen_option = ClampToInt(Config().GetLong("win_reward_screen_option"));
    if (win_reward_screen_option > 2) win_reward_screen_option = 2;
    if (win_reward_screen_option < 0) win_reward_screen_option = 0;

    ReadRecord(win_reward_setup_v2, Config().GetString("win_reward_setup_v2"));
    ReadRecord(win_reward_rv_setup, Config().GetString("win_reward_rv_setup"));

    // Set before the signal goes out, so a listener that logs an event in response already passes
    // the gate in LogEvent.
    firebaseFetchComplete = true;
    OnValuesRead.Emit();
    // With no sound player at this moment the call is skipped, and nothing here repeats it later.
    if (SoundPlayer::inst) {
        engine::Log::Info("_SOUND define by firebase");
        SoundPlayer::inst->OnFirebaseFetchComplete();
    }
}

void MyFirebaseRemoteConfig::LogEvent(std::string_view eventName) {
    if (!firebaseFetchComplete) return;
    // The function is tested before it is called because calling an empty std::function throws.
    if (isEditor && isEditor()) return;
    engine::Services::GetAnalytics().LogEvent(eventName);
}

// These numbers repeat the initialisers in the class. A default changed in one place must be
// changed in the other, or a run after a reset would start from different values than the first
// one.
void MyFirebaseRemoteConfig::ResetStatics() {
    OnValuesRead.Clear();
    damage_grow_every_level = 0.07f;
    enemyLifeIncrease_every_level = 0.1f;
    cooldown_after_RV_special_offer = 30;
    coins_for_RV_special_offer = 500;
    cores_for_RV_special_offer = 30;
    banner_grace_level = 3;
    how_many_free_box_per_RV = 3;
    cooldown_after_RV_get3boxes = 30;
    green_box_price_cores = 10;
    blue_box_price_cores = 50;
    red_box_price_cores = 200;
    chances_to_get_core_per_body_part = 50;
    chances_for_cores = ChancesForCores{};
    upgrade_costs = UpgradeCosts{};
    cards_from_patrol_per_hour = 2.0f;
    PVP_feature_unlocked_at_x_medals = 100;
    POPUP_starterpack_first_promo_after_level_x = 4;
    POPUP_subscription_first_promo_after_level_x = 5;
    POPUP_starterpack_subscription_promo_every_x_levels = 10;
    core_boosted_amount = 10;
    enemy_weaken_times = 3;
    enemy_weaken_cooldown_minutes = 30;
    show_weaken_RV_placement_after_X_fights = 3;
    boss_after_mission_packs = 5;
    subscription_offer_setup = SubscriptionOfferSetup{};
    revive_price_cores = 10;
    daily_missions_refresh_RV_cooldown = 30;
    daily_missions_in_pack_quantity = 3;
    daily_missions_add_for_RV_quantity = 3;
    show_banner_in_stage = true;
    music_enabled_by_default = true;
    // The entries must stay in PlanetType order, because the prices are posted and read by
    // position.
    prices_medals_planets = {{{PlanetType::EARTH, 0},
                              {PlanetType::MOON, 200},
                              {PlanetType::ALIEN_1, 500},
                              {PlanetType::ALIEN_2, 1000},
                              {PlanetType::ALIEN_3, 2000}}};
    win_reward_screen_option = 0;
    win_reward_setup_v2 = WinRewardSetup_v2{};
    win_reward_rv_setup = WinRewardRvSetup{};
    // Closes LogEvent again until the next ReadValues.
    firebaseFetchComplete = false;
    isEditor = nullptr;
}

}  // namespace game
