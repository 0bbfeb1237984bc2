// The director's slow balancing values: the upgrade weaken bonus, which investments raise and
// fights wear down, and the win-rate class, re-judged every 9 won levels from the retries in
// that window. Both are kept in the save store.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"

namespace game {

// The director keeps no copy of the class. Each read and write goes to the save store, so code
// that runs without a director can ask PrefsProgress and get the same class.
WinRateMultiplierType EnemyController::currWinRateMultiplierType() {
    return PrefsProgress::winrateMultiplierType();
}

void EnemyController::currWinRateMultiplierType(WinRateMultiplierType value) {
    PrefsProgress::winrateMultiplierType(value);
}

float EnemyController::WinRateFactor(WinRateMultiplierType type) {
    switch (type) {
        case WinRateMultiplierType::SUPER_LOW:
            return WINRATE_SUPER_LOW_MULTIPLIER;
        case WinRateMultiplierType::LOW:
            return WINRATE_LOW_MULTIPLIER;
        case WinRateMultiplierType::NORMAL:
            return WINRATE_NORMAL_MULTIPLIER;
        case WinRateMultiplierType::HIGH:
            return WINRATE_HIGH_MULTIPLIER;
        // SUPER_HIGH has no case of its own and lands here, as would a value outside the five
        // classes.
        default:
            return WINRATE_SUPER_HIGH_MULTIPLIER;
    }
}

const char* EnemyController::WinRateName(WinRateMultiplierType type) {
    switch (type) {
        case WinRateMultiplierType::SUPER_LOW:
            return "SUPER_LOW";
        case WinRateMultiplierType::LOW:
            return "LOW";
        case WinRateMultiplierType::NORMAL:
            return "NORMAL";
        case WinRateMultiplierType::HIGH:
            return "HIGH";
        case WinRateMultiplierType::SUPER_HIGH:
            return "SUPER_HIGH";
    }
    // Reached only by a value outside the five classes. The result is therefore never null, and
    // callers can append it to a std::string as it is.
    return "UNKNOWN";
}

float EnemyController::getWinRateMultiplier_damage() const {
    return WinRateFactor(currWinRateMultiplierType());
}

// In a challenge mission the class factor is shared out among the enemies, with a tenth added to
// the sum. With a factor of 1 and 4 enemies each gets 1 / 4 * 1.1 = 0.275, which is 1.1 together.
float EnemyController::getWinRateMultiplier_health() const {
    const float f = WinRateFactor(currWinRateMultiplierType());
    const size_t count = challengeMissionEnemies.size();
    // An active challenge with an empty list gets the plain factor; without this test the line
    // below would divide by zero.
    if (!challengeMissionActive || count == 0) return f;
    return f / static_cast<float>(count) * 1.1f;
}

float EnemyController::upgradeWeakenBonus() {
    return PrefsProgress::upgradeWeakenBonus();
}

void EnemyController::upgradeWeakenBonus(float value) {
    PrefsProgress::upgradeWeakenBonus(value);
}

// Adds a step that depends on the kind of investment and stops at 1. From 0.5 a MERGE would reach
// 1.2 and is stored as 1; from 0 three UPGRADE steps give 0.99, so a fourth is needed to fill the
// bonus.
void EnemyController::CheckAddWeakenBonus(UpgradeWeakenBonusType bonusType) {
    const float b = upgradeWeakenBonus();
    if (b >= 1.0f) return;
    float add = 0.0f;
    switch (bonusType) {
        case UpgradeWeakenBonusType::UPGRADE:
            add = 0.33f;
            break;
        case UpgradeWeakenBonusType::NEW_LOOT:
            add = 0.5f;
            break;
        case UpgradeWeakenBonusType::MERGE:
            add = 0.7f;
            break;
    }
    upgradeWeakenBonus(std::min(b + add, 1.0f));
}

// A failed fight takes off only half the step, so the bonus lasts longer for a player who keeps
// losing. The result stops at 0, which SlidDraw reads as no bonus.
void EnemyController::CheckReduceWeakenBonus(bool onFail) {
    const float b = upgradeWeakenBonus();
    if (b <= 0.0f) return;
    const float r = onFail ? upgradeWeakenBonusReduceLevelStep * 0.5f : upgradeWeakenBonusReduceLevelStep;
    upgradeWeakenBonus(std::max(b - r, 0.0f));
}

namespace {

// The retries in a window that lower the class: 3 up to NORMAL, 2 from HIGH.
bool FailsLowerTheClass(int fails, WinRateMultiplierType c) {
    // The comparison relies on the order of the enumerators: HIGH and SUPER_HIGH must stay above
    // the other three.
    if (c >= WinRateMultiplierType::HIGH) return fails >= 2;
    return fails >= EnemyController::FAILS_MIN_COUNT_TO_REDUCE_MULTIPLIER;
}

}  // namespace

void EnemyController::CheckWinRate() {
    const int before = PrefsProgress::levelsCountSincePrevWinrateCheck();
    engine::Log::Info(std::string("CURR WINRATE is ") + WinRateName(currWinRateMultiplierType()) +
                      "\nLEVELS since last check is " + std::to_string(before));
    const int count = before + 1;
    PrefsProgress::levelsCountSincePrevWinrateCheck(count);
    // Until the window is full only the level count moves. With 8 levels stored, this call makes
    // it 9 and goes on to judge.
    if (count < WINRATE_CHECK_COMPLETE_LEVELS_INTERVAL) return;
    const int fails = PrefsProgress::winrateFailsCount();
    const WinRateMultiplierType c = currWinRateMultiplierType();
    // AddFailsAndCheck applies the same test at each retry, so both must keep sharing this one
    // rule.
    if (FailsLowerTheClass(fails, c)) {
        TryReduceWinRateMultiplier();
    } else if (fails <= FAILS_MIN_COUNT_TO_RAISE_MULTIPLIER ||
               (fails <= FAILS_MIN_COUNT_TO_LEAVE_MULTIPLIER && c == WinRateMultiplierType::SUPER_LOW)) {
        // The class rises one step when the retries are few enough. SUPER_LOW has a limit of its
        // own as well, and a count that meets neither test leaves the class as it was.
        TryRaiseWinRateMultiplier();
    }
    // Both counts restart whatever the verdict, so retries from this window do not weigh on the
    // next one.
    PrefsProgress::levelsCountSincePrevWinrateCheck(0);
    PrefsProgress::winrateFailsCount(0);
    engine::Log::Info(std::string("CHECKED NEW WINRATE is ") + WinRateName(currWinRateMultiplierType()));
}

// Lowers the class as soon as the retries reach the limit, without waiting for the window to fill:
// at NORMAL the third retry moves it to LOW at once.
void EnemyController::AddFailsAndCheck() {
    const int fails = PrefsProgress::winrateFailsCount() + 1;
    PrefsProgress::winrateFailsCount(fails);
    if (!FailsLowerTheClass(fails, currWinRateMultiplierType())) return;
    TryReduceWinRateMultiplier();
    // Logged before the reset below, because the message reports the levels counted so far.
    engine::Log::Info(std::string("Win Rate Updated! ") + WinRateName(currWinRateMultiplierType()) +
                      ", Levels Count since last check was " +
                      std::to_string(PrefsProgress::levelsCountSincePrevWinrateCheck()));
    // A new window starts here even when the class was already SUPER_LOW and could not drop.
    PrefsProgress::levelsCountSincePrevWinrateCheck(0);
    PrefsProgress::winrateFailsCount(0);
}

// Moves down exactly one class per call; SUPER_LOW is the floor and stays.
void EnemyController::TryReduceWinRateMultiplier() {
    switch (currWinRateMultiplierType()) {
        case WinRateMultiplierType::LOW:
            currWinRateMultiplierType(WinRateMultiplierType::SUPER_LOW);
            break;
        case WinRateMultiplierType::NORMAL:
            currWinRateMultiplierType(WinRateMultiplierType::LOW);
            break;
        case WinRateMultiplierType::HIGH:
            currWinRateMultiplierType(WinRateMultiplierType::NORMAL);
            break;
        case WinRateMultiplierType::SUPER_HIGH:
            currWinRateMultiplierType(WinRateMultiplierType::HIGH);
            break;
        default:
            break;
    }
}

void EnemyController::TryRaiseWinRateMultiplier() {
    switch (currWinRateMultiplierType()) {
        case WinRateMultiplierType::SUPER_LOW:
            currWinRateMultiplierType(WinRateMultiplierType::LOW);
            break;
        case WinRateMultiplierType::LOW:
            currWinRateMultiplierType(WinRateMultiplierType::NORMAL);
            break;
        case WinRateMultiplierType::NORMAL:
            // Below level 17 a raise from NORMAL changes nothing, yet CheckWinRate still closes
            // the window. The step from HIGH to SUPER_HIGH has no such level test.
            if (PrefsProgress::level >= 17) currWinRateMultiplierType(WinRateMultiplierType::HIGH);
            break;
        case WinRateMultiplierType::HIGH:
            currWinRateMultiplierType(WinRateMultiplierType::SUPER_HIGH);
            break;
        default:
            break;
    }
}

}  // namespace game
