#pragma once
// Every remotely tunable value of the game, in static fields with built-in defaults that
// hold from the start of the run. Once per run, when the services kit reports that remote
// values have arrived, GetMyValues posts the game's defaults and copies every game key into
// the fields. Nothing is stored: each run starts from the defaults. Also the game's one
// analytics call, gated until the values have arrived and off in the editor.
// The screens that show remote values (prices, rewards) listen to OnValuesRead; this reader
// names none of them.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Signal.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/save/ChancesForCores.h"
#include "game/core/save/PlanetType.h"
#include "game/core/save/SubscriptionOfferSetup.h"
#include "game/core/save/UpgradeCosts.h"
#include "game/core/save/WinRewardRvSetup.h"
#include "game/core/save/WinRewardSetup_v2.h"

namespace game {

class MyFirebaseRemoteConfig {
public:
    // `leading`: the defaults of other readers of the service (the adverts' values), posted first.
    static void GetMyValues(engine::RemoteConfig::Defaults leading = {});
    // Sent only once the remote values have arrived and never in the editor; dropped, not queued.
    static void LogEvent(std::string_view eventName);

    // In the reader's order, which is also the order of the posted defaults.
    static inline float damage_grow_every_level = 0.07f;
    static inline float enemyLifeIncrease_every_level = 0.1f;
    static inline int cooldown_after_RV_special_offer = 30;  // minutes
    static inline int coins_for_RV_special_offer = 500;
    static inline int cores_for_RV_special_offer = 30;
    static inline int banner_grace_level = 3;
    static inline int how_many_free_box_per_RV = 3;
    static inline int cooldown_after_RV_get3boxes = 30;  // minutes
    static inline int green_box_price_cores = 10;
    static inline int blue_box_price_cores = 50;
    static inline int red_box_price_cores = 200;
    static inline int chances_to_get_core_per_body_part = 50;  // percent
    static inline ChancesForCores chances_for_cores;
    static inline UpgradeCosts upgrade_costs;
    static inline float cards_from_patrol_per_hour = 2.0f;
    static inline int PVP_feature_unlocked_at_x_medals = 100;
    static inline int POPUP_starterpack_first_promo_after_level_x = 4;
    static inline int POPUP_subscription_first_promo_after_level_x = 5;
    static inline int POPUP_starterpack_subscription_promo_every_x_levels = 10;
    static inline int core_boosted_amount = 10;
    static inline int enemy_weaken_times = 3;
    static inline int enemy_weaken_cooldown_minutes = 30;
    static inline int show_weaken_RV_placement_after_X_fights = 3;
    static inline int boss_after_mission_packs = 5;
    static inline SubscriptionOfferSetup subscription_offer_setup;
    static inline int revive_price_cores = 10;
    static inline int daily_missions_refresh_RV_cooldown = 30;  // minutes
    static inline int daily_missions_in_pack_quantity = 3;
    static inline int daily_missions_add_for_RV_quantity = 3;
    static inline bool show_banner_in_stage = true;
    static inline bool music_enabled_by_default = true;
    // Indexed by planet; the Earth entry has no remote key.
    static inline std::array<std::pair<PlanetType, int>, 5> prices_medals_planets{
        {{PlanetType::EARTH, 0},
         {PlanetType::MOON, 200},
         {PlanetType::ALIEN_1, 500},
         {PlanetType::ALIEN_2, 1000},
         {PlanetType::ALIEN_3, 2000}}};
    static inline int win_reward_screen_option = 0;  // 0 to 2
    static inline WinRewardSetup_v2 win_reward_setup_v2;
    static inline WinRewardRvSetup win_reward_rv_setup;

    static inline bool firebaseFetchComplete = false;
    // Once every value is read, before the sound settles on the remote default.
    static inline engine::Signal<> OnValuesRead;
    // Whether the game runs in the editor; the game manager installs it. None: not the editor.
    static inline std::function<bool()> isEditor;

    static constexpr std::array<const char*, 4> PLANET_PRICE_KEYS{
        "price_medals_moon", "price_medals_alien1", "price_medals_alien2", "price_medals_alien3"};

    // A remote 64-bit integer held within the int range (never cut to its low half).
    static int ClampToInt(int64_t value);
    // The built-in defaults again, and not yet fetched.
    static void ResetStatics();

private:
    static void ReadValues();
};

}  // namespace game
