/*
 * Entering the fight hooks press, release and per-frame handlers into the input listener, counts
 * the attempt, wakes the enemy, and then starts either a lesson or the normal control buttons.
 * From there a press sends its start position to the aim pivot, each frame with the finger down
 * sends the current one, and the release closes the drag. mousePressed ties these handlers
 * together. A revive enters this state again, and then no lesson starts.
 */
#include "game/battle/GSt_active.h"

#include <string>

#include "engine/input/Input.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GameManager.h"
#include "game/battle/InputListener.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/CoreItemsController.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/PlanetsMenu.h"
#include "game/services/kit/QirvoSDK.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
GSt_active instance;
}
GSt_active* const GSt_active::inst = &instance;

void GSt_active::Apply() {
    if (InputListener* listener = InputListener::inst.Get()) {
        // The handlers capture this, which stays valid because the one instance has static
        // lifetime.
        listener->MouseDown_delegate = [this] { OnMouseDown(); };
        // Dragging is polled from OnUpdate, so the listener's own drag slot stays empty.
        listener->MouseDrag_delegate = nullptr;
        listener->MouseUp_delegate = [this] { OnMouseUp(); };
        listener->Update_delegate = [this] { OnUpdate(); };
        listener->FixedUpdate_delegate = nullptr;
    }
    // The object outlives the fight. If the slots are emptied while the finger is down, no release
    // arrives, and a stale true would make OnUpdate report a drag that had no start.
    mousePressed = false;
    PrefsProgress::AddLvlAttemptsCount();
    // Built now rather than at the first broken part, so that no fight frame builds it.
    if (CoreItemsController* cores = CoreItemsController::inst.Get()) cores->pool.Ensure();
    if (EnemyController::inst) EnemyController::inst->OnActivate();
    VibrationUnit::Vibrate(12);

    const int level = PrefsProgress::level;
    TutorialController* tutorial = TutorialController::inst.Get();
    const bool lesson = FightMayBringLesson();
    if (lesson && level == 1 && !revive) {
        if (tutorial) tutorial->StartTutorial();
    } else if (!lesson || !tutorial || !tutorial->IsTutorialBlockRequired() || revive) {
        // Reached by missions, league matches, revives and levels with no block lesson due. On
        // level 1, for example, the first entry starts the tutorial, but the entry after a revive
        // lands here.
        if (ControlButtonsController::inst) ControlButtonsController::inst->OnActive();
    } else {
        tutorial->StartBlockTutorial();
    }
    QirvoSDK::TrackLevelEvents(LevelEvents::Start, level);
    MyFirebaseRemoteConfig::LogEvent("level_" + std::to_string(level) + "_start");
}

engine::Vector2 GSt_active::FingerPosCm() {
    const engine::Vector3 p = engine::Input::MousePosition();
    return {PixelsToCm(p.x), PixelsToCm(p.y)};
}

void GSt_active::OnMouseDown() {
    mousePressed = true;
    mousePosCm = FingerPosCm();
    if (ObservableParent::inst) ObservableParent::inst->SetMousePosStart(mousePosCm);
}

void GSt_active::OnMouseUp() {
    mousePressed = false;
    if (ObservableParent::inst) ObservableParent::inst->OnMouseReleased();
}

void GSt_active::OnUpdate() {
    if (mousePressed) {
        // Read again before it is passed on, so the pivot gets this frame's position even if the
        // finger rests.
        mousePosCm = FingerPosCm();
        if (ObservableParent::inst) ObservableParent::inst->OnDrag(mousePosCm);
    }
    if (GameManager::isEditor) CheckEditorKeys();
}

void GSt_active::CheckEditorKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (EnemyController* enemy = EnemyController::inst.Get()) {
        if (Input::GetKeyDown(KeyCode::R)) enemy->Strike(DamageType::SIMPLE);
        if (Input::GetKeyDown(KeyCode::F)) enemy->Strike(DamageType::HARD);
        if (Input::GetKeyDown(KeyCode::G)) enemy->Strike(DamageType::PROJECTILE);
        if (Input::GetKeyDown(KeyCode::T)) enemy->StartBlocking();
        if (Input::GetKeyUp(KeyCode::T)) enemy->EndBlocking();
    }
    if (PlayerController* player = PlayerController::inst.Get()) {
        // Holding the button blocks: pressing starts the block and letting go requests its
        // release.
        if (Input::GetMouseButtonDown(1)) player->StartBlocking();
        if (Input::GetMouseButtonUp(1)) player->RequestReleaseAction();
        if (Input::GetKeyUp(KeyCode::LeftArrow)) player->Dodge(true);
        if (Input::GetKeyUp(KeyCode::RightArrow)) player->Dodge(false);
    }
}

bool GSt_active::FightMayBringLesson() {
    // A missing planets menu counts as no mission started.
    return (!PlanetsMenu::inst || !PlanetsMenu::inst->startedMission) && !PVPscreenMenu::pvpBattleStarted;
}

}  // namespace game
