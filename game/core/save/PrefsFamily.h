#pragma once
// What every key family of the save store shares: how a family's keys are put together, how a
// stored record is read back, and the checked reads and writes each setter goes through. The
// families (Prefs*.h) derive from it and add their own keys and values; it holds no value and
// no key of its own, so a file that reads one family pulls in only that family's names.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

struct PrefsFamily {
    using ItemID =
        std::pair<int, int>;  // (base id, sub id); a sub id of 0 or less shares the base item's keys

    // ---- Records: split at the separators, empty pieces dropped; any fault gives nullopt ----
    template <size_t N>
    static std::optional<std::array<int, N>> ParseRecord(std::string_view text);
    static bool ParseInt32(std::string_view piece, int& out);

    static constexpr std::array<char, 2> splitSeparator{'.', ' '};

    // Family keys: prefix + id, prefix + a + "_" + b, an item id (short form for sub id <= 0).
    static std::string Key(const char* prefix, int id);
    static std::string Key(const char* prefix, int a, int b);
    static std::string ItemKey(const char* prefix, ItemID itemID);
    // The same key written into `buffer`, for reads in a scan over every owned item (such a key
    // is longer than a short string keeps in place).
    using KeyBuffer = std::array<char, 64>;
    static std::string_view ItemKey(KeyBuffer& buffer, const char* prefix, ItemID itemID);

protected:
    static bool ReadFlag(std::string_view key, int defaultValue = -1);
    static void WriteFlag(std::string_view key, bool value, bool write);
    static void WriteInt(std::string_view key, int value, bool write);
    // A stored int outside min..max reads as `defaultValue`, as one of the wrong kind does: the
    // default is put in its place (saved with the next save) and one line names the key.
    static int ReadBounded(std::string_view key, int defaultValue, int min, int max);
    // Reads a read-once record: a non-empty text is cleared (and saved) before it is returned.
    static std::string TakeRecord(const char* key);
    // Sums that the stored counts could push past the int range saturate instead of wrapping.
    static int SaturatingAdd(int a, int b);
    // A one-way switch: set and saved the first time only.
    static void SwitchOnce(bool& field, const char* key);
    // An enum's stored value.
    template <class E>
    static int I(E e) {
        return static_cast<int>(e);
    }
};

template <size_t N>
std::optional<std::array<int, N>> PrefsFamily::ParseRecord(std::string_view text) {
    std::array<int, N> out{};
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == splitSeparator[0] || text[i] == splitSeparator[1]))
            ++i;
        if (i >= text.size()) break;
        size_t end = i;
        while (end < text.size() && text[end] != splitSeparator[0] && text[end] != splitSeparator[1])
            ++end;
        if (count >= N || !ParseInt32(text.substr(i, end - i), out[count])) return std::nullopt;
        ++count;
        i = end;
    }
    if (count != N) return std::nullopt;
    return out;
}

}  // namespace game
