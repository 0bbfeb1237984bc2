#pragma once
// The player's robot as authored content. The table data/player_robot.json holds the robot's
// animator controller (its 22 parameters in the order the robot binds them, states with their
// clip lengths, transitions), the hit and knock-out sounds and the body meshes. The program
// reads it before it builds the scene and stops when it is missing or damaged.
//
// The robot's model is the prefab "PlayerRobot" (body, arms and bones, the four weapon sockets,
// effects); each armour item's piece ("Armour_<id>") and each plain shield ("Shield_<id>") is a
// prefab too. The controller, meshes and materials are resources.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/PrimitiveShapes.h"

namespace engine {
class AnimatorController;
class Transform;
class World;
}  // namespace engine

namespace game {
class GameManager;
class PlayerController;
}  // namespace game

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct SoundRecord {
    std::string name;
    float length = 0.0f;
};

struct PlayerRobotTable {
    std::shared_ptr<const engine::AnimatorController> animator;
    SoundRecord hit;
    SoundRecord knockOut;
    std::vector<std::string> bodyMeshes;  // by body id
    int bodyId = 0;                       // the body worn until the customizer picks one
    // The drawn shapes of the robot's parts, by the name of the part's object.
    std::vector<std::pair<std::string, std::vector<engine::PrimitiveShape>>> bodyShapes;
};

inline constexpr const char* kPlayerRobotController = "PlayerRobot.controller";
inline constexpr const char* kPlayerRobotPrefab = "PlayerRobot";
// The robot's shared materials: the paint that outfit colours retexture, the body and the face.
inline constexpr const char* kPlayerRobotPaint = "PlayerRobot.paint";
inline constexpr const char* kPlayerRobotBodyMaterial = "PlayerRobot.body";
inline constexpr const char* kPlayerRobotFaceMaterial = "PlayerRobot.face";

// False, with one line in `error`, when the text is not a complete robot table.
bool ParsePlayerRobotTable(std::string_view text, const std::string& label, PlayerRobotTable& out,
                           std::string& error);
// The same over a reader of the parsed text.
bool ParsePlayerRobotTable(engine::JsonObjectReader& root, PlayerRobotTable& out,
                           std::string& error);
// Reads player_robot.json from `dataDir` (empty: the game's own data folder) and keeps it for the
// scene. False, with one line in `error`, when it cannot be read or is damaged.
bool LoadPlayerRobotTable(const std::string& dataDir, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& PlayerRobotTableCache();
// The table the scene builds from: the one loaded, else the game's own, read on first use. None
// (logged) when that cannot be read.
const PlayerRobotTable* CurrentPlayerRobotTable();

// The robot's resources and prefabs; what is registered already stays.
void RegisterPlayerRobotPrefabs();
// The combat controller with the robot, its first-person holder, the shield holder with the plain
// shields, the armour pieces on the body, the weapon pool and the customizer, wired to the
// equipment slots and templates that the inventory built before.
game::PlayerController& BuildPlayer(engine::World& world, engine::Transform* arena,
                                    game::GameManager& manager);

}  // namespace content
