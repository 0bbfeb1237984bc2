/*
 * Runs a fight against a group of small enemies behind the interface of a single Enemy. Init
 * readies the seat structures; Prepare then fixes the level multipliers, picks two structures,
 * draws members from the pools and divides health and damage among them, and Arrive and OnActivate
 * build on that state. Hits, highlights and behaviour switches reach the members through
 * enemiesCurr, which stays filled after Disable until the next Prepare. Members call back for a
 * seat and for leave to attack, the latter timed by the clock that allowBehaviour and OnActivate
 * restart.
 */
#include "game/enemies/herd/SmallEnemiesHerd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/battle/Scope.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SceneFields.h"
#include "game/enemies/herd/SmallEnemiesStructure.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "game/enemies/herd/SmallEnemySeat.h"

namespace game {

namespace {

const engine::Prefabs::Kind kKind{"SmallEnemiesHerd", engine::Prefabs::AddAs<SmallEnemiesHerd>};

}  // namespace

// ---------------------------------------------------------------- set-up

void SmallEnemiesHerd::InitShared() {
    playerOneStrikeMultiplierMax_easy = {3.0f, 3.0f};
    playerOneStrikeMultiplierMax_medium = {3.5f, 3.5f};
    playerOneStrikeMultiplierMax_hard = {4.0f, 4.0f};
    halfDamageMax_easy = {0.275f, 0.275f};
    halfDamageMax_medium = {0.31f, 0.31f};
    halfDamageMax_hard = {0.35f, 0.35f};
}

// The authored curves and structures must be in place by now: easingArc is built from curveArc,
// and each structure makes here the clone that PrepareStructures may use as the far one.
void SmallEnemiesHerd::Init() {
    transform = &GetTransform();
    hasBodyParts = true;
    InitSharedIfDue();
    altered = false;
    for (const engine::Ref<SmallEnemiesStructure>& s : structures)
        if (s) s->Init(false);
    easingArc = std::make_unique<Easing::Curve>(curveArc);
    GetGameObject().SetActive(false);
}

// Built on the first call and kept for the program's life, so the returned pointer stays valid. A
// newly authored curve or gradient needs its name here, or the setters will not find it.
const SceneFields<Enemy>* SmallEnemiesHerd::Fields() const {
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<SmallEnemiesHerd>{
        .curves = {{"windownOpenCurve", &SmallEnemiesHerd::windownOpenCurve},
                   {"windownCloseCurve", &SmallEnemiesHerd::windownCloseCurve},
                   {"curveArc", &SmallEnemiesHerd::curveArc},
                   {"curveArcSmooth", &SmallEnemiesHerd::curveArcSmooth}},
        .gradients = {{"particlesGradient", &SmallEnemiesHerd::particlesGradient}},
    });
    return &fields;
}

// ---------------------------------------------------------------- difficulty

float SmallEnemiesHerd::GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) {
    // The same figures stand in InitShared as the strike caps; change both together.
    if (missionHardType == MissionHardType::EASY) return 3.0f;
    if (missionHardType == MissionHardType::HARD) return 4.0f;
    return 3.5f;
}

// Returns half the level's damage multiplier, capped by what the player can bear. When the cap
// applies, level is also lowered in the caller's variable to about the level that would give that
// damage.
float SmallEnemiesHerd::GetAverageDamageForLevel(int& level, MissionHardType missionHardType, bool isWeaken) {
    const float a = LevelDamageMultiplier(level);
    const PlayerController* player = PlayerController::inst.Get();
    if (PrefsProgress::level < CHECK_REDUCE_LVL_FROM_LVL || !player) return a * 0.5f;
    const float armour = player->armorDefense;
    const float reach = player->healthMax + armour;
    const float h = GetHalfDamageMaxForHardType(missionHardType);
    if (a * 0.4f - armour <= reach * h) return a * 0.5f;
    // With healthMax 4, armour 1 and h 0.31, reach is 5 and e is 3.875. For a level 20 whose
    // multiplier a is 10, the test above reads 3 > 1.55, and the level becomes 0.3875 * 20 = 7.75,
    // rounded to 8.
    const float e = reach * h / 0.4f;
    level = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(e / a * static_cast<float>(level)))));
    if (!isWeaken) return e * 0.5f;
    level = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(static_cast<float>(level) * 0.5f))));
    // A weakened herd halves the reduced level and is judged again at it. Passing false ends the
    // recursion after this one step.
    return GetAverageDamageForLevel(level, missionHardType, false);
}

// Sets both multipliers that TotalHealth and the damage split rely on, so it has to run before
// either is used.
void SmallEnemiesHerd::PrepareLevelMultipliers(int levelToCalc, MissionHardType missionHardType) {
    const bool capped = PrefsProgress::level >= CHECK_REDUCE_LVL_FROM_LVL;
    const PlayerController* player = PlayerController::inst.Get();
    currLevelHealthMultiplier = LevelHealthMultiplier(levelToCalc);
    if (capped && player && healthTotal > 0.0f) {
        const float most = player->GetOneStrikeDamage() * GetPlayerOneStrikeMultiplierMaxForHardType(missionHardType);
        // With healthTotal 2, a multiplier of 10, a strike of 4 and the medium factor 3.5, the
        // herd would have 20 against a limit of 14, so the multiplier drops to 7.
        if (healthTotal * currLevelHealthMultiplier > most) currLevelHealthMultiplier = most / healthTotal;
    }
    currLevelDamageMultiplier = LevelDamageMultiplier(levelToCalc);
    if (capped && player) {
        const float armour = player->armorDefense;
        const float reach = player->healthMax + armour;
        // The same limit as in GetAverageDamageForLevel; the two must stay in step, or the
        // announced damage and the fought damage drift apart.
        if (currLevelDamageMultiplier * 0.4f - armour > reach * GetHalfDamageMaxForHardType(missionHardType))
            currLevelDamageMultiplier = reach * GetHalfDamageMaxForHardType(missionHardType) / 0.4f;
    }
}

// ---------------------------------------------------------------- the fight

void SmallEnemiesHerd::PrepareStructures() {
    // Cleared first, so that an early return below leaves no structure of the previous fight
    // behind.
    structureClose = nullptr;
    structureFar = nullptr;
    const int n = static_cast<int>(structures.size());
    if (n == 0) return;
    const int near = engine::Random::Range(0, n);
    SmallEnemiesStructure* close = structures[static_cast<size_t>(near)].Get();
    if (!close) return;
    structureClose = close;
    close->Prepare(true);
    SmallEnemiesStructure* far = close->cloneStructure.Get();
    // Three times in four another layout is tried for the far side; otherwise the near one's clone
    // serves.
    if (engine::Random::Range(0, 4) != 0) {
        int f = engine::Random::Range(0, n);
        // A repeat of the near index moves on to the next, wrapping round: with three structures
        // and near 2, a drawn 2 becomes 0. With a single structure it still equals near, and the
        // clone stays.
        if (f == near) f = (f + 1) % n;
        if (f != near && structures[static_cast<size_t>(f)]) far = structures[static_cast<size_t>(f)].Get();
    }
    structureFar = far;
    if (far) far->Prepare(false);
}

void SmallEnemiesHerd::Prepare(bool /*altered*/, int levelToCalc, MissionHardType missionHardType, uint8_t isWeaken,
                               bool isCoreBoosted) {
    GetGameObject().SetActive(false);
    MissionDescription::CheckAccountMissionRangesForCurrLevel();
    bossEnemy = false;
    PrepareLevelMultipliers(levelToCalc, missionHardType);
    PrepareStructures();

    int size = 0;
    switch (missionHardType) {
        case MissionHardType::HARD: size = engine::Random::Range(14, 19); break;
        case MissionHardType::MEDIUM: size = engine::Random::Range(12, 15); break;
        case MissionHardType::EASY: size = engine::Random::Range(10, 13); break;
    }
    int seats = 0;
    if (structureClose) seats += structureClose->seatsCount;
    if (structureFar) seats += structureFar->seatsCount;
    // Keeps at least five seats free for members to move to: with 20 seats a drawn 18 becomes 15,
    // and with five seats or fewer the herd is empty.
    size = std::clamp(size, 0, std::max(0, seats - 5));
    // Drawn from the pools, which keep the members of earlier fights.
    enemiesCurr.Drop();
    smallEnemyControllersIDsInUse.Drop();
    for (int i = 0; i < 3; ++i)
        smallEnemyControllersIDsInUse.Add(i);

    // Applied after the cap, so it can lift the health above it. For kind 1 the total grows by 1.7
    // to 2.0 but the fight starts at half of it, which is 85 to 100 percent of the unweakened
    // health, shown on a half-full bar.
    if (isWeaken == 1) currLevelHealthMultiplier *= engine::Random::Range(1.7f, 2.0f);
    else if (isWeaken == 2) currLevelHealthMultiplier *= DUMMY_DUMB_WEAKEN_HP;

    const float total = TotalHealth();
    // -1 matches no index, so no member is boosted.
    const int boosted = isCoreBoosted && size > 0 ? engine::Random::Range(0, size) : -1;
    float weights = 0.0f;
    const int kinds = std::min(smallEnemyControllersIDsInUse.Count(), static_cast<int>(smallEnemyControllers.size()));
    for (int i = 0; i < size && kinds > 0; ++i) {
        const int id = smallEnemyControllersIDsInUse[engine::Random::Range(0, kinds)];
        SmallEnemyAbstract* member = smallEnemyControllers[static_cast<size_t>(id)].GetInstance(*this);
        if (!member) continue;
        member->Prepare(total / static_cast<float>(size), currLevelDamageMultiplier, i == boosted, isWeaken == 1);
        weights += member->damage;
        enemiesCurr.Add(member);
    }
    // Known only once all members are drawn, hence the second pass. Weights 1, 1 and 2 with
    // damageOverallStd 0.5 and a level multiplier of 8 give a share of 1, and the blows add up to
    // 4, half of 8. Without any weight the share is 0, which avoids dividing by zero.
    const float share = weights > 0.0f ? damageOverallStd * currLevelDamageMultiplier / weights : 0.0f;
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        enemiesCurr[i]->SetDamageMultiplier(share);
    health = isWeaken == 1 ? total * 0.5f : total;
    knockedOut = false;
}

void SmallEnemiesHerd::Arrive() {
    GetGameObject().SetActive(true);
    const int n = enemiesCurr.Count();
    // Spreads the starts evenly over the arrival time: ten members start 0.2 apart, the last at
    // 1.8.
    for (int i = 0; i < n; ++i)
        enemiesCurr[i]->Arrive(ARRIVE_TIME_FULL / static_cast<float>(n) * static_cast<float>(i));
}

void SmallEnemiesHerd::OnActivate() {
    const float total = TotalHealth();
    if (HealthBar* bar = HealthBar::inst.Get())
        bar->ShowUp(false, healthBarTargetTransform.Get(), healthBarTargetOffset, total * 100.0f,
                    total > 0.0f ? health / total : 0.0f, false, false);
    // A repeated call only shows the bar again; Disable clears the flag for the next fight.
    if (behave) return;
    behave = true;
    // The windows run from the fight's start, not from whenever behaviour was last allowed.
    allowBehaviourStartTime = engine::Time::RealtimeSinceStartup();
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        enemiesCurr[i]->OnActivate();
}

void SmallEnemiesHerd::allowBehaviour(bool value) {
    allowBehaviour_ = value;
    // Each permission restarts the window clock, while a refusal leaves it as it was.
    if (value) allowBehaviourStartTime = engine::Time::RealtimeSinceStartup();
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        enemiesCurr[i]->allowBehaviour(value);
}

SmallEnemySeat* SmallEnemiesHerd::GetFreeSeat(bool priorCloseRange) {
    SmallEnemiesStructure* close = structureClose.Get();
    SmallEnemiesStructure* far = structureFar.Get();
    SmallEnemiesStructure* first = priorCloseRange ? close : far;
    SmallEnemiesStructure* second = priorCloseRange ? far : close;
    // A full or absent first choice falls through to the other structure, so the caller may get
    // the range it did not ask for, or null.
    if (first && first->takenSeatsCount < first->seatsCount) return first->GetFreeSeat();
    return second ? second->GetFreeSeat() : nullptr;
}

// Even intervals use the open curve and odd ones the close curve, and the curve's value at the
// current phase is the chance that this call says yes.
bool SmallEnemiesHerd::AllowAttackWindow(SmallEnemyType type) {
    float t = engine::Time::RealtimeSinceStartup() - allowBehaviourStartTime;
    if (type != SmallEnemyType::BLASTER) {
        // Other kinds lag the blasters by half an interval and are refused until it has passed.
        // With an interval of 5, at second 6 a blaster is in a closed window at phase 0.2, while
        // the others are still in an open one at phase 0.7.
        t -= 0.5f * attackWindowInterval;
        if (t < 0.0f) return false;
    }
    const float q = t / attackWindowInterval;
    // The finite test comes first because converting an infinite or NaN quotient to an integer is
    // undefined.
    const bool closed = std::isfinite(q) && static_cast<long long>(std::floor(q)) % 2 == 1;
    const float r = engine::Random::Range(0.0f, 1.0f);
    const float phase = std::fmod(t, attackWindowInterval) / attackWindowInterval;
    return r <= (closed ? windownCloseCurve : windownOpenCurve).Evaluate(phase);
}

SmallEnemyAbstract* SmallEnemiesHerd::GetSmallEnemyInstance(const std::string& templatePrefab) {
    auto* made = engine::Prefabs::Instantiate<SmallEnemyAbstract>(templatePrefab, &GetTransform());
    if (made) made->Init(this);
    return made;
}

// crit is a full damage value, not a factor. On a stunned herd the larger wins: damage 10 at a
// multiplier of 1.5 gives 15 with type 2, but a crit of 20 gives 20 with type 1. dmgType is left
// untouched on a plain hit, so the caller must set it beforehand.
float SmallEnemiesHerd::GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) {
    float d = damage;
    if (stunned) {
        d = damage * stunnedDamageMultiplier;
        dmgType = 2;
        if (crit >= d) {
            d = crit;
            dmgType = 1;
        }
    } else if (crit > 0.0f) {
        d = crit;
        dmgType = 1;
    }
    // Comes last, so blocking reduces critical and stun damage as well.
    if (blocking) d *= GetBlockedDamageMultiplier(projectile);
    return d;
}

void SmallEnemiesHerd::DealDamage(float damage, bool projectile, float crit) {
    const GameManager* manager = GameManager::inst.Get();
    if (knockedOut || !manager || manager->GetGameState() != GameStateType::ACTIVE) return;
    uint8_t dmgType = 0;
    const float d = GetCorrectedDamage(damage, projectile, crit, dmgType);
    // Each member takes its share out of v, so what is left of v is what the hit did not use.
    float v = d;
    // Rebuilt from the members on every hit, including those that took nothing, so the bar and the
    // knock-out test follow their actual state.
    health = 0.0f;
    for (int i = 0; i < enemiesCurr.Count(); ++i) {
        SmallEnemyAbstract* member = enemiesCurr[i];
        member->HitHighlighted(v);
        health += member->health();
    }
    const float total = TotalHealth();
    // The number shown is the damage absorbed: a hit of 1.0 that leaves 0.4 unused shows 60.
    if (HealthBar* bar = HealthBar::inst.Get())
        bar->SetVal(total > 0.0f ? health / total : 0.0f, true, (d - v) * 100.0f, dmgType);
    if (health <= 0.0f) KnockOut();
}

void SmallEnemiesHerd::KnockOut() {
    // Set before the director is told, so DealDamage already turns away further hits and the
    // defeat is not reported again from there.
    knockedOut = true;
    if (EnemyController* director = EnemyController::inst.Get()) director->OnEnemyDefeated();
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(3);
}

bool SmallEnemiesHerd::hasHighlightedModules() const {
    if (!hasBodyParts) return false;
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        if (enemiesCurr[i]->isHighlighted()) return true;
    return false;
}

void SmallEnemiesHerd::UnHighlight(EnemyModule* aimedModule) {
    // A null aimedModule matches no member, so all of them lose their highlight.
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        if (enemiesCurr[i] != aimedModule) enemiesCurr[i]->UnHighlight();
}

void SmallEnemiesHerd::OnPlayerDefeated() {
    // Goes to the members directly; the herd's own allowBehaviour_ and window clock keep their
    // values.
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        enemiesCurr[i]->allowBehaviour(false);
}

void SmallEnemiesHerd::Tease() {
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        enemiesCurr[i]->Tease();
}

void SmallEnemiesHerd::Disable() {
    GetGameObject().SetActive(false);
    allowBehaviour(false);
    behave = false;
    if (SmallEnemiesStructure* s = structureClose.Get()) s->Disable();
    if (SmallEnemiesStructure* s = structureFar.Get()) s->Disable();
    for (int i = 0; i < enemiesCurr.Count(); ++i)
        enemiesCurr[i]->Disable();
}

}  // namespace game
