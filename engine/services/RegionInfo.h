#pragma once
// A country as the device names it: its two-letter code and its English name. The system's
// region comes from the locale (LC_ALL, then LC_MESSAGES, then LANG: "de_DE.UTF-8" is DE);
// a locale without a country (C, POSIX) gives none. A run may name the device's country
// instead (SetSystemCode), as a device set to that country would report.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RegionInfo {
    std::string code;  // upper case, two letters
    std::string englishName;

    // None for a code that is not a known two-letter country code (any case).
    static std::optional<RegionInfo> FromCode(std::string_view code);
    static std::optional<RegionInfo> System();
    // Empty: back to the locale.
    static void SetSystemCode(std::string code) { systemCode = std::move(code); }
    static void ResetStatics() { systemCode.clear(); }

private:
    static inline std::string systemCode;
};

}  // namespace engine
