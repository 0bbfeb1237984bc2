#include "content/GameScene.h"

#include "engine/scene/World.h"
#include "engine/services/ServicePump.h"
#include "game/core/save/DummyResolver.h"
#include "game/services/kit/CloudServicesManager.h"

namespace content {

void BuildGameScene(engine::World& world) {
    // The resolver comes first: it must hear the kit's one-shot event.
    engine::GameObject& resolver = world.CreateObject("DummyResolver");
    resolver.AddComponent<game::DummyResolver>();

    engine::GameObject& services = world.CreateObject("Services");
    world.DontDestroyOnLoad(services);
    services.AddComponent<engine::ServicePump>();
    services.AddComponent<game::CloudServicesManager>();
}

}  // namespace content
