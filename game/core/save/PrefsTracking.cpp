/*
 * Builds store keys from caller ids for time stamps and vectors, and keeps counters and one battle
 * record for tracking. The counters pile up through the Add methods and are emptied by their Get
 * methods, so reading them is a one-time handover. The battle result is written as one dotted text
 * and split back into numbers when taken.
 */
#include "game/core/save/PrefsTracking.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/PrefsProgress.h"

namespace game {
namespace {
using engine::PlayerPrefs;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The product is taken in float, as the value is held: 0.165f x 100 is exactly 16.5 there
// (16 after rounding half to even), while in double it lies above 16.5.
int RoundHalfEven100(float v) {
    const float r = std::nearbyint(v * 100.0f);  // default rounding: half to even
    // The comparison is negated so that NaN, which fails every comparison, also ends here; casting
    // NaN or an out-of-range float to int is undefined.
    if (!(r > -2147483648.0f)) return kIntMin;
    // The bound is 2^31, one above the int maximum, because float cannot hold the maximum itself.
    // The nearest float below it, 2147483520, still fits an int.
    return r >= 2147483648.0f ? kIntMax : static_cast<int>(r);
}
}  // namespace

// ---------------------------------------------------------------- time stamps and vectors

std::string PrefsTracking::GetTimeTicks_byID(const std::string& timeID) {
    return PlayerPrefs::GetString(TIME_TICKS_ID_KEY + timeID, "");
}
std::string_view PrefsTracking::ViewTimeTicks_byID(std::string_view timeID) {
    // The key is put together on the stack; only an unusually long id pays for a string.
    constexpr std::string_view prefix = TIME_TICKS_ID_KEY;
    std::array<char, 48> key{};
    const std::string* text = nullptr;
    // The prefix takes 9 of the 48 characters, so ids of up to 39 use the array and longer ones
    // take the other branch.
    if (prefix.size() + timeID.size() <= key.size()) {
        prefix.copy(key.data(), prefix.size());
        timeID.copy(key.data() + prefix.size(), timeID.size());
        text = PlayerPrefs::Store().FindString(std::string_view(key.data(), prefix.size() + timeID.size()));
    } else {
        text = PlayerPrefs::Store().FindString(std::string(prefix) + std::string(timeID));
    }
    // The view points at the store's own string, not at the key array, so it outlives this call. A
    // missing stamp and a stored empty text both give an empty view.
    return text ? std::string_view(*text) : std::string_view();
}
void PrefsTracking::SetTimeTicks_byID(const std::string& timeID, const std::string& timeTicksAsString) {
    PlayerPrefs::SetString(TIME_TICKS_ID_KEY + timeID, timeTicksAsString);
    PlayerPrefs::Save();
}
void PrefsTracking::WriteVector3_byID(const std::string& id, engine::Vector3 vector, bool write) {
    // One vector takes three float entries, the base key plus _x, _y and _z. ReadVector3_byID must
    // build the same names; a component that was never written reads as 0.
    const std::string base = VECTOR_3_ID_COMPONET + id;
    PlayerPrefs::SetFloat(base + "_x", vector.x);
    PlayerPrefs::SetFloat(base + "_y", vector.y);
    PlayerPrefs::SetFloat(base + "_z", vector.z);
    if (write) PlayerPrefs::Save();
}
engine::Vector3 PrefsTracking::ReadVector3_byID(const std::string& id) {
    const std::string base = VECTOR_3_ID_COMPONET + id;
    return {PlayerPrefs::GetFloat(base + "_x", 0.0f), PlayerPrefs::GetFloat(base + "_y", 0.0f),
            PlayerPrefs::GetFloat(base + "_z", 0.0f)};
}

// ---------------------------------------------------------------- attribution tracking

void PrefsTracking::AddTrackedUpgradesQuantity(int add, bool write) {
    WriteInt(TRACK_UPGRADES_DONE, SaturatingAdd(PlayerPrefs::GetInt(TRACK_UPGRADES_DONE, 0), add), write);
}
// Reading also resets the counter: after adds of 2 and 3 the first call returns 5 and the next
// returns 0. Call it only where the count will be used.
int PrefsTracking::GetTrackedUpgradesQuantity(bool write) {
    const int count = PlayerPrefs::GetInt(TRACK_UPGRADES_DONE, 0);
    WriteInt(TRACK_UPGRADES_DONE, 0, write);
    return count;
}
void PrefsTracking::AddTrackedLootBoxesOpened(int add, bool write) {
    WriteInt(TRACK_LOOT_BOXES_OPENED, SaturatingAdd(PlayerPrefs::GetInt(TRACK_LOOT_BOXES_OPENED, 0), add),
             write);
}
// Resets on reading, like GetTrackedUpgradesQuantity, so the caller holds the only copy of the
// count.
int PrefsTracking::GetTrackedLootBoxesOpened(bool write) {
    const int count = PlayerPrefs::GetInt(TRACK_LOOT_BOXES_OPENED, 0);
    WriteInt(TRACK_LOOT_BOXES_OPENED, 0, write);
    return count;
}

void PrefsTracking::TrackLastBattleResult_set(bool win, const BattleResultNumbers& n) {
    // Health and damage become whole numbers because the dot separates fields, and a fraction
    // would add one. Level 12 won with player health 0.5 starts as 12.1.50. The field order must
    // match TrackLastBattleResult_get.
    PlayerPrefs::SetString(
        TRACK_LAST_BATTLE_RESULT,
        fmt::format("{}.{}.{}.{}.{}.{}.{}", PrefsProgress::level, win ? 1 : 0,
                    RoundHalfEven100(n.playerHealth), RoundHalfEven100(n.enemyHealth),
                    RoundHalfEven100(n.oneStrikeDamage), RoundHalfEven100(n.enemyDamage), I(n.type)));
    PlayerPrefs::Save();
}

std::tuple<int, int, int, int, int, int, LevelType> PrefsTracking::TrackLastBattleResult_get() {
    const std::string text = TakeRecord(TRACK_LAST_BATTLE_RESULT);
    if (const auto r = ParseRecord<7>(text))
        return {(*r)[0], (*r)[1], (*r)[2], (*r)[3], (*r)[4], (*r)[5], static_cast<LevelType>((*r)[6])};
    // A record of six fields has no level type, so it is read as ORDINARY.
    if (const auto r = ParseRecord<6>(text))
        return {(*r)[0], (*r)[1], (*r)[2], (*r)[3], (*r)[4], (*r)[5], LevelType::ORDINARY};
    // With no readable record the numbers are all -1; a level of -1 tells the caller there is
    // nothing to report.
    return {-1, -1, -1, -1, -1, -1, LevelType::ORDINARY};
}

}  // namespace game
