/*
 * Runs one planet of the map: its lock, its globe's turn, and the showing and replacing of its
 * mission pack. Init sets up the data, the tweens and the lists shared by the planets; InitBody
 * fills in the scene objects once the body is built, so until then the refs may be null and the
 * pointer list empty. Select either shows the lock or checks the stored pack, then pops the
 * pointers in or starts the new-pack turn. That turn is driven by one tween, whose callbacks hide
 * the old pointers, play the enemy effect and show the new pointers. A second, repeating tween
 * cycles the enemy sprites of one challenge pointer.
 */
#include "game/planets/PlanetScene.h"

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/Background.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/NewEnemyFX.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"

namespace game {

namespace {

// A copy of a planets-scene template under `parent`, at its local zero.
template <class T>
T* FromTemplate(const std::string& prefab, engine::Transform* parent) {
    // An unset or unregistered template gives null instead of an instance. Callers test the
    // result, so a planet can run without that piece.
    if (prefab.empty() || !engine::Prefabs::IsRegistered(prefab)) return nullptr;
    return engine::Prefabs::Instantiate<T>(prefab, parent);
}

}  // namespace

void PlanetScene::Init() {
    engine::Transform& trans = GetTransform();
    const auto& prices = MyFirebaseRemoteConfig::prices_medals_planets;
    const size_t index = static_cast<size_t>(planetType);
    // A planet type beyond the end of the price table keeps the price it already had.
    if (index < prices.size()) costPlanetPointsToUnlock = prices[index].second;
    costAtInit = costPlanetPointsToUnlock;
    // Earth counts as unlocked whatever the save holds; the other planets ask the store.
    unlocked = planetType == PlanetType::EARTH || PrefsPlanets::GetPlanetUnlockedByType(planetType);
    rotStd = Tween::GetRotation(trans, engine::Space::World);

    // The list is static, so only the first planet to get here fills it. Without the check each
    // further planet would append the same three pairs again.
    if (list_hardTypes_tuples.IsEmpty()) {
        list_hardTypes_tuples.Add({MissionHardType::EASY, MissionHardType::MEDIUM});
        list_hardTypes_tuples.Add({MissionHardType::MEDIUM, MissionHardType::HARD});
        list_hardTypes_tuples.Add({MissionHardType::EASY, MissionHardType::HARD});
    }
    // Left empty, the planet draws from the director's own array, so its sorting is shared.
    EnemyController* director = EnemyController::inst.Get();
    if (!enemies.empty()) EnemyController::SortEnemiesByTimesUsed_descend(enemies);
    // This points at a vector and copies nothing, so later changes to the roster are seen through
    // it. With neither authored enemies nor a director it points at the planet's own empty list.
    enemiesInUse = enemies.empty() && director ? &director->enemies : &enemies;
    for (size_t i = 0; i < backgrounds.size(); ++i)
        if (Background* b = backgrounds[i].Get()) b->Init(planetType, static_cast<int>(i));

    const PlanetsSceneController* scene = PlanetsSceneController::inst.Get();
    // The tween below receives a raw pointer to this curve, so the curve is held in a member and
    // not in a local that would end with Init. Without the scene controller the turn runs linearly
    // from 0 to 1.
    rotateEasing = std::make_unique<Easing::Curve>(scene ? scene->curvePlanetsRotate
                                                        : engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    tween_rotateAndShowNewMissionsPack = TweenValue(1.6f, [this](float v) { UpdateModelRotToStd(v); }, rotateEasing.get());
    tween_rotateAndShowNewMissionsPack.startState = Tween::State::DELAY;
    tween_rotateAndShowNewMissionsPack.onPrepared = [this] { OnNewPackTurnPrepared(); };
    tween_rotateAndShowNewMissionsPack.tweenEvents.emplace_back([this] { OnNewPackTurnHalfway(); }, 0.4f);
    // The menu's delay follows the staggered pop-in: with five pointers shown, the last starts
    // after 0.4 and the menu gets 0.3 + 0.1 * 4 = 0.7. The 0.1 here equals
    // POINTERS_SHOW_DELAY_STEP, so change both together.
    tween_rotateAndShowNewMissionsPack.onComplete = [this] {
        const int count = ShowPointers(false);
        if (PlanetsMenu* menu = PlanetsMenu::inst.Get())
            menu->OnNewMissionPackAnimationComplete(0.3f + 0.1f * static_cast<float>(count - 1));
    };

    tween_switchEnemyRenderFx = TweenValue(0.4f, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        // A curve value of 1 gives c = 0.33, which scales the wrapper to 0.67 wide and 1.33 high;
        // a value of 0 leaves it at its normal size. Without the slots controller the raw tween
        // value is used.
        const float c = (slots ? slots->curve_slotApplyItem.Evaluate(v) : v) * 0.33f;
        const MissionPointer* p = missionPointer_toggleEnemyRender.Get();
        if (p && p->innerFXwrapper) p->innerFXwrapper->localScale = {1.0f - c, 1.0f + c, 1.0f};
    });
    tween_switchEnemyRenderFx.looping = Tween::Looping::REPEAT;
    tween_switchEnemyRenderFx.SetDelay(0.5f);
    tween_switchEnemyRenderFx.tweenEvents.emplace_back([this] { OnSwitchEnemyRender(); }, 0.27f);

    if (pe_challengeLvl) trans_peChallengeLvl = &pe_challengeLvl->GetTransform();
    // Negative means not measured yet. The first planet with the effect records its x scale for
    // all planets, and the later ones leave it alone.
    if (trans_peChallengeLvl && peChallengeLvl_stdScale < 0.0f)
        peChallengeLvl_stdScale = trans_peChallengeLvl->localScale.x;
    body.WhenBuilt([this] { InitBody(); });
}

void PlanetScene::InitBody() {
    engine::Transform& trans = GetTransform();
    // Looked up before the pointers are made: with no mPointersParent they become children of this
    // same transform, and on a planet without children the first of them would be taken for the
    // globe.
    if (!modelTransform && trans.ChildCount() > 0) modelTransform = trans.GetChild(0);
    std::vector<PlanetLock*> locks;
    GetGameObject().GetComponentsInChildren(locks, true);
    planetLock = locks.empty() ? nullptr : locks.front();
    if (PlanetLock* lock = planetLock.Get()) lock->Init(unlocked, this, costAtInit);

    const PlanetsSceneController* scene = PlanetsSceneController::inst.Get();
    engine::Transform* pointersParent = mPointersParent ? mPointersParent.Get() : &trans;
    // Pointers already in the list are kept; templates are used only when there are none. Either
    // way the position in the list becomes the index given to the pointer's Init.
    if (list_pointers.IsEmpty() && scene)
        for (int i = 0; i < POINTERS_AMOUNT; ++i)
            if (MissionPointer* p = FromTemplate<MissionPointer>(scene->missionPointerPrefab, pointersParent))
                list_pointers.Add(p);
    for (int i = 0; i < list_pointers.Count(); ++i)
        if (MissionPointer* pointer = list_pointers[i]) pointer->Init(this, i);
    if (!pointersClock && scene) pointersClock = FromTemplate<MissionPointersClock>(scene->pointersClockPrefab, pointersParent);
    if (MissionPointersClock* clock = pointersClock.Get()) clock->Init();
    // The sequences hang under the clock, so the clock has to be found or made first, and without
    // one no sequences are created.
    if (!sequencesController && scene && pointersClock) {
        sequencesController = FromTemplate<SequencesController>(scene->sequencesPrefab, &pointersClock->GetTransform());
        if (SequencesController* s = sequencesController.Get()) {
            s->GetTransform().localPosition = engine::Vector3::Zero();
            s->GetTransform().localRotation = engine::Quaternion::Identity();
            s->GetTransform().localScale = engine::Vector3::One();
        }
    }
    if (SequencesController* sequences = sequencesController.Get()) sequences->Init(this);
}

// The new pack has already been made when the turn is prepared, so the pointers are hidden here
// and come back through ShowPointers when the turn completes.
void PlanetScene::OnNewPackTurnPrepared() {
    for (int i = 0; i < list_pointers.Count(); ++i)
        if (list_pointers[i]) list_pointers[i]->Hide();
    if (SequencesController* sequences = sequencesController.Get()) sequences->TryToHideDown();
}

void PlanetScene::OnNewPackTurnHalfway() {
    // The boss form only when every open mission of the new pack is a single boss.
    bool isBoss = true;
    // The loop stops at the first open mission that has a squad, no enemy or an enemy that is not
    // a boss. Pointers without an open mission are skipped, so a pack with none open leaves isBoss
    // true.
    for (int i = 0; i < list_pointers.Count() && isBoss; ++i) {
        const MissionPointer* p = list_pointers[i];
        if (!p || p->state != MissionPointerState::HAS_MISSION) continue;
        const MissionDescription& md = p->missionDescription;
        isBoss = md.challengeEnemies.empty() && md.enemy && md.enemy->enemyType == EnemyType::BOSS;
    }
    const PlanetsMenu* menu = PlanetsMenu::inst.Get();
    if (NewEnemyFX* fx = menu ? menu->newEnemyFX.Get() : nullptr) fx->Play(isBoss);
}

void PlanetScene::OnSwitchEnemyRender() {
    MissionPointer* p = missionPointer_toggleEnemyRender.Get();
    if (!p) return;
    const auto& row = p->missionDescription.challengeEnemies;
    if (row.empty()) return;
    // Steps through the row and wraps: with three enemies the index goes 0, 1, 2, 0. As the toggle
    // resets it to 0, the first swap shows the second enemy.
    mPointer_enemyRenderID = mPointer_enemyRenderID + 1 >= static_cast<int>(row.size()) ? 0 : mPointer_enemyRenderID + 1;
    const Enemy* e = row[static_cast<size_t>(mPointer_enemyRenderID)].Get();
    if (e && p->sr_enemyRender) p->sr_enemyRender->sprite = e->enemySprite;
}

void PlanetScene::Update() {
    // A selected planet stops spinning only if it is unlocked, because its angle then belongs to
    // UpdateModelRotToStd. A selected locked planet keeps turning behind its lock.
    if (!visible || (selected && unlocked) || !modelTransform) return;
    const engine::Vector3 r = Tween::GetRotation(*modelTransform) + rotSpeed * engine::Time::DeltaTime();
    modelTransform->SetLocalEulerAngles(r);
}

void PlanetScene::Prepare() {
    // Comes first because the lock, the globe and the sequences used below may exist only once the
    // body is built.
    body.Ensure();
    CheckLock(true);
    GetRotation();
    if (modelTransform) modelTransform->SetLocalEulerAngles({0.0f, rotation, 0.0f});
    if (SequencesController* sequences = sequencesController.Get()) sequences->Deact();
}

void PlanetScene::GetRotation() {
    rotation = PrefsPlanets::GetPlanetRotationByType(planetType);
    if (rotation >= 0.0f) return;
    rotation = engine::Random::Range(0.0f, 360.0f);
    // While a planet is locked the drawn angle is not stored, so with no saved turn each call
    // draws a different one.
    if (unlocked) PrefsPlanets::SetPlanetRotationByType(planetType, rotation);
}

void PlanetScene::KeepRotation() {
    GetTransform().SetRotation(engine::Quaternion::Euler(rotStd));
}

// Blends from rotModelFrom by a share of rotModelDiff, so both must be set before the first call.
// From 40 degrees with a difference of 90, a val of 0.5 gives 85.
void PlanetScene::UpdateModelRotToStd(float val) {
    if (!unlocked || !modelTransform) return;
    modelTransform->SetLocalEulerAngles(rotModelFrom + rotModelDiff * val);
}

void PlanetScene::CheckLock(bool onPrepare) {
    if (!unlocked)
        if (PlanetLock* lock = planetLock.Get()) lock->Prepare(onPrepare);
}

void PlanetScene::Select() {
    body.Ensure();
    selected = true;
    // A locked planet shows only its lock; its mission records are neither checked nor replaced.
    if (!unlocked) {
        if (PlanetLock* lock = planetLock.Get()) lock->Show();
        return;
    }
    GetRotation();
    // The globe may have been spinning, so the turn starts from its present angle. GetRotation has
    // to run before this, since the difference is taken to `rotation`.
    rotModelFrom = modelTransform ? Tween::GetRotation(*modelTransform) : engine::Vector3::Zero();
    rotModelDiff = Tween::SimplifyEulerAngles(engine::Vector3{0.0f, rotation, 0.0f} - rotModelFrom);
    SwitchEnemyRenderFx_toggle(nullptr, false);
    if (SequencesController* sequences = sequencesController.Get()) sequences->CheckState();
    // On false the check has already made the new pack, so only the turn is left to start, and the
    // pointers appear at its end.
    if (CheckIfNoCorruptedMissionPointers())
        ShowPointers(true);
    else
        RotateToNewMissionsPack(0.0f);
}

void PlanetScene::Unselect() {
    selected = false;
    if (unlocked) {
        for (int i = 0; i < list_pointers.Count(); ++i)
            if (list_pointers[i]) list_pointers[i]->Hide();
        if (SequencesController* sequences = sequencesController.Get()) sequences->TryToHideDown();
    } else if (PlanetLock* lock = planetLock.Get()) {
        lock->StartHide();
    }
}

// One unreadable record among the pointers that hold something is enough to replace the whole
// pack. With two pointers empty and three readable the pack stays; if one of those three fails,
// all are made anew.
bool PlanetScene::CheckIfNoCorruptedMissionPointers() {
    bool empty = true;
    bool broken = false;
    for (int i = 0; i < list_pointers.Count(); ++i) {
        MissionPointer* p = list_pointers[i];
        if (!p) continue;
        // Called before `state` is read, and for each pointer, even after a broken one was found.
        // An unreadable result on a pointer without a mission is ignored.
        const bool readable = p->CheckMissionState();
        if (p->state == MissionPointerState::WITHOUT_MISSION) continue;
        empty = false;
        if (!readable) broken = true;
    }
    if (!empty && !broken) return true;
    CreateNewMissionsPack();
    return false;
}

bool PlanetScene::CheckAndFixMissionPointers(bool needToHide) {
    // A single open mission keeps the pack.
    for (int i = 0; i < list_pointers.Count(); ++i)
        if (list_pointers[i] && list_pointers[i]->state == MissionPointerState::HAS_MISSION) return false;
    SequencesController* sequences = sequencesController.Get();
    if (sequences && sequences->OnAllMissionsComplete()) return false;
    CreateNewMissionsPack();
    const PlanetsSceneController* scene = PlanetsSceneController::inst.Get();
    // The pack can run out on a planet that is not the current one; it then gets its new pack and
    // angle without any pointers being shown.
    const bool current = scene && scene->currPlanet.Get() == this;
    if (current && needToHide) {
        // RotateToNewMissionsPack saves the new turn itself, hence the return: falling through to
        // SaveNewRotation would advance the angle twice.
        RotateToNewMissionsPack(0.0f);
        return true;
    }
    if (current) ShowPointers(true);
    SaveNewRotation();
    // No tween runs on this path, so the globe is set straight to its new angle.
    if (modelTransform) modelTransform->SetLocalEulerAngles({0.0f, rotation, 0.0f});
    return true;
}

void PlanetScene::RotateToNewMissionsPack(float delay) {
    // The new angle is stored before the tween starts, so a turn that is cut short does not lose
    // it.
    const float step = SaveNewRotation();
    rotModelDiff = {0.0f, step, 0.0f};
    tween_rotateAndShowNewMissionsPack.SetDelay(delay);
    tween_rotateAndShowNewMissionsPack.Start();
}

int PlanetScene::ShowPointers(bool withStartDelay) {
    float delay = withStartDelay ? POINTERS_SHOW_DELAY_START : 0.0f;
    int count = 0;
    for (int i = 0; i < list_pointers.Count(); ++i) {
        MissionPointer* p = list_pointers[i];
        // Only a pointer that really shows uses up a delay step, so there are no gaps. If pointers
        // 0, 2 and 3 show with the start delay, they begin at 0.25, 0.35 and 0.45, and the result
        // is 3.
        if (!p || !p->Show(delay)) continue;
        ++count;
        delay += POINTERS_SHOW_DELAY_STEP;
    }
    if (SequencesController* sequences = sequencesController.Get()) sequences->TryToShow(withStartDelay);
    return count;
}

void PlanetScene::UnlockRestMissions() {
    for (int i = 0; i < list_pointers.Count(); ++i)
        if (MissionPointer* pointer = list_pointers[i]) pointer->CheckHideLock();
}

// More than a query: when no open mission is left it also asks the sequences to hide.
bool PlanetScene::CheckUncompleteMissions() {
    for (int i = 0; i < list_pointers.Count(); ++i)
        if (list_pointers[i] && list_pointers[i]->state == MissionPointerState::HAS_MISSION) return true;
    if (SequencesController* sequences = sequencesController.Get()) sequences->TryToHideDown();
    return false;
}

bool PlanetScene::OnUnlockPressed() {
    // Holding exactly the price is enough: with a price of 50, 50 medals pass and 49 do not.
    if (unlocked || !selected || PrefsCurrencies::planetPoints < costPlanetPointsToUnlock) return false;
    // Set before the turn is started, because UpdateModelRotToStd does nothing on a locked planet
    // and Update would go on spinning the globe.
    unlocked = true;
    PrefsPlanets::SetPlanetUnlockedByType(planetType);
    PrefsPlanets::SetPlanetTypeSelected(planetType);
    if (PlanetLock* lock = planetLock.Get()) lock->StartHide();
    CreateNewMissionsPack();
    RotateToNewMissionsPack(0.0f);
    return true;
}

Background* PlanetScene::GetBackgroundByID(int bgID) const {
    for (const engine::Ref<Background>& b : backgrounds)
        if (b && b->tupleID.second == bgID) return b.Get();
    // Reached when no id matches, so the background returned may carry another id than the one
    // asked for. Null comes back only when the planet has no background at all.
    for (const engine::Ref<Background>& b : backgrounds)
        if (b) return b.Get();
    return nullptr;
}

int PlanetScene::GetRandomBackgroundID() const {
    const int count = static_cast<int>(backgrounds.size());
    // An empty list also gives 0, so the id is no proof that a background exists;
    // GetBackgroundByID then returns null.
    return count <= 1 ? 0 : engine::Random::Range(0, count);
}

// A null pointer stops the cycling and the particles and forgets the last target; otherwise the
// cycling moves to the given pointer.
void PlanetScene::SwitchEnemyRenderFx_toggle(MissionPointer* missionPointer, bool withPE) {
    if (!missionPointer) {
        tween_switchEnemyRenderFx.Break();
        if (pe_challengeLvl) pe_challengeLvl->Stop(true);
        missionPointer_toggleEnemyRender = nullptr;
        return;
    }
    missionPointer_toggleEnemyRender = missionPointer;
    mPointer_enemyRenderID = 0;
    tween_switchEnemyRenderFx.Start(0.8f);
    // The sprite cycling is already running here, so a missing effect or wrapper costs only the
    // particles.
    if (!withPE || !pe_challengeLvl || !trans_peChallengeLvl || !missionPointer->innerFXwrapper) return;
    // The planet's one effect is moved from pointer to pointer. Its local placement is written
    // after the change of parent, so that nothing is left over from the previous one.
    trans_peChallengeLvl->SetParent(missionPointer->innerFXwrapper.Get());
    trans_peChallengeLvl->localPosition = engine::Vector3::Zero();
    trans_peChallengeLvl->localRotation = engine::Quaternion::Identity();
    trans_peChallengeLvl->localScale = {peChallengeLvl_stdScale, peChallengeLvl_stdScale, peChallengeLvl_stdScale};
    pe_challengeLvl->Play(true);
}

// Empties the lists shared by all planets and marks the effect's scale as unmeasured. The
// difficulty pairs return only with the next planet's Init, so that has to run before another pack
// is made.
void PlanetScene::ResetStatics() {
    bcksToChooseFrom.Drop();
    enemiesToChooseFrom.Drop();
    enemiesToExclude.Drop();
    list_hardTypes_tuples.Drop();
    list_hardTypes.Drop();
    peChallengeLvl_stdScale = -1.0f;
}

}  // namespace game
