#pragma once
// A development road to any opponent: the fight against one monster of the roster starts as
// soon as the game's menu is first prepared, at the save's level, the way a planet mission's
// fight starts (no menu, no lesson), and the game goes back to its menu when it ends. The
// program's --enemy option and the end-to-end tests and benchmarks attach it to the scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/battle/MissionDescription.h"

namespace engine {
class World;
}

namespace game {
class EnemyController;
}

namespace content {

class EnemyOnDemand : public engine::Behaviour {
public:
    void Update() override;

    // The roster's names, in the enemy table's order.
    static std::vector<std::string> RosterNames();
    static bool InRoster(std::string_view name);
    // One line for an unknown name, listing the roster.
    static std::string UnknownNameLine(std::string_view name);
    // Puts the opponent on the scene's manager object; the fight starts on its first menu.
    static EnemyOnDemand& Attach(engine::World& world, const std::string& name);

    // The fight's mission record: its enemy, level and rewards.
    const game::MissionDescription& Mission() const { return mission; }

    // The league robot's name on the roster; its fight is a league match.
    static constexpr const char* kLeagueRobotName = "LeagueRobot";
    std::string enemyName;
    float leagueHardness = 0.25f;
    // The fight was started, and then the menu was back after it.
    bool started = false;
    bool finished = false;

private:
    void StartFight();
    void StartLeagueFight(game::EnemyController& director);
    void LeaveMenuForTheFight();

    game::MissionDescription mission;
};

}  // namespace content
