// The monsters' weapon and projectile kinds, each registered under the name the enemy table
// gives it. A weapon builds its own projectile kind unless the monster's entry names another.
#include "content/EnemyContent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/enemies/EnemyWeaponBlaster.h"
#include "game/enemies/EnemyWeaponRocket.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrefabArgs;
using engine::Prefabs;
using engine::Transform;
using engine::World;

// An unchecked downcast: the kinds below may be instantiated only with a MonsterPartArgs. Any
// other PrefabArgs compiles just as well but is undefined behaviour here.
const MonsterPartArgs& Args(const PrefabArgs& args) {
    return static_cast<const MonsterPartArgs&>(args);
}

// Builds the projectile as a child of the weapon and hands on the same arguments, so it sees the
// same monster, table and material. An empty weaponProjectile selects `ownKind`: a blaster then
// gets "EnemyBlasterShot". The result is a pointer which both callers test before wiring.
GameObject* BuildProjectile(const MonsterPartArgs& a, const char* ownKind, Transform& weapon) {
    const std::string& named = a.monster.weaponProjectile;
    return Prefabs::InstantiateKind(named.empty() ? std::string_view(ownKind) : std::string_view(named), weapon, a);
}

// Sets no position of its own; BuildBlaster moves the finished shot to the muzzle.
GameObject& BuildBlasterShot(World& world, Transform* parent, const PrefabArgs& args) {
    GameObject& shot = world.CreateObject("BlasterShot", parent);
    AddMonsterRenderer(shot, Args(args).material);
    return shot;
}

// The rocket sits in the launcher at its authored pose; its exhaust rides on it and emits only
// while it flies.
GameObject& BuildRocket(World& world, Transform* parent, const PrefabArgs& args) {
    const RocketLauncherRecord& looks = Args(args).table.rocketLauncher;
    GameObject& rocket = world.CreateObject("Rocket", parent);
    rocket.GetTransform().localPosition = looks.rocketPosition;
    rocket.GetTransform().localScale = looks.rocketScale;
    AddMonsterRenderer(rocket, Args(args).material);
    // Parented to the rocket, so exhaustPosition is an offset from the rocket and not from the
    // launcher.
    engine::ParticleSystem& exhaust = AddMonsterEffect(world, "RocketExhaust", &rocket.GetTransform());
    exhaust.GetTransform().localPosition = looks.exhaustPosition;
    exhaust.main.loop = true;
    exhaust.main.startLifetime = looks.exhaustLifetime;
    exhaust.main.maxParticles = looks.exhaustMaxParticles;
    exhaust.emission.rateOverTime = looks.exhaustRate;
    // Created playing (the component wakes before its settings are written); a loaded rocket
    // shows no exhaust.
    exhaust.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return rocket;
}

// The weapon object comes first because the shot and the muzzle are its children. Without a
// projectile the blaster is still returned, with its projectile fields left as the component set
// them.
GameObject& BuildBlaster(World& world, Transform* parent, const PrefabArgs& args) {
    const MonsterPartArgs& a = Args(args);
    GameObject& weaponObject = world.CreateObject("Blaster", parent);
    AddMonsterRenderer(weaponObject, a.material);
    auto& blaster = weaponObject.AddComponent<game::EnemyWeaponBlaster>();
    if (GameObject* shot = BuildProjectile(a, "EnemyBlasterShot", weaponObject.GetTransform())) {
        // The same offset is given to the Muzzle object below; as both are direct children of the
        // weapon, the shot rests exactly where the firing effect is placed.
        shot->GetTransform().localPosition = a.monster.weaponMuzzle;
        blaster.projectile = shot;
        blaster.projectileTransform = &shot->GetTransform();
    }
    GameObject& muzzle = world.CreateObject("Muzzle", &weaponObject.GetTransform());
    muzzle.GetTransform().localPosition = a.monster.weaponMuzzle;
    blaster.fxTransform = &muzzle.GetTransform();
    return weaponObject;
}

// Unlike the blaster, this leaves the projectile where its own builder put it, since BuildRocket
// applies the authored pose.
GameObject& BuildRocketLauncher(World& world, Transform* parent, const PrefabArgs& args) {
    const MonsterPartArgs& a = Args(args);
    GameObject& weaponObject = world.CreateObject("RocketLauncher", parent);
    AddMonsterRenderer(weaponObject, a.material);
    auto& launcher = weaponObject.AddComponent<game::EnemyWeaponRocket>();
    if (GameObject* rocket = BuildProjectile(a, "EnemyRocket", weaponObject.GetTransform())) {
        launcher.projectileTransform = &rocket->GetTransform();
        // The parts are looked up on the built object, not taken from BuildRocket, because the
        // monster's entry may have named another projectile kind.
        launcher.projectileRenderer = rocket->GetComponent<engine::MeshRenderer>();
        launcher.particles = rocket->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    return weaponObject;
}

// These constants register their builders when they are constructed at static initialisation. The
// names of the last two must stay equal to the `ownKind` strings passed to BuildProjectile, or a
// monster without a named projectile no longer finds its default.
const Prefabs::Kind kBlaster{"EnemyWeaponBlaster", BuildBlaster};
const Prefabs::Kind kRocketLauncher{"EnemyWeaponRocket", BuildRocketLauncher};
const Prefabs::Kind kBlasterShot{"EnemyBlasterShot", BuildBlasterShot};
const Prefabs::Kind kRocket{"EnemyRocket", BuildRocket};

}  // namespace

}  // namespace content
