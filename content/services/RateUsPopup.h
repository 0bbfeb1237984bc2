#pragma once
// The rate-us popup's scene: a full-screen catcher that carries the component, the panel
// with its ray sweep, five stars and the submit and later buttons, on a canvas of its own.
// The panel is built when a request first needs it.
namespace engine {
class World;
}  // namespace engine

namespace game {
class RateUs;
}

namespace content {

game::RateUs& BuildRateUsPopup(engine::World& world);

}  // namespace content
