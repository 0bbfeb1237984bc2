#pragma once
// The countdown face of an offer cooldown: minutes, the blinking separator and seconds in one
// row, on the timer's own object, which the timer shows in place of the offer's normal face.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class OfferCooldownTimer;
}

namespace content {

// Hidden until the timer shows it; the caller adds the normal face and buttons it covers.
game::OfferCooldownTimer& BuildCooldownTimer(engine::World& world, engine::Transform* parent,
                                             const std::string& delayID, engine::Vector2 pos, engine::Vector2 size,
                                             float fontSize, engine::Color color);

}  // namespace content
