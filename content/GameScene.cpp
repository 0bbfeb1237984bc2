#include "content/GameScene.h"

#include "engine/scene/World.h"

namespace content {

void BuildGameScene(engine::World& world) {
    (void)world;
}

}  // namespace content
