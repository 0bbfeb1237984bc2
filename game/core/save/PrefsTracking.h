#pragma once
// The save store's time stamps, stored vectors and attribution counters.
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math/Vector3.h"
#include "game/core/save/BattleResultNumbers.h"
#include "game/core/save/LevelType.h"
#include "game/core/save/PrefsFamily.h"

namespace game {

struct PrefsTracking : PrefsFamily {
    static std::string GetTimeTicks_byID(const std::string& timeID);
    // The same text read in place, for checks that run often: no copy, valid until the store
    // next changes.
    static std::string_view ViewTimeTicks_byID(std::string_view timeID);
    static void SetTimeTicks_byID(const std::string& timeID, const std::string& timeTicksAsString);
    static void WriteVector3_byID(const std::string& id, engine::Vector3 vector, bool write);
    static engine::Vector3 ReadVector3_byID(const std::string& id);

    static void AddTrackedUpgradesQuantity(int add, bool write);
    static int GetTrackedUpgradesQuantity(bool write);
    static void AddTrackedLootBoxesOpened(int add, bool write);
    static int GetTrackedLootBoxesOpened(bool write);
    static void TrackLastBattleResult_set(bool win, const BattleResultNumbers& numbers);
    // (level, win, player health x100, enemy health x100, one strike x100, enemy damage x100, type)
    static std::tuple<int, int, int, int, int, int, LevelType> TrackLastBattleResult_get();

    static constexpr const char* TIME_TICKS_ID_KEY = "s_id0955_";
    static constexpr const char* VECTOR_3_ID_COMPONET = "hf773k_";
    static constexpr const char* TRACK_UPGRADES_DONE = "t_06jl";
    static constexpr const char* TRACK_LOOT_BOXES_OPENED = "t_07jl";
    static constexpr const char* TRACK_LAST_BATTLE_RESULT = "t_11jl";
};

}  // namespace game
