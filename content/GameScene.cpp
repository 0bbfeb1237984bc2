#include "content/GameScene.h"

#include "engine/scene/World.h"
#include "game/battle/GameManager.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/TweenController.h"

namespace content {

void BuildGameScene(engine::World& world) {
    engine::GameObject& manager = world.CreateObject("GameManager");
    auto& tweenController = manager.AddComponent<game::TweenController>();
    manager.AddComponent<game::GameManager>();
    // Until the game manager's start-up makes these calls itself.
    game::TimeScaleHandler::Init();
    tweenController.Init();
}

}  // namespace content
