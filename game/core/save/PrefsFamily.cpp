#include "game/core/save/PrefsFamily.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
using engine::PlayerPrefs;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
}  // namespace

int PrefsFamily::SaturatingAdd(int a, int b) {
    const int64_t s = int64_t{a} + b;
    return s > kIntMax ? kIntMax : s < kIntMin ? kIntMin : static_cast<int>(s);
}

std::string PrefsFamily::Key(const char* prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

std::string PrefsFamily::Key(const char* prefix, int a, int b) {
    return fmt::format("{}{}_{}", prefix, a, b);
}

std::string PrefsFamily::ItemKey(const char* prefix, ItemID itemID) {
    if (itemID.second <= 0) return Key(prefix, itemID.first);
    return Key(prefix, itemID.first, itemID.second);
}

std::string_view PrefsFamily::ItemKey(KeyBuffer& buffer, const char* prefix, ItemID itemID) {
    const auto written =
        itemID.second <= 0
            ? fmt::format_to_n(buffer.data(), buffer.size(), "{}{}", prefix, itemID.first)
            : fmt::format_to_n(buffer.data(), buffer.size(), "{}{}_{}", prefix, itemID.first, itemID.second);
    return {buffer.data(), std::min(written.size, buffer.size())};
}

bool PrefsFamily::ParseInt32(std::string_view piece, int& out) {
    if (!piece.empty() && piece[0] == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece[0] == '-') return false;
    }
    if (piece.empty()) return false;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return ec == std::errc() && end == piece.data() + piece.size();
}

bool PrefsFamily::ReadFlag(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue) > 0;
}

void PrefsFamily::WriteFlag(std::string_view key, bool value, bool write) {
    WriteInt(key, value ? 1 : -1, write);
}

int PrefsFamily::ReadBounded(std::string_view key, int defaultValue, int min, int max) {
    const int v = PlayerPrefs::GetInt(key, defaultValue);
    if (v >= min && v <= max) return v;
    engine::Log::Warning(
        fmt::format("stored {} = {} is outside {}..{}; read as {}", key, v, min, max, defaultValue));
    PlayerPrefs::SetInt(key, defaultValue);
    return defaultValue;
}

void PrefsFamily::WriteInt(std::string_view key, int value, bool write) {
    PlayerPrefs::SetInt(key, value);
    if (write) PlayerPrefs::Save();
}

std::string PrefsFamily::TakeRecord(const char* key) {
    std::string text = PlayerPrefs::GetString(key, "");
    if (!text.empty()) {
        PlayerPrefs::SetString(key, "");
        PlayerPrefs::Save();
    }
    return text;
}

void PrefsFamily::SwitchOnce(bool& field, const char* key) {
    if (field) return;
    field = true;
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}

}  // namespace game
