#pragma once
// The league robot's authored data and its scene object. The numbers live in
// data/league_robot.json: its animator controller (the first 20 parameters in the order the
// robot binds them), its curves (hardness, skill, outfit, armour and weapon counts, aim and
// restore, arrival), its tuning, armour parts and colours, body meshes, back attachments,
// shields, the fist and the weapon list with each weapon's registered kind.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "game/enemies/PlayerEnemyWeaponType.h"

namespace engine {
class AnimatorController;
class Transform;
class World;
}  // namespace engine

namespace game {
class PlayerEnemy;
}

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct LeagueWeaponRecord {
    std::string kind;  // a registered weapon kind
    game::PlayerEnemyWeaponType type = game::PlayerEnemyWeaponType::FIST;
    float damage = 1.0f;
    float reloadFrom = 1.0f;
    float reloadTo = 1.0f;
    int trails = 0;
    bool sparks = false;
    bool hidingHand = false;
    engine::Vector3 posStd;
};

struct LeagueArmourRecord {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 colliderSize{0.5f, 0.5f, 0.5f};
    bool top = true;
};

struct LeagueBackRecord {
    std::string name;
    bool empty = false;
    int robotBodyID = 0;
};

struct LeagueShieldRecord {
    std::string name;
    bool absent = false;
    engine::Gradient gradient;
    bool slideTexture = false;
    int parts = 6;
};

struct LeagueRobotTable {
    std::shared_ptr<engine::AnimatorController> animator;
    float prepareBlockFrom = 0.9f, prepareBlockTo = 0.35f;
    float dodgingDefenseTime = 0.25f, dodgeReloadTime = 5.0f;
    float shieldEnergyCoefMin = 0.7f, shieldEnergyCoefMax = 1.15f, shieldEnergyReduceSpeed = 0.1f;
    engine::Vector3 aimRotDef{-8.565f, 0.0f, 0.0f};
    float startDelayBeforeBehave = 0.5f;
    engine::Vector3 healthBarTargetOffset;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    engine::Vector3 position{0.0f, 0.0f, 8.0f};
    engine::AnimationCurve hardnessHigh, skillStarter, skillEasy, skill, skillHard;
    engine::AnimationCurve weaponStarter, weaponNoob, armourStarter, armourNoob, armourPro;
    engine::AnimationCurve outfitNoob, outfitPro, backPro, customSkin, aimRestore, appear;
    std::vector<engine::AnimationCurve> aim;
    std::vector<engine::Color> armourColors;
    std::vector<LeagueArmourRecord> armour;
    engine::Vector3 bodyCenter;
    float bodyRadius = 0.8f, bodyHeight = 3.6f;
    std::vector<std::string> bodyMeshes;
    std::vector<LeagueBackRecord> backAccessories;
    std::vector<LeagueShieldRecord> shields;
    LeagueWeaponRecord fist;
    std::vector<LeagueWeaponRecord> weapons;
};

// False, with one line in `error`, when the text is not a complete table: a controller with
// fewer than the 20 parameters the robot binds by position, fewer than 8 aim curves, no
// weapons, a weapon kind that is not registered or a type it does not know included.
bool ParseLeagueRobotTable(std::string_view text, const std::string& label, LeagueRobotTable& out,
                           std::string& error);
// The same over a reader of the parsed text.
bool ParseLeagueRobotTable(engine::JsonObjectReader& root, LeagueRobotTable& out,
                           std::string& error);
// Reads league_robot.json from `dataDir` (empty: the game's own data folder).
bool LoadLeagueRobotTable(const std::string& dataDir, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& LeagueRobotTableCache();
// The table loaded, else the game's own read on first use; none (logged) when unreadable.
const LeagueRobotTable* CurrentLeagueRobotTable();
// Registers the league weapons' kinds (and the minigun's bullet) in the prefab registry.
void RegisterLeagueWeaponKinds();
// The robot with its model, armour, weapons, shields and attachments, not yet initialised;
// none when the table cannot be read.
game::PlayerEnemy* BuildLeagueRobot(engine::World& world, engine::Transform* parent);
// The same robot with its body built the first time the director needs it: the root and its
// arrival curve now, the rest by the robot's deferred part, from the table current then.
game::PlayerEnemy* BuildLeagueRobotOnNeed(engine::World& world, engine::Transform* parent);

}  // namespace content
