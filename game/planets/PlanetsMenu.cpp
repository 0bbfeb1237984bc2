#include "game/planets/PlanetsMenu.h"

#include "game/ui/NewMainMenu.h"

#include "game/battle/MissionDescription.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/planets/PlanetsSceneController.h"

namespace game {

void PlanetsMenu::Init() {
    inst = this;
    inited = true;
}

int PlanetsMenu::OnMissionComplete() {
    if (!startedMission) return -1;
    return startedMission->coinsReward;
}

void PlanetsMenu::OnMissionFail() {
    if (startedMission) ++missionsFailed;
}

void PlanetsMenu::AddPPreward(int ppAdded) {
    if (!startedMission) return;
    startedMission->planetPointsReward += ppAdded;
    currPPreward = startedMission->planetPointsReward;
    PlayerPrefsController::SetLastCompleteMission_PPreward(*startedMission, true);
    PlayerPrefsController::AddPlanetPoints(ppAdded);
}

bool PlanetsMenu::IsBossMission() const {
    return startedMission && startedMission->enemy && startedMission->enemy->enemyType == EnemyType::BOSS;
}

bool PlanetsMenu::EnemyWithOwnMusic() const {
    return false;
}

engine::Routine PlanetsMenu::TryToShowIAPpromosCRT() {
    co_await engine::WaitSeconds{0.4f};
    ++promoChecks;
}

bool PlanetsMenu::LastMissionIsCoreBoosted() const {
    return startedMission && startedMission->isCoreBoosted;
}

bool PlanetsMenu::LastMissionIsChallenge() const {
    return startedMission && !startedMission->challengeEnemies.empty();
}

bool PlanetsMenu::CanClick() const {
    const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    return flowChecker.currState == FlowChecker::FlowState::ON && planets &&
           planets->flowChecker.currState == FlowChecker::FlowState::ON;
}

bool PlanetsMenu::ShowUp() {
    if (flowChecker.currState != FlowChecker::FlowState::OFF) return false;
    flowChecker.currState = FlowChecker::FlowState::ON;
    return true;
}

bool PlanetsMenu::HideDown(bool startMission) {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return false;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    if (startMission && NewMainMenu::inst) NewMainMenu::inst->HideDown();
    return true;
}

void PlanetsMenu::ToggleOn(bool /*full*/) {
    flowChecker.currState = FlowChecker::FlowState::ON;
}

}  // namespace game
