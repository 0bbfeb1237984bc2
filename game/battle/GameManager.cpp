#include "game/battle/GameManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/RewardsToShow.h"
#include "game/core/VibrationUnit.h"

namespace game {

GameManager::~GameManager() {
    if (inst == this) inst = nullptr;
}

void GameManager::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void GameManager::Awake() {
    if (inst && inst != this) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    isEditor = false;
    // Set before the start-up calls: some of them already start routines on inst.
    inst = this;
    InitSubsystems();
}

void GameManager::InitSubsystems() {
    // The save store has been read by now (the resolver's Awake comes first in the scene).
    VibrationUnit::Init();
    RewardsToShow::Init();
}

}  // namespace game
