#pragma once
// The authored parts of the HUD's currency counters and of the failure toast: their layout on
// the canvas, icons, colours and the toast's drift and fade curves.
namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {
class CountersGUI;
class OopsMsg;
}  // namespace game

namespace content {

// The counters panel at the top of the canvas with the coin, core and skip-it counters, left to
// right.
game::CountersGUI& BuildCounters(engine::World& world, engine::Transform* canvas);
// The toast, anchored to the canvas centre so that callers' heights are offsets from it.
game::OopsMsg& BuildOopsMsg(engine::World& world, engine::Transform* canvas);

}  // namespace content
