#include "content/GameScene.h"

#include "content/SoundContent.h"
#include "engine/scene/World.h"
#include "engine/services/ServicePump.h"
#include "game/battle/GameManager.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/TweenController.h"
#include "game/core/save/DummyResolver.h"
#include "game/services/kit/CloudServicesManager.h"

namespace content {

void BuildGameScene(engine::World& world) {
    // The resolver comes first: it must hear the kit's one-shot event.
    engine::GameObject& resolver = world.CreateObject("DummyResolver");
    resolver.AddComponent<game::DummyResolver>();

    engine::GameObject& manager = world.CreateObject("GameManager");
    auto& tweenController = manager.AddComponent<game::TweenController>();
    manager.AddComponent<game::GameManager>();
    // Until the game manager's start-up makes these calls itself.
    game::TimeScaleHandler::Init();
    tweenController.Init();

    BuildSoundPlayer(world);

    engine::GameObject& services = world.CreateObject("Services");
    world.DontDestroyOnLoad(services);
    services.AddComponent<engine::ServicePump>();
    services.AddComponent<game::CloudServicesManager>();
}

}  // namespace content
