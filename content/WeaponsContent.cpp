/*
 * Registers a builder for each melee weapon, gun and shield class, and supplies the weapon pool
 * and the aim's splash curve. A builder creates the object, adds its component, reads that class's
 * values from the weapons table and wires the child objects into the component's fields. The table
 * text is shared and loaded on first use, while a reader over it is made anew for each build. The
 * class name serves as prefab name, object name and, for melee weapons and guns, table key, so the
 * three must agree.
 */
#include "content/WeaponsContent.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/ContentTables.h"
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

// The table as text, read once; empty when it cannot be read (the components keep defaults).
const std::string& WeaponsTable() {
    // The lambda runs on the first call only, so a failed read is not tried again. The string
    // lives until the program ends, which lets readers be made over it without a copy.
    static const std::string text = [] {
        std::string t;
        ReadContentTable("weapons.json", t);
        return t;
    }();
    return text;
}

// One class's entry in a section of the table; an empty reader (nothing found) otherwise.
JsonObjectReader Entry(const char* section, const char* name) {
    // An empty text is replaced by an empty JSON object, so that lookups simply find nothing.
    JsonObjectReader root(WeaponsTable().empty() ? std::string_view("{}") : WeaponsTable(), "weapons.json");
    JsonObjectReader part = root.ReadObject(section);
    // A null name asks for the section itself, as the shields and aim values sit directly in
    // theirs.
    if (!name) return part;
    return part.Has(name) ? part.ReadObject(name) : JsonObjectReader("{}", "weapons.json");
}

// Writes `out` only when exactly three numbers were read; otherwise it returns false and the
// caller's value stands.
bool ReadVector(JsonObjectReader& r, const char* name, Vector3& out) {
    std::vector<float> v;
    r.Read(name, v);
    if (v.size() != 3) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Takes six numbers: 1, 2, 3, 0, 90, 0 become the triples {1, 2, 3} and {0, 90, 0}, with the scale
// set to one. Any other count leaves the pose alone.
void ReadPose(JsonObjectReader& r, const char* name, game::TransformValues& pose) {
    std::vector<float> v;
    r.Read(name, v);
    if (v.size() == 6) pose = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, Vector3::One()};
}

// The list is flat, four numbers to a key, so eight numbers make two keys. An empty list or a
// count such as six, not a multiple of four, keeps the curve already in `out`.
void ReadCurve(JsonObjectReader& r, const char* name, engine::AnimationCurve& out) {
    std::vector<float> v;
    r.Read(name, v);
    if (v.empty() || v.size() % 4 != 0) return;
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i < v.size(); i += 4)
        keys.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    out = engine::AnimationCurve(std::move(keys));
}

engine::Color ReadColor(JsonObjectReader& r, const char* name, engine::Color fallback) {
    std::vector<float> v;
    r.Read(name, v);
    return v.size() == 4 ? engine::Color{v[0], v[1], v[2], v[3]} : fallback;
}

// Builds what all melee weapons share; RegisterMelee adds the parts that differ by class. A
// skinned weapon gets one renderer per hand, on child objects, in place of a mesh renderer on its
// own object.
template <class T>
T& MeleeObject(World& world, Transform* parent, const char* name) {
    JsonObjectReader r = Entry("melee", name);
    bool skinned = false;
    r.Read("skinned", skinned);
    GameObject& go = world.CreateObject(name, parent);
    if (!skinned) go.AddComponent<engine::MeshRenderer>();
    auto& weapon = go.AddComponent<T>();
    if (skinned) {
        weapon.smrsR.emplace_back(
            world.CreateObject("HandR", &go.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>());
        weapon.smrsL.emplace_back(
            world.CreateObject("HandL", &go.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>());
    }
    // Read through an int because the table holds the grip as a number. The assignment is
    // unconditional, so an entry without a grip yields type 0, not the component's own default.
    int grip = 0;
    r.Read("grip", grip);
    weapon.meleeWeaponType = static_cast<game::MeleeWeaponType>(grip);
    r.Read("splashRadius", weapon.splashRadius);
    ReadVector(r, "posStd", weapon.posStd);
    r.Read("overrideHandScale", weapon.overrideHandScale);
    ReadVector(r, "manualHandScale", weapon.manualHandScale);
    return weapon;
}

void AddTrail(World& world, Transform& parent) {
    world.CreateObject("Trail", &parent).AddComponent<engine::TrailRenderer>();
}

// The lambda keeps the `name` pointer, not a copy of the text, so callers must pass a string that
// outlives the registration, such as a literal. The `if constexpr` branches are dropped for other
// classes, which therefore need no blades members.
template <class T>
void RegisterMelee(const char* name) {
    engine::Prefabs::Register(name, [name](World& world, Transform* parent) -> GameObject& {
        T& weapon = MeleeObject<T>(world, parent, name);
        Transform& t = weapon.GetTransform();
        if constexpr (!std::is_same_v<T, game::MeleeSpikesGauntlet>) AddTrail(world, t);
        if constexpr (std::is_same_v<T, game::MeleeSword0> || std::is_same_v<T, game::MeleeSwordBig>)
            world.CreateObject("Sparks", &t).AddComponent<engine::ParticleSystem>();
        if constexpr (std::is_same_v<T, game::MeleeSword0>)
            weapon.GetGameObject().template AddComponent<engine::SkinnedMeshRenderer>();
        if constexpr (std::is_same_v<T, game::MeleeDaggerKnuckles>) {
            GameObject& blades = world.CreateObject("Blades", &t);
            weapon.bladesTransform = blades.GetTransform();
            weapon.bladesRenderer = blades.AddComponent<engine::MeshRenderer>();
            JsonObjectReader r = Entry("melee", name);
            Vector3 pos;
            // Without a valid offset in the table the blades stay at their default position.
            if (ReadVector(r, "bladesPos", pos)) blades.GetTransform().localPosition = pos;
            // Rises from 0 to 1 in the first quarter, then falls back to 0 at the end.
            weapon.bladesCurve = engine::AnimationCurve({{0, 0, 0, 6}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}});
        }
        return weapon.GetGameObject();
    });
}

// The shared part of every gun: mesh renderer, component, firing values and the hidden and armed
// poses. The component is added before the reads, so a value absent from the table keeps its
// default.
template <class T>
T& GunObject(World& world, Transform* parent, const char* name) {
    JsonObjectReader r = Entry("guns", name);
    GameObject& go = world.CreateObject(name, parent);
    go.AddComponent<engine::MeshRenderer>();
    auto& gun = go.AddComponent<T>();
    r.Read("continuingFiring", gun.continuingFiring);
    r.Read("splashRadius", gun.splashRadius);
    ReadPose(r, "hidden", gun.transformHidden);
    ReadPose(r, "armed", gun.transformArmed);
    return gun;
}

void RegisterGuns() {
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
        JsonObjectReader r = Entry("guns", "WeaponMinigun");
        Vector3 pos;
        // Bullets and the Fires effect both use this object, so one table value moves them
        // together.
        if (ReadVector(r, "muzzle", pos)) muzzle.GetTransform().localPosition = pos;
        gun.bulletSwapnPos = muzzle.GetTransform();
        gun.audioSource = gun.GetGameObject().AddComponent<engine::AudioSource>();
        gun.firesFX =
            world.CreateObject("Fires", &muzzle.GetTransform()).AddComponent<engine::ParticleSystem>();
        // Hangs from the gun and not from the muzzle, so the muzzle offset does not move it.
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
        // The rest position comes from the component itself, which is why the gun has to exist
        // before its projectile is placed.
        projectile.GetTransform().localPosition = gun.projectileLocalPosStd;
        gun.projectileTransform = projectile.GetTransform();
        // The single field and the first list element refer to the same projectile; replacing one
        // means replacing both.
        gun.projectileTransforms.emplace_back(projectile.GetTransform());
        gun.projectileFXs.emplace_back(projectile.AddComponent<engine::ParticleSystem>());
        // A child of the projectile, so the hit effect is carried along to wherever the projectile
        // is.
        GameObject& hit = world.CreateObject("Hit", &projectile.GetTransform());
        gun.projectileHitTransform = hit.GetTransform();
        gun.projectileHit_FXs.emplace_back(hit.AddComponent<engine::ParticleSystem>());
        gun.chargeSource = world.CreateObject("Charge", &t).AddComponent<engine::AudioSource>();
        gun.chargedSource = world.CreateObject("Charged", &t).AddComponent<engine::AudioSource>();
        gun.lightningFXs.emplace_back(
            world.CreateObject("Lightning", &t).AddComponent<engine::ParticleSystem>());
        gun.curveWingsOpen = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        return gun.GetGameObject();
    });
    engine::Prefabs::Register("WeaponRocketLauncher", [](World& world, Transform* parent) -> GameObject& {
        auto& gun = GunObject<game::WeaponRocketLauncher>(world, parent, "WeaponRocketLauncher");
        GameObject& rocket = world.CreateObject("Rocket", &gun.GetTransform());
        gun.rocketTransform = rocket.GetTransform();
        gun.rocketRenderer = rocket.AddComponent<engine::MeshRenderer>();
        // Parented to the rocket so that the exhaust travels with it.
        gun.particles =
            world.CreateObject("Exhaust", &rocket.GetTransform()).AddComponent<engine::ParticleSystem>();
        JsonObjectReader r = Entry("guns", "WeaponRocketLauncher");
        // A missing or malformed curve leaves the component's own one in force.
        ReadCurve(r, "rocketFlyCurve", gun.rocketFlyCurve);
        return gun.GetGameObject();
    });
}

// All three shield classes read the same flat section, so a changed value there affects each of
// them. As in RegisterMelee, `name` must outlive the registration.
template <class T>
void RegisterEnergyShield(const char* name) {
    engine::Prefabs::Register(name, [name](World& world, Transform* parent) -> GameObject& {
        JsonObjectReader r = Entry("shields", nullptr);
        GameObject& go = world.CreateObject(name, parent);
        // The material is made inside the builder, so each shield has its own, and a change to one
        // does not show on another.
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>(name));
        // The hands variant has neither debris nor sparks. For the others, Debris must be created
        // before Sparks, or it would no longer be the first child.
        if constexpr (!std::is_same_v<T, game::EnergyShieldHands>) {
            // The first child holds the debris pieces.
            GameObject& debris = world.CreateObject("Debris", &go.GetTransform());
            // Six pieces unless the table says otherwise; zero or fewer leaves the holder empty.
            int pieces = 6;
            r.Read("debrisPieces", pieces);
            for (int i = 0; i < pieces; ++i) {
                GameObject& piece = world.CreateObject("Piece", &debris.GetTransform());
                // Spreads the pieces evenly round a full turn. With six, piece 1 is at about 1.047
                // radians, which puts the centre of its bounds near (0.2, 0.346, 0).
                const float angle =
                    6.2831853f * static_cast<float>(i) / static_cast<float>(pieces > 0 ? pieces : 1);
                piece.AddComponent<engine::MeshRenderer>().localBounds = {
                    {0.4f * std::cos(angle), 0.4f * std::sin(angle), 0.0f}, {0.3f, 0.3f, 0.05f}};
                piece.AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.05f};
                // Kinematic, so that forces do not drive the pieces while the shield is whole.
                piece.AddComponent<engine::Rigidbody>().isKinematic = true;
                piece.AddComponent<game::EnergyShieldPart>();
            }
            world.CreateObject("Sparks", &go.GetTransform()).AddComponent<engine::ParticleSystem>();
        }
        auto& shield = go.AddComponent<T>();
        shield.shieldType = game::ShieldType::ENERGY;
        r.Read("alphaShown", shield.alphaShown);
        shield.prepareColor = ReadColor(r, "prepareColor", shield.prepareColor);
        // Both colours fall back to white, so a table without them gives a gradient that is white
        // throughout.
        const engine::Color full = ReadColor(r, "energyColorFull", engine::Color::White());
        const engine::Color empty = ReadColor(r, "energyColorEmpty", engine::Color::White());
        // Position 0 is the empty colour and 1 the full one; alpha is 1 at both ends, so the
        // gradient never fades the shield.
        shield.energyGradient.SetKeys({{empty, 0.0f}, {full, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        shield.curveOnHit = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        // Peaks at 0.3 and returns to 0, so the selection effect leaves nothing behind.
        shield.curveOnSelect = engine::AnimationCurve({{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}});
        // Compiled for the deflector alone; the other classes need no `speed` member.
        if constexpr (std::is_same_v<T, game::EnergyShield_Deflector>) r.Read("deflectorSpeed", shield.speed);
        return go;
    });
}

}  // namespace

// Has to run before any equipment is instantiated by name. The string beside each class is also
// its key in weapons.json, so a mismatch does not fail but leaves the weapon with default values.
void RegisterEquipmentPrefabs() {
    RegisterMelee<game::MeleeHammer>("MeleeHammer");
    RegisterMelee<game::MeleeSciFiAxe>("MeleeSciFiAxe");
    RegisterMelee<game::MeleeSpikesGauntlet>("MeleeSpikesGauntlet");
    RegisterMelee<game::MeleeSword0>("MeleeSword0");
    RegisterMelee<game::MeleeSwordBig>("MeleeSwordBig");
    RegisterMelee<game::MeleeDaggerKnuckles>("MeleeDaggerKnuckles");
    RegisterGuns();
    engine::Prefabs::Register("Shield0", [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateObject("Shield0", parent);
        go.AddComponent<game::Shield0>().shieldType = game::ShieldType::DEFAULT;
        return go;
    });
    RegisterEnergyShield<game::EnergyShield>("EnergyShield");
    RegisterEnergyShield<game::EnergyShield_Deflector>("EnergyShield_Deflector");
    RegisterEnergyShield<game::EnergyShieldHands>("EnergyShieldHands");
}

// The pool is created without a parent, and Init has already run when the caller receives its
// transform.
Transform& BuildWeaponPool(World& world) {
    auto& pool = world.CreateObject("WeaponPool").AddComponent<game::WeaponPool>();
    pool.Init();
    return pool.GetTransform();
}

// Changes only the splash curve, and only if the table holds a well-formed one; otherwise the aim
// keeps what it had.
void ApplyAimTable(game::ObservableParent& aim) {
    JsonObjectReader r = Entry("aim", nullptr);
    ReadCurve(r, "splashDamageCurve", aim.splashDamageCurve);
}

}  // namespace content
