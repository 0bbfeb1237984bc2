#pragma once
// Builds every part of the scene that the game leaves for its first need (the roster's
// monsters, bosses, herd and league robot, the planets' bodies, the inventory's panels and
// equipment, the loot-box screen's panels, the interface's hidden screens, the league's screen), for whatever must
// see the whole scene at once: an input script's button names, a survey of its texts or sprites.
namespace engine {
class World;
}

namespace content {

void BuildEveryDeferredPart(engine::World& world);

}  // namespace content
