#pragma once
// The daily missions' and the patrol's authored parts: the daily-missions window with the
// fourteen mission cards, the weekly milestone strip and the two video buttons, its button on
// the planets screen, and the patrol popup with its scene, earnings and claim button, and its
// button. The missions' texts, ranges, rewards and icons, the milestones, the patrol's earnings
// and the sand glass's curve come from content/data/daily.json; the layout is this builder's.
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class DailyMissionsController;
class PatrolScreen;
}  // namespace game

namespace content {

class TableCacheBase;

// Reads content/data/daily.json (or the one in `folder`) and keeps it when sound.
bool LoadDailyTable(const std::string& folder, std::string& error);
TableCacheBase& DailyTableCache();
bool ParseDailyTable(const std::string& text, const std::string& what, std::string& error);

// The controller on its own object under `root`, its window and button on `canvas`.
game::DailyMissionsController& BuildDailyMissions(engine::World& world, engine::Transform* root,
                                                  engine::Transform* canvas);
// The popup and its button on `canvas`.
game::PatrolScreen& BuildPatrol(engine::World& world, engine::Transform* canvas);

}  // namespace content
