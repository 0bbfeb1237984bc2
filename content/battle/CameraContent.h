#pragma once
// The camera rig's authored data: the rig, the aim pivot and slider behind it, the inner
// envelope with the three cameras, the sky-change cover and the two target points, and the
// poses, fields of view and curves of content/data/camera.json.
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

// Checks camera.json's text whole and keeps it only when sound; `what` names it in `error`.
bool ParseCameraTable(const std::string& text, const std::string& what, std::string& error);
// Reads camera.json from `folder` (empty: the content folder).
bool LoadCameraTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& CameraTableCache();

// Builds the rig under `parent` and wires it and the aim pivot to the game manager.
void BuildCameraRig(engine::World& world, engine::Transform* parent, game::GameManager& manager);

}  // namespace content
