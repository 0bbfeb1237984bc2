#pragma once
// One planet mission as the store keeps it: plain numbers and ids, so the store needs to know
// neither the enemies nor the map. The mission record turns it into live references (and back).
#include <vector>

namespace game {

struct PlanetMissionData {
    int missionHardType = 0;
    int missionLevel = 1;
    int enemyID = -1;
    bool enemyAltered = false;
    int backgroundID = 0;
    int coinsReward = 0;
    int planetPointsReward = 0;
    std::vector<int> challengeEnemyIDs;  // fought in order
    bool isWeaken = false;
    int attempts = 0;
};

}  // namespace game
