#pragma once
// The league screen's parts, each built under its parent and wired to the screen; called by the
// screen's builder when the screen first needs them. Internal to the league's builders.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class PVPscreenMenu;
}

namespace content {

struct LeagueTable;

void BuildLeaderboard(engine::World& world, game::PVPscreenMenu& screen, engine::Transform* inner, const LeagueTable& t);
void BuildMatchmaking(engine::World& world, game::PVPscreenMenu& screen, engine::Transform* inner, const LeagueTable& t);
void BuildPointsTag(engine::World& world, game::PVPscreenMenu& screen, engine::Transform* inner);
void BuildLeaguePopups(engine::World& world, game::PVPscreenMenu& screen, engine::Transform* root, const LeagueTable& t);

}  // namespace content
