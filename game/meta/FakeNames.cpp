#include "game/meta/FakeNames.h"

namespace game {

void FakeNames::Init() {
    if (inited) return;
    inited = true;
    // The full table is authored with the league; these keep the list usable until then.
    static const char* const placeholders[] = {"Rustbolt", "Gearhead", "Ironclad",
                                               "Voltage",  "Sparky",   "Torque"};
    for (const char* name : placeholders)
        nicknames.Add(name);
}

}  // namespace game
