/*
 * Turns the weapons table into prefab builders for the melee weapons, the guns and the shields.
 * Registering only stores the builders; each looks up its entry when it runs, so the table in
 * force at that moment decides what is built. Shared templates make what a family has in common,
 * and compile-time tests on the type add what only some of its members have. A value the table
 * leaves out stays at the component's own default. The parser demands an entry for every melee
 * weapon and gun it knows and hands the table over only when all of it is sound.
 */
#include "content/battle/WeaponsContent.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/World.h"
#include "game/battle/EnergyShield.h"
#include "game/battle/EnergyShieldHands.h"
#include "game/battle/EnergyShieldPart.h"
#include "game/battle/EnergyShield_Deflector.h"
#include "game/battle/MeleeDaggerKnuckles.h"
#include "game/battle/MeleeHammer.h"
#include "game/battle/MeleeSciFiAxe.h"
#include "game/battle/MeleeSpikesGauntlet.h"
#include "game/battle/MeleeSword0.h"
#include "game/battle/MeleeSwordBig.h"
#include "game/battle/MeleeWeaponType.h"
#include "game/battle/MinigunBullet.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/Shield0.h"
#include "game/battle/WeaponMinigun.h"
#include "game/battle/WeaponPlasmaGun.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/WeaponRocketLauncher.h"

namespace content {

namespace {

using engine::GameObject;
using engine::JsonObjectReader;
using engine::Transform;
using engine::Vector3;
using engine::World;

// An empty optional means the table said nothing and the weapon class keeps its own value; a plain
// field could not tell that from an authored zero. `skinned` and `grip` are plain because they are
// applied in every case, so their defaults here do count.
struct MeleeEntry {
    bool skinned = false;
    int grip = 0;
    std::optional<float> splashRadius;
    std::optional<Vector3> posStd;
    std::optional<bool> overrideHandScale;
    std::optional<Vector3> manualHandScale;
    std::optional<Vector3> bladesPos;
};

// All guns are read with the same fields, but `muzzle` is used only by the minigun's builder and
// `rocketFlyCurve` only by the rocket launcher's.
struct GunEntry {
    std::optional<bool> continuingFiring;
    std::optional<float> splashRadius;
    std::optional<game::TransformValues> hidden;
    std::optional<game::TransformValues> armed;
    std::optional<Vector3> muzzle;
    std::optional<engine::AnimationCurve> rocketFlyCurve;
};

// One entry serves all three energy shields. The number of debris pieces has no effect on the
// hands' shield, and `deflectorSpeed` reaches the deflector alone.
struct ShieldEntry {
    int debrisPieces = 6;
    std::optional<float> alphaShown;
    std::optional<engine::Color> prepareColor;
    engine::Color energyColorFull = engine::Color::White();
    engine::Color energyColorEmpty = engine::Color::White();
    std::optional<float> deflectorSpeed;
};

// The transparent comparison (std::less<>) lets Melee and Gun search by a plain C string without
// building a std::string for each lookup.
struct WeaponsTable {
    std::map<std::string, MeleeEntry, std::less<>> melee;
    std::map<std::string, GunEntry, std::less<>> guns;
    ShieldEntry shields;
    std::optional<engine::AnimationCurve> splashDamageCurve;
};

constexpr float kMaxDistance = 100.0f;  // metres; a splash or an offset past it is a typo

// Declared ahead because the cache below needs its name, while its body stands at the end among
// the code that uses the readers.
bool ParseInto(engine::JsonObjectReader& root, WeaponsTable& out, std::string& error);

TableCache<WeaponsTable>& Cache() {
    static TableCache<WeaponsTable> cache("weapons.json", "the weapons table", ParseInto);
    return cache;
}

void ReadMelee(JsonObjectReader& r, MeleeEntry& m) {
    if (r.Has("skinned")) r.Read("skinned", m.skinned);
    // Only values between these two enumerators pass, which is what allows MeleeObject to cast the
    // number to the enum without a test.
    ReadCount(r, "grip", m.grip, static_cast<int>(game::MeleeWeaponType::DEFAULT_FIST),
              static_cast<int>(game::MeleeWeaponType::GRIP_SWORD_BIG));
    ReadNumber(r, "splashRadius", m.splashRadius, 0.0f, kMaxDistance);
    ReadVector3(r, "posStd", m.posStd);
    // Read fills a plain bool, so the value goes through a local. When the key is absent the
    // optional stays empty and the weapon keeps its own setting.
    if (r.Has("overrideHandScale")) {
        bool value = false;
        r.Read("overrideHandScale", value);
        m.overrideHandScale = value;
    }
    ReadVector3(r, "manualHandScale", m.manualHandScale);
    ReadVector3(r, "bladesPos", m.bladesPos);
}

// Every field may be left out. The two poses are read separately, so a table may author the armed
// pose and leave the hidden one to the gun's class.
void ReadGun(JsonObjectReader& r, GunEntry& g) {
    if (r.Has("continuingFiring")) {
        bool value = false;
        r.Read("continuingFiring", value);
        g.continuingFiring = value;
    }
    ReadNumber(r, "splashRadius", g.splashRadius, 0.0f, kMaxDistance);
    ReadPose(r, "hidden", g.hidden);
    ReadPose(r, "armed", g.armed);
    ReadVector3(r, "muzzle", g.muzzle);
    ReadCurve(r, "rocketFlyCurve", g.rocketFlyCurve);
}

void ReadShields(JsonObjectReader& r, ShieldEntry& s) {
    // At least one piece is demanded, so a table cannot ask for a shield without debris;
    // kMaxDebrisPieces is the upper bound.
    ReadCount(r, "debrisPieces", s.debrisPieces, 1, kMaxDebrisPieces);
    ReadNumber(r, "alphaShown", s.alphaShown, 0.0f, 1.0f);
    ReadColor(r, "prepareColor", s.prepareColor);
    ReadColor(r, "energyColorFull", s.energyColorFull);
    ReadColor(r, "energyColorEmpty", s.energyColorEmpty);
    ReadNumber(r, "deflectorSpeed", s.deflectorSpeed, 0.0f, kMaxDistance);
}

// Each name serves as the table's key, the prefab's name and the object's name. It must match the
// one passed in RegisterEquipmentPrefabs; a name that differs would get the empty entry from Melee
// and be built from defaults.
const char* const kMeleeNames[] = {"MeleeHammer", "MeleeSciFiAxe", "MeleeSpikesGauntlet",
                                   "MeleeSword0", "MeleeSwordBig", "MeleeDaggerKnuckles"};
const char* const kGunNames[] = {"WeaponMinigun", "WeaponPlasmaGun", "WeaponRocketLauncher"};

// The loaded table; the content folder's, read on first use, when the program loaded none
// (the tests build scenes without the program's start-up). Empty when even that is damaged.
const WeaponsTable& CurrentTable() {
    return Cache().Get();
}

// An unknown name gets one shared empty entry instead of null, so callers need no test. This
// covers an empty table as well. The reference otherwise points into the cached table, so use it
// during the build and do not store it.
const MeleeEntry& Melee(const char* name) {
    static const MeleeEntry none;
    const auto& melee = CurrentTable().melee;
    const auto it = melee.find(name);
    return it == melee.end() ? none : it->second;
}

// Falls back in the same way as Melee: with an empty table a gun is built from its class's own
// defaults.
const GunEntry& Gun(const char* name) {
    static const GunEntry none;
    const auto& guns = CurrentTable().guns;
    const auto it = guns.find(name);
    return it == guns.end() ? none : it->second;
}

// Makes what all melee weapons share; RegisterMelee adds the parts that depend on the type. The
// table decides between one plain renderer on the weapon itself and two skinned ones on child
// objects, one for each hand.
template <class T>
T& MeleeObject(World& world, Transform* parent, const char* name) {
    const MeleeEntry& entry = Melee(name);
    const bool skinned = entry.skinned;
    GameObject& go = world.CreateObject(name, parent);
    if (!skinned) go.AddComponent<engine::MeshRenderer>();
    auto& weapon = go.AddComponent<T>();
    // The right hand's renderer goes only into smrsR and the left one's only into smrsL, so each
    // hand can be handled by itself.
    if (skinned) {
        weapon.smrsR.emplace_back(
            world.CreateObject("HandR", &go.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>());
        weapon.smrsL.emplace_back(
            world.CreateObject("HandL", &go.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>());
    }
    weapon.meleeWeaponType = static_cast<game::MeleeWeaponType>(entry.grip);
    // From here on a field is written only when the table gave it, so the values set by the
    // weapon's class survive.
    if (entry.splashRadius) weapon.splashRadius = *entry.splashRadius;
    if (entry.posStd) weapon.posStd = *entry.posStd;
    if (entry.overrideHandScale) weapon.overrideHandScale = *entry.overrideHandScale;
    if (entry.manualHandScale) weapon.manualHandScale = *entry.manualHandScale;
    return weapon;
}

void AddTrail(World& world, Transform& parent) {
    world.CreateObject("Trail", &parent).AddComponent<engine::TrailRenderer>();
}

// The builder keeps the pointer `name`, not a copy of the text, so the name must live as long as
// the registration; the string literals passed below do.
template <class T>
void RegisterMelee(const char* name) {
    engine::Prefabs::Register(name, [name](World& world, Transform* parent) -> GameObject& {
        T& weapon = MeleeObject<T>(world, parent, name);
        Transform& t = weapon.GetTransform();
        // The gauntlet is the one melee type without a trail.
        if constexpr (!std::is_same_v<T, game::MeleeSpikesGauntlet>) AddTrail(world, t);
        // Of the melee weapons only the two swords get a spark effect.
        if constexpr (std::is_same_v<T, game::MeleeSword0> || std::is_same_v<T, game::MeleeSwordBig>)
            world.CreateObject("Sparks", &t).AddComponent<engine::ParticleSystem>();
        // This renderer sits on the weapon's own object, beside whatever MeleeObject put there.
        // The `template` keyword is needed because the type of `weapon` depends on T.
        if constexpr (std::is_same_v<T, game::MeleeSword0>)
            weapon.GetGameObject().template AddComponent<engine::SkinnedMeshRenderer>();
        // The blades are an object of their own so that they can be moved apart from the knuckles;
        // the weapon gets both their transform and their renderer.
        if constexpr (std::is_same_v<T, game::MeleeDaggerKnuckles>) {
            GameObject& blades = world.CreateObject("Blades", &t);
            weapon.bladesTransform = blades.GetTransform();
            weapon.bladesRenderer = blades.AddComponent<engine::MeshRenderer>();
            if (const auto& pos = Melee(name).bladesPos) blades.GetTransform().localPosition = *pos;
            // Each key is time, value and the two tangents: the curve leaves 0 steeply, reaches 1
            // at a quarter of the time and is back at 0 at the end.
            weapon.bladesCurve = engine::AnimationCurve({{0, 0, 0, 6}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}});
        }
        return weapon.GetGameObject();
    });
}

// Guns take a plain renderer in every case, unlike melee weapons. The component is added before
// the table's values, which then overwrite only the fields that were authored.
template <class T>
T& GunObject(World& world, Transform* parent, const char* name) {
    const GunEntry& entry = Gun(name);
    GameObject& go = world.CreateObject(name, parent);
    go.AddComponent<engine::MeshRenderer>();
    auto& gun = go.AddComponent<T>();
    if (entry.continuingFiring) gun.continuingFiring = *entry.continuingFiring;
    if (entry.splashRadius) gun.splashRadius = *entry.splashRadius;
    if (entry.hidden) gun.transformHidden = *entry.hidden;
    if (entry.armed) gun.transformArmed = *entry.armed;
    return gun;
}

void RegisterGuns() {
    // The bullet is a prefab in its own right and no child of the gun, and it takes nothing from
    // the weapons table.
    engine::Prefabs::Register("MinigunBullet", [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateObject("MinigunBullet", parent);
        go.AddComponent<engine::MeshRenderer>();
        go.AddComponent<game::MinigunBullet>();
        return go;
    });
    engine::Prefabs::Register("WeaponMinigun", [](World& world, Transform* parent) -> GameObject& {
        auto& gun = GunObject<game::WeaponMinigun>(world, parent, "WeaponMinigun");
        Transform& t = gun.GetTransform();
        GameObject& barrels = world.CreateObject("Barrels", &t);
        gun.barrelsTransform = barrels.GetTransform();
        gun.barrelsRenderer = barrels.AddComponent<engine::MeshRenderer>();
        GameObject& muzzle = world.CreateObject("Muzzle", &t);
        // The muzzle's position is both where bullets start and where the firing effect sits,
        // since "Fires" is its child. The cases hang on the gun itself and do not move with this
        // offset.
        if (const auto& pos = Gun("WeaponMinigun").muzzle) muzzle.GetTransform().localPosition = *pos;
        gun.bulletSwapnPos = muzzle.GetTransform();
        gun.audioSource = gun.GetGameObject().AddComponent<engine::AudioSource>();
        gun.firesFX =
            world.CreateObject("Fires", &muzzle.GetTransform()).AddComponent<engine::ParticleSystem>();
        gun.gilzesFX = world.CreateObject("Cases", &t).AddComponent<engine::ParticleSystem>();
        return gun.GetGameObject();
    });
    engine::Prefabs::Register("WeaponPlasmaGun", [](World& world, Transform* parent) -> GameObject& {
        auto& gun = GunObject<game::WeaponPlasmaGun>(world, parent, "WeaponPlasmaGun");
        Transform& t = gun.GetTransform();
        GameObject& wings = world.CreateObject("Wings", &t);
        gun.wingsTransform = wings.GetTransform();
        gun.wingsSmr = wings.AddComponent<engine::SkinnedMeshRenderer>();
        GameObject& projectile = world.CreateObject("Projectile", &t);
        // Taken from the component that GunObject has just made, so the projectile starts at the
        // place the gun holds as its standard one.
        projectile.GetTransform().localPosition = gun.projectileLocalPosStd;
        gun.projectileTransform = projectile.GetTransform();
        // The gun knows its one projectile both by the single field above and by these lists,
        // where it is entry 0 for the transform, the effect and the hit effect alike.
        gun.projectileTransforms.emplace_back(projectile.GetTransform());
        gun.projectileFXs.emplace_back(projectile.AddComponent<engine::ParticleSystem>());
        // A child of the projectile, so the hit effect is wherever the projectile has got to.
        GameObject& hit = world.CreateObject("Hit", &projectile.GetTransform());
        gun.projectileHitTransform = hit.GetTransform();
        gun.projectileHit_FXs.emplace_back(hit.AddComponent<engine::ParticleSystem>());
        gun.chargeSource = world.CreateObject("Charge", &t).AddComponent<engine::AudioSource>();
        gun.chargedSource = world.CreateObject("Charged", &t).AddComponent<engine::AudioSource>();
        gun.lightningFXs.emplace_back(
            world.CreateObject("Lightning", &t).AddComponent<engine::ParticleSystem>());
        // Goes smoothly from 0 to 1 over a time of 0 to 1.
        gun.curveWingsOpen = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        return gun.GetGameObject();
    });
    engine::Prefabs::Register("WeaponRocketLauncher", [](World& world, Transform* parent) -> GameObject& {
        auto& gun = GunObject<game::WeaponRocketLauncher>(world, parent, "WeaponRocketLauncher");
        GameObject& rocket = world.CreateObject("Rocket", &gun.GetTransform());
        gun.rocketTransform = rocket.GetTransform();
        gun.rocketRenderer = rocket.AddComponent<engine::MeshRenderer>();
        // Hangs on the rocket and not on the launcher, so the exhaust travels with it in flight.
        gun.particles =
            world.CreateObject("Exhaust", &rocket.GetTransform()).AddComponent<engine::ParticleSystem>();
        if (const auto& curve = Gun("WeaponRocketLauncher").rocketFlyCurve) gun.rocketFlyCurve = *curve;
        return gun.GetGameObject();
    });
}

void BuildDebrisPieces(World& world, Transform& holder, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        GameObject& piece = world.CreateObject("Piece", &holder);
        // Spreads the pieces evenly over a full turn in radians. With 6 pieces they stand 60
        // degrees apart: piece 0 is centred at (0.4, 0) and piece 1 at about (0.2, 0.35).
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(pieces);
        // The ring is written into the renderers' bounds only; the transforms of all the pieces
        // stay at the holder's origin.
        piece.AddComponent<engine::MeshRenderer>().localBounds = {
            {0.4f * std::cos(angle), 0.4f * std::sin(angle), 0.0f}, {0.3f, 0.3f, 0.05f}};
        piece.AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.05f};
        // Kinematic bodies are not moved by gravity or collisions, so the pieces stay in place
        // until something switches this off.
        piece.AddComponent<engine::Rigidbody>().isKinematic = true;
        piece.AddComponent<game::EnergyShieldPart>();
    }
}

// As in RegisterMelee, the builder keeps the pointer `name`, so it must be a literal or live as
// long. The entry is looked up inside the builder, so a table kept after registration still takes
// effect.
template <class T>
void RegisterEnergyShield(const char* name) {
    engine::Prefabs::Register(name, [name](World& world, Transform* parent) -> GameObject& {
        const ShieldEntry& entry = CurrentTable().shields;
        GameObject& go = world.CreateObject(name, parent);
        // A new material for every shield built, so changing the look of one does not change
        // another.
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>(name));
        GameObject* debris = nullptr;
        // The hands' shield gets neither debris nor sparks. For the others the order matters:
        // "Debris" has to be created before "Sparks" to be the first child.
        if constexpr (!std::is_same_v<T, game::EnergyShieldHands>) {
            // The first child holds the debris pieces, which wait for the shield's first showing.
            debris = &world.CreateObject("Debris", &go.GetTransform());
            world.CreateObject("Sparks", &go.GetTransform()).AddComponent<engine::ParticleSystem>();
        }
        auto& shield = go.AddComponent<T>();
        // The pieces are built later, so the builder takes their number by value and does not hold
        // on to the table's entry. It tests the holder when it runs and does nothing if that is
        // gone by then. The world is captured by reference and must outlive the shield.
        if (debris)
            shield.debrisPart.SetBuilder([&world, holder = engine::Ref<GameObject>(debris),
                                          pieces = entry.debrisPieces] {
                if (holder) BuildDebrisPieces(world, holder->GetTransform(), pieces);
            });
        shield.shieldType = game::ShieldType::ENERGY;
        if (entry.alphaShown) shield.alphaShown = *entry.alphaShown;
        if (entry.prepareColor) shield.prepareColor = *entry.prepareColor;
        // Position 0 has the empty colour and position 1 the full one; at 0.5 the two are mixed
        // evenly. The second list holds alpha at 1 throughout, so the gradient itself never makes
        // the shield transparent.
        shield.energyGradient.SetKeys({{entry.energyColorEmpty, 0.0f}, {entry.energyColorFull, 1.0f}},
                                      {{1.0f, 0.0f}, {1.0f, 1.0f}});
        shield.curveOnHit = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        // Rises to 1 at 0.3 of the time and returns to 0, whereas the hit curve above ends at 1.
        shield.curveOnSelect = engine::AnimationCurve({{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}});
        // A compile-time test, because only the deflector is known here to have `speed`; an
        // ordinary `if` would have to compile for the other shields too.
        if constexpr (std::is_same_v<T, game::EnergyShield_Deflector>)
            if (entry.deflectorSpeed) shield.speed = *entry.deflectorSpeed;
        return go;
    });
}

}  // namespace

// Nothing is built here and the table is not read. The melee and gun names have to agree with the
// lists the parser walks through.
void RegisterEquipmentPrefabs() {
    RegisterMelee<game::MeleeHammer>("MeleeHammer");
    RegisterMelee<game::MeleeSciFiAxe>("MeleeSciFiAxe");
    RegisterMelee<game::MeleeSpikesGauntlet>("MeleeSpikesGauntlet");
    RegisterMelee<game::MeleeSword0>("MeleeSword0");
    RegisterMelee<game::MeleeSwordBig>("MeleeSwordBig");
    RegisterMelee<game::MeleeDaggerKnuckles>("MeleeDaggerKnuckles");
    RegisterGuns();
    // The plain shield is an object with its component and no renderer, and it takes nothing from
    // the table.
    engine::Prefabs::Register("Shield0", [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateObject("Shield0", parent);
        go.AddComponent<game::Shield0>().shieldType = game::ShieldType::DEFAULT;
        return go;
    });
    RegisterEnergyShield<game::EnergyShield>("EnergyShield");
    RegisterEnergyShield<game::EnergyShield_Deflector>("EnergyShield_Deflector");
    RegisterEnergyShield<game::EnergyShieldHands>("EnergyShieldHands");
}

// The pool is created without a parent and Init runs before the return, so the caller gets the
// transform of a pool that is already set up.
Transform& BuildWeaponPool(World& world) {
    auto& pool = world.CreateObject("WeaponPool").AddComponent<game::WeaponPool>();
    pool.Init();
    return pool.GetTransform();
}

// When the table has no curve, the aim keeps the one it came with.
void ApplyAimTable(game::ObservableParent& aim) {
    if (const auto& curve = CurrentTable().splashDamageCurve) aim.splashDamageCurve = *curve;
}

namespace {

bool ParseInto(engine::JsonObjectReader& root, WeaponsTable& out, std::string& error) {
    WeaponsTable table;
    // Every weapon the equipment names has its entry; a table without one is damaged.
    const auto require = [](JsonObjectReader& r, const char* name) {
        // Asks only while the reader is sound, so an earlier fault is not followed by a complaint
        // about a missing name.
        if (r.Ok() && !r.Has(name)) r.Reject(name, "is missing");
    };
    // All four sections must be present, even where the fields inside them may be left out.
    for (const char* section : {"melee", "guns", "shields", "aim"})
        require(root, section);
    JsonObjectReader melee = root.ReadObject("melee");
    for (const char* name : kMeleeNames) {
        require(melee, name);
        JsonObjectReader r = melee.ReadObject(name);
        // Indexing the map creates the entry, so after a successful parse Melee finds every name
        // of the list. After a rejection the loop simply runs on, as the local table is dropped in
        // the end.
        ReadMelee(r, table.melee[name]);
    }
    JsonObjectReader guns = root.ReadObject("guns");
    for (const char* name : kGunNames) {
        require(guns, name);
        JsonObjectReader r = guns.ReadObject(name);
        ReadGun(r, table.guns[name]);
    }
    JsonObjectReader shields = root.ReadObject("shields");
    ReadShields(shields, table.shields);
    JsonObjectReader aim = root.ReadObject("aim");
    ReadCurve(aim, "splashDamageCurve", table.splashDamageCurve);
    // The faults of the nested readers have to show in the root, which alone decides the result.
    // Until this point `out` is untouched.
    if (!root.Ok()) {
        error = root.Error();
        return false;
    }
    out = std::move(table);
    return true;
}

}  // namespace

// Keeps the table in the cache only after a full parse, so a damaged text leaves the one in use
// where it is.
bool ParseWeaponsTable(const std::string& text, const std::string& what, std::string& error) {
    WeaponsTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

bool LoadWeaponsTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& WeaponsTableCache() {
    return Cache();
}

}  // namespace content
