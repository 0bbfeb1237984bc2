#pragma once
// The sound player's authored data: its effect, loop and music sources and every clip with its
// length, assembled under one object of the scene.
namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// Creates the "SoundPlayer" object with its sources and clips; it survives scene loads.
engine::GameObject& BuildSoundPlayer(engine::World& world);

}  // namespace content
