#pragma once
// The one persistent component that starts the game. It survives scene loads and hosts timed
// routines that must outlive the screens that start them (Behaviour::StartRoutine on inst).
// The start-up order of the subsystems and the game-state machine belong here as well.
#include "engine/scene/Behaviour.h"

namespace game {

class GameManager : public engine::Behaviour {
public:
    ~GameManager() override;

    void Awake() override;
    void OnDestroy() override;

    static inline GameManager* inst = nullptr;
    // True while the game runs inside an editor; a headless or device build never does.
    static inline bool isEditor = false;

private:
    // The subsystems' start-up calls, in their fixed order.
    void InitSubsystems();
};

}  // namespace game
