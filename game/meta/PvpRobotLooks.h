#pragma once
// A robot portrait of the matchmaking screen, drawn from outfit pictures: the attachment's
// picture twice as its shadows and once over them, and, on a robot whose body the attachment
// does not replace, its colour and face. The opponent cards and the player's portrait share it;
// each decides whose looks it shows.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class PvpRobotLooks : public engine::Behaviour {
public:
    // The five pictures from the portrait's first five children, in the fields' order.
    void TakeImagesFromChildren();

    engine::Ref<engine::Image> img_shadowL;
    engine::Ref<engine::Image> img_shadowR;
    engine::Ref<engine::Image> img_attach;
    engine::Ref<engine::Image> img_color;
    engine::Ref<engine::Image> img_face;

protected:
    // A negative id shows a random outfit of its kind.
    void ShowLooks(int attachID, int colorID, int faceID);

private:
    // Whether the robot's attachment of that id puts anything on it (the id of wearing
    // nothing puts nothing).
    static bool WearsAttachment(int attachID);
};

}  // namespace game
