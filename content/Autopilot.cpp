/*
 * Plays the game by injecting touches with a single finger. Update sends each frame to Fight while
 * the game state is ACTIVE, and to PlayMenus otherwise. Start finds the menu buttons once, and the
 * menu methods tap one at a time, spaced by nextMenuTap. In a fight, Press opens a hold, later
 * frames drag the finger by what AimFinger works out for the target from TargetOf, and Lift ends
 * it. The fields holding, finger and heldSince carry that hold between frames. League and planet
 * fights take turns through nextFightInLeague.
 */
#include "content/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/SceneButtons.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GameManager.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/core/Tween.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "game/enemies/herd/SmallEnemyCollider.h"
#include "game/battle/GSt_prepare.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "engine/ui/Image.h"
#include <string>
#include "game/ui/TutorialController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/MatchmakingScreen.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_fail.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "game/ui/MM_Btn_PVP.h"

namespace content {

namespace {

constexpr float kRadToDeg = 57.29578f;

// ScreenPoint dereferences button without a test of its own, so a button has to pass here before
// it goes to Tap or Press.
bool Usable(const game::ControlButton* b) {
    return b && b->ready && b->GetGameObject().ActiveInHierarchy() && b->button;
}

engine::Vector2 ScreenPoint(const game::ControlButton& b) {
    const auto* rect = b.button->GetGameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->GetScreenRect().Center() : engine::Vector2{};
}

// The blow of a strike in progress lands this many real seconds from now; none without one.
bool BlowComing(const game::Enemy& enemy, float& inSeconds) {
    // On false, inSeconds is left as the caller set it, so it must be read together with the
    // result.
    if (!enemy.attackStarted || enemy.knockedOut) return false;
    if (const auto* league = dynamic_cast<const game::PlayerEnemy*>(&enemy)) {
        // The league robot aims for as long as it likes: its blow lands just after the release,
        // but the automatic gun's bullets start once its barrels have spun up.
        const game::EnemyWeaponAbstract* weapon = league->weapon.Get();
        if (weapon && weapon->weaponType == game::PlayerEnemyWeaponType::FIRE_AUTO) {
            // Started at 20.0, the gun's blow is 0.55 s away at 20.4. Past that moment the result
            // turns negative and still counts as a blow.
            inSeconds = league->attackStartTime + 0.95f - engine::Time::RealtimeSinceStartup();
            return true;
        }
        // Still aiming, so there is no moment to count down to; after the release, zero marks the
        // blow as due at once.
        if (league->attackPreparing) return false;
        inSeconds = 0.0f;
        return true;
    }
    // An attack begun at 10.0 with an attackTime of 1.5 is 0.3 s away at 11.2.
    inSeconds = enemy.attackStartTime + enemy.attackTime - engine::Time::RealtimeSinceStartup();
    return true;
}

}  // namespace

Autopilot::Autopilot() = default;
Autopilot::~Autopilot() = default;

// Each call makes a new object, so two calls in one world would leave two autopilots driving the
// same finger.
Autopilot& Autopilot::Attach(engine::World& world) {
    return world.CreateObject("Autopilot").AddComponent<Autopilot>();
}

void Autopilot::Start() {
    buttons = std::make_unique<SceneButtons>(GetGameObject().GetWorld());
    playId = buttons->Find("Play");
    repairId = buttons->Find("Repair");
    nextId = buttons->Find("Next");
    retryId = buttons->Find("Retry");
    noThanksId = buttons->Find("NoThanks");
    missionPlayId = buttons->Find("MissionPlay");
    sequenceBoxId = buttons->Find("SequenceBox");
    planetUnlockId = buttons->Find("PlanetUnlock");
    // The index must agree with the planet's list_pointers, because PlayPlanetMap uses one i for
    // both.
    for (int i = 0; i < 5; ++i)
        pointerIds[i] = buttons->Find("MissionPointer" + std::to_string(i));
}

void Autopilot::Update() {
    const game::GameManager* manager = game::GameManager::inst.Get();
    if (!manager) return;
    if (manager->GetGameState() == game::GameStateType::ACTIVE) {
        // Runs on the first frame of a fight: a league battle makes the next one a planet mission,
        // and the other way round. wasFighting stops a second run until the state has left ACTIVE.
        if (!wasFighting) nextFightInLeague = !game::PVPscreenMenu::pvpBattleStarted;
        wasFighting = true;
        Fight();
        return;
    }
    wasFighting = false;
    // A fight can end with the finger still down; it is raised before the menus, whose taps use
    // the same finger.
    if (holding) Lift();
    PlayMenus();
}

void Autopilot::PlayMenus() {
    if (!buttons || engine::Time::UnscaledTime() < nextMenuTap) return;
    const game::GameStateType state = game::GameManager::inst->GetGameState();
    if (state == game::GameStateType::PREPARE && pressPlay) {
        // The order is the priority, as the first call to return true ends the frame. PlayLeague
        // may do so without a tap, which keeps the map untouched while the league screen is busy.
        if (TapMenuButton(repairId) || TapMenuButton(playId) || PlayLeague() || PlayPlanetMap()) return;
    }
    if (state == game::GameStateType::LEVEL_LOST) {
        if (TapMenuButton(retryId) || TapMenuButton(noThanksId)) return;
    }
    if (state == game::GameStateType::LEVEL_COMPLETE) {
        if (TapMenuButton(nextId)) return;
        // The win screen of later levels closes on a tap on its bar.
        const game::MenuGamover_Win_New* win = game::MenuGamover_Win_New::inst.Get();
        const engine::Button* close = win ? win->btn_tapToClose.Get() : nullptr;
        const auto* rect = close ? close->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (rect && close->GetGameObject().ActiveInHierarchy()) {
            engine::Input::InjectTap(rect->GetScreenRect().Center(), 0.0, kFinger);
            // This tap doesn't go through TapMenuButton, so it has to set the pause itself.
            nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
        }
    }
}

bool Autopilot::PlayPlanetMap() {
    if (!game::MM_Btn_Missions::PlanetsMode()) return false;
    const game::PlanetsMenu* map = game::PlanetsMenu::inst.Get();
    if (!map || game::GSt_prepare::inst->entranceRunning) return false;
    using FS = game::FlowChecker::FlowState;
    if (map->flowChecker.currState == FS::OFF) {
        // The menu came up on another tab: back to the Missions tab.
        const game::MM_Btn_Missions* tab = game::MM_Btn_Missions::inst.Get();
        const engine::Image* bg = tab ? tab->img_bg.Get() : nullptr;
        const auto* rect = bg ? bg->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !bg->GetGameObject().ActiveInHierarchy()) return false;
        engine::Input::InjectTap(rect->GetScreenRect().Center(), 0.0, kFinger);
        nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
        return true;
    }
    if (!map->CanClick()) return false;
    // While this button is shown it is tapped instead of picking a mission again.
    if (TapMenuButton(missionPlayId)) return true;
    const game::PlanetsSceneController* planets = game::PlanetsSceneController::inst.Get();
    const game::PlanetScene* planet = planets ? planets->currPlanet.Get() : nullptr;
    // The box stands on the map the whole sequence, but pays only once every mission is won.
    const game::SequencesController* sequences = planet ? planet->sequencesController.Get() : nullptr;
    if (sequences && sequences->LootboxClaim() && TapMenuButton(sequenceBoxId)) return true;
    // The medal panel turns the map to a planet the medals now open: open it.
    if (planet && !planet->unlocked) return TapMenuButton(planetUnlockId);
    // A sequence's closed missions only shake; the open ones come first in the graph. The
    // easiest open mission first, as a careful player would.
    for (int hard = 0; hard < 3; ++hard)
        for (int i = 0; i < 5; ++i) {
            // With hardness 2, 0, 1 and none locked, the first pass skips pointer 0 and taps
            // pointer 1. Where the scene gives no pointer, p is null and nothing is filtered, so a
            // shown button is tapped in the first pass.
            const game::MissionPointer* p =
                planet && i < planet->list_pointers.Count() ? planet->list_pointers[i] : nullptr;
            if (p && (p->IsLocked() || static_cast<int>(p->missionDescription.missionHardType) != hard)) continue;
            // Pointers of a pack can stand close on the globe, a neighbour's button over part
            // of this one: the finger goes where this button is reached.
            engine::Vector2 point;
            if (buttons->Shown(pointerIds[i]) && buttons->ReachablePoint(pointerIds[i], point)) {
                engine::Input::InjectTap(point, 0.0, kFinger);
                nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
                return true;
            }
            // With no reachable point found, a shown button is still tried at its centre.
            if (TapMenuButton(pointerIds[i])) return true;
        }
    return false;
}

// Taps an object directly, without a SceneButtons id. A null, inactive or rectangle-less element
// gives false and leaves nextMenuTap alone, so the next frame may try again.
bool Autopilot::TapElement(const engine::GameObject* element) {
    const auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !element->ActiveInHierarchy()) return false;
    engine::Input::InjectTap(rect->GetScreenRect().Center(), 0.0, kFinger);
    nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
    return true;
}

// True means the league holds the turn, with or without a tap; false lets PlayMenus go on to
// PlayPlanetMap.
bool Autopilot::PlayLeague() {
    game::PVPscreenMenu* league = game::PVPscreenMenu::inst.Get();
    const game::MM_Btn_PVP* tab = game::MM_Btn_PVP::inst.Get();
    if (!league || !tab || !tab->isEnabled()) return false;
    // Below this number of points planet missions are played whatever nextFightInLeague says; at
    // exactly the number the league is open.
    if (game::PlayerPrefsController::planetPoints < game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals)
        return false;
    if (game::GSt_prepare::inst->entranceRunning) return true;
    using FS = game::FlowChecker::FlowState;
    using State = game::PVPscreenMenu::PvpCurrState;
    const bool claim = game::PVPscreenMenu::currState == State::CLAIM;
    if (league->flowChecker.currState == FS::OFF) {
        // A pending claim opens the screen even when the next fight is due on the map.
        if (!claim && !nextFightInLeague) return false;
        const engine::Image* bg = tab->img_bg.Get();
        return TapElement(bg ? &bg->GetGameObject() : nullptr);
    }
    // Neither off nor on: the screen is between states, so wait without tapping.
    if (league->flowChecker.currState != FS::ON) return true;
    const game::MatchmakingScreen* roulette = league->matchmakingScreen.Get();
    if (game::PVPscreenMenu::pvpBattleStarted || (roulette && roulette->isActive)) return true;
    // The result popups close by themselves once they have paid.
    const game::FlowChecker* popups[] = {
        league->congratsMilestone ? &league->congratsMilestone->flowChecker : nullptr,
        league->congratsWeekly_ok ? &league->congratsWeekly_ok->flowChecker : nullptr,
        league->congratsWeekly_fail ? &league->congratsWeekly_fail->flowChecker : nullptr};
    for (const game::FlowChecker* popup : popups)
        if (popup && popup->currState != FS::OFF) return true;
    if (claim) {
        // The result is ignored: with a claim pending the map must wait, even if the button can't
        // be tapped yet.
        TapElement(league->go_btnClaim.Get());
        return true;
    }
    // The league screen is open but the turn is the map's; PlayPlanetMap taps the Missions tab if
    // it finds its own screen off.
    if (!nextFightInLeague) return false;
    TapElement(league->go_btnPlay.Get());
    return true;
}

// A failed call leaves nextMenuTap alone, so the caller can try its next choice in the same frame.
bool Autopilot::TapMenuButton(int id) {
    if (id < 0 || !buttons->Shown(id)) return false;
    engine::Input::InjectTap(buttons->Centre(id), 0.0, kFinger);
    nextMenuTap = engine::Time::UnscaledTime() + menuTapInterval;
    return true;
}

// A whole tap in one call: holding stays false and no Lift is due.
void Autopilot::Tap(game::ControlButton* button) {
    engine::Input::InjectTap(ScreenPoint(*button), 0.0, kFinger);
}

// Keeps the position because the later Moved and Ended touches continue from it, and starts the
// clock that Fight compares with longestHold.
void Autopilot::Press(game::ControlButton* button) {
    finger = ScreenPoint(*button);
    engine::Input::InjectTouch(kFinger, finger, engine::TouchPhase::Began);
    holding = true;
    heldSince = engine::Time::UnscaledTime();
}

void Autopilot::Lift() {
    engine::Input::InjectTouch(kFinger, finger, engine::TouchPhase::Ended);
    holding = false;
}

// Takes one decision a frame, in this order: tend a hold, dodge, block, attack. Each branch that
// touches the screen returns, so a frame sends at most one touch or tap.
void Autopilot::Fight() {
    game::ControlButtonsController* panel = game::ControlButtonsController::inst.Get();
    game::EnemyController* director = game::EnemyController::inst.Get();
    const game::PlayerController* player = game::PlayerController::inst.Get();
    if (!panel || !director || !player) return;
    const game::Enemy* enemy = director->enemyCurr.Get();
    game::ControlButton* dodges[2] = {panel->buttonDodgeLeft.Get(), panel->buttonDodgeRight.Get()};
    if (!dodgeLeftNext) std::swap(dodges[0], dodges[1]);
    const game::TutorialController* lesson = game::TutorialController::inst.Get();

    float blowIn = 0.0f;
    const bool blow = enemy && BlowComing(*enemy, blowIn);
    const bool dodgeNow = (blow && blowIn <= dodgeLead) || (lesson && lesson->dodgeTutorialActive);
    const bool blockNow = (blow && blowIn <= dodgeLead) || (lesson && lesson->blockTutorialActive);

    // While the finger is down no other button is pressed; even a dodge waits for a frame after
    // the Lift.
    if (holding) {
        engine::Vector3 target;
        const float heldFor = engine::Time::UnscaledTime() - heldSince;
        float error = 0.0f;
        if (enemy && TargetOf(*enemy, target)) {
            engine::Vector2 next = finger;
            // next stays equal to finger when the aim is close enough, when there is no drag aim,
            // or when the screen's edge stops the drag. The release test below is then reached.
            error = AimFinger(target, next);
            if (next.x != finger.x || next.y != finger.y) {
                finger = next;
                engine::Input::InjectTouch(kFinger, finger, engine::TouchPhase::Moved);
                return;  // one change of the finger a frame
            }
        }
        // Let go once the action may be released and the aim is on, or the blow is coming.
        const bool releasable = player->actionReleaseAllowed || !player->actionPreparing;
        // Without a target, error stays 0 and counts as aimed. A coming blow releases the action
        // with the aim still off, and longestHold lifts the finger even when no release is
        // allowed.
        if ((releasable && (error <= aimTolerance || blow)) || heldFor >= longestHold) Lift();
        return;
    }
    if (dodgeNow) {
        for (int i = 0; i < 2; ++i) {
            if (!Usable(dodges[i])) continue;
            Tap(dodges[i]);
            // After a tap on the right button this is true, so the next dodge tries the left
            // first.
            dodgeLeftNext = dodges[i] != panel->buttonDodgeLeft.Get();
            return;
        }
    }
    if (player->dodge) return;
    // For a blow this is the fallback when neither dodge button was usable, since both tests share
    // dodgeLead; the block lesson alone comes here directly.
    if (blockNow && Usable(panel->buttonBlock.Get()) && !player->blocking) {
        Press(panel->buttonBlock.Get());
        return;
    }
    // No attack into a blow that lands before the punch would.
    if (blow && blowIn <= 1.0f) return;
    if (!enemy || enemy->knockedOut || player->actionPreparing || player->actionIsPerforming) return;
    for (game::ControlButton* attack : {static_cast<game::ControlButton*>(panel->buttonAttackRight.Get()),
                                        static_cast<game::ControlButton*>(panel->buttonAttackLeft.Get())}) {
        // The right attack is taken whenever it is usable; the left stands in for it.
        if (!Usable(attack)) continue;
        Press(attack);
        return;
    }
}

bool Autopilot::TargetOf(const game::Enemy& enemy, engine::Vector3& target) {
    if (const auto* herd = dynamic_cast<const game::SmallEnemiesHerd*>(&enemy)) return MemberTargetOf(*herd, target);
    for (const engine::Ref<game::EnemyModule>& part : enemy.bodyParts) {
        // The order of bodyParts decides: the first part that passes here and has an active
        // trigger becomes the target.
        if (!part || part->tossed || part->componentModule) continue;
        for (const engine::Ref<game::EnemyModuleTrigger>& trigger : part->triggers) {
            if (!trigger || !trigger->GetGameObject().ActiveInHierarchy()) continue;
            target = trigger->GetCenterPos();
            return true;
        }
    }
    if (!enemy.transform) return false;
    // With no trigger to aim at, the target is two units above the enemy's origin.
    target = enemy.transform->Position() + engine::Vector3{0.0f, 2.0f, 0.0f};
    return true;
}

bool Autopilot::MemberTargetOf(const game::SmallEnemiesHerd& herd, engine::Vector3& target) {
    // The member nearest the aim's line, so the finger drags the least.
    const game::ObservableParent* pivot = game::ObservableParent::inst.Get();
    if (!pivot) return false;
    const engine::Vector3 from = pivot->GetTransform().Position();
    const engine::Vector3 forward = pivot->GetTransform().Forward();
    // A cosine can't go below -1, so even a member straight behind is accepted, and -2 at the end
    // means that none qualified.
    float best = -2.0f;
    for (int i = 0; i < herd.enemiesCurr.Count(); ++i) {
        const game::SmallEnemyAbstract* member = herd.enemiesCurr[i];
        const game::SmallEnemyCollider* trigger = member ? member->enemyCollider.Get() : nullptr;
        if (!trigger || member->destroyed || !member->inUse || !trigger->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Vector3 at = trigger->GetCenterPos();
        const engine::Vector3 d = at - from;
        const float m = d.Magnitude();
        // With forward (0, 0, 1), an offset of (3, 0, 4) has length 5 and scores 0.8. A member
        // exactly on the pivot counts as dead ahead, which avoids dividing by zero.
        const float cosine = m > 0.0f ? engine::Vector3::Dot(d, forward) / m : 1.0f;
        if (cosine <= best) continue;
        best = cosine;
        target = at;
    }
    return best > -2.0f;
}

float Autopilot::AimFinger(engine::Vector3 target, engine::Vector2& next) const {
    const game::ObservableParent* pivot = game::ObservableParent::inst.Get();
    // Zero reads as on target in Fight, so an action without a drag aim can go as soon as its
    // release is allowed.
    if (!pivot || !pivot->onFireButtonPressed || pivot->swordAimingMode) return 0.0f;
    const engine::Transform& t = pivot->GetTransform();
    const engine::Transform* parent = t.Parent();
    // The pivot's rotation is relative to its parent, so the target is brought into the parent's
    // space before the angles are compared.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    const engine::Vector3 d = local - t.localPosition;
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    // An offset of (3, 5, 4) has a horizontal length of 5, giving a yaw of 36.9 and a pitch of -45
    // degrees: up is negative.
    const float pitch = std::atan2(-d.y, horizontal) * kRadToDeg;
    const engine::Vector3 rot = game::Tween::GetRotation(t);
    // The wanted angle is first cut to the pivot's range: with a range of 30, a yaw of 40 and a
    // rotation of 25, dYaw is 5. A target beyond the range can thus still bring the error to zero.
    const float dYaw = std::clamp(yaw, -pivot->rotRange.y, pivot->rotRange.y) - rot.y;
    const float dPitch = std::clamp(pitch, -pivot->rotRange.x, pivot->rotRange.x) - rot.x;
    const float error = std::max(std::fabs(dYaw), std::fabs(dPitch));
    // Half of what Fight accepts for a release, so the finger comes to rest well inside that limit
    // instead of chasing tiny errors.
    if (error <= aimTolerance * 0.5f) return error;
    // The pivot turns rotStepModifier degrees per centimetre of drag.
    const float pixelsPerDegree = engine::Screen::Dpi() / 2.54f / pivot->rotStepModifier;
    // At 254 dots per inch a centimetre is 100 pixels; with a rotStepModifier of 10 that makes 10
    // pixels a degree, so a dYaw of 5 moves the finger 50 pixels. The clamp keeps it on the
    // screen.
    next.x = std::clamp(finger.x + dYaw * pixelsPerDegree, 1.0f, static_cast<float>(engine::Screen::Width() - 1));
    // The sign is reversed from x: a positive dPitch turns the aim down, which takes a smaller y.
    next.y =
        std::clamp(finger.y - dPitch * pixelsPerDegree, 1.0f, static_cast<float>(engine::Screen::Height() - 1));
    return error;
}

}  // namespace content
