/*
 * Resolves a country from a two-letter code or from the process environment. System picks one
 * source, either the code set by the program or the first non-empty locale variable, and passes it
 * through FromCode, so a region always comes from the table. A source that yields no known country
 * ends the search with no region.
 */
#include "engine/services/RegionInfo.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// The countries a player is likely to come from; any other code is not turned into a region.
constexpr std::array<std::pair<const char*, const char*>, 62> kCountries = {{
    {"AT", "Austria"},       {"BE", "Belgium"},        {"BG", "Bulgaria"},      {"HR", "Croatia"},
    {"CY", "Cyprus"},        {"CZ", "Czechia"},        {"DK", "Denmark"},       {"EE", "Estonia"},
    {"FI", "Finland"},       {"FR", "France"},         {"DE", "Germany"},       {"GR", "Greece"},
    {"HU", "Hungary"},       {"IE", "Ireland"},        {"IT", "Italy"},         {"LV", "Latvia"},
    {"LT", "Lithuania"},     {"LU", "Luxembourg"},     {"MT", "Malta"},         {"NL", "Netherlands"},
    {"PL", "Poland"},        {"PT", "Portugal"},       {"RO", "Romania"},       {"SK", "Slovakia"},
    {"SI", "Slovenia"},      {"ES", "Spain"},          {"SE", "Sweden"},        {"GB", "United Kingdom"},
    {"US", "United States"}, {"CA", "Canada"},         {"MX", "Mexico"},        {"BR", "Brazil"},
    {"AR", "Argentina"},     {"CL", "Chile"},          {"CO", "Colombia"},      {"PE", "Peru"},
    {"NO", "Norway"},        {"IS", "Iceland"},        {"CH", "Switzerland"},   {"LI", "Liechtenstein"},
    {"UA", "Ukraine"},       {"TR", "Turkey"},         {"RU", "Russia"},        {"RS", "Serbia"},
    {"IL", "Israel"},        {"EG", "Egypt"},          {"ZA", "South Africa"},  {"NG", "Nigeria"},
    {"IN", "India"},         {"PK", "Pakistan"},       {"CN", "China"},         {"JP", "Japan"},
    {"KR", "South Korea"},   {"TW", "Taiwan"},         {"HK", "Hong Kong SAR"}, {"SG", "Singapore"},
    {"TH", "Thailand"},      {"VN", "Vietnam"},        {"ID", "Indonesia"},     {"PH", "Philippines"},
    {"AU", "Australia"},     {"NZ", "New Zealand"},
}};

// "de_DE.UTF-8@euro" -> "DE"; empty when the locale names no country.
std::string CountryOfLocale(std::string_view locale) {
    // For "de_DE.UTF-8" the scan starts after the underscore and stops at the dot, giving "DE".
    // "C.UTF-8" has no underscore and gives an empty string. "zh_Hans_CN" gives "HANS", which
    // FromCode then rejects by its length.
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    std::string code;
    for (size_t i = underscore + 1; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        code.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i]))));
    return code;
}

}  // namespace

std::optional<RegionInfo> RegionInfo::FromCode(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    // The table is upper case, so folding the input makes "gb" match "GB". The casts keep
    // std::toupper defined for bytes above 127.
    const char upper[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))),
                           static_cast<char>(std::toupper(static_cast<unsigned char>(code[1])))};
    for (const auto& [c, name] : kCountries)
        if (c[0] == upper[0] && c[1] == upper[1]) return RegionInfo{std::string(c, 2), name};
    return std::nullopt;
}

std::optional<RegionInfo> RegionInfo::System() {
    // A set code replaces the locale entirely: one outside the table gives no region, with no fall
    // back to the environment.
    if (!systemCode.empty()) return FromCode(systemCode);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset.
        if (!value || !*value) continue;
        // The first non-empty variable decides even when it names no country: LC_ALL=C with
        // LANG=de_DE gives none.
        return FromCode(CountryOfLocale(value));
    }
    return std::nullopt;
}

}  // namespace engine
