#pragma once
// The enemy roster's authored data and its scene objects. The numbers live in
// data/enemies.json: the director's outline gradients and weaken step, and per monster its
// stats, altered variant, animator (parameters in the order the code reads them, states with
// their clip lengths), body parts with their colliders and physics copies, and weapon kind;
// and the looks of the monsters' rocket launcher. The scene registers each monster as a prefab
// and assembles the director with its shared effects and its roster from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/resources/Prefabs.h"
#include "game/core/TransformValues.h"
#include "game/enemies/AttackRoll.h"
#include "game/enemies/EnemyModuleMaterial.h"

namespace engine {
class AnimatorController;
class JsonObjectReader;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
class World;
}  // namespace engine

namespace game {
class Enemy;
class EnemyController;
class EnemyWeaponAbstract;
}  // namespace game

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

// A sound a monster or a part kind plays under its own name.
struct NamedSoundRecord {
    std::string name;
    std::string clip;
    float length = 0.5f;
};

struct BodyPartRecord {
    std::string name;
    // The registered component kind of the part (EnemyModule or a variant of it).
    std::string kind = "EnemyModule";
    float maxHealthPercent = 1.0f;
    game::EnemyModuleMaterial material = game::EnemyModuleMaterial::METAL;
    engine::Vector3 position;
    engine::Vector3 colliderSize{1.0f, 1.0f, 1.0f};
    bool goodForCoreBoosting = true;
    float splashDamageMultiplier = 1.0f;
    float coreCollectChanceMultiplier = 1.0f;
    bool carriesWeapon = false;
    bool reloadable = false;
    float reloadDelayMin = 1.0f;
    float reloadDelayMax = 1.0f;
    float reloadTime = 1.0f;
    std::vector<engine::PrimitiveShape> shapes;  // as drawn, beside the collider
    // Objects of the part that its kind shows its condition by (a dinosaur's teeth), each drawn
    // by its shapes at an offset on the part; the kind's sounds and effects by their names.
    struct Piece {
        std::string name;
        engine::Vector3 offset;
        std::vector<engine::PrimitiveShape> shapes;
    };
    std::vector<Piece> pieces;
    std::vector<NamedSoundRecord> sounds;
    struct Effect {
        std::string name;
        engine::Vector3 offset;
    };
    std::vector<Effect> effects;
};

struct AnimatorStateRecord {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::string trigger;  // the parameter that enters it from any state; empty: none
    std::string exit;     // where it goes when its clip ends; empty: it stays
};

struct AlteredRecord {
    float healthTotal = 1.0f;
    float blockTimeLong = 1.5f;
    int blockActionUnderDangerFrequency = 5;
    float playerPrepareAttackTimeToBlock = 1.25f;
    float delayBetweenActionsMin = 2.5f;
    float delayBetweenActionsMax = 3.0f;
    bool useWeapon = true;
    std::string texture;
};

struct MonsterRecord {
    std::string prefab;
    // The registered component kind, the Enemy class that plays it; the prefab's name when
    // the entry gives none.
    std::string kind;
    int id = 0;
    std::string enemyName;
    std::string enemySprite;
    float healthTotal = 1.0f;
    bool useWeapon = false;
    // Where its attack roll falls; the pattern's when the entry gives none.
    game::AttackRoll attackRoll;
    int alteredOnPlanetID_Mod2 = -1;
    std::string material;
    std::string texture;
    std::string damageSound;  // the hit sound's clip; empty: silent
    float damageSoundLength = 0.45f;
    // The monster's own sounds by the names it plays them under.
    using Sound = NamedSoundRecord;
    std::vector<Sound> sounds;
    // Poses and curves of the monster's own moves, by the names it reads them under; a curve's
    // keys come as (time, value, in tangent, out tangent) quadruples.
    struct Pose {
        std::string name;
        engine::Vector3 value;
    };
    std::vector<Pose> poses;
    struct Curve {
        std::string name;
        std::vector<float> keys;
    };
    std::vector<Curve> curves;
    struct Colors {
        std::string name;
        engine::Gradient gradient;
    };
    std::vector<Colors> colors;
    // Effects placed on a body part (by its name) under the names the monster plays them by.
    struct Effect {
        std::string name;
        std::string part;
        bool loop = false;  // burns until stopped (smoke, flames), else one burst a play
        float size = 1.0f;
        float speed = 5.0f;                       // along the part's forward axis
        std::vector<float> color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA
        engine::Vector3 position;  // from the part (or the model)
    };
    std::vector<Effect> effects;
    // Empty transforms for the enemy's own moves, under a body part (by its name) or the model.
    struct Bone {
        std::string name;
        std::string part;
        engine::Vector3 position;
        // With a position the bone is a node of its own there; without, the part (or the
        // model) itself.
        bool ownNode = false;
    };
    std::vector<Bone> bones;
    // Components of a kind the monster finds under itself at Init (a flower's projectile), each
    // on an object of its own under a body part (by its name) or the model.
    struct Helper {
        std::string name;
        std::string kind;
        std::string part;
    };
    std::vector<Helper> helpers;
    // The monster's own shots (not a weapon's): this many, under the named part, flying from
    // one muzzle at `projectileMuzzle` on it.
    int projectileCount = 0;
    std::string projectilePart;
    engine::Vector3 projectileMuzzle;
    std::vector<engine::PrimitiveShape> projectileShapes;  // each shot, as drawn
    // The part the health bar and the stun effect stand over.
    std::string healthBarPart = "Head";
    engine::Vector3 healthBarTargetOffset;
    engine::Vector3 stunnedEffectTargetOffset;
    engine::Vector3 auraBone;
    game::TransformValues auraTransform = game::TransformValues::identity;
    engine::Vector3 bodyCenter;
    float bodyRadius = 0.5f;
    float bodyHeight = 2.0f;
    std::vector<engine::PrimitiveShape> bodyShapes;  // the torso, as drawn
    AlteredRecord altered;
    // A registered weapon kind (EnemyWeaponBlaster, EnemyWeaponRocket), on the part that
    // carries the weapon, and its projectile kind; empty: the weapon's own.
    std::string weaponKind = "EnemyWeaponBlaster";
    std::string weaponProjectile;
    engine::Vector3 weaponMuzzle;
    std::vector<engine::PrimitiveShape> weaponShapes;
    std::vector<engine::PrimitiveShape> shotShapes;
    std::vector<std::string> animatorParameters;
    // The parameters among them that are bools; the rest are triggers.
    std::vector<std::string> animatorBools;
    std::vector<AnimatorStateRecord> animatorStates;
    std::string idleTrigger;
    std::vector<BodyPartRecord> bodyParts;
    bool tossedDisposable = true;
    float tossedDisposeDelay = 1.0f;
    float tossedDisposeTime = 1.0f;
    float tossedMass = 1.0f;
    // A node between the model and everything on it, which the monster turns on its own (a
    // spin when stunned) while the model shakes; handed over as the bone of this name. Empty:
    // none.
    std::string pivot;
    // Switches of the monster's scene setup, by name.
    struct Flag {
        std::string name;
        bool value = false;
    };
    std::vector<Flag> flags;
    // A registered object kind that builds what the monster has beyond the shared pieces (a
    // nest, stone rings, floating eyes) and wires it to the monster; empty: nothing more.
    std::string sceneKind;
    // The director's special monster, kept apart from the regular roster.
    bool special = false;
    // Looping songs, each an audio source on an object of its own under the monster, named
    // as here, that plays while its object is active; built inactive.
    std::vector<Sound> songs;
};

// The looks of the monsters' rocket launcher, shared by every monster that carries one: the
// rocket inside it (its local pose is where each new rocket slides to) and its exhaust.
struct RocketLauncherRecord {
    engine::Vector3 rocketPosition{0.0f, 0.0f, 0.35f};
    engine::Vector3 rocketScale{0.2f, 0.2f, 0.6f};
    engine::Vector3 exhaustPosition{0.0f, 0.0f, -0.5f};
    float exhaustLifetime = 0.25f;
    float exhaustRate = 80.0f;  // particles per second while the rocket flies
    int exhaustMaxParticles = 32;
};

struct EnemyTable {
    float upgradeWeakenBonusReduceLevelStep = 0.2f;
    engine::Gradient bodyPartConditionGradient;
    engine::Gradient bodyPartCoreBoostedGradient;
    engine::Vector3 angryCircleScale{1.0f, 1.0f, 1.0f};
    // Where a monster stands: across the arena from the first-person camera.
    engine::Vector3 monsterPosition{0.0f, 0.0f, 8.0f};
    RocketLauncherRecord rocketLauncher;
    std::vector<MonsterRecord> monsters;

    const MonsterRecord* Find(std::string_view prefab) const;
};

// What a monster's weapon and projectile kinds build from.
struct MonsterPartArgs : engine::PrefabArgs {
    MonsterPartArgs(const EnemyTable& t, const MonsterRecord& m, std::shared_ptr<engine::Material> mat)
        : table(t), monster(m), material(std::move(mat)) {}
    const EnemyTable& table;
    const MonsterRecord& monster;
    std::shared_ptr<engine::Material> material;
};

// False, with one line in `error`, when the text is not a complete table (a table without
// monsters, two entries of one prefab, a monster without body parts and an unknown kind
// included); `label` names the source in that line.
bool ParseEnemyTable(std::string_view text, const std::string& label, EnemyTable& out, std::string& error);
// The same over a reader of the parsed text.
bool ParseEnemyTable(engine::JsonObjectReader& root, EnemyTable& out, std::string& error);
// One monster entry of a table (the bosses' table shares the shape); the reader carries the
// one-line reason when it is damaged.
void ReadMonsterRecord(engine::JsonObjectReader& reader, MonsterRecord& out);
// Reads enemies.json from `dataDir` (empty: the game's own data folder) and keeps it for the
// scene. False, with one line in `error`, when it cannot be read or is damaged.
bool LoadEnemyTable(const std::string& dataDir, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& EnemyTableCache();
// The table the scene builds from: the one loaded, else the game's own, read on first use.
// None (logged) when that cannot be read.
const EnemyTable* CurrentEnemyTable();

// The animator controller of a monster: a trigger per parameter, in order, and its states.
std::shared_ptr<engine::AnimatorController> BuildMonsterController(const MonsterRecord& monster);
// The monster's weapon of its authored kind under the part that carries it, with its projectile
// and effects; not yet initialised. Null (logged) when the kind builds no enemy weapon.
game::EnemyWeaponAbstract* BuildMonsterWeapon(engine::World& world, const EnemyTable& table,
                                              const MonsterRecord& monster, engine::Transform& carrier,
                                              const std::shared_ptr<engine::Material>& material);
// The two steps of a monster's build. The root with its kind's Enemy component and what the
// director and the menus read of it (id, names, sprite, health total, altered planet,
// material); null (logged, the root left bare) when the kind is not an enemy.
game::Enemy* BuildMonsterRoot(engine::World& world, engine::Transform* parent, const MonsterRecord& monster,
                              engine::GameObject*& rootObject);
// Everything under the root that only a fight needs: sounds and moves, the model with its
// animator, colliders, body parts and weapon, the altered variant, effects and songs.
void BuildMonsterBody(engine::World& world, const EnemyTable& table, const MonsterRecord& monster,
                      game::Enemy& robot);
// A monster from its entry alone: the root with its kind's Enemy component, its model,
// animator, colliders, body parts of their kinds, altered variant and weapon. The root stays
// bare (logged) when the kind is not an enemy.
engine::GameObject& BuildMonster(engine::World& world, engine::Transform* parent, const EnemyTable& table,
                                 const MonsterRecord& monster);
// The same monster with its body built the first time the director needs it: the root and
// what the menus read of it now, the rest by the enemy's deferred part, from the table current
// then. Null (logged, the root left bare) when the kind is not an enemy.
game::Enemy* BuildMonsterOnNeed(engine::World& world, engine::Transform* parent, const MonsterRecord& monster);
// Shared by the monster kinds: a renderer with the monster's material, and an effect that
// plays only when asked, with room for a small burst.
engine::MeshRenderer& AddMonsterRenderer(engine::GameObject& object,
                                         const std::shared_ptr<engine::Material>& material);
engine::ParticleSystem& AddMonsterEffect(engine::World& world, const std::string& name, engine::Transform* parent);
// Registers every monster of the table as a prefab under its name.
void RegisterEnemyPrefabs();
// The director with its shared effects and its roster of monsters, under `arenaRoot`.
game::EnemyController& BuildEnemies(engine::World& world, engine::Transform* arenaRoot);

}  // namespace content
