#pragma once
// The league opponent's look on the matchmaking screen. So far it only keeps the outfit ids.
#include "engine/scene/Behaviour.h"

namespace game {

class FakeOpponentVar : public engine::Behaviour {
public:
    void Prepare(int attachID, int colorID, int faceID) {
        shownAttachID = attachID;
        shownColorID = colorID;
        shownFaceID = faceID;
    }

    int shownAttachID = 0;
    int shownColorID = 0;
    int shownFaceID = 0;
};

}  // namespace game
