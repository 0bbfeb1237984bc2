/*
 * Turns the text of the enemy table into records, then builds scene monsters from those records.
 * Parsing goes from ParseEnemyTable through ReadMonster down to the small field readers, and one
 * shared cache keeps the result that the builders ask for by prefab name. A monster is made in two
 * steps, a root with its basic numbers and then a body with model, parts, weapon and effects;
 * BuildMonster does both at once, BuildMonsterOnNeed leaves the body for later. The body step
 * needs the root step first, as it takes its material from the root. BuildEnemies ties it
 * together: layers, prefabs, the director, then the roster placed under it.
 */
#include "content/enemies/EnemyContent.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "content/battle/BodyShapeContent.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/enemies/BossContent.h"
#include "content/enemies/HerdContent.h"
#include "content/enemies/LeagueRobotContent.h"
#include "content/scene/Builders.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/World.h"
#include "game/core/Shaker.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyCollider.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyModuleTossed.h"
#include "game/enemies/EnemyModuleTrigger.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/LandingFX.h"
#include "game/enemies/Outline.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/league/PlayerEnemy.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector3;
using engine::World;

// The physics layers of the roster: what the aim's ray hits, and the thrown-off copies.
constexpr int kEnemyLayer = 8;
constexpr int kDebrisLayer = 9;

// The position of a name is its enum value: ReadPart casts the index, so "STONE" gives value 2.
// The order must stay in step with EnemyModuleMaterial, and a longer list also needs the loop's
// bound of 5 changed.
constexpr const char* kMaterialNames[] = {"METAL", "BONE", "STONE", "PLASTIC", "GLASS"};

// A missing field marks the reader as failed and also returns false, so a caller can leave before
// it reads further fields of a broken entry.
bool Require(JsonObjectReader& r, const char* name) {
    if (r.Has(name)) return true;
    r.Reject(name, "is missing");
    return false;
}

// An absent field leaves `out` as it was, so the record's default stays in force. A present one
// must hold exactly three numbers: [1, 2] is rejected and `out` is still untouched.
void ReadVector(JsonObjectReader& r, const char* name, Vector3& out) {
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    // When the read itself failed, the length of the list says nothing, so the size check is not
    // reached.
    if (!r.Ok()) return;
    if (v.size() != 3) {
        r.Reject(name, "is not three numbers");
        return;
    }
    out = {v[0], v[1], v[2]};
}

// Unlike most readers here, this one insists on the field being present. Keys are taken in the
// order of the table, without sorting or a check of their times.
void ReadGradient(JsonObjectReader& r, const char* name, engine::Gradient& out) {
    if (!Require(r, name)) return;
    std::vector<engine::GradientColorKey> keys;
    for (JsonObjectReader& k : r.ReadObjects(name)) {
        engine::GradientColorKey key;
        Vector3 c;
        k.Read("time", key.time);
        ReadVector(k, "color", c);
        // The table gives three numbers per colour and alpha is fixed at 1: time 0.5 with [1, 0,
        // 0] becomes opaque red halfway along. No separate alpha keys are passed below.
        key.color = {c.x, c.y, c.z, 1.0f};
        keys.push_back(key);
    }
    out.SetKeys(std::move(keys), {});
}

// Adds to `out` rather than replacing it. Names are not checked at this point; a name the monster
// or part does not know shows up as a warning when it is built.
void ReadSounds(JsonObjectReader& r, const char* name, std::vector<NamedSoundRecord>& out) {
    if (!r.Has(name)) return;
    for (JsonObjectReader& d : r.ReadObjects(name)) {
        NamedSoundRecord sound;
        d.Read("name", sound.name);
        d.Read("clip", sound.clip);
        d.Read("length", sound.length);
        out.push_back(std::move(sound));
    }
}

// Fills one part and may return halfway when a required name is missing, so the record is usable
// only if the reader is still Ok; ReadMonster tests that before it keeps the part.
void ReadPart(JsonObjectReader& r, BodyPartRecord& p) {
    if (!Require(r, "name") || !Require(r, "position")) return;
    r.Read("name", p.name);
    r.Read("kind", p.kind);
    // This proves only that some component is registered under the name. Whether it is really a
    // body part is found out in BuildPart, by the cast there.
    if (r.Ok() && !engine::Prefabs::IsComponentKind(p.kind)) r.Reject("kind", "is not a body-part kind");
    r.Read("maxHealthPercent", p.maxHealthPercent);
    if (r.Has("material")) {
        std::string m;
        r.Read("material", m);
        bool known = false;
        for (int i = 0; i < 5; ++i)
            if (m == kMaterialNames[i]) {
                p.material = static_cast<game::EnemyModuleMaterial>(i);
                known = true;
            }
        // The comparison is exact, capitals included: "METAL" is accepted, "metal" is rejected.
        // With no material field at all the record's default stays.
        if (!known) r.Reject("material", "is not a body-part material");
    }
    ReadVector(r, "position", p.position);
    ReadVector(r, "colliderSize", p.colliderSize);
    r.Read("goodForCoreBoosting", p.goodForCoreBoosting);
    r.Read("splashDamageMultiplier", p.splashDamageMultiplier);
    r.Read("coreCollectChanceMultiplier", p.coreCollectChanceMultiplier);
    r.Read("carriesWeapon", p.carriesWeapon);
    r.Read("reloadable", p.reloadable);
    r.Read("reloadDelayMin", p.reloadDelayMin);
    r.Read("reloadDelayMax", p.reloadDelayMax);
    r.Read("reloadTime", p.reloadTime);
    ReadBodyShapes(r, "shapes", p.shapes);
    if (r.Has("pieces"))
        for (JsonObjectReader& d : r.ReadObjects("pieces")) {
            BodyPartRecord::Piece piece;
            if (!Require(d, "name")) return;
            d.Read("name", piece.name);
            ReadVector(d, "offset", piece.offset);
            ReadBodyShapes(d, "shapes", piece.shapes);
            p.pieces.push_back(std::move(piece));
        }
    ReadSounds(r, "sounds", p.sounds);
    if (r.Has("effects"))
        for (JsonObjectReader& d : r.ReadObjects("effects")) {
            BodyPartRecord::Effect effect;
            d.Read("name", effect.name);
            ReadVector(d, "offset", effect.offset);
            p.effects.push_back(std::move(effect));
        }
    // Checked last and only on an otherwise good entry, so it covers the record's default as well
    // as a number from the table.
    if (r.Ok() && p.maxHealthPercent <= 0.0f) r.Reject("maxHealthPercent", "is not above 0");
}

// Parameters and states are required, while the idle trigger and the bools are optional. State
// names, exits and triggers are stored as given and not matched against one another here;
// BuildMonsterController puts them to use.
void ReadAnimator(JsonObjectReader& r, MonsterRecord& m) {
    JsonObjectReader a = r.ReadObject("animator");
    if (!Require(a, "parameters") || !Require(a, "states")) return;
    a.Read("parameters", m.animatorParameters);
    a.Read("idleTrigger", m.idleTrigger);
    // Picks which of the parameters become bools instead of triggers. A name listed here but not
    // among the parameters adds nothing to the controller.
    if (a.Has("bools")) a.Read("bools", m.animatorBools);
    for (JsonObjectReader& s : a.ReadObjects("states")) {
        AnimatorStateRecord state;
        if (!Require(s, "name")) return;
        s.Read("name", state.name);
        s.Read("length", state.length);
        s.Read("loop", state.loop);
        s.Read("trigger", state.trigger);
        s.Read("exit", state.exit);
        m.animatorStates.push_back(std::move(state));
    }
}

// One to three bounds of an attack roll, rising within [0, 1].
void ReadRollBounds(JsonObjectReader& r, const char* name, game::AttackRoll::Bounds& out) {
    if (!r.Has(name)) return;
    std::vector<float> v;
    r.Read(name, v);
    if (!r.Ok()) return;
    // The size is tested first so that the copy below cannot write past the fixed array `at`.
    bool sound = !v.empty() && v.size() <= static_cast<size_t>(game::AttackRoll::kMaxBounds);
    // Stops at the first bad bound. Equal neighbours pass, so 0.5, 0.5, 0.9 is accepted, while
    // 0.6, 0.3 fails at its second number.
    for (size_t i = 0; sound && i < v.size(); ++i)
        sound = v[i] >= 0.0f && v[i] <= 1.0f && (i == 0 || v[i] >= v[i - 1]);
    if (!sound) {
        r.Reject(name, "is not one to three rising bounds from 0 to 1");
        return;
    }
    // Cleared before the copy, so that a shorter list does not leave an earlier third bound
    // behind: with two new numbers, `count` becomes 2 and the rest is back at its initial value.
    out = {};
    for (size_t i = 0; i < v.size(); ++i)
        out.at[i] = v[i];
    out.count = static_cast<int>(v.size());
}

// Fills the record in place, with optional fields keeping their defaults. It can return early or
// go on after a rejected field, so callers must look at the reader's state before using `m`.
void ReadMonster(JsonObjectReader& r, MonsterRecord& m) {
    if (!Require(r, "prefab") || !Require(r, "id") || !Require(r, "animator") || !Require(r, "bodyParts"))
        return;
    r.Read("prefab", m.prefab);
    r.Read("kind", m.kind);
    // An entry without a kind is built as the kind that bears its prefab's name. This has to come
    // before the check below, which would otherwise look up an empty name.
    if (r.Ok() && m.kind.empty()) m.kind = m.prefab;
    // The error is pinned to the field the name really came from: the kind when the entry gives
    // one, else the prefab.
    if (r.Ok() && !engine::Prefabs::IsComponentKind(m.kind))
        r.Reject(r.Has("kind") ? "kind" : "prefab", "names no kind of monster");
    r.Read("id", m.id);
    r.Read("enemyName", m.enemyName);
    r.Read("enemySprite", m.enemySprite);
    r.Read("healthTotal", m.healthTotal);
    r.Read("useWeapon", m.useWeapon);
    r.Read("alteredOnPlanetID_Mod2", m.alteredOnPlanetID_Mod2);
    r.Read("material", m.material);
    r.Read("texture", m.texture);
    if (r.Has("damageSound")) {
        JsonObjectReader d = r.ReadObject("damageSound");
        d.Read("clip", m.damageSound);
        d.Read("length", m.damageSoundLength);
    }
    ReadSounds(r, "sounds", m.sounds);
    if (r.Has("poses"))
        for (JsonObjectReader& d : r.ReadObjects("poses")) {
            MonsterRecord::Pose pose;
            d.Read("name", pose.name);
            ReadVector(d, "value", pose.value);
            m.poses.push_back(std::move(pose));
        }
    if (r.Has("curves"))
        for (JsonObjectReader& d : r.ReadObjects("curves")) {
            MonsterRecord::Curve curve;
            d.Read("name", curve.name);
            d.Read("keys", curve.keys);
            // Keys lie flat, four numbers after one another: 8 numbers are two keys, 6 are
            // rejected. BuildMonsterBody cuts the list in steps of four and would drop a remainder
            // without a word.
            if (d.Ok() && (curve.keys.empty() || curve.keys.size() % 4 != 0))
                d.Reject("keys", "needs keys of four numbers");
            m.curves.push_back(std::move(curve));
        }
    if (r.Has("colors"))
        for (JsonObjectReader& d : r.ReadObjects("colors")) {
            MonsterRecord::Colors colors;
            d.Read("name", colors.name);
            ReadGradient(d, "gradient", colors.gradient);
            m.colors.push_back(std::move(colors));
        }
    if (r.Has("projectiles")) {
        JsonObjectReader d = r.ReadObject("projectiles");
        d.Read("count", m.projectileCount);
        d.Read("part", m.projectilePart);
        ReadVector(d, "muzzle", m.projectileMuzzle);
        ReadBodyShapes(d, "shapes", m.projectileShapes);
        // The count is the number of shot objects made in advance for the monster, so the limit
        // bounds how many objects one entry can create. 0 makes neither shots nor a muzzle effect.
        if (d.Ok() && (m.projectileCount < 0 || m.projectileCount > 16)) d.Reject("count", "is not 0 to 16");
    }
    if (r.Has("effects"))
        for (JsonObjectReader& d : r.ReadObjects("effects")) {
            MonsterRecord::Effect effect;
            d.Read("name", effect.name);
            d.Read("part", effect.part);
            d.Read("loop", effect.loop);
            d.Read("size", effect.size);
            d.Read("speed", effect.speed);
            d.Read("color", effect.color);
            // Runs whether or not the entry names a colour, so either the entry or the record's
            // default has to supply four numbers.
            if (d.Ok() && effect.color.size() != 4) d.Reject("color", "is not four numbers");
            if (d.Ok() && effect.size <= 0.0f) d.Reject("size", "is not above 0");
            ReadVector(d, "position", effect.position);
            m.effects.push_back(std::move(effect));
        }
    if (r.Has("bones"))
        for (JsonObjectReader& d : r.ReadObjects("bones")) {
            MonsterRecord::Bone bone;
            if (!Require(d, "name")) return;
            d.Read("name", bone.name);
            d.Read("part", bone.part);
            // The presence of a position decides, not its value: [0, 0, 0] still gives the bone a
            // node of its own, while no position makes the name stand for the part or model
            // itself.
            bone.ownNode = d.Has("position");
            ReadVector(d, "position", bone.position);
            m.bones.push_back(std::move(bone));
        }
    if (r.Has("helpers"))
        for (JsonObjectReader& d : r.ReadObjects("helpers")) {
            MonsterRecord::Helper helper;
            if (!Require(d, "name") || !Require(d, "kind")) return;
            d.Read("name", helper.name);
            d.Read("kind", helper.kind);
            d.Read("part", helper.part);
            // A helper's kind must be one that can be added to an existing object, as
            // BuildMonsterBody creates the object first and then adds the kind to it.
            if (d.Ok() && !engine::Prefabs::IsComponentKind(helper.kind)) d.Reject("kind", "is not a component kind");
            m.helpers.push_back(std::move(helper));
        }
    // Matched by name against the body parts when the body is built. A name that fits no part is
    // not rejected here and simply sets no target there.
    r.Read("healthBarPart", m.healthBarPart);
    ReadVector(r, "healthBarTargetOffset", m.healthBarTargetOffset);
    ReadVector(r, "stunnedEffectTargetOffset", m.stunnedEffectTargetOffset);
    ReadVector(r, "auraBone", m.auraBone);
    if (r.Has("auraTransform")) {
        JsonObjectReader t = r.ReadObject("auraTransform");
        ReadVector(t, "position", m.auraTransform.position);
        ReadVector(t, "rotation", m.auraTransform.rotation);
        ReadVector(t, "scale", m.auraTransform.scale);
    }
    if (r.Has("bodyCollider")) {
        JsonObjectReader b = r.ReadObject("bodyCollider");
        ReadVector(b, "center", m.bodyCenter);
        b.Read("radius", m.bodyRadius);
        b.Read("height", m.bodyHeight);
    }
    ReadBodyShapes(r, "bodyShapes", m.bodyShapes);
    if (r.Has("attackRoll")) {
        JsonObjectReader roll = r.ReadObject("attackRoll");
        if (Require(roll, "full")) ReadRollBounds(roll, "full", m.attackRoll.full);
        // ReadRollBounds leaves an absent field alone, so without this an entry that gives only
        // "full" would keep the record's default reduced bounds beside its own full ones.
        m.attackRoll.reduced = {};
        ReadRollBounds(roll, "reduced", m.attackRoll.reduced);
    }
    if (r.Has("altered")) {
        JsonObjectReader a = r.ReadObject("altered");
        a.Read("healthTotal", m.altered.healthTotal);
        a.Read("blockTimeLong", m.altered.blockTimeLong);
        a.Read("blockActionUnderDangerFrequency", m.altered.blockActionUnderDangerFrequency);
        a.Read("playerPrepareAttackTimeToBlock", m.altered.playerPrepareAttackTimeToBlock);
        a.Read("delayBetweenActionsMin", m.altered.delayBetweenActionsMin);
        a.Read("delayBetweenActionsMax", m.altered.delayBetweenActionsMax);
        a.Read("useWeapon", m.altered.useWeapon);
        a.Read("texture", m.altered.texture);
    }
    if (r.Has("weapon")) {
        JsonObjectReader w = r.ReadObject("weapon");
        w.Read("kind", m.weaponKind);
        // Object kinds, not component kinds: a weapon is built as an object of its own under the
        // part that carries it. Once the entry has a weapon block, its kind has to be a registered
        // one.
        if (w.Ok() && !engine::Prefabs::IsObjectKind(m.weaponKind)) w.Reject("kind", "is not a monster weapon");
        w.Read("projectile", m.weaponProjectile);
        // An empty projectile is allowed and means that the weapon names none; only a given name
        // has to be registered.
        if (w.Ok() && !m.weaponProjectile.empty() && !engine::Prefabs::IsObjectKind(m.weaponProjectile))
            w.Reject("projectile", "is not a projectile kind");
        ReadVector(w, "muzzle", m.weaponMuzzle);
        ReadBodyShapes(w, "shapes", m.weaponShapes);
        ReadBodyShapes(w, "shotShapes", m.shotShapes);
    }
    ReadAnimator(r, m);
    for (JsonObjectReader& p : r.ReadObjects("bodyParts")) {
        BodyPartRecord part;
        ReadPart(p, part);
        // The first bad part ends the reading of the monster, and the half-filled part is not
        // added.
        if (!p.Ok()) return;
        m.bodyParts.push_back(std::move(part));
    }
    // The check at the top only proves that the field exists; an empty list would get past it.
    if (r.Ok() && m.bodyParts.empty()) r.Reject("bodyParts", "has no body parts");
    // One set of values for the whole monster: BuildPartPieces copies it to the thrown-off copy of
    // each body part.
    if (r.Has("tossedCopy")) {
        JsonObjectReader t = r.ReadObject("tossedCopy");
        t.Read("disposable", m.tossedDisposable);
        t.Read("disposeDelay", m.tossedDisposeDelay);
        t.Read("disposeTime", m.tossedDisposeTime);
        t.Read("mass", m.tossedMass);
    }
    r.Read("pivot", m.pivot);
    if (r.Has("flags"))
        for (JsonObjectReader& d : r.ReadObjects("flags")) {
            MonsterRecord::Flag flag;
            d.Read("name", flag.name);
            d.Read("value", flag.value);
            m.flags.push_back(std::move(flag));
        }
    // BuildEnemies gives the first special monster a place of its own on the director instead of a
    // place in the list of enemies.
    r.Read("special", m.special);
    if (r.Has("songs"))
        for (JsonObjectReader& d : r.ReadObjects("songs")) {
            MonsterRecord::Sound song;
            if (!Require(d, "name") || !Require(d, "clip")) return;
            d.Read("name", song.name);
            d.Read("clip", song.clip);
            d.Read("length", song.length);
            if (d.Ok() && song.length <= 0.0f) d.Reject("length", "is not above 0");
            m.songs.push_back(std::move(song));
        }
    // Comes late so that it judges the final value, be it from the table or the default.
    if (r.Ok() && m.healthTotal <= 0.0f) r.Reject("healthTotal", "is not above 0");
    r.Read("sceneKind", m.sceneKind);
    // Empty means that the monster has no scene kind. A given one is instantiated under the root
    // once the parts, effects, bones and shots exist.
    if (r.Ok() && !m.sceneKind.empty() && !engine::Prefabs::IsObjectKind(m.sceneKind))
        r.Reject("sceneKind", "is not a monster scene kind");
}

// Made at the first call and shared by the load, lookup and controller functions below, so they
// all speak of the same table and the same generation number.
TableCache<EnemyTable>& Cache() {
    static TableCache<EnemyTable> cache("enemies.json", "the enemy table", ParseEnemyTable);
    return cache;
}

// The kept table's monster controllers, by the monster's place in it: built on first use and
// kept with the table, as the engine's resources start empty with every new scene.
struct KeptControllers {
    unsigned generation = 0;  // of the table they were built for
    std::vector<std::shared_ptr<const engine::AnimatorController>> controllers;
};

// The controller kept for a record of the kept table; records of any other table (a test's
// own, a copy) get a fresh one each time.
std::shared_ptr<const engine::AnimatorController> TableController(const MonsterRecord& m) {
    TableCache<EnemyTable>& cache = Cache();
    // Without a kept table there is nothing that `m` could belong to, so Find is not called and
    // the record gets its own controller.
    const EnemyTable* loaded = cache.Kept() ? cache.Find() : nullptr;
    if (!loaded || loaded->monsters.empty()) return BuildMonsterController(m);
    const MonsterRecord* first = loaded->monsters.data();
    // Membership is judged by address, not by name. With three monsters, the record at first + 2
    // is the table's own and gets slot 2; a copy of it lies outside the array and is built afresh,
    // as its states may differ.
    if (&m < first || &m >= first + loaded->monsters.size()) return BuildMonsterController(m);
    static KeptControllers kept;
    // A new generation means another table is kept, where the same slot may hold a different
    // monster. Dropping the old list keeps a reloaded entry from getting a controller made of its
    // former states.
    if (kept.generation != cache.Generation()) kept = {cache.Generation(), {}};
    auto& controllers = kept.controllers;
    // Opens null slots for a fresh list. Within one generation the size stays the same, so the
    // controllers already there remain.
    controllers.resize(loaded->monsters.size());
    // A reference into the list, so that the assignment below also stores the new controller for
    // the next caller.
    std::shared_ptr<const engine::AnimatorController>& controller = controllers[static_cast<size_t>(&m - first)];
    if (!controller) controller = BuildMonsterController(m);
    return controller;
}

// A name of the monster's entry that its class has no field for: authored, never read.
void WarnUnread(const MonsterRecord& m, const std::string& what, const std::string& name) {
    engine::Log::Warning("the enemy table: " + m.prefab + " has no " + what + " " + name + " (not read)");
}

}  // namespace

// Base settings for a short effect that waits to be played. Callers change the result where they
// need to, as BuildMonsterBody does with loop, size, speed and colour.
engine::ParticleSystem& AddMonsterEffect(World& world, const std::string& name, Transform* parent) {
    auto& fx = AddOn<engine::ParticleSystem>(world, name, parent);
    fx.main.playOnAwake = false;
    fx.main.loop = false;
    fx.main.duration = 0.5f;
    fx.main.startLifetime = 0.6f;
    fx.main.maxParticles = 32;
    // At 20 particles a second for 0.5 seconds one run emits about 10, well under the limit of 32;
    // looping, about 12 are alive at a time with a lifetime of 0.6.
    fx.emission.rateOverTime = 20.0f;
    return fx;
}

// Sets the material and nothing else. The builders of parts and thrown-off copies set the drawing
// bounds themselves afterwards.
engine::MeshRenderer& AddMonsterRenderer(GameObject& object, const std::shared_ptr<engine::Material>& material) {
    auto& r = object.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(material);
    return r;
}

namespace {

// Shared by material name within the scene's resources. The first monster to use a name decides
// the textures: a second one with the same material name gets that material even if its own entry
// names another texture.
std::shared_ptr<engine::Material> MonsterMaterial(const MonsterRecord& m) {
    if (engine::Resources::Contains(m.material))
        if (auto shared = engine::Resources::Load<engine::Material>(m.material)) return shared;
    auto material = std::make_shared<engine::Material>(m.material);
    material->SetColor("_EmissionColor", {0.11764706f, 0.11764706f, 0.11764706f, 1.0f});
    material->SetTexture("_MainTex", m.texture);
    material->SetTexture("_EmissionMap", m.texture);
    // Registered under the same name that is looked up above, so that the next monster with it
    // takes the shortcut.
    engine::Resources::Register(m.material, material);
    return material;
}

// Looks in two places: first the resources, which start empty with a new scene, then the
// controllers kept with the table, which outlive the scene. A second visit to a scene therefore
// registers the kept controller again instead of building it anew.
std::shared_ptr<const engine::AnimatorController> MonsterController(const MonsterRecord& m) {
    const std::string name = m.prefab + "_Animator";
    if (engine::Resources::Contains(name))
        if (auto shared = engine::Resources::Load<engine::AnimatorController>(name)) return shared;
    std::shared_ptr<const engine::AnimatorController> controller = TableController(m);
    engine::Resources::Register(name, controller);
    return controller;
}

// A body part's trigger on the enemy layer and its physics copy beside the model, thrown from
// where the part was; shared by every part kind.
void BuildPartPieces(World& world, const MonsterRecord& m, const BodyPartRecord& p, game::EnemyModule& part,
                     Transform& root, const std::shared_ptr<engine::Material>& material) {
    // Plain copies of the record's numbers. They are set while the part is still hidden, before a
    // fight can use them.
    part.maxHealthPercent = p.maxHealthPercent;
    part.moduleMaterial = p.material;
    part.goodForCoreBoosting = p.goodForCoreBoosting;
    part.splashDamageMultiplier = p.splashDamageMultiplier;
    part.coreCollectChanceMultiplier = p.coreCollectChanceMultiplier;
    part.reloadable = p.reloadable;
    part.reloadDelayMin = p.reloadDelayMin;
    part.reloadDelayMax = p.reloadDelayMax;
    part.reloadTime = p.reloadTime;
    part.reloadScaleTransform = &part.GetTransform();
    part.coreBoostedFX_parent = &part.GetTransform();

    // A child of the part, so the area that can be hit moves with it and is hidden with it.
    GameObject& triggerObject = world.CreateObject(p.name + "_Trigger", &part.GetTransform());
    triggerObject.layer = kEnemyLayer;
    // Added switched off, as the trigger's Init switches it off: it first comes into the physics
    // when the part is shown in a fight, not for a moment at start-up.
    triggerObject.SetActive(false);
    auto& box = triggerObject.AddComponent<engine::BoxCollider>();
    box.size = p.colliderSize;
    box.isTrigger = true;
    box.SetEnabled(false);
    part.triggers.emplace_back(&triggerObject.AddComponent<game::EnemyModuleTrigger>());
    // Can be switched on now, as its box is disabled and the part above it is still hidden. From
    // here on, showing the part is enough to bring the trigger object to life.
    triggerObject.SetActive(true);

    // Hangs from the root and not from the model, so that the model's shaking and animation do not
    // drag a thrown piece along.
    GameObject& copyObject = world.CreateObject(p.name + "_Tossed", &root);
    // Hidden from the start: its Init hides it anyway, and its body, collider and renderer then
    // first come into the physics and the drawing when the part is thrown, not for a moment at
    // start-up.
    copyObject.SetActive(false);
    copyObject.layer = kDebrisLayer;
    // The same offset as the part has under the model, here measured from the root.
    copyObject.GetTransform().localPosition = p.position;
    auto& copyRenderer = AddMonsterRenderer(copyObject, material);
    copyRenderer.localBounds = engine::Bounds(Vector3::Zero(), p.colliderSize);
    AddBodyShapes(copyObject, p.shapes);
    auto& body = copyObject.AddComponent<engine::Rigidbody>();
    body.mass = m.tossedMass;
    // Kinematic, so that gravity and pushes do not move the body as long as this stays set.
    body.isKinematic = true;
    auto& copyCollider = copyObject.AddComponent<engine::MeshCollider>();
    // Both the drawing bounds and the collider take their extent from the part's collider size,
    // centred on the object, so one number in the table changes trigger and thrown piece together.
    copyCollider.meshBounds = engine::Bounds(Vector3::Zero(), p.colliderSize);
    copyCollider.convex = true;
    auto& copy = copyObject.AddComponent<game::EnemyModuleTossed>();
    // Ties the copy to the living part's transform, which is where it has to start from when it
    // comes off.
    copy.rootBoneTransform = &part.GetTransform();
    copy.disposable = m.tossedDisposable;
    copy.disposeDelay = m.tossedDisposeDelay;
    copy.disposeTime = m.tossedDisposeTime;
    part.partTossed = copy;
}

// One body part: its piece of the model with outline, its trigger on the enemy layer and its
// physics copy beside the model, thrown from where the part was.
game::EnemyModule* BuildPart(World& world, const MonsterRecord& m, const BodyPartRecord& p, Transform& model,
                             Transform& root, const std::shared_ptr<engine::Material>& material) {
    GameObject& object = world.CreateObject(p.name, &model);
    // Built hidden, so that the part and what hangs from it first wake when a fight prepares it
    // rather than for a moment at start-up; a kind whose Init keeps it showing is shown below.
    object.SetActive(false);
    object.GetTransform().localPosition = p.position;
    engine::MeshRenderer& renderer = AddMonsterRenderer(object, material);
    // Bounds come from the collider size, not from the shapes, so a shape that reaches far beyond
    // the collider is not covered by them.
    renderer.localBounds = engine::Bounds(Vector3::Zero(), p.colliderSize);
    AddBodyShapes(object, p.shapes);
    object.AddComponent<game::Outline>();
    // The table's check let any component kind through, so the cast can fail here. The caller then
    // skips the part: it stays visible in the model but is not among the monster's body parts.
    auto* part = dynamic_cast<game::EnemyModule*>(engine::Prefabs::AddKind(p.kind, object));
    if (!part) {
        engine::Log::Error(m.prefab + ": the body part " + p.name + " is of no body-part kind");
        object.SetActive(true);  // no Init will ever hide it
        return nullptr;
    }
    BuildPartPieces(world, m, p, *part, root, material);
    // Pieces are gathered first and handed over in one call, in the order of the table. Their
    // offsets are relative to the part.
    if (!p.pieces.empty()) {
        std::vector<GameObject*> pieces;
        for (const BodyPartRecord::Piece& piece : p.pieces) {
            GameObject& pieceObject = world.CreateObject(piece.name, &object.GetTransform());
            pieceObject.GetTransform().localPosition = piece.offset;
            // Skinned, as the part kinds blink their pieces through that renderer.
            pieceObject.AddComponent<engine::SkinnedMeshRenderer>().SetSharedMaterial(material);
            AddBodyShapes(pieceObject, piece.shapes);
            pieces.push_back(&pieceObject);
        }
        part->SetPieces(pieces);
    }
    // A refused name costs only a warning and the sound; the rest of the part is still built.
    for (const NamedSoundRecord& sound : p.sounds)
        if (!part->SetSound(sound.name, engine::AudioClip::Create(sound.clip, sound.length)))
            WarnUnread(m, "part " + p.name + " sound", sound.name);
    for (const BodyPartRecord::Effect& e : p.effects) {
        engine::ParticleSystem& fx = AddMonsterEffect(world, e.name, &object.GetTransform());
        fx.GetTransform().localPosition = e.offset;
        if (!part->SetEffect(e.name, &fx)) WarnUnread(m, "part " + p.name + " effect", e.name);
    }
    // Done last, so that a part which shows from the start wakes with its pieces, sounds and
    // effects already in place.
    if (!part->HiddenByInit()) object.SetActive(true);
    return part;
}

}  // namespace

// `rootObject` is set in either case, also when null is returned; BuildMonster relies on this to
// give back the bare object. What is filled in here can be read from a monster whose body is not
// built yet.
game::Enemy* BuildMonsterRoot(World& world, Transform* parent, const MonsterRecord& m, GameObject*& rootObject) {
    rootObject = &world.CreateObject(m.prefab, parent);
    auto* enemy = dynamic_cast<game::Enemy*>(engine::Prefabs::AddKind(m.kind, *rootObject));
    if (!enemy) {
        engine::Log::Error(m.prefab + ": its kind " + m.kind + " is no enemy; it stays a bare object");
        return nullptr;
    }
    game::Enemy& robot = *enemy;
    robot.id = m.id;
    robot.enemyName = m.enemyName;
    robot.enemySprite = m.enemySprite;
    robot.healthTotal = m.healthTotal;
    robot.useWeapon_ = m.useWeapon;
    robot.attackRoll = m.attackRoll;
    robot.alteredOnPlanetID_Mod2 = m.alteredOnPlanetID_Mod2;
    robot.texture = m.texture;
    // BuildMonsterBody takes the material from this field for the torso, parts, weapon and shots,
    // so it must be set before the body is built.
    robot.material = MonsterMaterial(m);
    robot.healthBarTargetOffset = m.healthBarTargetOffset;
    robot.stunnedEffectTargetOffset = m.stunnedEffectTargetOffset;
    robot.auraTransformValues = m.auraTransform;
    return enemy;
}

// Expects a robot from BuildMonsterRoot and is meant to run once, as another run would create a
// second set of objects. The parts are built before effects, bones, helpers and shots, because
// those find the part they hang from by name.
void BuildMonsterBody(World& world, const EnemyTable& table, const MonsterRecord& m, game::Enemy& robot) {
    Transform& root = robot.GetTransform();
    if (!m.damageSound.empty()) robot.dmgClip = engine::AudioClip::Create(m.damageSound, m.damageSoundLength);
    for (const MonsterRecord::Sound& sound : m.sounds)
        if (!robot.SetSound(sound.name, engine::AudioClip::Create(sound.clip, sound.length)))
            WarnUnread(m, "sound", sound.name);
    for (const MonsterRecord::Pose& pose : m.poses)
        if (!robot.SetPose(pose.name, pose.value)) WarnUnread(m, "pose", pose.name);
    for (const MonsterRecord::Curve& c : m.curves) {
        std::vector<engine::Keyframe> keys;
        // Walks the flat list in groups of four: 8 numbers are read at i = 0 and i = 4. The bound
        // i + 3 keeps the last access inside the list.
        for (size_t i = 0; i + 3 < c.keys.size(); i += 4)
            keys.push_back({c.keys[i], c.keys[i + 1], c.keys[i + 2], c.keys[i + 3]});
        if (!robot.SetCurve(c.name, engine::AnimationCurve(std::move(keys)))) WarnUnread(m, "curve", c.name);
    }
    for (const MonsterRecord::Colors& c : m.colors)
        if (!robot.SetGradient(c.name, c.gradient)) WarnUnread(m, "colors", c.name);
    for (const MonsterRecord::Flag& f : m.flags)
        if (!robot.SetFlag(f.name, f.value)) WarnUnread(m, "flag", f.name);

    // The body carries the monster's whole-body moves; the model under it shakes on its own.
    GameObject& bodyMover = world.CreateObject("Body", &root);
    // The chain is root, Body, Model, then Pivot if there is one, then the parts. Keeping the
    // levels apart lets whole-body moves, shaking and pivot turns add up without overwriting one
    // another's transforms.
    GameObject& modelObject = world.CreateObject("Model", &bodyMover.GetTransform());
    robot.shaker = &modelObject.AddComponent<game::Shaker>();
    auto& animator = modelObject.AddComponent<engine::Animator>();
    animator.SetController(MonsterController(m));
    // With a pivot, everything on the model hangs from it, so the monster turns it all.
    Transform& model = m.pivot.empty() ? modelObject.GetTransform()
                                       : world.CreateObject("Pivot", &modelObject.GetTransform()).GetTransform();
    // The table's pivot name is the name of a bone on the monster's class; the object itself is
    // called "Pivot" whatever the name. A class without such a bone gives a warning, and the parts
    // still hang from the pivot.
    if (!m.pivot.empty() && !robot.SetBone(m.pivot, &model)) WarnUnread(m, "pivot", m.pivot);

    GameObject& bodyObject = world.CreateObject("BodyCollider", &model);
    // On the enemy layer like the part triggers, so the aim's ray can meet the body as a whole
    // between the parts.
    bodyObject.layer = kEnemyLayer;
    auto& capsule = bodyObject.AddComponent<engine::CapsuleCollider>();
    capsule.center = m.bodyCenter;
    capsule.radius = m.bodyRadius;
    capsule.height = m.bodyHeight;
    capsule.isTrigger = true;
    bodyObject.AddComponent<game::EnemyCollider>();

    GameObject& auraBone = world.CreateObject("AuraBone", &model);
    auraBone.GetTransform().localPosition = m.auraBone;
    robot.auraBoneTransform = &auraBone.GetTransform();

    // The altered form is a set of replacement numbers on a child object; nothing of the normal
    // values set on the root is changed here.
    GameObject& alteredObject = world.CreateObject("Altered", &root);
    auto& alt = alteredObject.AddComponent<game::EnemyAltered>();
    alt.healthTotal = m.altered.healthTotal;
    alt.blockTimeLong = m.altered.blockTimeLong;
    alt.blockActionUnderDangerFrequency = m.altered.blockActionUnderDangerFrequency;
    alt.playerPrepareAttackTimeToBlock = m.altered.playerPrepareAttackTimeToBlock;
    alt.delayBetweenActionsMin = m.altered.delayBetweenActionsMin;
    alt.delayBetweenActionsMax = m.altered.delayBetweenActionsMax;
    alt.useWeapon = m.altered.useWeapon;
    alt.texture = m.altered.texture;
    robot.alteredVersion = alt;

    const std::shared_ptr<engine::Material> material = robot.material;
    if (!m.bodyShapes.empty()) {
        GameObject& torso = world.CreateObject("Torso", &model);
        AddMonsterRenderer(torso, material);
        AddBodyShapes(torso, m.bodyShapes);
    }
    // The table's order is kept in the monster's list of parts. A part whose kind did not fit is
    // left out, so a place in that list can differ from the place in the table.
    for (const BodyPartRecord& p : m.bodyParts) {
        game::EnemyModule* part = BuildPart(world, m, p, model, root, material);
        if (!part) continue;
        robot.bodyParts.emplace_back(part);
        // The health bar and the stunned effect follow the same part and differ only by their
        // offsets from the root step. If two parts share the name, the later one wins.
        if (p.name == m.healthBarPart) {
            robot.healthBarTargetTransform = &part->GetTransform();
            robot.stunnedEffectTargetTransform = &part->GetTransform();
        }
        if (!p.carriesWeapon) continue;
        // With several carrying parts, each keeps its own weapon, while the monster's own field
        // ends up with the last one built. A failed build leaves both fields as they were.
        if (game::EnemyWeaponAbstract* weapon = BuildMonsterWeapon(world, table, m, part->GetTransform(), material)) {
            robot.weapon = weapon;
            part->relatedWeapon = weapon;
        }
    }
    for (const MonsterRecord::Effect& e : m.effects) {
        // Starts at the model, so an empty or unknown part name still gives the effect a place.
        // The search runs through to the end, so the last part of that name is taken; bones,
        // helpers and shots follow the same rule.
        Transform* at = &model;
        for (const engine::Ref<game::EnemyModule>& part : robot.bodyParts)
            if (part && part->GetGameObject().name == e.part) at = &part->GetTransform();
        engine::ParticleSystem& fx = AddMonsterEffect(world, e.name, at);
        fx.main.loop = e.loop;
        fx.main.startSize = e.size;
        fx.main.startSpeed = e.speed;
        // Tested again since a record need not have come through the table's checks; with another
        // length the effect keeps its own start colour.
        if (e.color.size() == 4) fx.main.startColor = {e.color[0], e.color[1], e.color[2], e.color[3]};
        fx.GetTransform().localPosition = e.position;
        if (!robot.SetEffect(e.name, &fx)) WarnUnread(m, "effect", e.name);
    }
    for (const MonsterRecord::Bone& b : m.bones) {
        Transform* at = &model;
        for (const engine::Ref<game::EnemyModule>& part : robot.bodyParts)
            if (part && part->GetGameObject().name == b.part) at = &part->GetTransform();
        // No object is made in this case: the bone's name refers straight to the part or the model
        // and moves with it.
        if (!b.ownNode) {
            if (!robot.SetBone(b.name, at)) WarnUnread(m, "bone", b.name);
            continue;
        }
        GameObject& bone = world.CreateObject(b.name, at);
        bone.GetTransform().localPosition = b.position;
        if (!robot.SetBone(b.name, &bone.GetTransform())) WarnUnread(m, "bone", b.name);
    }
    for (const MonsterRecord::Helper& h : m.helpers) {
        Transform* at = &model;
        for (const engine::Ref<game::EnemyModule>& part : robot.bodyParts)
            if (part && part->GetGameObject().name == h.part) at = &part->GetTransform();
        // The new component is not handed to the monster here. Its name and its place under the
        // part or model are what the table decides.
        engine::Prefabs::AddKind(h.kind, world.CreateObject(h.name, at));
    }
    // Shots are made in advance and share one muzzle effect. A count of 3 gives Shot0, Shot1 and
    // Shot2, hanging from the same part.
    if (m.projectileCount > 0) {
        Transform* at = &model;
        for (const engine::Ref<game::EnemyModule>& part : robot.bodyParts)
            if (part && part->GetGameObject().name == m.projectilePart) at = &part->GetTransform();
        engine::ParticleSystem& flash = AddMonsterEffect(world, "ShotMuzzle", at);
        flash.GetTransform().localPosition = m.projectileMuzzle;
        for (int i = 0; i < m.projectileCount; ++i) {
            GameObject& shot = world.CreateObject("Shot" + std::to_string(i), at);
            // Scales the shapes as well: a shape one unit wide in the table appears 0.2 wide under
            // an unscaled parent.
            shot.GetTransform().localScale = {0.2f, 0.2f, 0.2f};
            AddMonsterRenderer(shot, material);
            AddBodyShapes(shot, m.projectileShapes);
            shot.AddComponent<game::EnemyProjectile>().muzzleTransform = &flash.GetTransform();
        }
    }
    // The arguments are a temporary that ends with this statement, so a kind may use them while it
    // builds but must not keep a pointer to them.
    if (!m.sceneKind.empty()) engine::Prefabs::InstantiateKind(m.sceneKind, root, MonsterPartArgs(table, m, material));
    // Each song gets an object of its own that is left switched off, so songs can be started and
    // stopped one by one through their objects.
    for (const MonsterRecord::Sound& song : m.songs) {
        GameObject& songObject = world.CreateObject(song.name, &root);
        auto& source = songObject.AddComponent<engine::AudioSource>();
        source.clip = engine::AudioClip::Create(song.clip, song.length);
        source.loop = true;
        source.playOnAwake = true;
        songObject.SetActive(false);
    }
}

// Root and body in one go. When the kind is no enemy the bare root is returned without a body, so
// the reference is valid in either case.
GameObject& BuildMonster(World& world, Transform* parent, const EnemyTable& table, const MonsterRecord& m) {
    GameObject* rootObject = nullptr;
    if (game::Enemy* robot = BuildMonsterRoot(world, parent, m, rootObject)) BuildMonsterBody(world, table, m, *robot);
    return *rootObject;
}

// Gives a monster that can already be listed, placed and asked for its name or health, at the cost
// of one object. If the kind is no enemy it returns null and the bare root stays under the parent.
game::Enemy* BuildMonsterOnNeed(World& world, Transform* parent, const MonsterRecord& m) {
    GameObject* rootObject = nullptr;
    game::Enemy* robot = BuildMonsterRoot(world, parent, m, rootObject);
    if (!robot) return nullptr;
    // Keeps the prefab's name and not the record, whose address ends with its table when another
    // is loaded. World and robot are held by address and must still exist when the builder runs.
    // Root values stay those of the first table, while the body follows the one current then.
    robot->body.SetBuilder([&world, robot, prefab = m.prefab] {
        // Read when built, as the prefab's builder does: a table loaded later counts.
        const EnemyTable* current = CurrentEnemyTable();
        const MonsterRecord* record = current ? current->Find(prefab) : nullptr;
        if (!record) {
            engine::Log::Error(prefab + ": no record in the enemy table; it stays without a body");
            return;
        }
        BuildMonsterBody(world, *current, *record, *robot);
    });
    return robot;
}

// Returns null when nothing was built or when what was built has no weapon component on its root
// object; only the second case is logged here, and the object then stays under the carrier.
game::EnemyWeaponAbstract* BuildMonsterWeapon(World& world, const EnemyTable& table, const MonsterRecord& monster,
                                              Transform& carrier, const std::shared_ptr<engine::Material>& material) {
    (void)world;  // the kind builds in the carrier's world
    const MonsterPartArgs args(table, monster, material);
    GameObject* root = engine::Prefabs::InstantiateKind(monster.weaponKind, carrier, args);
    auto* weapon = root ? root->GetComponent<game::EnemyWeaponAbstract>() : nullptr;
    if (root && !weapon) engine::Log::Error(monster.prefab + ": its weapon kind " + monster.weaponKind + " builds no weapon");
    return weapon;
}

// Compares the names one after another and returns a pointer into the list, so it holds only as
// long as the table is neither changed nor replaced. Null means no such prefab.
const MonsterRecord* EnemyTable::Find(std::string_view prefab) const {
    for (const MonsterRecord& m : monsters)
        if (m.prefab == prefab) return &m;
    return nullptr;
}

// Give it a fresh record, since the lists in it are added to and not cleared. A repeated prefab is
// not noticed here; that check needs the whole table and is made in ParseEnemyTable.
void ReadMonsterRecord(JsonObjectReader& reader, MonsterRecord& out) {
    ReadMonster(reader, out);
}

// Works on a local table and moves it to `out` only at the very end, so on failure `out` keeps its
// former content and `error` says why.
bool ParseEnemyTable(engine::JsonObjectReader& reader, EnemyTable& out, std::string& error) {
    EnemyTable table;
    if (Require(reader, "director")) {
        JsonObjectReader d = reader.ReadObject("director");
        d.Read("upgradeWeakenBonusReduceLevelStep", table.upgradeWeakenBonusReduceLevelStep);
        ReadGradient(d, "bodyPartConditionGradient", table.bodyPartConditionGradient);
        ReadGradient(d, "bodyPartCoreBoostedGradient", table.bodyPartCoreBoostedGradient);
        ReadVector(d, "angryCircleScale", table.angryCircleScale);
        ReadVector(d, "monsterPosition", table.monsterPosition);
    }
    // Optional as a block and field by field; what is not given keeps the record's defaults.
    if (reader.Has("rocketLauncher")) {
        JsonObjectReader l = reader.ReadObject("rocketLauncher");
        RocketLauncherRecord& looks = table.rocketLauncher;
        ReadVector(l, "rocketPosition", looks.rocketPosition);
        ReadVector(l, "rocketScale", looks.rocketScale);
        if (l.Has("exhaust")) {
            JsonObjectReader e = l.ReadObject("exhaust");
            ReadVector(e, "position", looks.exhaustPosition);
            ReadNumber(e, "startLifetime", looks.exhaustLifetime, 0.0f, 60.0f);
            ReadNumber(e, "rateOverTime", looks.exhaustRate, 0.0f, 10000.0f);
            ReadCount(e, "maxParticles", looks.exhaustMaxParticles, 1, kMaxEffectParticles);
        }
    }
    if (Require(reader, "monsters")) {
        for (JsonObjectReader& r : reader.ReadObjects("monsters")) {
            MonsterRecord m;
            ReadMonster(r, m);
            // The new monster is not in the table yet, so a hit can only be an earlier one. A
            // repeat has to be refused because Find would return the first and never reach the
            // second.
            if (r.Ok() && table.Find(m.prefab)) r.Reject("prefab", "repeats an earlier monster");
            // Stops at the first bad monster, before it is added, so the error reported belongs to
            // that entry.
            if (!r.Ok()) break;
            table.monsters.push_back(std::move(m));
        }
        if (reader.Ok() && table.monsters.empty()) reader.Reject("monsters", "has no monsters");
    }
    // The one place that decides success. It relies on a rejection in a nested reader also showing
    // in this outer one.
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(table);
    return true;
}

bool ParseEnemyTable(std::string_view text, const std::string& label, EnemyTable& out, std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, label);
    return ParseEnemyTable(reader, out, error);
}

bool LoadEnemyTable(const std::string& dataDir, std::string& error) {
    return Cache().Load(dataDir, error);
}

TableCacheBase& EnemyTableCache() {
    return Cache();
}

// Can be null, so callers test it before use. Code that runs later should ask again instead of
// keeping the pointer, as the prefab builders do.
const EnemyTable* CurrentEnemyTable() {
    return Cache().Find();
}

// The name must match the one MonsterController looks up, the prefab plus "_Animator". The target
// of the idle trigger is fixed, so a monster that has such a trigger also needs a state called
// "Idle".
std::shared_ptr<engine::AnimatorController> BuildMonsterController(const MonsterRecord& m) {
    auto controller = std::make_shared<engine::AnimatorController>(m.prefab + "_Animator");
    for (const std::string& p : m.animatorParameters)
        if (std::find(m.animatorBools.begin(), m.animatorBools.end(), p) != m.animatorBools.end())
            controller->AddBool(p);
        else
            controller->AddTrigger(p);
    engine::AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    for (const AnimatorStateRecord& s : m.animatorStates) {
        engine::AnimatorState& state = layer.AddState(s.name, s.length, s.loop);
        // Plays the clip to its end and then blends into the named state over 0.1. A state without
        // an exit stays until a trigger takes it elsewhere. The exit is given by name and may
        // refer to a state further down the list.
        if (!s.exit.empty()) state.AddTransition(s.exit).WithExitTime(1.0f).WithDuration(0.1f);
        // Reached from any state, so an attack or hit can cut into whatever is playing. A state
        // without a trigger can be entered only through another's exit or as the starting state.
        if (!s.trigger.empty()) layer.AddAnyStateTransition(s.name).If(s.trigger).WithDuration(0.1f);
    }
    // The idle trigger ends a block (and whatever else holds) by going back to idle.
    if (!m.idleTrigger.empty()) layer.AddAnyStateTransition("Idle").If(m.idleTrigger).WithDuration(0.1f);
    return controller;
}

// The names come from the table current at this moment, the contents from the one current at the
// build. A monster that first appears in a later table has no prefab until this runs again.
void RegisterEnemyPrefabs() {
    const EnemyTable* table = CurrentEnemyTable();
    if (!table) return;
    for (const MonsterRecord& m : table->monsters)
        engine::Prefabs::Register(m.prefab, [prefab = m.prefab](World& world, Transform* parent) -> GameObject& {
            // Read when built: a table loaded later counts.
            const EnemyTable* current = CurrentEnemyTable();
            const MonsterRecord* record = current ? current->Find(prefab) : nullptr;
            // The builder has to return an object, so a monster that has vanished from the table
            // yields an empty one under its name, with an error in the log.
            if (!record) {
                engine::Log::Error(prefab + ": no record in the enemy table; it stays a bare object");
                return world.CreateObject(prefab, parent);
            }
            return BuildMonster(world, parent, *current, *record);
        });
}

// Works without a table too: the director, its effects, the league robot, the bosses and the herd
// are still set up, and only the table's monsters and colours are left out.
game::EnemyController& BuildEnemies(World& world, Transform* arenaRoot) {
    // The names are set before anything is built, so code that looks a layer up by name while the
    // monsters are made finds it.
    engine::LayerMask::SetLayerName(kEnemyLayer, "Enemy");
    engine::LayerMask::SetLayerName(kDebrisLayer, "EnemyDebris");
    RegisterEnemyPrefabs();
    const EnemyTable* table = CurrentEnemyTable();

    auto& director = AddOn<game::EnemyController>(world, "Enemies", arenaRoot);
    Transform* d = &director.GetTransform();
    if (table) {
        director.upgradeWeakenBonusReduceLevelStep = table->upgradeWeakenBonusReduceLevelStep;
        director.bodyPartConditionGradient = table->bodyPartConditionGradient;
        director.bodyPartCoreBoostedGradient = table->bodyPartCoreBoostedGradient;
    }
    director.chargeAuraPunchTransform = &AddMonsterEffect(world, "ChargeAuraPunch", d).GetTransform();
    director.chargeAuraFireTransform = &AddMonsterEffect(world, "ChargeAuraFire", d).GetTransform();
    director.bossAuraTransform = &AddMonsterEffect(world, "BossAura", d).GetTransform();
    engine::ParticleSystem& ring = AddMonsterEffect(world, "AngryCircle", d);
    // Without a table the ring keeps its natural size; a zero scale would make it vanish.
    ring.GetTransform().localScale = table ? table->angryCircleScale : Vector3::One();
    director.angryCircleTransform = &ring.GetTransform();
    engine::ParticleSystem& marker = AddMonsterEffect(world, "CoreBoostedPE", d);
    director.coreBoostedPE_go = &marker.GetGameObject();
    director.enemyDisposeSmokeFX = AddMonsterEffect(world, "EnemyDisposeSmoke", d);
    director.enemyDisposeSound = engine::AudioClip::Create("enemy_dispose", 0.8f);
    // Hangs from the arena and not from the director, unlike the effects above it.
    AddMonsterEffect(world, "LandingFX", arenaRoot).GetGameObject().AddComponent<game::LandingFX>();

    // This robot has its own field on the director and does not join the list of enemies.
    director.enemyPlayer = BuildLeagueRobotOnNeed(world, d);
    if (table)
        for (const MonsterRecord& m : table->monsters)
            if (game::Enemy* enemy = BuildMonsterOnNeed(world, d, m)) {
                // The roots share one position, relative to the director. It is set from outside
                // since building a monster does not place it.
                enemy->GetTransform().localPosition = table->monsterPosition;
                // Only the first special monster gets the separate field. With two in the table,
                // the second goes into the ordinary list and is treated like the others.
                if (m.special && !director.ridodev)
                    director.ridodev = enemy;
                else
                    director.enemies.emplace_back(enemy);
            }
    // Bosses take the same position as the monsters, or the director's origin when there is no
    // table.
    BuildBosses(world, director, table ? table->monsterPosition : Vector3::Zero());
    // Last, so that a search of the scene for an enemy finds a monster before it.
    if (game::Enemy* herd = BuildHerdOnNeed(world, d)) director.herds.emplace_back(herd);
    return director;
}

}  // namespace content
