#pragma once
// The league screen and the medal tournament, as the scene holds them: the screen's object
// under the canvas, below the tab bar so the bar stays over it, with its reward tables and the
// nickname table; its parts (leaderboard, matchmaking, popups) are built when the screen first
// needs them. The tournament's button at start-up, its screen only when a saved tournament
// must be ranked.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class MedalTournament;
class PVPscreenMenu;
}  // namespace game

namespace content {

game::PVPscreenMenu& BuildLeague(engine::World& world, engine::Transform* canvas);
game::MedalTournament& BuildMedalTournament(engine::World& world, engine::Transform* canvas);

}  // namespace content
