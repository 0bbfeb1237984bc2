// The mission-pack generator: the pack's kind, size and difficulties, its enemies and
// backgrounds, and the pointers' places, all stored and saved once at the end.
#include <algorithm>

#include "engine/math/SaturatingInt.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "game/battle/Background.h"
#include "game/battle/MissionDescription.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"

namespace game {

namespace {

using H = MissionHardType;

// CreateNewMissionsPack tries these kinds from top to bottom and takes the first whose condition
// holds. The kind then decides who fills the enemies, where the places come from and whether a
// challenge mission may appear.
enum class PackKind { SCRIPTED, BOSS, SPECIAL_ENEMY, SEQUENCE, ORDINARY };

// The scripted first packs: their difficulties and, up to player level 13, their levels.
struct ScriptedPack {
    // Tells how many leading entries of both arrays count; the rest are filler from the
    // initialiser and must not be read.
    int missions;
    H hardTypes[4];
    int levels[4];
};
// Indexed by the number of packs already made, 0 to 3. The `packs < 4` check in
// CreateNewMissionsPack has to match this table's length.
constexpr ScriptedPack kScriptedPacks[] = {
    {2, {H::EASY, H::EASY}, {1, 2}},
    {3, {H::EASY, H::EASY, H::EASY}, {1, 2, 3}},
    {2, {H::EASY, H::MEDIUM}, {3, 7}},
    {4, {H::EASY, H::EASY, H::MEDIUM, H::HARD}, {2, 4, 8, 15}},
};
constexpr int kScriptedPackLevelsUpTo = 13;


// A mark of the planet ("sq3_", "sq4_") says when its kind of pack may come again; until the
// first one, every check draws its own threshold.
bool DueByMark(int mark, int packs, int delayMin, int delayMaxPlusOne) {
    // Both comparisons are strict: a mark of 6 is not due at 6 packs but at 7. With no mark yet,
    // the threshold is drawn anew and not stored here; the caller stores a mark once the check
    // succeeds.
    if (mark < 0) return packs > engine::Random::Range(delayMin, delayMaxPlusOne);
    return packs > mark;
}

}  // namespace

// The roster comes from enemiesInUse if set, else from the planet's own list, else from the
// director's. It is returned by reference, so sorting the result reorders that source for its
// other users too.
std::vector<engine::Ref<Enemy>>& PlanetScene::Enemies() {
    if (enemiesInUse) return *enemiesInUse;
    EnemyController* director = EnemyController::inst.Get();
    return enemies.empty() && director ? director->enemies : enemies;
}

// Relies on MissionHardType's numeric values growing with difficulty. Ties keep the first index:
// EASY, MEDIUM, MEDIUM gives 1. With one mission or none the loop is skipped and the result is 0,
// so the caller must make sure that entry exists.
int PlanetScene::HardestMissionIndex(int missions) {
    int best = 0;
    for (int i = 1; i < missions && list_hardTypes[best] != H::HARD; ++i)
        if (static_cast<int>(list_hardTypes[i]) > static_cast<int>(list_hardTypes[best])) best = i;
    return best;
}

// Appends to list_hardTypes without clearing it, so the caller empties it first. Counts outside 1
// to 5 append nothing, and the caller then cuts the pack to the list's length. The upper bound of
// the integer Range is exclusive, so the pair comes from entries 0 to 2.
void PlanetScene::AddHardTypesByCount(int missions) {
    const std::pair<H, H> p = list_hardTypes_tuples[engine::Random::Range(0, 3)];
    switch (missions) {
        case 1:
            list_hardTypes.Add(Tween::RandomBoolean() ? H::HARD : H::MEDIUM);
            break;
        case 2:
            list_hardTypes.Add(p.first);
            list_hardTypes.Add(p.second);
            break;
        case 3:
            list_hardTypes.Add(H::EASY);
            list_hardTypes.Add(H::MEDIUM);
            list_hardTypes.Add(H::HARD);
            break;
        case 4: {
            list_hardTypes.Add(p.first);
            list_hardTypes.Add(p.second);
            // When the first pair already holds a HARD, the second is fixed to EASY and MEDIUM and
            // adds no further one. Otherwise it comes from entries 1 or 2 of the tuples.
            const bool hasHard = p.first == H::HARD || p.second == H::HARD;
            const std::pair<H, H> q =
                hasHard ? std::pair{H::EASY, H::MEDIUM} : list_hardTypes_tuples[engine::Random::Range(1, 3)];
            list_hardTypes.Add(q.first);
            list_hardTypes.Add(q.second);
            break;
        }
        case 5:
            list_hardTypes.Add(H::EASY);
            list_hardTypes.Add(H::MEDIUM);
            list_hardTypes.Add(Tween::RandomBoolean() ? H::HARD : H::MEDIUM);
            list_hardTypes.Add(p.first);
            list_hardTypes.Add(p.second);
            break;
        default:
            break;
    }
}

// Works in a fixed order: choose the kind, count and difficulties, then the challenge mission,
// then gather enemies and backgrounds, and last fill the pointers. Enemies must be gathered before
// the pointers are refilled, because the exclusions are read from the previous pack still held
// there.
void PlanetScene::CreateNewMissionsPack() {
    body.Ensure();
    EnemyController* director = EnemyController::inst.Get();
    SequencesController* sequences = sequencesController.Get();
    // Counts the packs made before this one, while nextPack is the number of the one being made.
    // With 3 packs behind, the scripted entry 3 is used for pack 4.
    const int packs = PlayerPrefsController::planetMissionsPacksCount;
    // A stored count at the top of the int range stays there instead of wrapping.
    const int nextPack = engine::SaturatingAdd(packs, 1);
    const int pointers = std::min(list_pointers.Count(), POINTERS_AMOUNT);
    const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    // Sequences and challenge missions wait until the moon is reached, on whichever planet the
    // pack is made.
    const bool moonGate = planetType == PlanetType::MOON ||
                          (planets && planets->CheckIfPlanetUnlocked(PlanetType::MOON));
    // The branches below append their difficulties, so what the last pack left has to go first.
    list_hardTypes.Drop();

    PackKind kind = PackKind::ORDINARY;
    int n = 0;
    int scripted = -1;
    const int bossEvery = MyFirebaseRemoteConfig::boss_after_mission_packs;
    Enemy* special = director ? director->ridodev.Get() : nullptr;
    if (packs < 4) {
        kind = PackKind::SCRIPTED;
        scripted = packs;
        n = kScriptedPacks[packs].missions;
        for (int i = 0; i < n; ++i)
            list_hardTypes.Add(kScriptedPacks[packs].hardTypes[i]);
    } else if (nextPack % (bossEvery + 1) == 0) {
        // With bossEvery at 4 the divisor is 5, so packs 5, 10 and 15 are boss packs: four others
        // lie between two bosses.
        kind = PackKind::BOSS;
        n = 1;
        list_hardTypes.Add(H::HARD);
        if (sequences) sequences->ClearState();
    } else if (planetType == PlanetType::EARTH && special &&
               nextPack >
                   engine::SaturatingAdd(
                       bossEvery, std::max(0, PlayerPrefsController::EnemyLastMPackUsed_get(special->id)))) {
        // With bossEvery at 4 and the last use in pack 7, the number must exceed 11, so pack 12 is
        // the earliest. A negative stored value counts as 0.
        kind = PackKind::SPECIAL_ENEMY;
        PlayerPrefsController::EnemyLastMPackUsed_set(special->id, nextPack, false);
        // Gives 2 up to and including `pointers`, as the upper bound is exclusive.
        n = engine::Random::Range(2, pointers + 1);
        if (sequences) sequences->ClearState();
        AddHardTypesByCount(n);
        const int hardest = HardestMissionIndex(n);
        // The special enemy is always placed on pointer 0, so the hardest difficulty moves there:
        // EASY, MEDIUM, HARD becomes HARD, MEDIUM, EASY. The next line lifts a pack of nothing but
        // EASY to MEDIUM at that place.
        if (hardest != 0) std::swap(list_hardTypes[0], list_hardTypes[hardest]);
        if (list_hardTypes[0] == H::EASY) list_hardTypes[0] = H::MEDIUM;
    } else if (sequences && !sequences->sequencePatterns.IsEmpty() && moonGate &&
               DueByMark(PlayerPrefsController::GetMissionsSequence_nextAfterPack(planetType), packs,
                         missionsSequence_packsDelay_min, missionsSequence_packsDelay_maxPlusOne)) {
        kind = PackKind::SEQUENCE;
        // The next mark is drawn as soon as this one is spent. At 20 packs a draw of 5 stores 25,
        // and the check passes again from 26 packs on.
        PlayerPrefsController::SetMissionsSequence_nextAfterPack(
            planetType,
            engine::SaturatingAdd(packs, engine::Random::Range(missionsSequence_packsDelay_min,
                                                               missionsSequence_packsDelay_maxPlusOne)),
            false);
        // A pattern may ask for more missions than there are pointers, hence the cap. If the
        // controller supplies no difficulties for it, the general rule by count fills them.
        n = std::min(sequences->ChoosePattern(), pointers);
        if (!sequences->PrepareHardTypesList(list_hardTypes)) AddHardTypesByCount(n);
    } else {
        n = engine::Random::Range(2, pointers + 1);
        if (sequences) sequences->ClearState();
        AddHardTypesByCount(n);
    }
    // The loops below read list_hardTypes[i] for each i under n, so n may not exceed the list.
    n = std::min(n, list_hardTypes.Count());

    // A challenge mission in a scripted or ordinary pack: its enemies fight in a row.
    int challengeMission = -1;
    int challengeCount = 0;
    // The `n > 0` test guards the write to list_hardTypes below, since HardestMissionIndex answers
    // 0 even for an empty pack.
    if ((kind == PackKind::SCRIPTED || kind == PackKind::ORDINARY) && moonGate && n > 0 &&
        DueByMark(PlayerPrefsController::GetChallengeMission_nextAfterPack(planetType), packs,
                  challengeMission_packsDelay_min, challengeMission_packsDelay_maxPlusOne)) {
        PlayerPrefsController::SetChallengeMission_nextAfterPack(
            planetType,
            engine::SaturatingAdd(packs, engine::Random::Range(challengeMission_packsDelay_min,
                                                               challengeMission_packsDelay_maxPlusOne)),
            false);
        // The hardest mission becomes the challenge and is raised to HARD if it was not so
        // already; the other difficulties stay.
        challengeMission = HardestMissionIndex(n);
        list_hardTypes[challengeMission] = H::HARD;
        challengeCount = Tween::RandomBoolean() ? 2 : 3;
    }

    // A challenge mission uses two or three enemies instead of one, so its extras are added: 4
    // missions with a challenge of 3 need 6. The boss pack asks for one in case GetBossForMission
    // has to fall back to an ordinary enemy.
    PrepareEnemiesToChooseFrom(kind == PackKind::BOSS ? 1 : n + std::max(0, challengeCount - 1));

    bcksToChooseFrom.Drop();
    // A single background is repeated once per mission, because each mission takes its entry out
    // of the list.
    if (backgrounds.size() == 1) {
        for (int i = 0; i < n; ++i)
            bcksToChooseFrom.Add(backgrounds[0].Get());
    } else if (!backgrounds.empty()) {
        for (const engine::Ref<Background>& b : backgrounds)
            bcksToChooseFrom.Add(b.Get());
        // With 3 backgrounds and 5 missions, two random repeats are added, so a repeat appears
        // only when there are too few.
        while (bcksToChooseFrom.Count() < n)
            bcksToChooseFrom.Add(backgrounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(backgrounds.size())))].Get());
    }

    MissionPointersClock* clock = pointersClock.Get();
    if (kind != PackKind::SEQUENCE && clock) clock->Prepare(n);

    // Goes over all pointers and not just the first n, so that those beyond the pack lose the
    // mission they had.
    for (int i = 0; i < list_pointers.Count(); ++i) {
        MissionPointer* pointer = list_pointers[i];
        if (!pointer) continue;
        if (i >= n) {
            pointer->SetState(MissionPointerState::WITHOUT_MISSION, false, false);
            continue;
        }
        MissionDescription& md = pointer->missionDescription;
        // Descriptions are reused from pack to pack, and a filled challenge list marks a mission
        // as a challenge; leftovers would turn an ordinary mission into one.
        md.challengeEnemies.clear();
        const bool specialMission = kind == PackKind::SPECIAL_ENEMY && i == 0;
        if (kind == PackKind::BOSS) {
            GetBossForMission(md);
        } else if (specialMission) {
            md.enemy = special;
            // This enemy does not pass through TakeEnemy, so its use is counted here.
            ++special->timesUsed;
            PlayerPrefsController::EnemyTimesUsed_sync(special->id, special->timesUsed, false, false);
        } else {
            SetEnemyForMission(md, i == challengeMission ? challengeCount : 0);
        }
        // -1 stands for no scripted level. In the fourth scripted pack, a player up to level 13
        // gets missions of levels 2, 4, 8 and 15.
        int level = -1;
        if (kind == PackKind::SCRIPTED && PlayerPrefsController::level <= kScriptedPackLevelsUpTo)
            level = i < kScriptedPacks[scripted].missions ? kScriptedPacks[scripted].levels[i] : 0;
        md.SetMissionHardTypeAndLevel(list_hardTypes[i], level);
        // The uses have just changed, so the roster is ordered again. enemiesToChooseFrom was
        // filled before the loop and keeps its order for this pack.
        EnemyController::SortEnemiesByTimesUsed_descend(Enemies());

        Background* bg = nullptr;
        if (!bcksToChooseFrom.IsEmpty()) {
            // The special mission comes first in the loop and takes the list's first background;
            // the others draw at random from what is left.
            const int pick = specialMission || bcksToChooseFrom.Count() == 1
                                 ? 0
                                 : engine::Random::Range(0, bcksToChooseFrom.Count());
            bg = bcksToChooseFrom[pick];
            bcksToChooseFrom.Remove(bg);
        }
        // Stays null when the planet has no backgrounds; PlanetsMenu::PrepareMission handles that
        // case.
        md.background = bg;
        md.isWeaken = false;
        md.attempts = 0;

        // A sequence pack implies a controller, as its branch tests for one. Without a clock the
        // pointer stays where it is.
        const engine::Vector3 place = kind == PackKind::SEQUENCE ? sequences->GetPosition(i)
                                      : clock                    ? clock->GetPosition(i)
                                                                 : pointer->GetTransform().Position();
        pointer->SetPosition(place, false);
        md.SaveData(false);
        pointer->SetState(MissionPointerState::HAS_MISSION, false, false);
    }
    PlayerPrefsController::OnNewPlanetMissionsPackCreated();
}

// Fills enemiesToChooseFrom with the roster minus the enemies of the previous pack, giving some of
// those back when too few would remain.
void PlanetScene::PrepareEnemiesToChooseFrom(int quantityToPrepare) {
    std::vector<engine::Ref<Enemy>>& pool = Enemies();
    enemiesToExclude.Drop();
    for (int i = 0; i < list_pointers.Count(); ++i) {
        const MissionPointer* pointer = list_pointers[i];
        if (!pointer || pointer->state == MissionPointerState::WITHOUT_MISSION) continue;
        const MissionDescription& md = pointer->missionDescription;
        if (md.enemy) enemiesToExclude.Add(md.enemy.Get());
        for (const engine::Ref<Enemy>& e : md.challengeEnemies)
            if (e) enemiesToExclude.Add(e.Get());
    }
    // k is the shortfall. With 10 in the roster, 6 needed and 5 excluded, k is 1: one excluded
    // enemy returns and 6 are free.
    const int k = quantityToPrepare + enemiesToExclude.Count() - static_cast<int>(pool.size());
    if (k > 0) {
        if (k < enemiesToExclude.Count()) {
            // The least used of the previous pack become available again.
            for (int a = 0; a < enemiesToExclude.Count(); ++a)
                for (int b = a + 1; b < enemiesToExclude.Count(); ++b)
                    if (enemiesToExclude[b]->timesUsed > enemiesToExclude[a]->timesUsed)
                        std::swap(enemiesToExclude[a], enemiesToExclude[b]);
            // The list is now sorted from most to least used, so cutting the tail frees the
            // rarest: uses 9, 2, 5 become 9, 5, 2, and with k at 1 the enemy with 2 returns.
            enemiesToExclude.SetCount(enemiesToExclude.Count() - k);
        } else {
            // Even freeing them all only just suffices or falls short; SetEnemyForMission then
            // draws from the whole roster once the list runs dry.
            enemiesToExclude.Drop();
        }
    }
    enemiesToChooseFrom.Drop();
    for (const engine::Ref<Enemy>& e : pool)
        if (e && !enemiesToExclude.Contains(e.Get())) enemiesToChooseFrom.Add(e.Get());
}

// Stores the enemy and counts the use in one step, so both stay in agreement. A null enemy is
// neither stored nor counted.
void PlanetScene::TakeEnemy(MissionDescription& md, Enemy* enemy, bool challenge) {
    if (!enemy) return;
    if (challenge)
        md.challengeEnemies.emplace_back(enemy);
    else
        md.enemy = enemy;
    ++enemy->timesUsed;
    PlayerPrefsController::EnemyTimesUsed_sync(enemy->id, enemy->timesUsed, false, false);
}

Enemy* PlanetScene::RandomNotHerdEnemy() {
    const std::vector<engine::Ref<Enemy>>& pool = Enemies();
    if (pool.empty()) return nullptr;
    const int size = static_cast<int>(pool.size());
    // Walks in a ring from a random start: with 5 enemies and start 3 the order is 3, 4, 0, 1, 2.
    // Each slot is visited once, so the search ends even without a match.
    const int start = engine::Random::Range(0, size);
    for (int step = 0; step < size; ++step) {
        Enemy* e = pool[static_cast<size_t>((start + step) % size)].Get();
        if (e && e->enemyType != EnemyType::HERD) return e;
    }
    // One round without a match: the roster is herds only, and the least used one serves.
    Enemy* leastUsed = nullptr;
    for (const engine::Ref<Enemy>& e : pool)
        if (e && (!leastUsed || e->timesUsed < leastUsed->timesUsed)) leastUsed = e.Get();
    return leastUsed;
}

// An amount below 1 means an ordinary mission with one enemy; otherwise that many enemies go into
// the challenge list. Both take from the end of enemiesToChooseFrom and remove what they took, so
// that entry is not handed out twice.
void PlanetScene::SetEnemyForMission(MissionDescription& md, int challengeEnemiesAmount) {
    const std::vector<engine::Ref<Enemy>>& pool = Enemies();
    if (challengeEnemiesAmount < 1) {
        Enemy* e = nullptr;
        if (enemiesToChooseFrom.Count() == 1) {
            e = enemiesToChooseFrom[0];
            enemiesToChooseFrom.Drop();
        } else if (enemiesToChooseFrom.Count() > 1) {
            e = enemiesToChooseFrom[enemiesToChooseFrom.LastID()];
            enemiesToChooseFrom.RemoveAt(enemiesToChooseFrom.LastID());
        } else if (!pool.empty()) {
            // The prepared list is used up, so any enemy of the roster may come, even one already
            // in this pack.
            e = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))].Get();
        }
        md.enemyAltered = Tween::RandomBoolean();
        TakeEnemy(md, e, false);
        return;
    }
    // A challenge keeps its opponents in challengeEnemies alone; the enemy of the pointer's former
    // mission must not remain beside them.
    md.enemy = nullptr;
    for (int k = 0; k < challengeEnemiesAmount; ++k) {
        Enemy* e = nullptr;
        if (enemiesToChooseFrom.Count() == 1) {
            if (enemiesToChooseFrom[0] && enemiesToChooseFrom[0]->enemyType != EnemyType::HERD) {
                e = enemiesToChooseFrom[0];
                enemiesToChooseFrom.Drop();
            }
        } else if (enemiesToChooseFrom.Count() > 1) {
            // Herds are passed over and stay in the list for the pack's ordinary missions.
            for (int i = enemiesToChooseFrom.LastID(); i >= 0; --i) {
                if (enemiesToChooseFrom[i] && enemiesToChooseFrom[i]->enemyType != EnemyType::HERD) {
                    e = enemiesToChooseFrom[i];
                    enemiesToChooseFrom.RemoveAt(i, true);
                    break;
                }
            }
        }
        if (!e) e = RandomNotHerdEnemy();
        TakeEnemy(md, e, true);
    }
}

void PlanetScene::GetBossForMission(MissionDescription& md) {
    const EnemyController* director = EnemyController::inst.Get();
    md.enemy = nullptr;
    if (director && !director->bosses.empty()) {
        const int t = static_cast<int>(planetType);
        const int count = static_cast<int>(director->bosses.size());
        // The planet type's number picks its boss: with 3 bosses, number 1 gets bosses[1], while
        // number 5 has none of its own and draws from 0 to 2. Unlike TakeEnemy, this does not
        // raise timesUsed.
        md.enemy = director->bosses[static_cast<size_t>(t < count ? t : engine::Random::Range(0, count))];
    }
    // A roster without bosses still gives the boss pack an opponent, or its one mission
    // could never be fought and the pack never used up.
    if (!md.enemy) {
        SetEnemyForMission(md, 0);
        return;
    }
    md.enemyAltered = Tween::RandomBoolean();
}

// Returns the signed step, while the stored rotation adds up: from 100 a step of -250 saves -150
// and returns -250. The model's present rotation is kept in rotModelFrom before the change.
float PlanetScene::SaveNewRotation() {
    if (modelTransform) rotModelFrom = Tween::GetRotation(*modelTransform);
    float step = engine::Random::Range(200.0f, 600.0f);
    if (Tween::RandomBoolean()) step = -step;
    rotation += step;
    PlayerPrefsController::SetPlanetRotationByType(planetType, rotation);
    return step;
}

}  // namespace game
