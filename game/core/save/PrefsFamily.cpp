/*
 * Builds store keys from a prefix and numbers, and carries out the reads and writes that the
 * families share. The Key and ItemKey overloads all go through WriteKey, which fills a fixed
 * buffer on the stack. WriteFlag passes through WriteInt, which sets the value and saves on
 * request; ReadBounded and TakeRecord may also write to the store while reading.
 */
#include "game/core/save/PrefsFamily.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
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

namespace {
// The prefix, then the numbers joined by "_", written into [out, end) and cut at its end; returns
// the end of what was written. Keys are built by the hundred at every start-up, and a format
// string's parse was most of their cost.
char* WriteKey(char* out, char* end, const char* prefix, std::initializer_list<int> numbers) {
    for (const char* p = prefix; *p && out < end; ++p)
        *out++ = *p;
    bool first = true;
    for (const int n : numbers) {
        if (!first && out < end) *out++ = '_';
        first = false;
        // The longest int, -2147483648, takes 11 characters, so the conversion always fits.
        char digits[12];
        const char* last = std::to_chars(digits, digits + sizeof digits, n).ptr;
        for (const char* d = digits; d < last && out < end; ++d)
            *out++ = *d;
    }
    return out;
}
}  // namespace

std::string PrefsFamily::Key(const char* prefix, int id) {
    KeyBuffer buffer;
    // WriteKey adds no terminator, so the string is made from the start and end pointers. A key
    // over the buffer's 64 characters would be cut, so prefixes must stay short enough for their
    // ids to fit.
    return {buffer.data(), WriteKey(buffer.data(), buffer.data() + buffer.size(), prefix, {id})};
}

std::string PrefsFamily::Key(const char* prefix, int a, int b) {
    KeyBuffer buffer;
    return {buffer.data(), WriteKey(buffer.data(), buffer.data() + buffer.size(), prefix, {a, b})};
}

std::string PrefsFamily::ItemKey(const char* prefix, ItemID itemID) {
    // Item (12, 3) gets the prefix and 12_3, while (12, 0) and (12, -1) both get the prefix and
    // 12.
    if (itemID.second <= 0) return Key(prefix, itemID.first);
    return Key(prefix, itemID.first, itemID.second);
}

std::string_view PrefsFamily::ItemKey(KeyBuffer& buffer, const char* prefix, ItemID itemID) {
    char* const end = buffer.data() + buffer.size();
    const char* written = itemID.second <= 0
                              ? WriteKey(buffer.data(), end, prefix, {itemID.first})
                              : WriteKey(buffer.data(), end, prefix, {itemID.first, itemID.second});
    // The view points into the caller's buffer, so it is good only until that buffer is refilled
    // or goes out of scope.
    return {buffer.data(), static_cast<size_t>(written - buffer.data())};
}

bool PrefsFamily::ParseInt32(std::string_view piece, int& out) {
    // from_chars takes no leading plus, so one is dropped first; the check for a minus after it
    // refuses +-5.
    if (!piece.empty() && piece[0] == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece[0] == '-') return false;
    }
    if (piece.empty()) return false;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // The whole piece must be used up: 12a stops at the letter and fails, as does a number outside
    // the int range. On false, out may already have been changed.
    return ec == std::errc() && end == piece.data() + piece.size();
}

bool PrefsFamily::ReadFlag(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue) > 0;
}

void PrefsFamily::WriteFlag(std::string_view key, bool value, bool write) {
    // False is stored as -1 rather than left out, so it also overrides a reader's default of 1.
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
        // Cleared and saved before the text is handed over, so a record cannot be taken twice even
        // if the game stops right afterwards.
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
