#pragma once
// The record of one mission of the planet map: where it sits, how hard it is, which enemy or
// enemies it brings, where it is fought, what it pays, and a relative hardness for its colour.
// The class also owns the level-offset ranges of the three difficulties, shared by every record
// and by the enemies' preparation; they follow the player's level and are recomputed lazily by
// whichever caller first sees a new level.
//
// The challenge list is kept as a vector because the save store fills and reads it that way;
// it reserves room for the three enemies a challenge can bring.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/save/PlanetType.h"
#include "game/enemies/MissionHardType.h"

namespace game {

class Background;
class Enemy;
class MissionPointer;

class MissionDescription {
public:
    MissionDescription();
    MissionDescription(PlanetType planet, MissionPointer* pointer);

    // Recomputes the offset ranges when the player level changed since the last computation.
    static void CheckAccountMissionRangesForCurrLevel();
    // Sets difficulty, level (a level below 1 draws one from the difficulty's range) and rewards.
    // The mission-pack generator calls it after choosing the enemy or the challenge enemies.
    void SetMissionHardTypeAndLevel(MissionHardType missionHardType, int level);
    // May lower missionLevel when the enemy caps itself at the mission.
    void CalculateRelativeHardness();
    // Drawn towards the difficulty's own value from player level 8 on.
    float currentRelativeHardness() const;
    void currentRelativeHardness(float value) { currentRelativeHardness_ = value; }

    // The record in the save store, under this mission's planet and pointer (0 without one).
    int PointerID() const;
    void SaveData(bool write) const;
    // False, and nothing changed, when no readable record is stored. An unknown enemy id reads
    // as the director's fallback enemy; the challenge list keeps only the enemies its ids name.
    bool LoadSavedData();
    void AddAttempt();  // saved at once

    // Offsets from the player level: minimum included, end excluded.
    static inline int missionEasyLevelDiffRangeMin = -10;
    static inline int missionEasyLevelDiffRangeMax = -5;
    static constexpr int missionMediumLevelDiffRangeMin = -1;
    static constexpr int missionMediumLevelDiffRangeMax = 3;
    static inline int missionHardLevelDiffRangeMin = 5;
    static inline int missionHardLevelDiffRangeMax_lim = 11;
    static constexpr int MISSION_LEVEL_DIFF_RANGE_MIN_FROM = 6;
    static constexpr int MISSION_LEVEL_DIFF_RANGE_MAX_FROM = 9;
    static constexpr int MISSION_LEVEL_DIFF_RANGE_MIN_TO = 25;
    static constexpr int MISSION_LEVEL_DIFF_RANGE_MAX_TO = 40;
    static constexpr int MISSION_LEVEL_DIFF_RANGE_MIN_DIFF = 19;
    static constexpr int MISSION_LEVEL_DIFF_RANGE_MAX_DIFF = 31;
    static constexpr int MISSION_LEVEL_ACCOUNT_FROM = 15;
    static constexpr int MISSION_LEVEL_ACCOUNT_TO = 100;
    static constexpr float MISSION_LEVEL_ACCOUNT_DIFF = 85.0f;
    static inline int lastLevelAccountedFor = -1;
    static void ResetStatics() {
        missionEasyLevelDiffRangeMin = -10;
        missionEasyLevelDiffRangeMax = -5;
        missionHardLevelDiffRangeMin = 5;
        missionHardLevelDiffRangeMax_lim = 11;
        lastLevelAccountedFor = -1;
    }
    static constexpr int coinsRewardEasy = 50;
    static constexpr int coinsRewardMedium = 100;
    static constexpr int coinsRewardHard = 225;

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

    static constexpr int GOLDA_FOR_BOSS = 500;
    static constexpr int PLANET_POINTS_FOR_BOSS = 50;
    static constexpr int GOLDA_FOR_CHALLENGE_2 = 250;
    static constexpr int PLANET_POINTS_FOR_CHALLENGE_2 = 25;
    static constexpr int GOLDA_FOR_CHALLENGE_3 = 300;
    static constexpr int PLANET_POINTS_FOR_CHALLENGE_3 = 30;

    float currentRelativeHardness_ = 0.0f;  // 0 easy to 1 hard; never saved

private:
    static constexpr int challengeCapacity = 3;
    void SetOrdinaryRewards();
};

}  // namespace game
