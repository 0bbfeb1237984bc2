// The level scaling and the caps of an enemy: what Prepare applies and what the mission
// screens ask for to estimate a mission (with the level lowered where a cap bites).
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"

namespace game {

namespace {

// Only the director knows the challenge enemies, so the split of health among them applies only
// while one exists. Otherwise the saved class alone gives the factor.
float HealthFactor() {
    if (const EnemyController* director = EnemyController::inst.Get())
        return director->getWinRateMultiplier_health();
    return EnemyController::WinRateFactor(PrefsProgress::winrateMultiplierType());
}

// Damage is not split in a challenge, so both paths give the same class factor.
float DamageFactor() {
    if (const EnemyController* director = EnemyController::inst.Get())
        return director->getWinRateMultiplier_damage();
    return EnemyController::WinRateFactor(PrefsProgress::winrateMultiplierType());
}

// A draw from `range`, slid toward `easier` by the weaken bonus times `slide`.
float SlidDraw(engine::Vector2 range, engine::Vector2 easier, float slide) {
    const float bonus = PrefsProgress::upgradeWeakenBonus();
    if (bonus <= 0.0f) return engine::Random::Range(range.x, range.y);
    // Both ends of the range move by the same share t. With range 2 to 3, easier 4 to 5, slide 0.6
    // and bonus 0.5, t is 0.3 and the draw comes from 2.6 to 3.6.
    const float t = std::clamp(slide * bonus, 0.0f, 1.0f);
    return engine::Random::Range(range.x + (easier.x - range.x) * t, range.y + (easier.y - range.y) * t);
}

// A harder type slides toward the range one step easier, at a full bonus by 0.6 of the way for
// MEDIUM and 0.75 for HARD. EASY has no easier neighbour and ignores the bonus.
float CapDraw(MissionHardType type, engine::Vector2 easy, engine::Vector2 medium, engine::Vector2 hard,
              float factor) {
    switch (type) {
        case MissionHardType::EASY:
            return factor * engine::Random::Range(easy.x, easy.y);
        case MissionHardType::MEDIUM:
            return factor * SlidDraw(medium, easy, 0.6f);
        case MissionHardType::HARD:
            return factor * SlidDraw(hard, medium, 0.75f);
    }
    return 0.4f * factor;
}

// The lowered level ratio x L, rounded half to even. A ratio that is not finite (a level term
// of 0 from zero or negative remote growth) or a result below 1 would leave no valid level:
// such a result is level 1.
int LoweredLevel(float ratio, int level) {
    const double x = static_cast<double>(ratio * static_cast<float>(level));
    // Must come before the cast: converting a NaN or an infinity to int is undefined.
    if (!std::isfinite(x) || x < 1.0) return 1;
    // A double beyond the int range cannot be cast either, so it is held at INT_MAX.
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    return std::max(1, static_cast<int>(std::nearbyint(x)));
}

int HalvedLevel(int level) {
    return std::max(1,
                    static_cast<int>(std::nearbyint(static_cast<double>(static_cast<float>(level) * 0.5f))));
}

}  // namespace

// Depends on the player's own progress, not on the level being scaled, so the same enemy level can
// give a different health as the player advances.
float Enemy::BASIC_ENEMY_HEALTH_MULTIPLIER() {
    const int p = PrefsProgress::level;
    if (p == 6 || p == 7) return 0.8f;
    if (p == 8 || p == 9) return 0.75f;
    return 0.5f;
}

int Enemy::EffectiveLevel(int level) {
    const int l = level - 1;
    // Each completed interval takes two levels back. With an interval of N, level N counts as N -
    // 1 and level N + 1 as N - 2. Level 1 counts as 0, which leaves the base multiplier alone.
    return l - 2 * (l / LEVEL_STEP_DOWN_INTERVAL);
}

float Enemy::LevelHealthMultiplier(int level) {
    return MyFirebaseRemoteConfig::enemyLifeIncrease_every_level * static_cast<float>(EffectiveLevel(level)) +
           BASIC_ENEMY_HEALTH_MULTIPLIER();
}

float Enemy::LevelDamageMultiplier(int level) {
    return MyFirebaseRemoteConfig::damage_grow_every_level * static_cast<float>(EffectiveLevel(level)) +
           BASIC_ENEMY_DAMAGE_MULTIPLIER;
}

float Enemy::GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) {
    return CapDraw(missionHardType, playerOneStrikeMultiplierMax_easy, playerOneStrikeMultiplierMax_medium,
                   playerOneStrikeMultiplierMax_hard, HealthFactor());
}

float Enemy::GetHalfDamageMaxForHardType(MissionHardType missionHardType) {
    return CapDraw(missionHardType, halfDamageMax_easy, halfDamageMax_medium, halfDamageMax_hard,
                   DamageFactor());
}

// `level` is both input and output: it is rewritten when the cap bites, so a caller must pass a
// variable it is willing to see changed. When the cap does not bite, the level stays and isWeaken
// has no effect.
float Enemy::GetHealthTotalForLevel(int& level, MissionHardType missionHardType, bool isWeaken) {
    const float h = LevelHealthMultiplier(level);
    const PlayerController* player = PlayerController::inst.Get();
    // The cap is measured in strikes of the player, so without a player, or early in the progress,
    // the plain level scaling stands.
    if (PrefsProgress::level < CHECK_REDUCE_LVL_FROM_LVL || !player) return h * healthTotal;
    const float s = player->GetOneStrikeDamage();
    const float e = GetPlayerOneStrikeMultiplierMaxForHardType(missionHardType);
    if (h * healthTotal <= s * e) return h * healthTotal;
    const float e2 = GetPlayerOneStrikeMultiplierMaxForHardType(missionHardType);
    const float h2 = s * e2 / healthTotal;
    // The level follows the ratio of the multipliers: h = 2, h2 = 1.5 and level 20 give 15. The
    // health returned below comes from h2 itself, not from this rounded level.
    level = LoweredLevel(h2 / h, level);
    if (!isWeaken) {
        engine::Log::Info("生命值降低：" + std::to_string(level));
        return h2 * healthTotal;
    }
    level = HalvedLevel(level);
    // Passing false ends the recursion after one step. The halved level is scaled afresh and may
    // meet the cap again.
    return GetHealthTotalForLevel(level, missionHardType, false);
}

float Enemy::GetAverageDamageForLevel(int& level, MissionHardType missionHardType, bool isWeaken) {
    const float a = LevelDamageMultiplier(level);
    const PlayerController* player = PlayerController::inst.Get();
    if (PrefsProgress::level < CHECK_REDUCE_LVL_FROM_LVL || !player) return a * 0.5f;
    const float reach = player->healthMax + player->armorDefense;
    const float f = GetHalfDamageMaxForHardType(missionHardType);
    // The average hit is half of the level's multiplier. It is compared after armour with a share
    // of health and armour together.
    if (a * 0.5f - player->armorDefense <= reach * f) return a * 0.5f;
    const float f2 = GetHalfDamageMaxForHardType(missionHardType);
    // Doubled to match the scale of a, of which the average is half. With health 100, armour 20
    // and f2 = 0.25, c is 60 and the average returned is 30; for a = 120 the ratio is 0.5, so
    // level 20 becomes 10.
    const float c = 2.0f * reach * f2;
    level = LoweredLevel(c / a, level);
    if (!isWeaken) {
        engine::Log::Info("等级因伤害而降低：" + std::to_string(level));
        return c * 0.5f;
    }
    level = HalvedLevel(level);
    return GetAverageDamageForLevel(level, missionHardType, false);
}

}  // namespace game
