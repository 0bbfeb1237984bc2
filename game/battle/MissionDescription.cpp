/*
 * Draws a mission's level, prices it, rates its hardness against the player and moves the record
 * to and from the save store. SetMissionHardTypeAndLevel refreshes the shared offset ranges, picks
 * the level and then sets rewards from the challenge size, the boss type or the level difference.
 * CalculateRelativeHardness stores a raw rating from the player's and enemy's strength, which the
 * getter blends with the chosen difficulty when read. The enemy or challenge list must be in place
 * before either step, because both read it.
 */
#include "game/battle/MissionDescription.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/SaturatingInt.h"
#include "engine/random/Random.h"
#include "game/battle/Background.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"

namespace game {

namespace {
// Half to even, like the rest of the game's shown and derived numbers.
int RoundHalfEven(float v) {
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace

MissionDescription::MissionDescription() {
    challengeEnemies.reserve(challengeCapacity);
}

MissionDescription::MissionDescription(PlanetType planet, MissionPointer* pointer)
    : missionPlanet(planet), missionPointer(pointer) {
    challengeEnemies.reserve(challengeCapacity);
}

void MissionDescription::CheckAccountMissionRangesForCurrLevel() {
    const int level = PrefsProgress::level;
    // The ranges are static, so one computation per level serves all records.
    if (level == lastLevelAccountedFor) return;
    lastLevelAccountedFor = level;
    // Up to level 15 the ranges stay fixed: easy runs from -9 up to but excluding -6, hard from 6
    // up to but excluding 10.
    if (level <= MISSION_LEVEL_ACCOUNT_FROM) {
        missionEasyLevelDiffRangeMin = -MISSION_LEVEL_DIFF_RANGE_MAX_FROM;
        missionEasyLevelDiffRangeMax = -MISSION_LEVEL_DIFF_RANGE_MIN_FROM;
        missionHardLevelDiffRangeMin = MISSION_LEVEL_DIFF_RANGE_MIN_FROM;
        missionHardLevelDiffRangeMax_lim = MISSION_LEVEL_DIFF_RANGE_MAX_FROM + 1;
        return;
    }
    // Not limited at level 100: the ranges keep growing beyond it.
    const float t = static_cast<float>(level - MISSION_LEVEL_ACCOUNT_FROM) / MISSION_LEVEL_ACCOUNT_DIFF;
    // At level 49, t is 34 / 85 = 0.4, so lo is 13.6 rounded to 14 and hi is 21.4 rounded to 21.
    // Easy then runs from -21 to below -14 and hard from 14 to below 22.
    const int lo = RoundHalfEven(MISSION_LEVEL_DIFF_RANGE_MIN_FROM + MISSION_LEVEL_DIFF_RANGE_MIN_DIFF * t);
    const int hi = RoundHalfEven(MISSION_LEVEL_DIFF_RANGE_MAX_FROM + MISSION_LEVEL_DIFF_RANGE_MAX_DIFF * t);
    missionEasyLevelDiffRangeMin = -hi;
    missionEasyLevelDiffRangeMax = -lo;
    missionHardLevelDiffRangeMin = lo;
    missionHardLevelDiffRangeMax_lim = hi + 1;
}

void MissionDescription::SetMissionHardTypeAndLevel(MissionHardType type, int level) {
    missionHardType = type;
    // Must precede both the draw and the rewards, which read the ranges for the current level.
    CheckAccountMissionRangesForCurrLevel();

    if (level >= 1) {
        missionLevel = level;
    } else {
        int offset = 0;
        switch (type) {
            case MissionHardType::EASY:
                offset = engine::Random::Range(missionEasyLevelDiffRangeMin, missionEasyLevelDiffRangeMax);
                break;
            case MissionHardType::MEDIUM:
                offset =
                    engine::Random::Range(missionMediumLevelDiffRangeMin, missionMediumLevelDiffRangeMax);
                break;
            case MissionHardType::HARD:
                offset =
                    engine::Random::Range(missionHardLevelDiffRangeMin, missionHardLevelDiffRangeMax_lim);
                break;
        }
        // Low player levels can push the sum below 1: level 5 with offset -8 gives -3, raised to
        // 1. The saturating sum keeps a huge level from wrapping round.
        missionLevel = std::max(1, engine::SaturatingAdd(PrefsProgress::level, offset));
    }

    // An empty list alone goes on to the boss and ordinary rewards; a challenge of any other size
    // returns from here.
    switch (challengeEnemies.size()) {
        case 0:
            break;
        case 2:
            coinsReward = GOLDA_FOR_CHALLENGE_2;
            planetPointsReward = PLANET_POINTS_FOR_CHALLENGE_2;
            return;
        case 3:
            coinsReward = GOLDA_FOR_CHALLENGE_3;
            planetPointsReward = PLANET_POINTS_FOR_CHALLENGE_3;
            return;
        default:
            return;  // other challenge sizes keep whatever rewards they had
    }
    // A mission without an enemy is paid as an ordinary one.
    if (enemy && enemy->enemyType == EnemyType::BOSS) {
        coinsReward = GOLDA_FOR_BOSS;
        planetPointsReward = PLANET_POINTS_FOR_BOSS;
        return;
    }
    SetOrdinaryRewards();
}

void MissionDescription::SetOrdinaryRewards() {
    const int easyMin = missionEasyLevelDiffRangeMin;
    const int hardLim = missionHardLevelDiffRangeMax_lim;
    // An explicitly given level can lie far outside the ranges; the clamp keeps the pay within 50
    // to 225 coins.
    const int b = std::clamp(missionLevel - PrefsProgress::level, easyMin, hardLim - 1);
    // Easy offsets pay 50 to 100 coins, the rest 100 to 225.
    const float c =
        b < -1 ? coinsRewardEasy + 50.0f * static_cast<float>(b - easyMin) / static_cast<float>(-easyMin - 1)
               : coinsRewardMedium + 125.0f * static_cast<float>(b + 1) / static_cast<float>(hardLim);
    // With easyMin -9 and hardLim 10, an offset of -5 gives 50 + 50 * 4 / 8 = 75 coins, and an
    // offset of 2 gives 100 + 125 * 3 / 10 = 137.5, cut to 137.
    int coins = static_cast<int>(c);
    const int remainder = coins % 5;
    // Rounds to the nearest multiple of 5: 137 leaves 2 and drops to 135, 93 leaves 3 and rises to
    // 95. Integer division then makes 13 and 9 planet points.
    coins += remainder >= 3 ? 5 - remainder : -remainder;
    coinsReward = coins;
    planetPointsReward = coinsReward / 10;
}

void MissionDescription::CalculateRelativeHardness() {
    CheckAccountMissionRangesForCurrLevel();
    PlayerController* player = PlayerController::inst.Get();
    const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    // A challenge is judged by its first enemy alone.
    Enemy* e = !challengeEnemies.empty() ? challengeEnemies.front().Get() : enemy.Get();
    // The previous rating stays in place when something needed is absent.
    if (!player || !planets || !e) {
        engine::Log::Warning("MissionDescription: no player, planet map or enemy to judge the hardness by");
        return;
    }
    // Comes first because the ratios below read the player's armour and health.
    player->CalculateHealthArmorParams();

    const float s =
        player->GetOneStrikeDamage() / e->GetHealthTotalForLevel(missionLevel, missionHardType, isWeaken);
    const float a = e->GetAverageDamageForLevel(missionLevel, missionHardType, isWeaken);
    // The share of the enemy's health that one strike removes; 1 means a single strike is enough.
    const float x1 = std::min(s, 1.0f);
    // The share of the player's health lost per hit after armour: damage 30 against armour 10 and
    // health 200 gives 0.1. The 0.1 floor keeps the loss positive when armour exceeds damage.
    const float x2 = std::min(std::max(a - player->armorDefense, 0.1f) / player->healthMax, 1.0f);
    const float x3 = std::min(a / player->getShieldDefense(), 12.5f);
    // The strike curve carries half of the rating, and the health and shield curves share the
    // other half at 0.7 to 0.3.
    currentRelativeHardness_ = (planets->playerDmgToEnemyHpHardnessCurve.Evaluate(x1) +
                                0.7f * planets->enemyDmgToPlayerHpHardnessCurve.Evaluate(x2) +
                                0.3f * planets->enemyDmgToPlayerShieldHardnessCurve.Evaluate(x3)) *
                               0.5f;
}

float MissionDescription::currentRelativeHardness() const {
    const float h = currentRelativeHardness_;
    if (PrefsProgress::level < 8) return h;
    const float target = missionHardType == MissionHardType::EASY     ? 0.0f
                         : missionHardType == MissionHardType::MEDIUM ? 0.5f
                                                                      : 1.0f;
    // Moves 30% of the way to the target: a raw 0.2 reads as 0.44 on HARD and 0.14 on EASY. The
    // stored value stays raw, so repeated reads do not drift.
    return h + (target - h) * 0.3f;
}

int MissionDescription::PointerID() const {
    return missionPointer ? missionPointer->pointerID : 0;
}

void MissionDescription::SaveData(bool write) const {
    PlanetMissionData data;
    data.missionHardType = static_cast<int>(missionHardType);
    data.missionLevel = missionLevel;
    // -1 marks a mission without a single enemy; LoadSavedData hands the id to the director as it
    // is.
    data.enemyID = enemy ? enemy->id : -1;
    data.enemyAltered = enemyAltered;
    data.backgroundID = background ? background->tupleID.second : 0;
    data.coinsReward = coinsReward;
    data.planetPointsReward = planetPointsReward;
    // Empty references are skipped, so the saved list can be shorter than the one in memory.
    for (const engine::Ref<Enemy>& e : challengeEnemies)
        if (e) data.challengeEnemyIDs.push_back(e->id);
    data.isWeaken = isWeaken;
    data.attempts = attempts;
    PrefsPlanets::SetDataForPlanetMission(missionPlanet, PointerID(), data, write);
}

bool MissionDescription::LoadSavedData() {
    const auto data = PrefsPlanets::GetDataForPlanetMission(missionPlanet, PointerID());
    if (!data) return false;
    const EnemyController* director = EnemyController::inst.Get();
    missionHardType = static_cast<MissionHardType>(data->missionHardType);
    missionLevel = data->missionLevel;
    enemy = director ? director->GetEnemyByID(data->enemyID) : nullptr;
    enemyAltered = data->enemyAltered;
    const PlanetScene* planetScene = missionPointer ? missionPointer->parentPlanet.Get() : nullptr;
    background = planetScene ? planetScene->GetBackgroundByID(data->backgroundID) : nullptr;
    coinsReward = data->coinsReward;
    planetPointsReward = data->planetPointsReward;
    // Cleared before refilling, so a second load does not append the same enemies again.
    challengeEnemies.clear();
    // The id comparison rejects the fallback enemy that the director returns for an unknown id.
    if (director)
        for (const int id : data->challengeEnemyIDs)
            if (Enemy* e = director->GetEnemyByID(id); e && e->id == id) challengeEnemies.emplace_back(e);
    isWeaken = data->isWeaken;
    attempts = data->attempts;
    return true;
}

void MissionDescription::AddAttempt() {
    // The count returned by the store replaces the local one, so both agree afterwards.
    attempts = PrefsPlanets::AddPlanetMissionAttempts(missionPlanet, PointerID(), attempts);
}

}  // namespace game
