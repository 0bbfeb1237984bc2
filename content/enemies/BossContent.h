#pragma once
// The bosses' authored data and their scene objects. data/bosses.json holds, per boss, its
// monster entry (model, body parts with the weak point among them, as in the enemy table), its
// animator with the clips' events that time every attack, its attack menu and damage values,
// its weapons with their shot points, missiles and effects, its sounds and its colours. The
// scene registers each boss and the missiles as prefabs and adds the bosses to the director's
// boss roster.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/enemies/EnemyContent.h"
#include "engine/math/Color.h"
#include "game/monsters/bosses/EnemyBossAttackType.h"

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {
class EnemyBossAbstract;
class EnemyController;
}  // namespace game

namespace engine {
class JsonObjectReader;
}  // namespace engine

namespace content {

class TableCacheBase;

struct BossSoundRecord {
    std::string clip;  // empty: none
    float length = 1.0f;
    float volume = 1.0f;
    bool loop = false;
};

struct BossWeaponRecord {
    std::string kind;
    game::EnemyBossAttackType attackType = game::EnemyBossAttackType::Combo;
    engine::Vector3 shotPoint;
    float missileMoveDuration = 1.0f;
    std::string missile;  // a registered missile prefab; empty: none
    std::vector<engine::Vector3> effects;
    // Effects by attack kind (the mecha's one weapon serves every kind).
    std::vector<std::pair<game::EnemyBossAttackType, std::vector<engine::Vector3>>> kindEffects;
    BossSoundRecord explosionSound;
};

struct BossRecord {
    MonsterRecord monster;
    std::shared_ptr<engine::AnimatorController> animator;
    std::string animationController;
    std::string soundManager;
    std::vector<game::EnemyBossAttackType> attacks;
    bool blocking_available = false;
    float blockedDamageMultiplier = 0.5f;
    float damagePercentToBreakChargeAttack = 0.2f;
    float attackChargeTime = 3.0f;
    int damageAttemptsContinuingAttack = 0;
    float comboAttackDamageTotal = 40.0f;
    float continuingAttackDamageTotal = 40.0f;
    float chargedAttackDamageMax = 40.0f;
    float counterAttackDamage = 25.0f;
    float shortAttackDamage = 25.0f;
    float musicStartDelay = 0.0f;
    float delayBetweenActionsMin = 2.5f;
    float delayBetweenActionsMax = 3.0f;
    float playerPrepareAttackTimeToBlock = 1.25f;
    std::string weakPoint;  // the body part that takes the damage
    std::vector<engine::Color> whiteBlinkColors;
    // The push-back of a blocked hit: time 0..1 to the share of the offset (flat keys).
    std::vector<std::pair<float, float>> curveOnBlocked;
    BossSoundRecord teasing, continuing, charge, unavoidable, shortSound, fireBreathe;
    std::vector<BossSoundRecord> comboClips;
    std::vector<BossSoundRecord> dmgClips;
    BossSoundRecord ggClip, noDmgClip;
    std::vector<BossWeaponRecord> weapons;
};

struct BossTable {
    std::vector<BossRecord> bosses;
    const BossRecord* Find(std::string_view prefab) const;
};

// False, with one line in `error`, when the text is not a complete table (an unknown kind, an
// unknown attack kind, a weak point that is not among the boss's body parts included).
bool ParseBossTable(std::string_view text, const std::string& label, BossTable& out, std::string& error);
// The same over a reader of the parsed text.
bool ParseBossTable(engine::JsonObjectReader& root, BossTable& out, std::string& error);
// Reads bosses.json from `dataDir` (empty: the game's own data folder) and keeps it.
bool LoadBossTable(const std::string& dataDir, std::string& error);
// Its cache, as the list of every table holds it.
TableCacheBase& BossTableCache();
// The one loaded, else the game's own, read on first use; none (logged) when unreadable.
const BossTable* CurrentBossTable();

// A boss from its entry: the monster's build, then its animator, controller, sounds, weak point
// and weapons.
engine::GameObject& BuildBoss(engine::World& world, engine::Transform* parent, const BossRecord& boss);
// The same boss with its body built the first time the director needs it: the monster's root
// now (what the mission screens read of it), the rest by the boss's deferred part, from the
// table current then. Null (logged, nothing left in the scene) when the kind is not a boss.
game::EnemyBossAbstract* BuildBossOnNeed(engine::World& world, engine::Transform* parent, const BossRecord& boss);
// The bosses and their missiles as prefabs under their names.
void RegisterBossPrefabs();
// The bosses under the director, in its boss roster, each built on its first need.
void BuildBosses(engine::World& world, game::EnemyController& director, engine::Vector3 position);

}  // namespace content
