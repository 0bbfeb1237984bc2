/*
 * Turns the saved phase and pattern of a planet's mission sequence into locks, arrows and a reward
 * box, and moves the phase on as missions are completed. A mission's index in its pattern is also
 * the index of its pointer in the planet's list_pointers; locks and completion flags depend on
 * that match. Init must run first, then ChoosePattern starts a sequence or CheckState restores the
 * saved phase, and TryToShow draws it. The phase runs OFF, ACTIVE, CLAIM, COLLECTED and back to
 * OFF. Arrows come from one pool shared by the patterns, so TryToShow returns them to it before a
 * pattern takes its own.
 */
#include "game/planets/SequencesController.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/planets/ArrowRenderer.h"
#include "game/planets/Lootbox_Planet_Simple.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/SequenceArrowsPool.h"

namespace game {

namespace {

// Gives null for a missing planet or an index outside the pointer list, so a pattern with more
// missions than the planet has pointers simply has no pointer for the surplus ones.
MissionPointer* PointerOf(const PlanetScene* planet, int i) {
    if (!planet || i < 0 || i >= planet->list_pointers.Count()) return nullptr;
    return planet->list_pointers[i];
}

// An empty list gives false. ApplyLocks therefore tests for "no predecessors" itself, while a box
// with no missions leading into it never counts as reachable.
bool AnyComplete(const std::vector<engine::Ref<SequenceMission>>& missions) {
    for (const engine::Ref<SequenceMission>& m : missions)
        if (m && m->isComplete) return true;
    return false;
}

}  // namespace

// ---- SequenceMission ----

void SequenceMission::Init(engine::Transform* lootboxPosTransform, SequenceArrowsPool* pool) {
    // At least one slot is kept: a mission with no next mission still needs one arrow, the one to
    // the box. So 0 next missions give 1 slot, and 3 give 3.
    outArrows.assign(std::max<size_t>(1, nextMissions.size()), engine::Ref<ArrowRenderer>());
    lootboxPos = lootboxPosTransform;
    arrowsPool = pool;
    tween_showDelay = TweenValue(1.0f, nullptr);
    tween_showDelay.onComplete = [this] {
        for (const engine::Ref<ArrowRenderer>& a : outArrows)
            if (a) a->ShowUp();
    };
}

void SequenceMission::ShowArrows(float delay) {
    SequenceArrowsPool* pool = arrowsPool.Get();
    for (size_t i = 0; i < outArrows.size(); ++i) {
        // Reclaim takes the arrow out of the free list, so it is asked last, once the arrow is
        // known to exist and to be switched off.
        ArrowRenderer* arrow = outArrows[i].Get();
        // The slot's own arrow serves again only while nobody else has taken it from the pool.
        const bool keepOwn = arrow && !arrow->GetGameObject().ActiveSelf() && pool && pool->Reclaim(arrow);
        if (!keepOwn) arrow = pool ? pool->GetArrow() : nullptr;
        outArrows[i] = arrow;
        if (!arrow) continue;
        arrow->GetTransform().SetPosition(GetTransform().Position());
        // An index past the end occurs only for the single slot of a mission without next
        // missions; that slot, like an empty entry in the list, is aimed at the box.
        const SequenceMission* next = i < nextMissions.size() ? nextMissions[i].Get() : nullptr;
        arrow->target = next ? &next->GetTransform() : lootboxPos.Get();
    }
    tween_showDelay.SetTime(delay);
    tween_showDelay.Start();
}

void SequenceMission::HideArrows() {
    // A delay still running would otherwise bring the arrows up after they had been hidden.
    if (tween_showDelay.IsActive()) tween_showDelay.Break();
    for (const engine::Ref<ArrowRenderer>& a : outArrows)
        if (a) a->HideDown();
}

// ---- SequencePattern ----

void SequencePattern::Init(PlanetScene* planet, SequenceArrowsPool* pool) {
    parentPlanet = planet;
    const engine::Transform& t = GetTransform();
    const int k = t.ChildCount();
    // The last child is the box place and the others are missions: with k = 5, children 0 to 3 are
    // missions and child 4 is the box place. With k = 0 both stay empty and the pattern has no
    // missions.
    lootboxPos = k > 0 ? t.GetChild(k - 1)->GetGameObject().GetComponent<SequenceLootboxPos>() : nullptr;
    engine::Transform* boxPlace = k > 0 ? t.GetChild(k - 1) : nullptr;
    missions.clear();
    for (int i = 0; i + 1 < k; ++i) {
        SequenceMission* m = t.GetChild(i)->GetGameObject().GetComponent<SequenceMission>();
        // A child without the component still takes an empty slot, so the indices after it keep
        // matching their pointers.
        missions.emplace_back(m);
        if (m) m->Init(boxPlace, pool);
    }
    GetGameObject().SetActive(false);
}

void SequencePattern::Deact() {
    GetGameObject().SetActive(false);
}

void SequencePattern::PrepareTransform(bool newVariant) {
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : PlanetType::EARTH;
    int rotation = 0;
    int scale = 1;
    if (newVariant) {
        rotation = engine::Random::Range(0, 361);
        scale = Tween::RandomBoolean() ? 1 : -1;
        PrefsPlanets::SetMissionsSequencePatternID_rotation(planet, patternID, rotation, false);
        PrefsPlanets::SetMissionsSequencePatternID_scale(planet, patternID, scale, false);
    } else {
        // Reading back the stored turn and mirror gives the pattern the same layout on each show,
        // so its missions stay where they were when the pattern was chosen.
        rotation = PrefsPlanets::GetMissionsSequencePatternID_rotation(planet, patternID);
        scale = PrefsPlanets::GetMissionsSequencePatternID_scale(planet, patternID);
    }
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(rotation)});
    GetTransform().localScale = {static_cast<float>(scale), 1.0f, 1.0f};
}

// One complete predecessor is enough: with predecessors A and B, completing A alone opens the
// mission. Complete missions are skipped, so their locks are left as they are.
void SequencePattern::ApplyLocks() {
    for (size_t i = 0; i < missions.size(); ++i) {
        const SequenceMission* m = missions[i].Get();
        if (!m || m->isComplete) continue;
        const bool open = m->prevMissions.empty() || AnyComplete(m->prevMissions);
        MissionPointer* pointer = PointerOf(parentPlanet.Get(), static_cast<int>(i));
        if (pointer && pointer->missionLock) pointer->missionLock->SetActive(!open);
    }
}

bool SequencePattern::BoxReachable() const {
    return lootboxPos && AnyComplete(lootboxPos->prevMissions);
}

bool SequencePattern::ShowUp(float& startDelay) {
    GetGameObject().SetActive(true);
    // The flags are taken from the pointers for the whole pattern before any lock is set, since a
    // mission's lock depends on the flags of other missions, which may stand later in the list.
    for (size_t i = 0; i < missions.size(); ++i) {
        const MissionPointer* pointer = PointerOf(parentPlanet.Get(), static_cast<int>(i));
        if (missions[i]) missions[i]->isComplete = pointer && pointer->state == MissionPointerState::MISSION_COMPLETE;
    }
    ApplyLocks();
    for (const engine::Ref<SequenceMission>& m : missions) {
        if (m) m->ShowArrows(startDelay);
        // The caller's delay is advanced as well, also for an empty slot. Starting from 0 with 4
        // missions, the arrows wait 0, 1, 2 and 3 steps, and the caller gets back 4 steps for the
        // box.
        startDelay += PlanetScene::POINTERS_SHOW_DELAY_STEP;
    }
    return BoxReachable();
}

bool SequencePattern::RecheckLocks(int completePointerID) {
    // An ID outside the pattern marks nothing, but the locks and the box are still worked out
    // again.
    if (completePointerID >= 0 && static_cast<size_t>(completePointerID) < missions.size() &&
        missions[static_cast<size_t>(completePointerID)])
        missions[static_cast<size_t>(completePointerID)]->isComplete = true;
    ApplyLocks();
    return BoxReachable();
}

void SequencePattern::HideArrows() {
    for (const engine::Ref<SequenceMission>& m : missions)
        if (m) m->HideArrows();
}

// ---- SequencesController ----

PlanetType SequencesController::Planet() const {
    return parentPlanet ? parentPlanet->planetType : PlanetType::EARTH;
}

void SequencesController::SetState(CurrState state) {
    currState = state;
    PrefsPlanets::SetMissionsSequenceState(Planet(), currState, true);
}

void SequencesController::Init(PlanetScene* planet) {
    parentPlanet = planet;
    std::vector<Lootbox_Planet_Simple*> boxes;
    GetGameObject().GetComponentsInChildren(boxes, true);
    lootbox_planet = boxes.empty() ? nullptr : boxes.front();
    // The menu is looked up when the animation ends, not now, so it need not exist yet while the
    // planet is being set up.
    if (Lootbox_Planet_Simple* box = lootbox_planet.Get())
        box->Init([] {
            if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnFlyingLootboxAnimationComplete();
        });
    const engine::Transform& t = GetTransform();
    arrowsPool = t.ChildCount() > 0 ? t.GetChild(t.ChildCount() - 1)->GetGameObject().GetComponent<SequenceArrowsPool>()
                                    : nullptr;
    if (SequenceArrowsPool* pool = arrowsPool.Get()) pool->Init();
    std::vector<SequencePattern*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    sequencePatterns = MyList<SequencePattern*>(static_cast<int>(found.size()));
    for (SequencePattern* p : found) {
        p->Init(planet, arrowsPool.Get());
        sequencePatterns.Add(p);
    }
}

void SequencesController::Deact() {
    for (int i = 0; i < sequencePatterns.Count(); ++i)
        if (sequencePatterns[i]) sequencePatterns[i]->Deact();
    if (Lootbox_Planet_Simple* box = lootbox_planet.Get()) box->Deact();
}

void SequencesController::CheckState() {
    currState = PrefsPlanets::GetMissionsSequenceState(Planet());
    if (currState == CurrState::COLLECTED) ClearState();
}

void SequencesController::ClearState() {
    SetState(CurrState::OFF);
}

int SequencesController::ChoosePattern() {
    // Shuffling first makes ties random, because the strict comparison below keeps the first of
    // equal counts. With counts 2, 1 and 1, whichever of the two 1s comes first wins and is stored
    // as 2. The list order changes here, so patterns must be found by patternID, not by index.
    sequencePatterns.Shuffle();
    SequencePattern* chosen = nullptr;
    int fewest = 0;
    for (int i = 0; i < sequencePatterns.Count(); ++i) {
        SequencePattern* p = sequencePatterns[i];
        if (!p) continue;
        const int used = PrefsPlanets::GetMissionsSequencePatternID_timesUsed(p->patternID);
        if (!chosen || used < fewest) {
            chosen = p;
            fewest = used;
        }
    }
    currPattern = chosen;
    if (!chosen) return 0;
    // The count is kept per pattern without the planet, so a use on one planet also counts on the
    // others that have the same patternID.
    PrefsPlanets::SetMissionsSequencePatternID_timesUsed(chosen->patternID, fewest + 1, true);
    chosen->PrepareTransform(true);
    // TryToShow finds the pattern again by this ID when currPattern is not set or differs.
    PrefsPlanets::SetMissionsSequencePatternID_inUse(Planet(), chosen->patternID, false);
    SetState(CurrState::ACTIVE);
    return static_cast<int>(chosen->missions.size());
}

bool SequencesController::PrepareHardTypesList(MyList<MissionHardType>& hardTypesList) const {
    const SequencePattern* p = currPattern.Get();
    if (!p || !p->specificHardTypes) return false;
    for (const engine::Ref<SequenceMission>& m : p->missions)
        hardTypesList.Add(m ? m->missionHardType : MissionHardType::EASY);
    return true;
}

engine::Vector3 SequencesController::GetPosition(int pointerID) const {
    const SequencePattern* p = currPattern.Get();
    if (!p || pointerID < 0 || static_cast<size_t>(pointerID) >= p->missions.size() ||
        !p->missions[static_cast<size_t>(pointerID)])
        return GetTransform().Position();
    return p->missions[static_cast<size_t>(pointerID)]->GetTransform().Position();
}

void SequencesController::TryToShow(bool withStartDelay) {
    if (currState == CurrState::OFF) return;
    const int inUse = PrefsPlanets::GetMissionsSequencePatternID_inUse(Planet());
    if (!currPattern || currPattern->patternID != inUse) {
        currPattern = nullptr;
        for (int i = 0; i < sequencePatterns.Count() && !currPattern; ++i)
            if (sequencePatterns[i] && sequencePatterns[i]->patternID == inUse) currPattern = sequencePatterns[i];
    }
    SequencePattern* pattern = currPattern.Get();
    if (!pattern) {
        // A saved pattern the template no longer has: no sequence, and the next one is chosen anew.
        ClearState();
        return;
    }
    // The turn and mirror must be in place first: the box and the arrows below are placed from
    // world positions that depend on them.
    pattern->PrepareTransform(false);
    Lootbox_Planet_Simple* box = lootbox_planet.Get();
    if (box) box->ActivateAndSetPosition(GetLootboxPos());
    // Returns the arrows of the last show, switched off, before ShowUp asks for them. Slots can
    // then reclaim their own arrows instead of drawing others from the pool.
    if (SequenceArrowsPool* pool = arrowsPool.Get()) pool->Prepare();
    float delay = withStartDelay ? PlanetScene::POINTERS_SHOW_DELAY_START : 0.0f;
    const bool reachable = pattern->ShowUp(delay);
    // ShowUp reads completion from the pointers, so the box can prove reachable here without
    // OnMissionComplete having been called.
    if (reachable && currState != CurrState::CLAIM) SetState(CurrState::CLAIM);
    // The delay now lies past the last mission's, so the box follows the arrows.
    if (box) box->ShowUp(delay, currState == CurrState::CLAIM);
}

void SequencesController::TryToHideDown() {
    if (currState == CurrState::OFF) return;
    // The phase becomes OFF here, yet the arrows and the box are still hidden below; this is why
    // the OFF test stands before it.
    if (currState == CurrState::COLLECTED) ClearState();
    if (SequencePattern* pattern = currPattern.Get()) pattern->HideArrows();
    if (Lootbox_Planet_Simple* box = lootbox_planet.Get()) box->HideDown();
}

void SequencesController::OnMissionComplete(int completePointerID) {
    SequencePattern* pattern = currPattern.Get();
    // RecheckLocks runs as the last part of the test, so locks are updated even when the box is
    // not yet reachable and the method returns.
    if (currState == CurrState::OFF || !pattern || !pattern->RecheckLocks(completePointerID)) return;
    SetState(CurrState::CLAIM);
    if (Lootbox_Planet_Simple* box = lootbox_planet.Get()) box->SetClaimTease(true);
}

bool SequencesController::OnAllMissionsComplete() {
    // With the whole pack complete the box becomes claimable without asking the graph. In CLAIM
    // nothing changes and the answer is still true; in OFF or COLLECTED it is false.
    if (currState == CurrState::ACTIVE) {
        SetState(CurrState::CLAIM);
        if (Lootbox_Planet_Simple* box = lootbox_planet.Get()) box->SetClaimTease(true);
    }
    return currState == CurrState::CLAIM;
}

bool SequencesController::OnLootboxClick() {
    if (currState != CurrState::CLAIM) return false;
    // Leaving CLAIM before anything else makes a second tap return false, so the box is collected
    // once. COLLECTED then lasts until TryToHideDown or CheckState turns it to OFF.
    currState = CurrState::COLLECTED;
    PrefsPlanets::SetMissionsSequenceState(Planet(), currState, false);
    SequencePattern* pattern = currPattern.Get();
    if (pattern) pattern->HideArrows();
    if (Lootbox_Planet_Simple* box = lootbox_planet.Get())
        box->Collect(pattern ? pattern->GetTransform().Position() : GetTransform().Position());
    if (PlanetScene* planet = parentPlanet.Get()) planet->UnlockRestMissions();
    return true;
}

engine::Vector3 SequencesController::GetLootboxPos() const {
    const SequencePattern* p = currPattern.Get();
    if (p && p->lootboxPos) return p->lootboxPos->GetTransform().Position();
    return GetTransform().Position();
}

// Without a running sequence taps are always allowed; otherwise they wait until the box's
// animation is over.
bool SequencesController::CanClick() const {
    if (currState == CurrState::OFF) return true;
    const Lootbox_Planet_Simple* box = lootbox_planet.Get();
    return !box || !box->BoxAnimActive();
}

}  // namespace game
