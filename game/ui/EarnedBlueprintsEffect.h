#pragma once
// Flies upgrade-card icons to the inventory tab or to the reward slot. So far only the request
// and what was asked, for the callers' sake; the flight itself is not built yet.
#include <functional>
#include <vector>

namespace game {

class EarnedBlueprintsEffect {
public:
    struct Request {
        int melee = 0;
        int gun = 0;
        int shield = 0;
        int armour = 0;
        bool standardTarget = true;
    };

    // The callback runs when the last card lands; with no flight yet, at once.
    static void Play(int melee, int gun, int shield, int armour, bool standardTarget,
                     const std::function<void()>& callback);

    static inline std::vector<Request> requests;
    static void ResetStatics() { requests.clear(); }
};

}  // namespace game
