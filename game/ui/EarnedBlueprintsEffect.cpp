#include "game/ui/EarnedBlueprintsEffect.h"

namespace game {

void EarnedBlueprintsEffect::Play(int melee, int gun, int shield, int armour, bool standardTarget,
                                  const std::function<void()>& callback) {
    requests.push_back({melee, gun, shield, armour, standardTarget});
    if (callback) callback();
}

}  // namespace game
