/*
 * Records the ids exactly as given, -1 included, then has the base show them.
 */
#include "game/meta/FakeOpponentVar.h"

namespace game {

void FakeOpponentVar::Prepare(int attachID, int colorID, int faceID) {
    shownAttachID = attachID;
    shownColorID = colorID;
    shownFaceID = faceID;
    ShowLooks(attachID, colorID, faceID);
}

}  // namespace game
