/*
 * Turns the league robot's JSON table into a LeagueRobotTable and builds the robot's scene objects
 * from it. The small Read helpers fill a local table, which reaches the caller only when the whole
 * parse succeeds. One TableCache stands behind loading, listing and lookup, and the builders take
 * their table from it. Weapons are created by kind name through the prefab registry, so the kinds
 * have to be registered before a body is built; both builders see to that. The body goes up either
 * at once with the root or later through a builder held by the robot, which then asks the cache
 * again.
 */
#include "content/enemies/LeagueRobotContent.h"

#include <optional>

#include "content/battle/WeaponsContent.h"
#include "content/core/AnimatorTable.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/scene/Builders.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/EnergyShieldPart.h"
#include "game/core/Shaker.h"
#include "game/enemies/EnemyCollider.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/PlayerEnemyBackModule.h"
#include "game/enemies/league/EnemyPlayerFistWeapon.h"
#include "game/enemies/league/EnemyPlayerWeapon_Rocket.h"
#include "game/enemies/league/EnemyWeapon_Axe.h"
#include "game/enemies/league/EnemyWeapon_BigSword.h"
#include "game/enemies/league/EnemyWeapon_Minigun.h"
#include "game/enemies/league/EnemyWeapon_SpikesGauntlet.h"
#include "game/enemies/league/EnemyWeapon_Sword0.h"
#include "game/enemies/league/EnemyWeapon_TauCannon.h"
#include "game/enemies/league/MinigunBullet_Enemy.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/enemies/league/PlayerEnemyShield.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector3;
using engine::World;

// Set on the body capsule's object and on each armour trigger's object, so both kinds of hit shape
// share one layer.
constexpr int kEnemyLayer = 8;
// Trails a melee weapon draws; each is a renderer of its own.
constexpr int kMaxTrails = 8;
// The position is the enum value: ReadWeapon casts the matching index to PlayerEnemyWeaponType, so
// the order here has to follow that enum. The loop there runs to a literal 6, which has to change
// along with this list.
constexpr const char* kTypeNames[] = {"FIST", "GRIP", "SWORD", "BIG_SWORD", "FIRE_SINGLE", "FIRE_AUTO"};
// Kinds a table may name. Each has to be spelled as in RegisterLeagueWeaponKinds, since the same
// string later picks the factory; a kind added to one list belongs in the other too.
constexpr const char* kWeaponKinds[] = {"EnemyPlayerFistWeapon",     "EnemyWeapon_Axe",
                                        "EnemyWeapon_Sword0",        "EnemyWeapon_BigSword",
                                        "EnemyWeapon_SpikesGauntlet", "EnemyPlayerWeapon_Rocket",
                                        "EnemyWeapon_TauCannon",     "EnemyWeapon_Minigun"};

// An absent field is no error: `out` keeps the value it came with, which is how the defaults in
// the record structs survive.
void ReadVector(JsonObjectReader& r, const char* name, Vector3& out) {
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Ok()) return;
    // The size is tested before indexing, so a list of two or four numbers is rejected and never
    // read past its end or cut short.
    if (v.size() != 3) {
        r.Reject(name, "is not three numbers");
        return;
    }
    out = {v[0], v[1], v[2]};
}

// Optional like ReadVector. Both values are written or neither is, so a bad pair can't mix one
// number from the table with one default.
void ReadPair(JsonObjectReader& r, const char* name, float& a, float& b) {
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Ok()) return;
    if (v.size() != 2) {
        r.Reject(name, "is not two numbers");
        return;
    }
    a = v[0];
    b = v[1];
}

// Time and value pairs, joined by straight lines.
void ReadCurve(JsonObjectReader& r, const char* name, engine::AnimationCurve& out) {
    // Unlike the vector and pair readers, a curve has no default to fall back on, so its absence
    // is an error.
    if (!r.Has(name)) {
        r.Reject(name, "is missing");
        return;
    }
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Ok()) return;
    // A straight line needs two keys, hence at least four numbers, and an odd count would leave a
    // time without its value.
    if (v.size() < 4 || v.size() % 2 != 0) {
        r.Reject(name, "is not two or more time and value pairs");
        return;
    }
    std::vector<engine::Keyframe> keys(v.size() / 2);
    // Unpacks the flat list: 0, 1, 2, 5 becomes the keys (0, 1) and (2, 5). Tangents start at zero
    // and are filled in below.
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = {v[2 * i], v[2 * i + 1], 0.0f, 0.0f};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float dt = keys[i + 1].time - keys[i].time;
        // Times have to rise strictly. Two keys at the same time would make the slope below a
        // division by zero.
        if (dt <= 0.0f) {
            r.Reject(name, "has times that do not rise");
            return;
        }
        // Giving both ends of a segment its own slope makes the segment straight. For (0, 1) and
        // (2, 5) it is (5 - 1) / 2 = 2. The first key's inTangent and the last key's outTangent
        // stay 0, as no segment reaches them.
        const float slope = (keys[i + 1].value - keys[i].value) / dt;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    out = engine::AnimationCurve(std::move(keys));
}

// Keys carry a time and a colour only; alpha is fixed at 1 and the second list given to SetKeys is
// empty.
void ReadGradient(JsonObjectReader& r, const char* name, engine::Gradient& out) {
    std::vector<engine::GradientColorKey> keys;
    for (JsonObjectReader& k : r.ReadObjects(name)) {
        engine::GradientColorKey key;
        Vector3 c;
        k.Read("time", key.time);
        ReadVector(k, "color", c);
        key.color = {c.x, c.y, c.z, 1.0f};
        keys.push_back(key);
    }
    out.SetKeys(std::move(keys), {});
}

// May leave the record partly filled when a field is bad, so the caller has to look at the reader
// before keeping it.
void ReadWeapon(JsonObjectReader& w, LeagueWeaponRecord& out) {
    w.Read("kind", out.kind);
    std::string type;
    w.Read("type", type);
    bool known = false;
    // The index of the match becomes the enum value: "SWORD" is found at 2 and stored as the type
    // with value 2. Without a match the default type stays and `known` rejects the entry below.
    for (int i = 0; i < 6; ++i)
        if (type == kTypeNames[i]) {
            out.type = static_cast<game::PlayerEnemyWeaponType>(i);
            known = true;
        }
    // Reported only if the reads went well, so that a missing or mistyped field shows its own
    // error and not this one.
    if (w.Ok() && !known) w.Reject("type", "is not a weapon type");
    bool kindKnown = false;
    // Checked while parsing so that a misspelt kind fails the load with a message, and doesn't
    // surface only when the robot is built.
    for (const char* k : kWeaponKinds) kindKnown = kindKnown || out.kind == k;
    if (w.Ok() && !kindKnown) w.Reject("kind", "is not a league weapon kind");
    w.Read("damage", out.damage);
    ReadPair(w, "reload", out.reloadFrom, out.reloadTo);
    // The upper limit matters because DressWeapon creates one object with a renderer for each
    // trail.
    ReadCount(w, "trails", out.trails, 0, kMaxTrails);
    w.Read("sparks", out.sparks);
    w.Read("hidingHand", out.hidingHand);
    ReadVector(w, "posStd", out.posStd);
    if (w.Ok() && out.damage <= 0.0f) w.Reject("damage", "is not above 0");
}

// The cache is made on the first call, not at program start, so it doesn't depend on the order in
// which other statics are initialised. Loading, lookup and the list of tables all reach this same
// object.
TableCache<LeagueRobotTable>& Cache() {
    static TableCache<LeagueRobotTable> cache("league_robot.json", "the league robot table", ParseLeagueRobotTable);
    return cache;
}

}  // namespace

bool ParseLeagueRobotTable(engine::JsonObjectReader& reader, LeagueRobotTable& out,
                           std::string& error) {
    // Everything is read into this local table and moved to `out` at the very end, so a failed
    // parse leaves the caller's table as it was.
    LeagueRobotTable t;
    {
        JsonObjectReader a = reader.ReadObject("animator");
        t.animator = std::make_shared<engine::AnimatorController>("LeagueRobot_Animator");
        // Only a shortage is refused; a controller may have more parameters than the robot binds.
        // Since binding goes by position, extra ones belong after the bound ones.
        if (reader.Ok() && ReadAnimatorController(a, *t.animator) &&
            static_cast<int>(t.animator->parameters.size()) < game::PlayerEnemy::kConditionCount)
            a.Reject("parameters", "has fewer than the 20 the robot binds by position");
    }
    // The whole block may be left out, and the vectors and pairs in it one by one; the defaults in
    // LeagueRobotTable then stand.
    if (reader.Has("tuning")) {
        JsonObjectReader u = reader.ReadObject("tuning");
        ReadPair(u, "playerPrepareAttackTimeToBlock", t.prepareBlockFrom, t.prepareBlockTo);
        u.Read("dodgingDefenseTime", t.dodgingDefenseTime);
        u.Read("dodgeReloadTime", t.dodgeReloadTime);
        ReadPair(u, "shieldEnergyCoef", t.shieldEnergyCoefMin, t.shieldEnergyCoefMax);
        u.Read("shieldEnergyReduceSpeed", t.shieldEnergyReduceSpeed);
        ReadVector(u, "aimRotDef", t.aimRotDef);
        u.Read("startDelayBeforeBehave", t.startDelayBeforeBehave);
        ReadVector(u, "healthBarTargetOffset", t.healthBarTargetOffset);
        ReadVector(u, "scale", t.scale);
        ReadVector(u, "position", t.position);
    }
    // The larger sections are skipped once something has failed, so later messages about missing
    // data don't pile onto the first error.
    if (reader.Ok()) {
        JsonObjectReader c = reader.ReadObject("curves");
        // Pairs each JSON name with the field it fills. The pointers aim into the local table,
        // which outlives the loop. A new curve needs an entry here and in the data, because
        // ReadCurve rejects a missing one.
        const std::pair<const char*, engine::AnimationCurve*> curves[] = {
            {"hardnessPercentLvlHigh", &t.hardnessHigh}, {"skillCoefStarter", &t.skillStarter},
            {"skillCoefEasy", &t.skillEasy},             {"skillCoef", &t.skill},
            {"skillCoefHard", &t.skillHard},             {"weaponQuantityStarter", &t.weaponStarter},
            {"weaponQuantityNoob", &t.weaponNoob},       {"armorQuantityStarter", &t.armourStarter},
            {"armorQuantityNoob", &t.armourNoob},        {"armorQuantityPro", &t.armourPro},
            {"outfitNoob", &t.outfitNoob},               {"outfitPro", &t.outfitPro},
            {"backAccessoryPro", &t.backPro},            {"firstLevelsCustomSkinPercent", &t.customSkin},
            {"aimRestore", &t.aimRestore},               {"appear", &t.appear}};
        for (const auto& [name, curve] : curves) ReadCurve(c, name, *curve);
        // The aim curves are a list of objects, each with its own "points". Their order in the
        // data is their index in the robot's aimCurves.
        for (JsonObjectReader& a : c.ReadObjects("aim")) {
            engine::AnimationCurve curve;
            ReadCurve(a, "points", curve);
            t.aim.push_back(std::move(curve));
        }
        if (c.Ok() && t.aim.size() < 8) c.Reject("aim", "has fewer than 8 curves");
    }
    if (reader.Has("armourColors")) {
        std::vector<float> flat;
        reader.Read("armourColors", flat);
        if (reader.Ok() && flat.size() % 3 != 0) reader.Reject("armourColors", "is not red, green and blue triples");
        // Walks the flat list in threes: six numbers give i = 0 and 3, so two colours, each with
        // alpha 1. An empty list gives none, and the Ok test keeps a rejected list from adding
        // any.
        for (size_t i = 0; reader.Ok() && i + 2 < flat.size(); i += 3)
            t.armourColors.push_back({flat[i], flat[i + 1], flat[i + 2], 1.0f});
    }
    if (reader.Ok()) {
        JsonObjectReader body = reader.ReadObject("bodyCollider");
        ReadVector(body, "center", t.bodyCenter);
        body.Read("radius", t.bodyRadius);
        body.Read("height", t.bodyHeight);
        reader.Read("bodyMeshes", t.bodyMeshes);
        for (JsonObjectReader& p : reader.ReadObjects("armour")) {
            LeagueArmourRecord a;
            p.Read("name", a.name);
            ReadVector(p, "position", a.position);
            ReadVector(p, "colliderSize", a.colliderSize);
            p.Read("top", a.top);
            t.armour.push_back(std::move(a));
        }
        // The number is exact: four parts fail just as six do.
        if (reader.Ok() && t.armour.size() != 5) reader.Reject("armour", "is not five parts (three top, two bottom)");
        for (JsonObjectReader& b : reader.ReadObjects("backAccessories")) {
            LeagueBackRecord back;
            b.Read("name", back.name);
            b.Read("empty", back.empty);
            b.Read("robotBodyID", back.robotBodyID);
            t.backAccessories.push_back(std::move(back));
        }
        for (JsonObjectReader& s : reader.ReadObjects("shields")) {
            LeagueShieldRecord shield;
            s.Read("name", shield.name);
            s.Read("absent", shield.absent);
            // An absent shield has no gradient to read, yet its record is still stored, so the
            // shields after it keep their index.
            if (!shield.absent) ReadGradient(s, "gradient", shield.gradient);
            s.Read("slideTexture", shield.slideTexture);
            // Limited because each part becomes an object with a renderer, a collider and a
            // rigidbody.
            ReadCount(s, "parts", shield.parts, 0, kMaxDebrisPieces);
            t.shields.push_back(std::move(shield));
        }
        JsonObjectReader f = reader.ReadObject("fist");
        ReadWeapon(f, t.fist);
        for (JsonObjectReader& w : reader.ReadObjects("weapons")) {
            LeagueWeaponRecord weapon;
            ReadWeapon(w, weapon);
            // Stops at the first bad weapon, before its half-read record can join the list.
            if (!w.Ok()) break;
            t.weapons.push_back(std::move(weapon));
        }
        if (reader.Ok() && t.weapons.empty()) reader.Reject("weapons", "has no weapons");
    }
    // `error` is written on failure only; after a success it still holds whatever the caller had
    // in it.
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

bool ParseLeagueRobotTable(std::string_view text, const std::string& label, LeagueRobotTable& out,
                           std::string& error) {
    // The label goes to the reader along with the text; the other overload then does the parsing,
    // so both forms obey the same rules.
    engine::JsonObjectReader reader = TableReader(text, label);
    return ParseLeagueRobotTable(reader, out, error);
}

bool LoadLeagueRobotTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& LeagueRobotTableCache() {
    return Cache();
}

// Can be null, so callers test it. The pointer is to a table the cache holds, not to a copy of the
// caller's own.
const LeagueRobotTable* CurrentLeagueRobotTable() {
    return Cache().Find();
}

namespace {

// Registers a factory that makes an object with a renderer and the weapon class T. The weapon
// comes out bare: the numbers and child objects are added later by DressWeapon.
template <class T>
void RegisterWeaponKind(const char* kind) {
    // The lambda keeps the pointer, not the characters, so `kind` has to stay valid as long as the
    // registration does. The string literals passed in do.
    engine::Prefabs::Register(kind, [kind](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateObject(kind, parent);
        go.AddComponent<engine::MeshRenderer>();
        go.AddComponent<T>();
        return go;
    });
}

// A one-shot effect on its own child object: it neither starts by itself nor loops, so it shows
// only when the game plays it, for 0.4 seconds and with at most 24 particles.
engine::ParticleSystem& Effect(World& world, const std::string& name, Transform* parent) {
    auto& fx = AddOn<engine::ParticleSystem>(world, name, parent);
    fx.main.playOnAwake = false;
    fx.main.loop = false;
    fx.main.duration = 0.4f;
    fx.main.startLifetime = 0.4f;
    fx.main.maxParticles = 24;
    return fx;
}

// Copies the numbers every weapon has, then adds the children its class needs, found by
// dynamic_cast. The tests are separate ifs, not a chain, so a weapon matching two of the classes
// gets the parts of both.
void DressWeapon(World& world, game::EnemyWeaponAbstract& w, const LeagueWeaponRecord& r) {
    w.damage = r.damage;
    w.reloadTimeFrom = r.reloadFrom;
    w.reloadTimeTo = r.reloadTo;
    w.weaponType = r.type;
    w.hidingHand = r.hidingHand;
    w.posStd = r.posStd;
    Transform* t = &w.GetTransform();
    // Trails and sparks from the record count for melee weapons only; on other weapons these
    // fields have no effect.
    if (auto* melee = dynamic_cast<game::EnemyPlayerMeleeWeapon*>(&w)) {
        for (int i = 0; i < r.trails; ++i)
            melee->trailRenderers.emplace_back(&AddOn<engine::TrailRenderer>(world, "Trail", t));
        if (r.sparks) melee->sparksFX = &Effect(world, "Sparks", t);
    }
    if (auto* gauntlet = dynamic_cast<game::EnemyWeapon_SpikesGauntlet*>(&w)) {
        gauntlet->smrsR.emplace_back(&world.CreateObject("GauntletR", t));
        gauntlet->smrsL.emplace_back(&world.CreateObject("GauntletL", t));
    }
    if (auto* rocket = dynamic_cast<game::EnemyPlayerWeapon_Rocket*>(&w)) {
        GameObject& missile = world.CreateObject("Rocket", t);
        missile.GetTransform().localPosition = {0.0f, 0.0f, 0.4f};
        missile.GetTransform().localScale = {0.2f, 0.2f, 0.6f};
        rocket->projectileTransform = &missile.GetTransform();
        rocket->projectileRenderer = &missile.AddComponent<engine::MeshRenderer>();
        // Hung on the missile, not on the launcher, so the exhaust travels with the projectile.
        rocket->particles = &Effect(world, "Exhaust", &missile.GetTransform());
    }
    if (auto* cannon = dynamic_cast<game::EnemyWeapon_TauCannon*>(&w)) {
        GameObject& wings = world.CreateObject("Wings", t);
        cannon->wingsTransform = &wings.GetTransform();
        auto& smr = wings.AddComponent<engine::SkinnedMeshRenderer>();
        smr.sharedMesh = std::make_shared<engine::Mesh>("TauWings", std::vector<std::string>{"Open"});
        cannon->wingsSmr = &smr;
        cannon->curveWingsOpen = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        GameObject& shot = world.CreateObject("Projectile", t);
        // The resting place comes from the cannon itself, so the shot starts where the weapon's
        // own code places it. The glow and its effect are children of the shot and move with it.
        shot.GetTransform().localPosition = cannon->projectileLocalPosStd;
        cannon->projectileTransform = &shot.GetTransform();
        cannon->projectileTransforms.emplace_back(&world.CreateObject("Glow", &shot.GetTransform()).GetTransform());
        cannon->projectileFX = &Effect(world, "ProjectileFX", &shot.GetTransform());
        // The hit effect hangs on the cannon and not on the shot, so moving the projectile doesn't
        // drag it along. projectileHitTransform is the same object's transform, kept for placing
        // it.
        cannon->projectileHit_FX = &Effect(world, "HitFX", t);
        cannon->projectileHitTransform = &cannon->projectileHit_FX->GetTransform();
        cannon->fireClip = engine::AudioClip::Create("tau_fire", 0.6f);
        cannon->chargeSource = &AddOn<engine::AudioSource>(world, "Charge", t);
        cannon->chargeSource->clip = engine::AudioClip::Create("tau_charge", 2.0f);
        cannon->chargedSource = &AddOn<engine::AudioSource>(world, "Charged", t);
        cannon->chargedSource->clip = engine::AudioClip::Create("tau_charged", 1.0f);
        cannon->chargedSource->loop = true;  // held until the shot
    }
    // The bullet and the fire effect sit under the muzzle, 1.2 ahead of the weapon's origin, while
    // the shells come from the weapon itself.
    if (auto* minigun = dynamic_cast<game::EnemyWeapon_Minigun*>(&w)) {
        minigun->audioSource = &w.GetGameObject().AddComponent<engine::AudioSource>();
        minigun->barrelsTransform = &world.CreateObject("Barrels", t).GetTransform();
        GameObject& muzzle = world.CreateObject("Muzzle", t);
        muzzle.GetTransform().localPosition = {0.0f, 0.0f, 1.2f};
        minigun->bulletSwapnPos = &muzzle.GetTransform();
        // The bullet is created through the prefab registry by name, so its kind has to be
        // registered before a minigun is dressed.
        minigun->bulletPrefab = engine::Prefabs::Instantiate<game::MinigunBullet_Enemy>(
            minigun->bulletPrefabName, &muzzle.GetTransform());
        minigun->firesFX = &Effect(world, "Fires", &muzzle.GetTransform());
        minigun->gilzesFX = &Effect(world, "Shells", t);
    }
}

}  // namespace

// Has to run before any weapon is instantiated. Both builders call it on each build, so the same
// names are registered again with equivalent factories.
void RegisterLeagueWeaponKinds() {
    RegisterWeaponKind<game::EnemyPlayerFistWeapon>("EnemyPlayerFistWeapon");
    RegisterWeaponKind<game::EnemyWeapon_Axe>("EnemyWeapon_Axe");
    RegisterWeaponKind<game::EnemyWeapon_Sword0>("EnemyWeapon_Sword0");
    RegisterWeaponKind<game::EnemyWeapon_BigSword>("EnemyWeapon_BigSword");
    RegisterWeaponKind<game::EnemyWeapon_SpikesGauntlet>("EnemyWeapon_SpikesGauntlet");
    RegisterWeaponKind<game::EnemyPlayerWeapon_Rocket>("EnemyPlayerWeapon_Rocket");
    RegisterWeaponKind<game::EnemyWeapon_TauCannon>("EnemyWeapon_TauCannon");
    RegisterWeaponKind<game::EnemyWeapon_Minigun>("EnemyWeapon_Minigun");
    engine::Prefabs::Register("MinigunBullet_Enemy", [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateObject("MinigunBullet_Enemy", parent);
        // The bounds are set by hand as a thin box around the origin, longest along z.
        go.AddComponent<engine::MeshRenderer>().localBounds = {Vector3::Zero(), {0.05f, 0.05f, 0.3f}};
        go.AddComponent<game::MinigunBullet_Enemy>();
        return go;
    });
}

namespace {

// The root and what is read of the robot before its first match: its arrival's curve, whose
// easing the herd's jellyfish borrows.
game::PlayerEnemy& BuildRobotRoot(World& world, Transform* parent, const LeagueRobotTable& t) {
    GameObject& rootObject = world.CreateObject("LeagueRobot", parent);
    Transform& root = rootObject.GetTransform();
    // Position and scale belong to the root, so everything built under it later inherits them.
    root.localPosition = t.position;
    root.localScale = t.scale;
    auto& robot = rootObject.AddComponent<game::PlayerEnemy>();
    robot.enemyName = "League Robot";
    robot.appearCurve = t.appear;
    return robot;
}

// Its tuning, model, armour, attachments, shields and weapons.
void BuildRobotBody(World& world, const LeagueRobotTable& t, game::PlayerEnemy& robot) {
    // Fills a robot whose root already exists. The order counts: materials come before the
    // renderers that use them, and bones before the attachments and the fist that are parented to
    // them.
    Transform& root = robot.GetTransform();
    robot.startDelayBeforeBehave = t.startDelayBeforeBehave;
    robot.playerPrepareAttackTimeToBlockFrom = t.prepareBlockFrom;
    robot.playerPrepareAttackTimeToBlockTo = t.prepareBlockTo;
    robot.dodgingDefenseTime = t.dodgingDefenseTime;
    robot.dodgeReloadTime = t.dodgeReloadTime;
    robot.shieldEnergyCoefMin = t.shieldEnergyCoefMin;
    robot.shieldEnergyCoefMax = t.shieldEnergyCoefMax;
    robot.shieldEnergyReduceSpeed = t.shieldEnergyReduceSpeed;
    robot.aimRotDef = t.aimRotDef;
    robot.healthBarTargetOffset = t.healthBarTargetOffset;
    robot.hardnessPercentLvlHighCurve = t.hardnessHigh;
    robot.skillCoefCurveStarter = t.skillStarter;
    robot.skillCoefCurveEasy = t.skillEasy;
    robot.skillCoefCurve = t.skill;
    robot.skillCoefCurveHard = t.skillHard;
    robot.curveWeaponQuantityStarterProbabilities = t.weaponStarter;
    robot.curveWeaponQuantityNoobProbabilities = t.weaponNoob;
    robot.curveArmorQuantityStarterProbabilities = t.armourStarter;
    robot.curveArmorQuantityNoobProbabilities = t.armourNoob;
    robot.curveArmorQuantityProProbabilities = t.armourPro;
    robot.curveOutfitNoobProbabilities = t.outfitNoob;
    robot.curveOutfitProProbabilities = t.outfitPro;
    robot.curveBackAccessotyProProbabilities = t.backPro;
    robot.curveFirstLevelsCustomSkinPercent = t.customSkin;
    robot.aimCurves = t.aim;
    robot.aimRestoreCurve = t.aimRestore;
    robot.armourColors = t.armourColors;
    robot.dmgClip = engine::AudioClip::Create("league_robot_dmg", 0.4f);
    // These are new for each robot, so recolouring one leaves the others alone. Within a robot,
    // the top armour parts share one material and the bottom parts another, so a change to either
    // shows on all parts of its group.
    robot.material = std::make_shared<engine::Material>("LeagueRobot_Body");
    robot.faceMaterial = std::make_shared<engine::Material>("LeagueRobot_Face");
    robot.armorTopMaterial = std::make_shared<engine::Material>("LeagueRobot_ArmourTop");
    robot.armorBottomMaterial = std::make_shared<engine::Material>("LeagueRobot_ArmourBottom");

    GameObject& modelObject = world.CreateObject("Model", &root);
    Transform& model = modelObject.GetTransform();
    // The shaker sits on the model, not on the root. The body collider, bones, armour and shields
    // are all below the model and so move with it, while the root's own position is left to the
    // game.
    robot.shaker = &modelObject.AddComponent<game::Shaker>();
    modelObject.AddComponent<engine::Animator>().SetController(t.animator);
    auto& body = modelObject.AddComponent<engine::SkinnedMeshRenderer>();
    // The order sets the material slots: body first, face second.
    body.SetSharedMaterials({robot.material, robot.faceMaterial});
    robot.bodySMR = &body;
    for (const std::string& mesh : t.bodyMeshes) robot.bodyMeshes.push_back(std::make_shared<engine::Mesh>(mesh));

    GameObject& bodyObject = world.CreateObject("BodyCollider", &model);
    bodyObject.layer = kEnemyLayer;
    auto& capsule = bodyObject.AddComponent<engine::CapsuleCollider>();
    capsule.center = t.bodyCenter;
    capsule.radius = t.bodyRadius;
    capsule.height = t.bodyHeight;
    capsule.isTrigger = true;
    bodyObject.AddComponent<game::EnemyCollider>();

    // Creates a named child and returns its transform; `at` is relative to the parent bone, not to
    // the model.
    auto bone = [&](const char* name, Transform* under, Vector3 at) {
        Transform& b = world.CreateObject(name, under).GetTransform();
        b.localPosition = at;
        return &b;
    };
    robot.healthBarTargetTransform = bone("Head", &model, {0.0f, 3.4f, 0.0f});
    robot.aimBoneTransform = bone("Spine", &model, {0.0f, 2.2f, 0.0f});
    // The aura has no bone of its own and follows the spine.
    robot.auraBoneTransform = robot.aimBoneTransform;
    // Builds both arms from one description, mirrored in x. Offsets add up along the chain: the
    // right forearm is at (0.9, 0.2, 0.5) from the spine at height 2.2, so at (0.9, 2.4, 0.5) in
    // the model, and the hand is 0.5 further along z. Melee weapons get a socket on the hand, guns
    // one on the forearm.
    for (bool right : {true, false}) {
        const float x = right ? 0.9f : -0.9f;
        Transform* forearm = bone(right ? "ForearmR" : "ForearmL", robot.aimBoneTransform.Get(), {x, 0.2f, 0.5f});
        Transform* hand = bone(right ? "HandR" : "HandL", forearm, {0.0f, 0.0f, 0.5f});
        (right ? robot.rightForearmBone : robot.leftForearmBone) = forearm;
        (right ? robot.rightHandBone : robot.leftHandBone) = hand;
        (right ? robot.rightArmLowerDef_smr : robot.leftArmLowerDef_smr) =
            &world.CreateObject(right ? "ArmLowerR" : "ArmLowerL", forearm);
        (right ? robot.rightHand_smr : robot.leftHand_smr) = &world.CreateObject(right ? "HandMeshR" : "HandMeshL", hand);
        (right ? robot.meleeWeaponParentRight : robot.meleeWeaponParentLeft) = bone("MeleeSocket", hand, {});
        (right ? robot.fireWeaponParentRight : robot.fireWeaponParentLeft) = bone("GunSocket", forearm, {});
    }

    // Parts enter bodyParts in table order, so the order in the data is the index the robot sees.
    for (const LeagueArmourRecord& a : t.armour) {
        GameObject& partObject = world.CreateObject(a.name, &model);
        partObject.GetTransform().localPosition = a.position;
        auto& part = partObject.AddComponent<game::EnemyModule>();
        auto& look = partObject.AddComponent<engine::MeshRenderer>();
        look.SetSharedMaterial(a.top ? robot.armorTopMaterial : robot.armorBottomMaterial);
        look.localBounds = engine::Bounds(Vector3::Zero(), a.colliderSize);
        part.meshRenderer = &look;
        // The hit box is a child of the part and has the size of its visible bounds, so it follows
        // the part wherever that moves.
        GameObject& trigger = world.CreateObject(a.name + "_Trigger", &partObject.GetTransform());
        trigger.layer = kEnemyLayer;
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        box.size = a.colliderSize;
        box.isTrigger = true;
        part.triggers.emplace_back(&trigger.AddComponent<game::EnemyModuleTrigger>());
        robot.bodyParts.emplace_back(&part);
    }

    GameObject& backs = world.CreateObject("BackAccessories", robot.aimBoneTransform.Get());
    // An entry marked empty still gets an object and a module, unlike an absent shield, which
    // becomes an empty slot.
    for (const LeagueBackRecord& b : t.backAccessories) {
        auto& module = AddOn<game::PlayerEnemyBackModule>(world, "Back_" + b.name, &backs.GetTransform());
        module.emptyModule = b.empty;
        module.robotBodyID = b.robotBodyID;
        robot.backAccessories.emplace_back(&module);
    }

    for (const LeagueShieldRecord& s : t.shields) {
        if (s.absent) {
            // The empty entry keeps the robot's shield indices equal to the table's: with the
            // first shield absent, the second is still shields[1].
            robot.shields.emplace_back();
            continue;
        }
        GameObject& go = world.CreateObject(s.name, &model);
        go.GetTransform().localPosition = {0.0f, 2.0f, 1.2f};
        GameObject& debris = world.CreateObject("Debris", &go.GetTransform());
        for (int i = 0; i < s.parts; ++i) {
            GameObject& piece = world.CreateObject("Piece", &debris.GetTransform());
            piece.AddComponent<engine::MeshRenderer>();
            piece.AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 0.05f};
            // Kinematic, so the pieces stay in place and physics doesn't pull them down until
            // something clears the flag.
            piece.AddComponent<engine::Rigidbody>().isKinematic = true;
            piece.AddComponent<game::EnergyShieldPart>();
        }
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>(s.name);
        material->renderQueue = 3000;
        renderer.SetSharedMaterial(material);
        auto& shield = go.AddComponent<game::PlayerEnemyShield>();
        shield.energyGradient = s.gradient;
        shield.slideTexture = s.slideTexture;
        // Linear alone gives a flat line at 0 from time 0 to 1. The key added at 0.3 with value 1
        // turns it into a pulse: a quick rise, then a slower fall back to 0.
        shield.curveOnHit = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
        shield.curveOnHit.AddKey({0.3f, 1.0f, 0.0f, 0.0f});
        robot.shields.emplace_back(&shield);
    }

    // A kind that builds nothing is logged and yields null, so one bad weapon costs the robot that
    // weapon and not its whole body.
    auto weapon = [&](const LeagueWeaponRecord& r) -> game::EnemyWeaponAbstract* {
        auto* w = engine::Prefabs::Instantiate<game::EnemyWeaponAbstract>(r.kind, &root);
        if (!w) {
            engine::Log::Error("the league robot's weapon kind " + r.kind + " builds no weapon");
            return nullptr;
        }
        DressWeapon(world, *w, r);
        return w;
    };
    robot.weaponFist = weapon(t.fist);
    // Failed weapons are left out instead of stored as null, so weaponsList can be shorter than
    // the table's list and its indices needn't match.
    for (const LeagueWeaponRecord& r : t.weapons)
        if (game::EnemyWeaponAbstract* w = weapon(r)) robot.weaponsList.emplace_back(w);
    // The fist is kept apart from weaponsList and goes straight to the right hand's melee socket.
    // The other weapons stay under the root here. The test covers a fist that could not be built.
    if (auto* fist = robot.weaponFist.Get()) fist->ParentTo(robot.meleeWeaponParentRight.Get());

    robot.teleportFX = &Effect(world, "TeleportFX", &root);
}

}  // namespace

game::PlayerEnemy* BuildLeagueRobot(World& world, Transform* parent) {
    const LeagueRobotTable* table = CurrentLeagueRobotTable();
    // Tested before anything is created, so a null result leaves no half-built robot in the world.
    if (!table) return nullptr;
    RegisterLeagueWeaponKinds();
    game::PlayerEnemy& robot = BuildRobotRoot(world, parent, *table);
    BuildRobotBody(world, *table, robot);
    return &robot;
}

game::PlayerEnemy* BuildLeagueRobotOnNeed(World& world, Transform* parent) {
    const LeagueRobotTable* table = CurrentLeagueRobotTable();
    if (!table) return nullptr;
    // Done now and not in the builder, so the kinds are ready whenever the body is asked for.
    RegisterLeagueWeaponKinds();
    game::PlayerEnemy& robot = BuildRobotRoot(world, parent, *table);
    // World and robot are captured by reference. The robot holds the builder itself, but the world
    // has to be still alive when it runs.
    robot.body.SetBuilder([&world, &robot] {
        // Read when built: a table loaded later counts.
        const LeagueRobotTable* current = CurrentLeagueRobotTable();
        if (!current) {
            engine::Log::Error("the league robot has no table to build its body from; it stays without one");
            return;
        }
        // If another table was loaded in between, the body follows the new one while the root
        // keeps the position, scale and arrival curve of the old.
        BuildRobotBody(world, *current, robot);
    });
    return &robot;
}

}  // namespace content
