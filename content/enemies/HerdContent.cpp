/*
 * Turns the herd's JSON into a checked HerdTable and builds scene objects from it. Parsing fills a
 * local table and hands it over once every check has passed; one cache then serves it to the
 * builders. Structures and templates are registered as prefabs whose functions look their record
 * up by name in the table current at the call. The herd is made in two steps, a root and then a
 * body, and the second runs at once or through the herd's deferred builder. Registration has to
 * come before the body, because the body instantiates its structures by name.
 */
#include "content/enemies/HerdContent.h"

#include <cmath>
#include <optional>

#include "content/battle/BodyShapeContent.h"
#include "content/core/AnimatorTable.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "content/enemies/EnemyContent.h"
#include "content/scene/Builders.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Shaker.h"
#include "game/enemies/Outline.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemiesStructure.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"
#include "game/enemies/herd/SmallEnemyBall.h"
#include "game/enemies/herd/SmallEnemyBot.h"
#include "game/enemies/herd/SmallEnemyCollider.h"
#include "game/enemies/herd/SmallEnemyJellyfish.h"
#include "game/enemies/herd/SmallEnemyPart.h"
#include "game/enemies/herd/SmallEnemySeat.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector3;
using engine::World;

// The physics layers the aim's ray hits and the debris flies on, as for the monsters.
constexpr int kEnemyLayer = 8;
constexpr int kDebrisLayer = 9;
constexpr int kMaxSeats = 64;
constexpr int kMaxDebris = 16;
constexpr int kTemplateCount = 3;
// The kinds read these by position, so the parser compares the count and does not look at the
// parameters' names.
constexpr int kConditionCount = 5;  // tease, damage, idle, attack, fly
// The index of a name is cast straight to SmallEnemyType, so the order here must match the enum's.
// Reordering one without the other would give templates the wrong type with no error.
constexpr const char* kTypeNames[] = {"MELEE", "GUNNER", "BLASTER"};

// Tests presence alone; an empty or malformed value is left to the read that follows. The false
// result lets callers chain several keys with || and stop at the first one missing.
bool Require(JsonObjectReader& r, const char* name) {
    if (r.Has(name)) return true;
    r.Reject(name, "is missing");
    return false;
}

// The curve is read into an optional first, so `out` keeps what it held when no curve came back.
void RequireCurve(JsonObjectReader& r, const char* name, engine::AnimationCurve& out) {
    if (!Require(r, name)) return;
    std::optional<engine::AnimationCurve> curve;
    ReadCurve(r, name, curve);
    if (curve) out = *curve;
}

void ReadGradient(JsonObjectReader& r, const char* name, engine::Gradient& out) {
    if (!Require(r, name)) return;
    std::vector<engine::GradientColorKey> keys;
    for (JsonObjectReader& k : r.ReadObjects(name)) {
        engine::GradientColorKey key;
        std::optional<engine::Color> c;
        ReadNumber(k, "time", key.time, 0.0f, 1.0f);
        ReadColor(k, "color", c);
        // A key without a colour keeps the default colour of GradientColorKey.
        if (c) key.color = *c;
        keys.push_back(key);
    }
    if (r.Ok() && keys.empty()) r.Reject(name, "has no colour keys");
    // This runs after a rejection too, which does no harm: ParseHerdTable drops its whole local
    // table when the reader is not Ok. The second list stays empty, as the table gives colour keys
    // alone.
    out.SetKeys(std::move(keys), {});
}

// Seats are stored as one flat list of numbers, x, y, z for each seat in turn, so nine numbers
// make three seats.
void ReadStructure(JsonObjectReader& r, HerdStructureRecord& s) {
    if (!Require(r, "name") || !Require(r, "seats")) return;
    r.Read("name", s.name);
    if (r.Ok() && s.name.empty()) r.Reject("name", "is empty");
    std::vector<float> v;
    r.Read("seats", v);
    if (!r.Ok()) return;
    // The remainder check must come before the loop below, which reads v[i + 1] and v[i + 2]
    // without a bounds test. Seven numbers leave a remainder of 1 and are refused.
    if (v.empty() || v.size() % 3 != 0) {
        r.Reject("seats", "is not a list of positions of three numbers");
        return;
    }
    // The limit counts seats, not numbers: 192 numbers make 64 seats and pass, 195 make 65 and
    // fail.
    if (v.size() / 3 > static_cast<size_t>(kMaxSeats)) {
        r.Reject("seats", "holds more than 64 seats");
        return;
    }
    // Each step takes one seat: {1, 0, 2, -1, 0, 2} gives (1, 0, 2) at i = 0 and (-1, 0, 2) at i =
    // 3. A bad number midway leaves the earlier seats in `s`, but the caller does not keep a
    // rejected record.
    for (size_t i = 0; i < v.size(); i += 3) {
        const Vector3 p{v[i], v[i + 1], v[i + 2]};
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            r.Reject("seats", "holds a number that is not finite");
            return;
        }
        s.seats.push_back(p);
    }
}

// Four keys are demanded up front; the other fields have a default in the record or are optional
// there. The animator is read last, after everything else has been accepted.
void ReadTemplate(JsonObjectReader& r, SmallEnemyTemplateRecord& t) {
    if (!Require(r, "prefab") || !Require(r, "kind") || !Require(r, "type") || !Require(r, "animator")) return;
    r.Read("prefab", t.prefab);
    if (r.Ok() && t.prefab.empty()) r.Reject("prefab", "is empty");
    r.Read("kind", t.kind);
    // This asks whether the kind is registered, so the component kinds must be registered before
    // the table is parsed. That the component is a small enemy is settled later, by the cast in
    // BuildSmallEnemy.
    if (r.Ok() && !engine::Prefabs::IsComponentKind(t.kind)) r.Reject("kind", "is not a small-enemy kind");
    std::string type;
    r.Read("type", type);
    // A separate flag is needed because t.type already holds GUNNER by default, so an unknown name
    // could not be told from a real GUNNER by the field alone.
    bool known = false;
    for (int i = 0; i < 3; ++i)
        if (type == kTypeNames[i]) {
            // "GUNNER" matches at i = 1 and becomes the enum value 1.
            t.type = static_cast<game::SmallEnemyType>(i);
            known = true;
        }
    if (r.Ok() && !known) r.Reject("type", "is not MELEE, GUNNER or BLASTER");
    ReadNumber(r, "damage", t.damage, 0.001f, 1000.0f);
    ReadNumber(r, "colliderRadius", t.colliderRadius, 0.01f, 10.0f);
    ReadNumber(r, "coreCollectChanceMultiplier", t.coreCollectChanceMultiplier, 0.0f, 100.0f);
    // Kept optional: when it is absent, BuildKindPieces leaves the component's own shoot time in
    // place.
    ReadNumber(r, "shootTime", t.shootTime, 0.05f, 60.0f);
    ReadVector3(r, "barrel", t.barrel);
    ReadBodyShapes(r, "shapes", t.shapes);
    ReadBodyShapes(r, "projectileShapes", t.projectileShapes);
    if (r.Has("curveAppearY")) ReadCurve(r, "curveAppearY", t.curveAppearY);
    if (r.Has("debris")) {
        for (JsonObjectReader& d : r.ReadObjects("debris")) {
            HerdDebrisRecord piece;
            ReadVector3(d, "position", piece.position);
            ReadVector3(d, "size", piece.size);
            ReadBodyShapes(d, "shapes", piece.shapes);
            // One bad piece ends the whole template, before its animator is read.
            if (!d.Ok()) return;
            t.debris.push_back(std::move(piece));
        }
        // The count is checked after the loop: 16 pieces pass, and a seventeenth rejects the
        // template.
        if (r.Ok() && t.debris.size() > static_cast<size_t>(kMaxDebris)) r.Reject("debris", "holds more than 16 pieces");
    }
    if (!r.Ok()) return;
    JsonObjectReader a = r.ReadObject("animator");
    // The controller is shared by pointer with each Animator built from this record, so it is made
    // once here and not at each spawn.
    t.animator = std::make_shared<engine::AnimatorController>(t.prefab + "_Animator");
    // The parameters are counted only if the controller itself was read. Four are refused; five or
    // more pass, since extra ones do not shift the first five positions.
    if (ReadAnimatorController(a, *t.animator) && static_cast<int>(t.animator->parameters.size()) < kConditionCount)
        a.Reject("parameters", "has fewer than the 5 a small enemy plays by position");
}

TableCache<HerdTable>& Cache() {
    // A function-local static is made on the first call, so no start-up order between source files
    // matters. Loading, lookup and the list of tables all go through this one object.
    static TableCache<HerdTable> cache("herd.json", "the herd table", ParseHerdTable);
    return cache;
}

}  // namespace

bool ParseHerdTable(engine::JsonObjectReader& reader, HerdTable& out, std::string& error) {
    // Everything is read into a local, so a failed parse leaves the caller's table as it was.
    HerdTable t;
    if (Require(reader, "prefab")) reader.Read("prefab", t.prefab);
    if (reader.Ok() && t.prefab.empty()) reader.Reject("prefab", "is empty");
    reader.Read("id", t.id);
    reader.Read("enemyName", t.enemyName);
    reader.Read("enemySprite", t.enemySprite);
    ReadNumber(reader, "healthTotal", t.healthTotal, 0.001f, 1.0e6f);
    ReadNumber(reader, "damageOverallStd", t.damageOverallStd, 0.0f, 100.0f);
    ReadNumber(reader, "attackWindowInterval", t.attackWindowInterval, 0.1f, 600.0f);
    ReadVector3(reader, "position", t.position);
    ReadNumber(reader, "yaw", t.yaw, -360.0f, 360.0f);
    ReadVector3(reader, "healthBarTarget", t.healthBarTarget);
    ReadVector3(reader, "healthBarTargetOffset", t.healthBarTargetOffset);
    RequireCurve(reader, "windownOpenCurve", t.windownOpenCurve);
    RequireCurve(reader, "windownCloseCurve", t.windownCloseCurve);
    RequireCurve(reader, "curveArc", t.curveArc);
    RequireCurve(reader, "curveArcSmooth", t.curveArcSmooth);
    ReadGradient(reader, "particlesGradient", t.particlesGradient);
    if (reader.Ok() && Require(reader, "structures")) {
        for (JsonObjectReader& s : reader.ReadObjects("structures")) {
            HerdStructureRecord structure;
            ReadStructure(s, structure);
            // Stops at the first bad structure, and the half-filled record is not added.
            if (!s.Ok()) break;
            t.structures.push_back(std::move(structure));
        }
        if (reader.Ok() && t.structures.empty()) reader.Reject("structures", "has no structures");
    }
    if (reader.Ok() && Require(reader, "templates")) {
        for (JsonObjectReader& e : reader.ReadObjects("templates")) {
            SmallEnemyTemplateRecord record;
            ReadTemplate(e, record);
            if (!e.Ok()) break;
            t.templates.push_back(std::move(record));
        }
        // The count must match exactly: two templates fail and so do four.
        if (reader.Ok() && t.templates.size() != static_cast<size_t>(kTemplateCount))
            reader.Reject("templates", "does not hold the three small-enemy kinds");
    }
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    // Reached only with an error-free reader; from here the builders can rely on at least one
    // structure, three templates and the four curves.
    out = std::move(t);
    return true;
}

bool ParseHerdTable(std::string_view text, const std::string& label, HerdTable& out, std::string& error) {
    engine::JsonObjectReader reader = TableReader(text, label);
    return ParseHerdTable(reader, out, error);
}

bool LoadHerdTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& HerdTableCache() {
    return Cache();
}

const HerdTable* CurrentHerdTable() {
    return Cache().Find();
}

namespace {

// One material per prefab name, shared through Resources: prefab "X" uses "X_Body" for its model,
// projectile and debris. A change to it therefore shows on all enemies of that template.
std::shared_ptr<engine::Material> HerdMaterial(const std::string& prefab) {
    const std::string name = prefab + "_Body";
    // If Load gives back null although the name is present, control falls through and a new
    // material is registered under that name.
    if (engine::Resources::Contains(name))
        if (auto shared = engine::Resources::Load<engine::Material>(name)) return shared;
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_EmissionColor", {0.11764706f, 0.11764706f, 0.11764706f, 1.0f});
    engine::Resources::Register(name, material);
    return material;
}

GameObject& BuildStructure(World& world, Transform* parent, const HerdStructureRecord& s) {
    GameObject& root = world.CreateObject(s.name, parent);
    // The component carries the same name the prefab is registered under, so the two must stay
    // equal.
    root.AddComponent<game::SmallEnemiesStructure>().prefabName = s.name;
    for (size_t i = 0; i < s.seats.size(); ++i) {
        GameObject& seat = world.CreateObject("Seat" + std::to_string(i), &root.GetTransform());
        // Seats are children of the structure, so the table's positions are relative to it and
        // move along with it.
        seat.GetTransform().localPosition = s.seats[i];
        seat.AddComponent<game::SmallEnemySeat>();
    }
    return root;
}

// The kind's own pieces: the gun kinds' barrel, projectile and effects, the melee kind's
// teleport effect.
void BuildKindPieces(World& world, const SmallEnemyTemplateRecord& t, game::SmallEnemyAbstract& enemy,
                     Transform& model, const std::shared_ptr<engine::Material>& material) {
    // What gets built depends on the component's class, not on the record's type field. An enemy
    // that is neither a ball nor a jellyfish gets nothing here.
    if (auto* ball = dynamic_cast<game::SmallEnemyBall*>(&enemy)) {
        // An absent value leaves the component's own setting untouched; the same goes for the
        // curve below.
        if (t.shootTime) ball->shootTime = *t.shootTime;
        if (t.curveAppearY) ball->curveAppearY = *t.curveAppearY;
        GameObject& barrel = world.CreateObject("Barrel", &model);
        barrel.GetTransform().localPosition = t.barrel;
        ball->barrelTransform = &barrel.GetTransform();
        ball->muzzleFX = &AddMonsterEffect(world, "MuzzleFX", &barrel.GetTransform());
        // The projectile hangs from the barrel, so it starts there and follows the model's
        // movement.
        GameObject& shot = world.CreateObject("Projectile", &barrel.GetTransform());
        AddMonsterRenderer(shot, material);
        AddBodyShapes(shot, t.projectileShapes);
        ball->projectile_go = &shot;
        // Tested inside the ball branch because the bot's two effects need the barrel created
        // above.
        if (auto* bot = dynamic_cast<game::SmallEnemyBot*>(ball)) {
            bot->chargeFX = &AddMonsterEffect(world, "ChargeFX", &barrel.GetTransform());
            bot->fireIndicationFX = &AddMonsterEffect(world, "FireIndicationFX", &barrel.GetTransform());
        }
    }
    if (auto* jelly = dynamic_cast<game::SmallEnemyJellyfish*>(&enemy))
        jelly->teleportFX = &AddMonsterEffect(world, "TeleportFX", &model);
}

GameObject& BuildSmallEnemy(World& world, Transform* parent, const SmallEnemyTemplateRecord& t) {
    GameObject& root = world.CreateObject(t.prefab, parent);
    // The cast gives null both when AddKind returns nothing and when the component is of another
    // class, so one test covers both. The caller still gets a valid object, without model or
    // collider.
    auto* enemy = dynamic_cast<game::SmallEnemyAbstract*>(engine::Prefabs::AddKind(t.kind, root));
    if (!enemy) {
        engine::Log::Error(t.prefab + ": its kind " + t.kind + " is no small enemy; it stays a bare object");
        return root;
    }
    enemy->smallEnemyType = t.type;
    enemy->damage = t.damage;
    enemy->coreCollectChanceMultiplier = t.coreCollectChanceMultiplier;
    const std::shared_ptr<engine::Material> material = HerdMaterial(t.prefab);

    // The model shakes on hits apart from the body, which the spring and the moves carry.
    GameObject& modelObject = world.CreateObject("Model", &root.GetTransform());
    Transform& model = modelObject.GetTransform();
    modelObject.AddComponent<game::Shaker>();
    modelObject.AddComponent<engine::Animator>().SetController(t.animator);
    auto& renderer = AddMonsterRenderer(modelObject, material);
    // Bounds take a full size, hence twice the radius: a radius of 0.4 gives a box 0.8 wide on
    // each axis.
    renderer.localBounds = engine::Bounds(Vector3::Zero(), Vector3::One() * (2.0f * t.colliderRadius));
    AddBodyShapes(modelObject, t.shapes);
    modelObject.AddComponent<game::Outline>();

    // A child of the model, so the area that can be hit follows the model when it shakes.
    GameObject& trigger = world.CreateObject("Trigger", &model);
    trigger.layer = kEnemyLayer;
    auto& sphere = trigger.AddComponent<engine::SphereCollider>();
    sphere.radius = t.colliderRadius;
    sphere.isTrigger = true;
    trigger.AddComponent<game::SmallEnemyCollider>();

    BuildKindPieces(world, t, *enemy, model, material);

    // Hung from the root and not the model, so the model's shaking does not move it.
    GameObject& explosion = AddMonsterEffect(world, "Explosion", &root.GetTransform()).GetGameObject();
    explosion.AddComponent<engine::AudioSource>().clip = engine::AudioClip::Create("small_enemy_explosion", 0.6f);
    enemy->explosionTransform = &explosion.GetTransform();

    for (size_t i = 0; i < t.debris.size(); ++i) {
        const HerdDebrisRecord& d = t.debris[i];
        GameObject& piece = world.CreateObject("Debris" + std::to_string(i), &model);
        piece.layer = kDebrisLayer;
        piece.GetTransform().localPosition = d.position;
        auto& pieceRenderer = AddMonsterRenderer(piece, material);
        // The debris size serves twice, as render bounds here and as the box collider below, so
        // both change together.
        pieceRenderer.localBounds = engine::Bounds(Vector3::Zero(), d.size);
        AddBodyShapes(piece, d.shapes);
        auto& body = piece.AddComponent<engine::Rigidbody>();
        body.mass = 0.2f;
        // Kinematic from the start, so that physics does not pull the piece off the model while
        // the enemy is whole.
        body.isKinematic = true;
        piece.AddComponent<engine::BoxCollider>().size = d.size;
        // Parts are listed in the order of the table's debris.
        enemy->parts.emplace_back(&piece.AddComponent<game::SmallEnemyPart>());
    }
    return root;
}

// The functions registered here capture a copy of the name and no reference to `table`, so they
// stay valid when another table replaces it. Each call searches the current table, and with
// duplicate names the first record wins.
void RegisterHerdPrefabs(const HerdTable& table) {
    for (const HerdStructureRecord& s : table.structures)
        engine::Prefabs::Register(s.name, [name = s.name](World& world, Transform* parent) -> GameObject& {
            const HerdTable* current = CurrentHerdTable();
            if (current)
                for (const HerdStructureRecord& record : current->structures)
                    if (record.name == name) return BuildStructure(world, parent, record);
            // Prefab functions return a reference, so some object must be created even when the
            // record is gone.
            engine::Log::Error(name + ": no structure of that name in the herd table; it stays a bare object");
            return world.CreateObject(name, parent);
        });
    for (const SmallEnemyTemplateRecord& t : table.templates)
        engine::Prefabs::Register(t.prefab, [prefab = t.prefab](World& world, Transform* parent) -> GameObject& {
            const HerdTable* current = CurrentHerdTable();
            if (current)
                for (const SmallEnemyTemplateRecord& record : current->templates)
                    if (record.prefab == prefab) return BuildSmallEnemy(world, parent, record);
            engine::Log::Error(prefab + ": no small-enemy template of that name in the herd table");
            return world.CreateObject(prefab, parent);
        });
}

// The root and what the director and the mission screens read of the herd: its id, names,
// sprite and health total.
game::SmallEnemiesHerd& BuildHerdRoot(World& world, Transform* parent, const HerdTable& t) {
    GameObject& rootObject = world.CreateObject(t.prefab, parent);
    Transform& root = rootObject.GetTransform();
    root.localPosition = t.position;
    // Yaw turns the herd about the vertical axis alone; the record's default of 180 makes it face
    // opposite to its parent's forward.
    root.SetLocalEulerAngles({0.0f, t.yaw, 0.0f});
    auto& herd = rootObject.AddComponent<game::SmallEnemiesHerd>();
    herd.id = t.id;
    herd.enemyName = t.enemyName;
    herd.enemySprite = t.enemySprite;
    herd.healthTotal = t.healthTotal;
    return herd;
}

// Its rhythm, curves and colours, health-bar target, seat structures and small-enemy pools.
void BuildHerdBody(World& world, const HerdTable& t, game::SmallEnemiesHerd& herd) {
    // Works on a root that BuildHerdRoot has already made, and needs the structures' prefabs to be
    // registered. It appends to the herd's lists without clearing them, so it must run once per
    // herd.
    Transform& root = herd.GetTransform();
    herd.damageOverallStd = t.damageOverallStd;
    herd.attackWindowInterval = t.attackWindowInterval;
    herd.windownOpenCurve = t.windownOpenCurve;
    herd.windownCloseCurve = t.windownCloseCurve;
    herd.curveArc = t.curveArc;
    herd.curveArcSmooth = t.curveArcSmooth;
    herd.particlesGradient = t.particlesGradient;
    herd.healthBarTargetOffset = t.healthBarTargetOffset;
    GameObject& target = world.CreateObject("HealthBarTarget", &root);
    target.GetTransform().localPosition = t.healthBarTarget;
    herd.healthBarTargetTransform = &target.GetTransform();
    for (const HerdStructureRecord& s : t.structures)
        if (auto* structure = engine::Prefabs::Instantiate<game::SmallEnemiesStructure>(s.name, &root))
            herd.structures.emplace_back(structure);
    // No enemy is created here. Each controller gets the prefab name to spawn from and an empty
    // pool, with room for 20 before it has to reallocate.
    for (const SmallEnemyTemplateRecord& e : t.templates) {
        game::SmallEnemyController controller;
        controller.templatePrefab = e.prefab;
        controller.pool.reserve(20);
        herd.smallEnemyControllers.push_back(std::move(controller));
    }
}

}  // namespace

game::SmallEnemiesHerd* BuildHerd(World& world, Transform* parent) {
    const HerdTable* table = CurrentHerdTable();
    // Leaves before anything is registered or created, so a missing table adds no half-built herd
    // to the world.
    if (!table) return nullptr;
    RegisterHerdPrefabs(*table);
    game::SmallEnemiesHerd& herd = BuildHerdRoot(world, parent, *table);
    BuildHerdBody(world, *table, herd);
    return &herd;
}

game::SmallEnemiesHerd* BuildHerdOnNeed(World& world, Transform* parent) {
    const HerdTable* table = CurrentHerdTable();
    if (!table) return nullptr;
    // Registered now although the body comes later, so the names can already be resolved when the
    // deferred builder runs.
    RegisterHerdPrefabs(*table);
    game::SmallEnemiesHerd& herd = BuildHerdRoot(world, parent, *table);
    // The builder holds `world` and `herd` by reference. The herd owns the body that stores it,
    // but the world must still exist when the builder is called.
    herd.body.SetBuilder([&world, &herd] {
        // Read when built: a table loaded later counts.
        const HerdTable* current = CurrentHerdTable();
        // Without a table the root stays in place with its id, names and health total, but has no
        // structures, pools or health-bar target.
        if (!current) {
            engine::Log::Error("the herd has no table to build its body from; it stays without one");
            return;
        }
        BuildHerdBody(world, *current, herd);
    });
    return &herd;
}

}  // namespace content
