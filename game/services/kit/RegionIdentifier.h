#pragma once
// The player's region for the consent decision: the country of the caller's address when the
// lookup answers, else the system's region. None until one of them is known.
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/services/RegionInfo.h"

namespace game {

class RegionIdentifier : public engine::Behaviour {
public:
    void SetCurrentRegion();

    static constexpr const char* kCountryUrl = "https://geo.velkaron.example/country";
    static inline std::optional<engine::RegionInfo> region;
    // The lookup has answered (or was never asked because the device is offline).
    static inline bool lookupDone = false;
    static void UseSystemRegion();
    static void ResetStatics() {
        region.reset();
        lookupDone = false;
    }
};

}  // namespace game
