#pragma once
// The record of one mission of the planet map. So far only the fields the save store
// writes and reads.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/Background.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/MissionHardType.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetType.h"

namespace game {

class MissionDescription {
public:
    PlanetType missionPlanet = PlanetType::EARTH;
    engine::Ref<MissionPointer> missionPointer;
    MissionHardType missionHardType = MissionHardType::EASY;
    int missionLevel = 1;
    engine::Ref<Enemy> enemy;
    bool enemyAltered = false;
    std::vector<engine::Ref<Enemy>> challengeEnemies;  // fought in order; empty otherwise
    engine::Ref<Background> background;
    bool isWeaken = false;
    bool isCoreBoosted = false;
    int attempts = 0;
    int coinsReward = 0;
    int planetPointsReward = 0;
};

}  // namespace game
