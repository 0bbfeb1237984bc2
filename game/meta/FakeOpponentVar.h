#pragma once
// One opponent card of the matchmaking roulette. The enemy director gives the chosen card the
// looks of the league robot it has just prepared; the other cards show random looks.
#include "game/meta/PvpRobotLooks.h"

namespace game {

class FakeOpponentVar : public PvpRobotLooks {
public:
    // -1 for any id: a random outfit of that kind.
    void Prepare(int attachID, int colorID, int faceID);

    // The ids last given, for whoever reads the chosen card back.
    int shownAttachID = -1;
    int shownColorID = -1;
    int shownFaceID = -1;
};

}  // namespace game
