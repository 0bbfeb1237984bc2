#pragma once
// The herd of small enemies: its authored data and its scene objects. The numbers live in
// data/herd.json: the herd's stats, health-bar target, attack-window curves, move curves and
// hit colours, its seat structures, and its three small-enemy templates, each with its
// registered kind, type, damage weight, animator (the first five parameters in the order the
// kinds read them: tease, damage, idle, attack, fly), looks, projectile, effects and debris.
// Structures and templates are registered as prefabs, so the herd clones a structure and fills
// its pools by name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/PrimitiveShapes.h"
#include "game/enemies/herd/SmallEnemyType.h"

namespace engine {
class AnimatorController;
class Transform;
class World;
}  // namespace engine

namespace game {
class SmallEnemiesHerd;
}

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct HerdStructureRecord {
    std::string name;  // also its prefab's name
    std::vector<engine::Vector3> seats;
};

struct HerdDebrisRecord {
    engine::Vector3 position;
    engine::Vector3 size{0.2f, 0.2f, 0.2f};
    std::vector<engine::PrimitiveShape> shapes;
};

struct SmallEnemyTemplateRecord {
    std::string prefab;
    std::string kind;  // a registered small-enemy kind
    game::SmallEnemyType type = game::SmallEnemyType::GUNNER;
    float damage = 1.0f;
    float colliderRadius = 0.4f;
    float coreCollectChanceMultiplier = 1.0f;
    std::optional<float> shootTime;
    std::shared_ptr<engine::AnimatorController> animator;
    std::vector<engine::PrimitiveShape> shapes;
    engine::Vector3 barrel{0.0f, 0.0f, 0.4f};
    std::vector<engine::PrimitiveShape> projectileShapes;
    std::vector<HerdDebrisRecord> debris;
    std::optional<engine::AnimationCurve> curveAppearY;
};

struct HerdTable {
    std::string prefab = "Herd";
    int id = 20;
    std::string enemyName;
    std::string enemySprite;
    float healthTotal = 10.0f;
    float damageOverallStd = 0.5f;
    float attackWindowInterval = 5.0f;
    engine::Vector3 position{0.0f, 0.0f, 8.0f};
    float yaw = 180.0f;
    engine::Vector3 healthBarTarget{0.0f, 4.0f, 0.0f};
    engine::Vector3 healthBarTargetOffset;
    engine::AnimationCurve windownOpenCurve, windownCloseCurve, curveArc, curveArcSmooth;
    engine::Gradient particlesGradient;
    std::vector<HerdStructureRecord> structures;
    std::vector<SmallEnemyTemplateRecord> templates;
};

// False, with one line in `error`, when the text is not a complete table: no structures, a
// structure without seats or with more than 64, not exactly three templates, a template of a
// kind that is not registered or of an unknown type, an animator with fewer than the five
// parameters the kinds read, a missing curve included.
bool ParseHerdTable(std::string_view text, const std::string& label, HerdTable& out, std::string& error);
// The same over a reader of the parsed text.
bool ParseHerdTable(engine::JsonObjectReader& root, HerdTable& out, std::string& error);
// Reads herd.json from `folder` (empty: the game's own data folder).
bool LoadHerdTable(const std::string& folder, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& HerdTableCache();
// The table loaded, else the game's own read on first use; none (logged) when unreadable.
const HerdTable* CurrentHerdTable();
// The herd with its structures and the prefabs of its templates, not yet initialised; none
// when the table cannot be read.
game::SmallEnemiesHerd* BuildHerd(engine::World& world, engine::Transform* parent);
// The same herd with its body built the first time the director needs it: the root with what
// the mission screens read of it now, the rest by the herd's deferred part, from the table
// current then.
game::SmallEnemiesHerd* BuildHerdOnNeed(engine::World& world, engine::Transform* parent);

}  // namespace content
