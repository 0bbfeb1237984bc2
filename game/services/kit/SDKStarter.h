#pragma once
// The first scene's owner. It loads the game scene with its activation held, plays the 4 s
// intro, asks for consent where the player's country needs it, then switches the kit's
// services on and lets the game scene take over. Each step is one log line.
//
// The consent decision waits for the region lookup, at most kLookupWaitSeconds past the
// intro, and then takes the system's region, never a guessed one; no network does not spare
// a consent country the question, and in such a country the services start only once the
// player has agreed (or when the settings switch the popup off).
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace game {

class GDPR;

class SDKStarter : public engine::Behaviour {
public:
    void Start() override;

    void InitializeQirvoSDK();
    void OnGDPRCompleted();
    // Whether the game scene runs: the held load has been let go and built.
    bool IsDone() const { return asyncOperation && asyncOperation->isDone; }
    bool IsWaitingForConsent() const { return waitingForConsent; }

    static constexpr float kIntroSeconds = 4.0f;
    static constexpr float kLookupWaitSeconds = 3.0f;

    engine::Ref<GDPR> gdpr;
    engine::Ref<engine::GameObject> qirvoSDK;
    engine::Ref<engine::GameObject> intro;
    std::shared_ptr<engine::World::AsyncOperation> asyncOperation;
    // Builds scene 1, the game scene (scene data).
    std::function<void(engine::World&)> gameScene;

private:
    engine::Routine StartUp();
    bool waitingForConsent = false;
    bool initialized = false;
};

}  // namespace game
