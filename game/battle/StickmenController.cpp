/*
 * Collects the crowd figures once and passes calls on to them, skipping those whose reference is
 * gone. Celebration goes through a routine, so that it can wait and be cancelled. Helmets are the
 * template itself or a copy made by prefab name, and a missing template gives null.
 */
#include "game/battle/StickmenController.h"

#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Background.h"
#include "game/battle/Stickman.h"
#include "game/battle/StickmanHat.h"
#include "game/meta/PVPscreenMenu.h"

namespace game {

void StickmenController::Awake() {
    inst = this;
    stickmen.clear();
    for (Stickman* s : GetGameObject().GetComponentsInChildren<Stickman>(true))
        stickmen.emplace_back(s);
    for (const engine::Ref<Stickman>& s : stickmen)
        if (s) s->Init();
}

void StickmenController::Prepare(const Background* background) {
    if (!background) return;
    for (const engine::Ref<Stickman>& s : stickmen)
        if (s) s->Prepare(*background);
}

void StickmenController::Runaway() {
    for (const engine::Ref<Stickman>& s : stickmen)
        if (s) s->Runaway();
}

void StickmenController::OnLvlComplete() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The flag is read now and passed by value, so a change during the wait has no effect.
    StartRoutine(CelebrateRoutine(PVPscreenMenu::pvpBattleStarted));
}

engine::Routine StickmenController::CelebrateRoutine(bool league) {
    if (league) co_await engine::WaitSeconds{waitForSeconds};
    for (const engine::Ref<Stickman>& s : stickmen)
        if (s) s->Celebrate();
}

void StickmenController::Disable() {
    // Stops a celebration still waiting, which would otherwise call on the figures after they were
    // disabled.
    StopAllRoutines();
    for (const engine::Ref<Stickman>& s : stickmen)
        if (s) s->Disable();
}

StickmanHat* StickmenController::GetHat() {
    StickmanHat* hat = safetyHelmet.Get();
    if (hat && hat->active) {
        // Claimed before it is handed out, so the next call takes the copy path.
        hat->active = false;
        return hat;
    }
    return CopyOf(hat);
}

StickmanHat* StickmenController::GetSpaceHelmet() {
    return CopyOf(spaceHelmet.Get());
}

StickmanHat* StickmenController::CopyOf(const StickmanHat* hatTemplate) {
    if (!hatTemplate) return nullptr;
    StickmanHat* copy = engine::Prefabs::Instantiate<StickmanHat>(hatTemplate->prefabName, &GetTransform());
    if (!copy) return nullptr;
    copy->active = false;  // a copy is never handed out as the template
    copy->Disable();
    return copy;
}

}  // namespace game
