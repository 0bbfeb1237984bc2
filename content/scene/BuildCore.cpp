#include "content/core/SoundContent.h"
#include "content/scene/Builders.h"
#include "game/battle/GameManager.h"
#include "game/core/TweenController.h"
#include "game/services/DummyResolver.h"

namespace content {

game::GameManager& BuildCore(engine::World& world) {
    // The resolver comes first: it must hear the kit's one-shot event.
    engine::GameObject& resolver = world.CreateObject("DummyResolver");
    resolver.AddComponent<game::DummyResolver>();

    // Authored inactive and switched on last, so that its start-up finds every object of the
    // scene in place, as a loaded scene would have them.
    engine::GameObject& managerObject = world.CreateObject("GameManager");
    managerObject.SetActive(false);
    auto& tweenController = managerObject.AddComponent<game::TweenController>();
    auto& manager = managerObject.AddComponent<game::GameManager>();
    manager.tweenController = tweenController;

    BuildSoundPlayer(world);
    return manager;
}

}  // namespace content
