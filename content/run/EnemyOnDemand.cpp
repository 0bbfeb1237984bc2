/*
 * Starts one chosen fight from the menu and notes when the menu is back. Update polls the game
 * manager each frame and drives two flags: started is set at the first PREPARE state, finished
 * when that state returns or when the opponent is not found. StartFight looks the name up among
 * the scene's enemies and takes either the planet mission road or the league one; both clear the
 * menu before pressing play. The name lists come from the content tables instead, so they need no
 * scene objects.
 */
#include "content/run/EnemyOnDemand.h"

#include "content/enemies/BossContent.h"
#include "content/enemies/EnemyContent.h"
#include "content/enemies/HerdContent.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/PlanetsMenu.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TipsOnFail.h"

namespace content {

namespace {

// Matches the scene object's name exactly and returns the first hit, so with duplicate names a
// regular enemy wins over a boss, and a herd comes last. Null means that no list holds the name.
game::Enemy* FindInRoster(const game::EnemyController& director, const std::string& name) {
    for (const engine::Ref<game::Enemy>& e : director.enemies)
        if (e && e->GetGameObject().name == name) return e.Get();
    for (const engine::Ref<game::Enemy>& e : director.bosses)
        if (e && e->GetGameObject().name == name) return e.Get();
    if (director.ridodev && director.ridodev->GetGameObject().name == name) return director.ridodev.Get();
    if (director.enemyPlayer && director.enemyPlayer->GetGameObject().name == name) return director.enemyPlayer.Get();
    for (const engine::Ref<game::Enemy>& e : director.herds)
        if (e && e->GetGameObject().name == name) return e.Get();
    return nullptr;
}

}  // namespace

std::vector<std::string> EnemyOnDemand::RosterNames() {
    std::vector<std::string> names;
    // As the director initialises them: the regular roster, the special monster, the league
    // robot, the bosses.
    if (const EnemyTable* table = CurrentEnemyTable()) {
        // Two passes over the same table put special monsters after the regular ones, wherever
        // they stand in it.
        for (const MonsterRecord& m : table->monsters)
            if (!m.special) names.push_back(m.prefab);
        for (const MonsterRecord& m : table->monsters)
            if (m.special) names.push_back(m.prefab);
    }
    // Added without a table, so the list has at least this name even when no content table is
    // current.
    names.push_back(kLeagueRobotName);
    if (const HerdTable* herd = CurrentHerdTable()) names.push_back(herd->prefab);
    if (const BossTable* bosses = CurrentBossTable())
        for (const BossRecord& b : bosses->bosses)
            names.push_back(b.monster.prefab);
    return names;
}

// Asks the tables, not the scene: a name accepted here can still be missing from the director's
// lists, which StartFight handles.
bool EnemyOnDemand::InRoster(std::string_view name) {
    for (const std::string& known : RosterNames())
        if (known == name) return true;
    return false;
}

std::string EnemyOnDemand::UnknownNameLine(std::string_view name) {
    std::string line = "--enemy: no opponent named '" + std::string(name) + "' (the roster:";
    // Each name brings its own leading space, so names A and B read "(the roster: A B; --enemy
    // list prints it)".
    for (const std::string& known : RosterNames())
        line += " " + known;
    return line + "; --enemy list prints it)";
}

EnemyOnDemand& EnemyOnDemand::Attach(engine::World& world, const std::string& name) {
    engine::GameObject& host = world.CreateObject("EnemyOnDemand");
    auto& onDemand = host.AddComponent<EnemyOnDemand>();
    // The name is stored unchecked; a wrong one shows up only when the first menu triggers the
    // lookup.
    onDemand.enemyName = name;
    return onDemand;
}

void EnemyOnDemand::Update() {
    if (finished) return;
    const game::GameManager* manager = game::GameManager::inst.Get();
    if (!manager) return;
    const bool inMenu = manager->GetGameState() == game::GameStateType::PREPARE;
    if (!started) {
        if (inMenu) StartFight();
        return;
    }
    // The fight has left the menu state by now; its return to it ends the mission.
    if (!inMenu || game::GSt_prepare::inst->entranceRunning) return;
    // The planets menu holds a pointer into this component, so it is cleared here, but only if it
    // still points at this mission. A league fight never set it and leaves it alone.
    finished = true;
    if (game::PlanetsMenu* planets = game::PlanetsMenu::inst.Get())
        if (planets->startedMission == &mission) planets->startedMission = nullptr;
}

void EnemyOnDemand::StartFight() {
    // Set before the lookup, so a failed one is not repeated every frame. That failure also sets
    // finished, which therefore does not prove that a fight took place.
    started = true;
    game::EnemyController* director = game::EnemyController::inst.Get();
    game::Enemy* enemy = director ? FindInRoster(*director, enemyName) : nullptr;
    if (!enemy) {
        engine::Log::Error("no opponent named " + enemyName + " in the scene's roster; the game stays in its menu");
        finished = true;
        return;
    }
    // A found enemy implies a director, so the dereference below cannot meet null.
    if (enemyName == kLeagueRobotName) {
        StartLeagueFight(*director);
        return;
    }
    // Starts from a fresh record, and only on this road: after a league fight Mission() still
    // returns the default one.
    mission = game::MissionDescription();
    mission.enemy = enemy;
    mission.SetMissionHardTypeAndLevel(game::MissionHardType::MEDIUM, game::PrefsProgress::level);
    if (game::PlanetsMenu* planets = game::PlanetsMenu::inst.Get()) planets->startedMission = &mission;
    director->PrepareForPlanetMission(mission);
    if (game::BackgroundController* backgrounds = game::BackgroundController::inst.Get()) {
        game::Background* location = backgrounds->currBackground.Get();
        // The location already chosen is kept; the default fills in only when there is none.
        if (!location) location = backgrounds->GetDefaultBG();
        backgrounds->SetCurrBackground(location);
        backgrounds->PrepareCurrBackground(false);
    }
    // A mission fight only ever starts from the menu, which a damaged robot reaches repaired.
    LeaveMenuForTheFight();
    engine::Log::Infof("a fight against {} at level {}", enemyName, mission.missionLevel);
    game::GSt_prepare::inst->OnPlayButtonPressed();
}

void EnemyOnDemand::StartLeagueFight(game::EnemyController& director) {
    // The league's matchmaking screen is not there to choose: a fixed hardness stands in.
    game::PVPscreenMenu::pvpBattleStarted = true;
    director.PreparePvP(leagueHardness, nullptr);
    LeaveMenuForTheFight();
    engine::Log::Infof("a league fight at level {}, hardness {}", game::PrefsProgress::level, leagueHardness);
    game::GSt_prepare::inst->OnPlayButtonPressed();
}

void EnemyOnDemand::LeaveMenuForTheFight() {
    if (game::PrefsProgress::playerRobotIsDamaged()) {
        if (game::PlayerController* player = game::PlayerController::inst.Get()) player->Repair();
        if (game::ButtonRepair* repair = game::ButtonRepair::inst.Get()) repair->Deact();
        if (game::TipsOnFail* tips = game::TipsOnFail::inst.Get()) tips->HideDown();
    }
    if (game::ButtonPlay* play = game::ButtonPlay::inst.Get()) play->Deact();
    if (game::NewMainMenu* menu = game::NewMainMenu::inst.Get()) menu->HideDown();
}

}  // namespace content
