#pragma once
// The combat buttons' authored layout. Positions are canvas units from the bottom centre of the
// controls panel, which sits posYOffset (45) units above the screen's bottom edge; on the
// default 1080x1920 screen canvas units are pixels. Screen points are what a finger presses.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class ControlButtonsController;
}

namespace content {

inline constexpr float kControlsPanelY = 45.0f;

// Screen pixels (origin bottom-left) of each button's centre at rest on the default screen.
struct ControlButtonScreenPoints {
    engine::Vector2 attackRight;       // both attack buttons shown
    engine::Vector2 attackRightAlone;  // two-handed weapon or bare hands
    engine::Vector2 attackLeft;
    engine::Vector2 block;
    engine::Vector2 dodgeLeft;  // with a shield
    engine::Vector2 dodgeRight;
    engine::Vector2 dodgeLeftNoShield;
    engine::Vector2 dodgeRightNoShield;
};
ControlButtonScreenPoints ControlButtonPoints();

// The panel and the layer a dragged button rises into, under the canvas; the panel's five
// buttons wait for its first fight.
game::ControlButtonsController& BuildControlButtons(engine::World& world, engine::Transform* canvas);

}  // namespace content
