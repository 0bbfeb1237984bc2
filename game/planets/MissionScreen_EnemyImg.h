#pragma once
// One enemy picture slot of the mission card: the picture on its background, mask and frame,
// and the mission's level under it. The card colours and fills it; the slot holds only its
// scene references.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MissionScreen_EnemyImg : public engine::Behaviour {
public:
    engine::Ref<engine::Image> enemyBgMask;
    engine::Ref<engine::Image> enemyBg;
    engine::Ref<engine::Image> enemyFrame;
    engine::Ref<engine::Image> enemyRender;
    engine::Ref<engine::Text> text_lvl;
};

}  // namespace game
