#pragma once
// The countries whose players are asked for data-protection consent, by English name.
#include <string>
#include <utility>
#include <vector>

namespace game {

class CheckGDPRCountry {
public:
    // Name to international calling code; only the names are used.
    static const std::vector<std::pair<std::string, std::string>>& countryCodesMapping();
    // With no region known yet the system's region is taken (never a guessed one); with none
    // at all the answer is false.
    static bool CheckCountryForGDPR();
};

}  // namespace game
