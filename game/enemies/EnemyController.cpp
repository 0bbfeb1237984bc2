/*
 * Init fills the roster's runtime state once, then one of the prepare methods puts an enemy into
 * enemyCurr, which the facade calls and enemy queries act on. While enemyCurr is empty, the plain
 * forwards do nothing and those queries return zero, null, false or the ordinary type. Init has to
 * run before PrepareDefault, which draws from the id sequence built there. The challenge fields
 * carry a series across several fights: OnEnemyDefeated starts ChallengeSequence while enemies
 * remain, and that coroutine prepares and activates the next one. The balancing values move only
 * when the whole mission is won or lost.
 */
#include "game/enemies/EnemyController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/PlayerController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsEnemies.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/ChallengeLvlProgressBar.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/meta/FakeOpponentVar.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/GUImessage.h"

namespace game {

// Indexed by player level minus one, so level 11 reads entry 10, id 7 altered. The first ten
// entries show ids 0 to 9 once each unaltered, the last ten show each again altered.
// PrepareDefault checks levels against a literal 20, so the table's length and that check must
// change together.
const EnemyController::DefaultLevelEnemy EnemyController::defaultLevelEnemies[20] = {
    {0, false}, {1, false}, {7, false}, {3, false}, {9, false}, {4, false}, {6, false},
    {5, false}, {2, false}, {8, false}, {7, true},  {3, true},  {0, true},  {1, true},
    {4, true},  {6, true},  {9, true},  {5, true},  {8, true},  {2, true},
};

namespace {

// The list is emptied before the node is tested, so an unset transform gives an empty list and a
// repeated call leaves no stale pointers. The pointers are raw: they hold only as long as the
// particle systems under the node exist.
void CollectParts(const engine::Ref<engine::Transform>& node, std::vector<engine::ParticleSystem*>& out) {
    out.clear();
    if (node) node->GetGameObject().GetComponentsInChildren(out, true);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void EnemyController::Init() {
    inst = this;
    CollectParts(chargeAuraPunchTransform, chargeAuraPunchParts);
    CollectParts(chargeAuraFireTransform, chargeAuraFireParts);
    CollectParts(bossAuraTransform, bossAuraParts);
    CollectParts(angryCircleTransform, angryCircleParts);

    // One slot per roster entry, taken in roster order before the sort below. Sorting the enemies
    // later does not touch this sequence, whose front is the id that has waited longest.
    enemiesIDsSequenceArray.assign(enemies.size(), 0);
    for (size_t i = 0; i < enemies.size(); ++i) {
        Enemy* e = enemies[i].Get();
        if (!e) continue;
        e->InitOrDefer();
        enemiesIDsSequenceArray[i] = e->id;
        // The sort after the loop compares timesUsed, so the count is synchronised for each enemy
        // first.
        PrefsEnemies::EnemyTimesUsed_sync(e->id, e->timesUsed, true, false);
    }
    // After this the first non-null entry is the most used monster, which is also the one
    // GetEnemyByID falls back to.
    SortEnemiesByTimesUsed_descend(enemies);

    if (Enemy* r = ridodev.Get()) {
        r->InitOrDefer();
        PrefsEnemies::EnemyTimesUsed_sync(r->id, r->timesUsed, true, false);
    }
    if (PlayerEnemy* p = enemyPlayer.Get()) p->InitOrDefer();
    for (const engine::Ref<Enemy>& herd : herds) {
        if (!herd) continue;
        herd->InitOrDefer();
        PrefsEnemies::EnemyTimesUsed_sync(herd->id, herd->timesUsed, true, false);
    }
    for (const engine::Ref<Enemy>& boss : bosses) {
        if (!boss) continue;
        boss->InitOrDefer();
        PrefsEnemies::EnemyTimesUsed_sync(boss->id, boss->timesUsed, true, false);
    }
    SortEnemiesByTimesUsed_descend(bosses);

    // The authored scale is read here, before the show tween starts to overwrite localScale.
    if (angryCircleTransform) angryCircleScaleStd = angryCircleTransform->localScale;
    tween_angryCircle_show = TweenValue(
        0.33f,
        [this](float v) {
            // The scale runs from the start value at v = 0 to start plus difference at v = 1, so
            // the same tween can grow or shrink the circle depending on the difference it is
            // given.
            if (angryCircleTransform)
                angryCircleTransform->localScale = angryCircleScaleFrom + angryCircleScaleDiff * v;
        },
        &Easing::InOutQuad::inst);
    // The effect tween loops and does not end by itself. It is broken off only once the scale
    // tween has finished with the circle no longer meant to show, so it keeps running during the
    // hide.
    tween_angryCircle_show.onComplete = [this] {
        if (!angryCircleShowing) tween_AngryCircle_effect.Break();
    };
    tween_AngryCircle_effect = TweenValue(
        7.0f, [this](float) { OnAngryCircleEffectStep(); }, &Easing::InOutQuad::inst);
    tween_AngryCircle_effect.looping = Tween::Looping::PING_PONG;

    if (engine::GameObject* marker = coreBoostedPE_go.Get()) {
        coreBoostedPE_transform = &marker->GetTransform();
        coreBoostedPE = marker->GetComponent<engine::ParticleSystem>();
        marker->SetActive(false);
    }
    tweenCoreAura = TweenValue(
        0.0f, 0.3f, 1.362f,
        [this](float v) {
            // The tweened value is an offset on a base scale of 0.5, the same on all axes: a value
            // of 0.3 gives a scale of 0.8.
            if (coreBoostedPE_transform) coreBoostedPE_transform->localScale = {v + 0.5f, v + 0.5f, v + 0.5f};
        },
        &Easing::InOutQuad::inst);
    tweenCoreAura.looping = Tween::Looping::PING_PONG;
}

// Exchange sort in place: after pass i, slot i holds the highest count of the entries from i on.
// Counts 2, 5, 9 become 5, 2, 9, then 9, 2, 5, and the second pass gives 9, 5, 2. A null entry is
// never swapped and keeps its slot.
void EnemyController::SortEnemiesByTimesUsed_descend(std::vector<engine::Ref<Enemy>>& enemiesArray) {
    for (size_t i = 0; i < enemiesArray.size(); ++i)
        for (size_t j = i + 1; j < enemiesArray.size(); ++j) {
            Enemy* a = enemiesArray[i].Get();
            Enemy* b = enemiesArray[j].Get();
            if (a && b && a->timesUsed < b->timesUsed) std::swap(enemiesArray[i], enemiesArray[j]);
        }
}

void EnemyController::SortEnemiesByTimesUsed_descend(MyList<Enemy*>& enemiesList) {
    for (int i = 0; i < enemiesList.Count(); ++i)
        for (int j = i + 1; j < enemiesList.Count(); ++j) {
            // Read again at each inner step, because a swap puts another enemy into slot i; a
            // pointer kept from before the inner loop would compare the wrong count.
            Enemy* a = enemiesList[i];
            Enemy* b = enemiesList[j];
            if (a && b && a->timesUsed < b->timesUsed) enemiesList.SwapItems(i, j);
        }
}

// ---------------------------------------------------------------- choice of the enemy

void EnemyController::MoveToSequenceEnd(int index) {
    // Closes the gap by shifting the later ids one place forward, so their relative order
    // survives: moving index 1 of 4, 7, 2, 9 gives 4, 2, 9, 7. An index outside the sequence
    // changes nothing.
    const int n = static_cast<int>(enemiesIDsSequenceArray.size());
    if (index < 0 || index >= n) return;
    const int id = enemiesIDsSequenceArray[static_cast<size_t>(index)];
    for (int k = index; k < n - 1; ++k)
        enemiesIDsSequenceArray[static_cast<size_t>(k)] = enemiesIDsSequenceArray[static_cast<size_t>(k + 1)];
    enemiesIDsSequenceArray[static_cast<size_t>(n - 1)] = id;
}

void EnemyController::PrepareDefault() {
    // Id 0 unaltered stands when there is no saved choice, the level is outside the table and the
    // sequence is empty.
    int id = 0;
    bool alteredChoice = false;
    if (PrefsEnemies::currentEnemyID >= 0) {
        id = PrefsEnemies::currentEnemyID;
        alteredChoice = PrefsEnemies::GetEnemyType();
    } else {
        const int level = PrefsProgress::level;
        const int n = static_cast<int>(enemiesIDsSequenceArray.size());
        if (level >= 1 && level <= 20) {
            id = defaultLevelEnemies[level - 1].id;
            alteredChoice = defaultLevelEnemies[level - 1].altered;
            // Table levels also move their id to the end, so the random choice that follows level
            // 20 already knows which monsters came last. An id missing from the sequence is still
            // used; only the order stays as it was.
            for (int k = 0; k < n; ++k)
                if (enemiesIDsSequenceArray[static_cast<size_t>(k)] == id) {
                    MoveToSequenceEnd(k);
                    break;
                }
        } else if (n > 0) {
            // The most recently chosen id, last in the sequence, is skipped; with a single
            // monster there is nothing else to choose, so it comes again.
            const int k = std::max(0, n - 1 - ENEMY_OTSIDKA_OFFSET);
            // Squaring the random value favours low indices, the ids unchosen for longest. With 10
            // ids k is 8: t = 0.5 gives 0.25 * 8 = 2, t = 0.9 gives 6.48, rounded to 6, and any t
            // up to 0.25 rounds to 0. The min keeps the index from passing k.
            const float t = engine::Random::Value();
            const float eased = Easing::InQuad::inst.Evaluate(t);
            const int i = std::min(
                k, static_cast<int>(std::nearbyint(static_cast<double>(eased * static_cast<float>(k)))));
            id = enemiesIDsSequenceArray[static_cast<size_t>(i)];
            alteredChoice = Tween::RandomBoolean();
            MoveToSequenceEnd(i);
        }
        // Reached only when no choice was saved, so a retry takes the branch above and leaves the
        // sequence alone.
        PrefsEnemies::SetEnemy(id, alteredChoice);
    }

    // Cleared first so that the enemy of an earlier fight cannot remain when the search finds
    // nothing.
    enemyCurr = nullptr;
    // Regular monsters are searched directly because GetEnemyByID would prefer the special monster
    // if it had the same id.
    for (const engine::Ref<Enemy>& e : enemies)
        if (e && e->id == id) {
            enemyCurr = e;
            break;
        }
    // An id no monster carries (the roster is still growing) takes the first regular monster.
    if (!enemyCurr) enemyCurr = GetEnemyByID(id);
    challengeMissionActive = false;
    if (Enemy* e = enemyCurr.Get()) {
        // Init may have left the body to be built at first need, so it is ensured before Prepare;
        // hasBodyParts is copied only after both.
        e->body.Ensure();
        e->Prepare(alteredChoice, PrefsProgress::level, MissionHardType::EASY, 0, false);
        hasBodyParts = e->hasBodyParts;
    } else {
        engine::Log::Warning("EnemyController: no regular enemy to prepare");
        hasBodyParts = false;
    }
}

// The weakened flag wins over the attempts: a weakened mission with 5 attempts gives 1, not 2.
uint8_t EnemyController::WeakenModeOf(const MissionDescription& mission) {
    if (mission.isWeaken) return 1;
    if (mission.attempts >= 4) return 2;
    return 0;
}

// A negative setting means a coin flip. Otherwise the enemy is altered when its setting equals the
// parity of the planet type: type 3 alters enemies set to 1. Without a current planet the type
// counts as 0, so those set to 0 are altered.
bool EnemyController::AlteredFor(const Enemy& enemy) const {
    if (enemy.alteredOnPlanetID_Mod2 < 0) return Tween::RandomBoolean();
    const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    const PlanetScene* planet = planets ? planets->currPlanet.Get() : nullptr;
    const int type = planet ? static_cast<int>(planet->planetType) : 0;
    return enemy.alteredOnPlanetID_Mod2 == type % 2;
}

void EnemyController::PrepareForPlanetMission(const MissionDescription& missionDescription) {
    if (!missionDescription.challengeEnemies.empty()) {
        challengeMissionDescription = missionDescription;
        challengeMissionEnemies = missionDescription.challengeEnemies;
        challengeMissionActive = true;
        // PrepareNextChallengeMissionBattle increments before it reads, so -1 makes the first
        // enemy index 0.
        currChallengeMissionID = -1;
        PrepareNextChallengeMissionBattle();
        if (ChallengeLvlProgressBar* bar = ChallengeLvlProgressBar::inst.Get())
            bar->ShowUp(missionDescription, 2);
        return;
    }
    challengeMissionActive = false;
    enemyCurr = missionDescription.enemy;
    MissionHardType hardType = missionDescription.missionHardType;
    uint8_t w = WeakenModeOf(missionDescription);
    // Core boost raises the hardness by one step, easy to medium or medium to hard, and leaves
    // other values alone. It also cancels weakening, whatever the flag or the attempts say.
    // Challenge missions have returned above and never get this step.
    if (missionDescription.isCoreBoosted) {
        if (hardType == MissionHardType::EASY)
            hardType = MissionHardType::MEDIUM;
        else if (hardType == MissionHardType::MEDIUM)
            hardType = MissionHardType::HARD;
        w = 0;
    }
    engine::Log::Info("_UPGRADE WEAKEN BONUS is " + fmt::format("{}", upgradeWeakenBonus()));
    engine::Log::Info(std::string("_WINRATE MULTIPLIER TYPE is ") + WinRateName(currWinRateMultiplierType()));
    engine::Log::Info("_WINRATE LEVELS SINCE LAST CHECK " +
                      std::to_string(PrefsProgress::levelsCountSincePrevWinrateCheck()));
    engine::Log::Info("_WINRATE FAILS COUNT " + std::to_string(PrefsProgress::winrateFailsCount()));
    // Logged after the core boost override, so it shows the mode that Prepare receives.
    engine::Log::Info("_IS_WEAKEN is " + std::to_string(w) + ", Attempts " +
                      std::to_string(missionDescription.attempts));
    Enemy* e = enemyCurr.Get();
    if (!e) {
        engine::Log::Warning("EnemyController: the mission names no enemy");
        hasBodyParts = false;
        return;
    }
    e->body.Ensure();
    e->Prepare(AlteredFor(*e), missionDescription.missionLevel, hardType, w,
               missionDescription.isCoreBoosted);
    hasBodyParts = e->hasBodyParts;
}

// Called once when the mission is prepared and then by ChallengeSequence for each further enemy.
// The whole series shares the stored mission's level, hardness and weaken mode, while the altered
// look is decided anew for each enemy.
void EnemyController::PrepareNextChallengeMissionBattle() {
    ++currChallengeMissionID;
    const int count = static_cast<int>(challengeMissionEnemies.size());
    if (currChallengeMissionID < 0 || currChallengeMissionID >= count) {
        engine::Log::Warning("EnemyController: the challenge has no enemy left to prepare");
        return;
    }
    enemyCurr = challengeMissionEnemies[static_cast<size_t>(currChallengeMissionID)];
    Enemy* e = enemyCurr.Get();
    if (!e) {
        hasBodyParts = false;
        return;
    }
    const MissionDescription& m = challengeMissionDescription;
    e->body.Ensure();
    e->Prepare(AlteredFor(*e), m.missionLevel, m.missionHardType, WeakenModeOf(m), false);
    hasBodyParts = e->hasBodyParts;
}

void EnemyController::PreparePvP(float hardnessPercent, FakeOpponentVar* opponentData) {
    challengeMissionActive = false;
    enemyCurr = enemyPlayer.Get();
    PlayerEnemy* p = enemyPlayer.Get();
    if (!p) {
        engine::Log::Warning("EnemyController: no league opponent to prepare");
        hasBodyParts = false;
        return;
    }
    int colorID = 0, faceID = 0, attachID = 0;
    p->body.Ensure();
    p->Prepare(hardnessPercent, colorID, faceID, attachID);
    // The opponent data is prepared after the robot, from the same three ids. The argument order
    // differs: attachID comes last in the robot's Prepare and first here.
    if (opponentData) opponentData->Prepare(attachID, colorID, faceID);
    hasBodyParts = p->hasBodyParts;
}

Enemy* EnemyController::GetEnemyByID(int enemyID) const {
    if (enemyID < 0) return nullptr;
    if (ridodev && ridodev->id == enemyID) return ridodev.Get();
    for (const engine::Ref<Enemy>& e : enemies)
        if (e && e->id == enemyID) return e.Get();
    for (const engine::Ref<Enemy>& e : bosses)
        if (e && e->id == enemyID) return e.Get();
    for (const engine::Ref<Enemy>& e : herds)
        if (e && e->id == enemyID) return e.Get();
    // A non-negative id that nobody carries still yields a monster, so a caller that needs an
    // exact match has to compare the id of the result. Null comes back only for a negative id or
    // when no regular monster is set.
    for (const engine::Ref<Enemy>& e : enemies)
        if (e) return e.Get();
    return nullptr;
}

bool EnemyController::IsRidodev(const Enemy* enemyToCheck) const {
    if (!enemyToCheck) enemyToCheck = enemyCurr.Get();
    if (!enemyToCheck || !ridodev) return false;
    // Compared by id, not by pointer.
    return enemyToCheck->id == ridodev->id;
}

// ---------------------------------------------------------------- facade

void EnemyController::Appear() {
    if (Enemy* e = enemyCurr.Get()) e->Arrive();
}

void EnemyController::OnActivate() {
    if (Enemy* e = enemyCurr.Get()) e->OnActivate();
}

void EnemyController::SetBehaviourAllowed(bool allowed) {
    if (Enemy* e = enemyCurr.Get()) e->allowBehaviour(allowed);
}

void EnemyController::DealDamage(float damage, bool projectile, float crit) {
    if (Enemy* e = enemyCurr.Get()) e->DealDamage(damage, projectile, crit);
}

void EnemyController::Stun() {
    if (Enemy* e = enemyCurr.Get()) e->Stun();
}

void EnemyController::Strike(DamageType damageType) {
    if (Enemy* e = enemyCurr.Get()) e->Strike(damageType);
}

void EnemyController::StartBlocking() {
    if (Enemy* e = enemyCurr.Get()) e->StartBlocking();
}

void EnemyController::EndBlocking() {
    if (Enemy* e = enemyCurr.Get()) e->EndBlocking();
}

void EnemyController::Tease() {
    if (Enemy* e = enemyCurr.Get()) e->Tease();
}

void EnemyController::UnhighlightModules(EnemyModule* aimedModule) {
    if (Enemy* e = enemyCurr.Get()) e->UnHighlight(aimedModule);
}

void EnemyController::OnPlayerDefeated() {
    Enemy* e = enemyCurr.Get();
    if (!e) return;
    // Behaviour is stopped before the enemy's own reaction to the win runs.
    e->allowBehaviour(false);
    UnhighlightModules(nullptr);
    e->OnPlayerDefeated();
}

void EnemyController::OnLevelLost() {
    if (Enemy* e = enemyCurr.Get()) e->OnLevelLost();
    // The balancing steps run even without a current enemy; true marks a loss, where
    // OnEnemyDefeated passes false.
    CheckReduceWeakenBonus(true);
    AddFailsAndCheck();
    challengeMissionActive = false;
}

void EnemyController::OnEnemyDefeated() {
    if (HealthBar* bar = HealthBar::inst.Get()) bar->HideDown(0.85f);
    const int count = static_cast<int>(challengeMissionEnemies.size());
    // Indices start at 0, so in a series of three, beating 0 or 1 continues and beating 2 ends the
    // fight. The early return keeps the win state, weaken bonus and win rate untouched until the
    // last enemy falls.
    if (challengeMissionActive && currChallengeMissionID < count - 1) {
        if (ChallengeLvlProgressBar* bar = ChallengeLvlProgressBar::inst.Get()) bar->OnEnemyDefeated(1.7f);
        if (PlayerController* player = PlayerController::inst.Get()) player->InterChallengeBattleWin();
        if (ControlButtonsController* buttons = ControlButtonsController::inst.Get()) buttons->Hide();
        const Enemy* beaten = enemyCurr.Get();
        StartRoutine(ChallengeSequence(beaten ? beaten->levelCompleteDelay : 0.0f));
        return;
    }
    if (challengeMissionActive) {
        challengeMissionActive = false;
        if (ChallengeLvlProgressBar* bar = ChallengeLvlProgressBar::inst.Get()) bar->OnEnemyDefeated(0.8f);
    }
    if (GameManager* manager = GameManager::inst.Get()) manager->SetGameState(GSt_lvlComplete::inst);
    CheckReduceWeakenBonus(false);
    CheckWinRate();
}

// Counted from the end of the beaten enemy's delay, the steps fall at 1.75 s (removal), 2.15 s
// (next arrives), 3.283 s (announcement), 3.683 s (buttons) and 4.283 s (fight starts). Pointers
// are fetched again after each wait instead of being held across it.
engine::Routine EnemyController::ChallengeSequence(float beatenLevelCompleteDelay) {
    co_await engine::WaitSeconds{beatenLevelCompleteDelay + 1.75f};
    // Must come before the next enemy is prepared, because that call replaces enemyCurr and the
    // beaten enemy could no longer be reached here.
    if (Enemy* beaten = enemyCurr.Get()) beaten->Disable();
    ClearEffects();
    if (enemyDisposeSmokeFX) enemyDisposeSmokeFX->Play(true);
    if (SoundPlayer* sound = SoundPlayer::inst)
        sound->PlaySoundFX(enemyDisposeSound, 1.25f, uint8_t{2}, 1.5f);

    co_await engine::WaitSeconds{0.4f};
    PrepareNextChallengeMissionBattle();
    if (Enemy* next = enemyCurr.Get()) next->Arrive();

    co_await engine::WaitSeconds{1.133f};
    if (PlayerController* player = PlayerController::inst.Get()) player->Tease();
    // The index is zero-based, so the second enemy of three is announced as 2 of 3.
    if (GUImessage* announcer = GUImessage::inst.Get())
        announcer->ShowChallengeLevel(currChallengeMissionID + 1,
                                      static_cast<int>(challengeMissionEnemies.size()));

    co_await engine::WaitSeconds{0.4f};
    if (ControlButtonsController* buttons = ControlButtonsController::inst.Get()) buttons->OnGoActive();

    co_await engine::WaitSeconds{0.6f};
    if (Enemy* next = enemyCurr.Get()) next->OnActivate();
    if (ControlButtonsController* buttons = ControlButtonsController::inst.Get()) buttons->OnActive();
    if (PlayerController* player = PlayerController::inst.Get()) player->PrepareToNextChallengeBattle();
}

void EnemyController::Disable() {
    // Shared effects are cleared even when there is no current enemy.
    ClearEffects();
    if (Enemy* e = enemyCurr.Get()) e->Disable();
}

// ---------------------------------------------------------------- queries

engine::Transform* EnemyController::enemyCurrTransform() const {
    const Enemy* e = enemyCurr.Get();
    return e ? &e->GetTransform() : nullptr;
}

float EnemyController::getHealthTotal() const {
    const Enemy* e = enemyCurr.Get();
    return e ? e->getHealthTotal() : 0.0f;
}

float EnemyController::getHealthPercent() const {
    const Enemy* e = enemyCurr.Get();
    return e ? e->getHealthPercent() : 0.0f;
}

float EnemyController::levelCompleteDelay() const {
    const Enemy* e = enemyCurr.Get();
    return e ? e->levelCompleteDelay : 0.0f;
}

float EnemyController::GetAverageDamageCurr() const {
    const Enemy* e = enemyCurr.Get();
    // A level multiplier of 2.5 gives 1.0.
    return e ? e->currLevelDamageMultiplier * 0.4f : 0.0f;
}

EnemyType EnemyController::currEnemyType() const {
    const Enemy* e = enemyCurr.Get();
    return e ? e->enemyType : EnemyType::ORDINARY;
}

bool EnemyController::isPlayerEnemy() const {
    return currEnemyType() == EnemyType::PVP;
}

bool EnemyController::hasHighlightedModules() const {
    const Enemy* e = enemyCurr.Get();
    return e && e->hasHighlightedModules();
}

float EnemyController::getCurrEnemyMusicDelay() const {
    const Enemy* e = enemyCurr.Get();
    // This tests the type alone, while IsNeedToPlayGong tests the bossEnemy flag or the league
    // type, so the two can differ for the same enemy.
    if (!e || e->enemyType != EnemyType::BOSS) return 0.0f;
    return e->musicStartDelay;
}

bool EnemyController::IsNeedToPlayGong() const {
    const Enemy* e = enemyCurr.Get();
    return e && (e->bossEnemy || e->enemyType == EnemyType::PVP);
}

const engine::Gradient& EnemyController::GetBodypartConditionGradient(bool coreBoosted) const {
    // Returns a reference to a member, valid only while the controller exists.
    return coreBoosted ? bodyPartCoreBoostedGradient : bodyPartConditionGradient;
}

}  // namespace game
