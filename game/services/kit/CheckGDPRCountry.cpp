/*
 * Decides whether the player's region is on a fixed list of countries.
 */
#include "game/services/kit/CheckGDPRCountry.h"

#include "game/services/kit/RegionIdentifier.h"

namespace game {

const std::vector<std::pair<std::string, std::string>>& CheckGDPRCountry::countryCodesMapping() {
    // Built once on first use and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::pair<std::string, std::string>> mapping = {
        {"Austria", "43"},     {"Belgium", "32"},    {"Bulgaria", "359"},      {"Croatia", "385"},
        {"Cyprus", "357"},     {"Czechia", "420"},   {"Denmark", "45"},        {"Estonia", "372"},
        {"Finland", "358"},    {"France", "33"},     {"Germany", "49"},        {"Greece", "30"},
        {"Hungary", "36"},     {"Ireland", "353"},   {"Italy", "39"},          {"Latvia", "371"},
        {"Lithuania", "370"},  {"Luxembourg", "352"}, {"Malta", "356"},        {"Netherlands", "31"},
        {"Poland", "48"},      {"Portugal", "351"},  {"Romania", "40"},        {"Slovakia", "421"},
        {"Slovenia", "386"},   {"Spain", "34"},      {"Sweden", "46"},         {"United Kingdom", "44"},
    };
    return mapping;
}

bool CheckGDPRCountry::CheckCountryForGDPR() {
    // The region found is stored in RegionIdentifier, so later readers get the same one and the
    // system is not asked again.
    if (!RegionIdentifier::region) RegionIdentifier::region = engine::RegionInfo::System();
    if (!RegionIdentifier::region) return false;
    // The comparison is exact, including case, so names in the list must be spelled as the
    // region's English name is.
    for (const auto& [name, code] : countryCodesMapping())
        if (name == RegionIdentifier::region->englishName) return true;
    return false;
}

}  // namespace game
