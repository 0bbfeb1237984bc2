#pragma once
// The made-up nicknames of the league's simulated players, filled once at start-up.
#include <string>

#include "game/core/MyList.h"

namespace game {

class FakeNames {
public:
    static void Init();

    static inline MyList<std::string> nicknames;
    static inline bool inited = false;
    static void ResetStatics() {
        nicknames = MyList<std::string>();
        inited = false;
    }
};

}  // namespace game
