#pragma once
// The tutorials' authored scene: the hint panel with its labels, the pointing hand with its
// model and animator, the hole overlay, and the numbers of content/data/tutorial.json (the
// hand's tap and drag places and curve, the arrow's swing, the weapon hints' wording, the
// tutorial items, the menus' arrow with its hole and the placements left to the scene).
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class GameManager;
}

namespace content {

class TableCacheBase;

// The hand's animator parameters, in the order the hand reads them: press, then tap.
inline constexpr const char* kHandPushParameter = "push";
inline constexpr const char* kHandTapParameter = "tap";

// Checks tutorial.json's text whole and keeps it only when sound; `what` names it in `error`.
bool ParseTutorialTable(const std::string& text, const std::string& what, std::string& error);
// Reads tutorial.json from `folder` (empty: the content folder).
bool LoadTutorialTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& TutorialTableCache();

// Under the canvas: the hint panel (which carries the tutorial component), the hand and the
// hole overlay, each wired before it wakes.
void BuildTutorials(engine::World& world, engine::Transform* canvas);
// The tutorial shield and gun, once the manager's inventory and its item templates exist.
void WireTutorialItems(engine::World& world, const game::GameManager& manager);
// What the lessons need of the scene's other screens, once they are all built: the blocker
// over the planets menu, and the hand and its overlay drawn over those screens.
void WireMenuTutorials(engine::World& world, const game::GameManager& manager);

}  // namespace content
