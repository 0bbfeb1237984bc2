// The monsters' weapon and projectile kinds, each registered under the name the enemy table
// gives it. A weapon builds its own projectile kind unless the monster's entry names another.
#include "content/battle/BodyShapeContent.h"
#include "content/enemies/EnemyContent.h"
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

const MonsterPartArgs& Args(const PrefabArgs& args) {
    return static_cast<const MonsterPartArgs&>(args);
}

// The weapon's body in the monster's material, and its projectile kind under it: the one the
// entry names, else the weapon's own.
template <class Weapon>
Weapon& BuildWeaponBody(World& world, const char* name, Transform* parent, const MonsterPartArgs& a,
                        const char* ownProjectile, GameObject*& projectile) {
    GameObject& body = world.CreateObject(name, parent);
    AddMonsterRenderer(body, a.material);
    AddBodyShapes(body, a.monster.weaponShapes);
    auto& weapon = body.AddComponent<Weapon>();
    const std::string& named = a.monster.weaponProjectile;
    projectile = Prefabs::InstantiateKind(named.empty() ? std::string_view(ownProjectile) : std::string_view(named),
                                          body.GetTransform(), a);
    return weapon;
}

GameObject& BuildBlasterShot(World& world, Transform* parent, const PrefabArgs& args) {
    GameObject& shot = world.CreateObject("BlasterShot", parent);
    AddMonsterRenderer(shot, Args(args).material);
    AddBodyShapes(shot, Args(args).monster.shotShapes);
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

GameObject& BuildBlaster(World& world, Transform* parent, const PrefabArgs& args) {
    const MonsterPartArgs& a = Args(args);
    GameObject* shot = nullptr;
    auto& blaster = BuildWeaponBody<game::EnemyWeaponBlaster>(world, "Blaster", parent, a, "EnemyBlasterShot", shot);
    if (shot) {
        shot->GetTransform().localPosition = a.monster.weaponMuzzle;
        blaster.projectile = shot;
        blaster.projectileTransform = &shot->GetTransform();
    }
    GameObject& muzzle = world.CreateObject("Muzzle", &blaster.GetTransform());
    muzzle.GetTransform().localPosition = a.monster.weaponMuzzle;
    blaster.fxTransform = &muzzle.GetTransform();
    return blaster.GetGameObject();
}

GameObject& BuildRocketLauncher(World& world, Transform* parent, const PrefabArgs& args) {
    GameObject* rocket = nullptr;
    auto& launcher =
        BuildWeaponBody<game::EnemyWeaponRocket>(world, "RocketLauncher", parent, Args(args), "EnemyRocket", rocket);
    if (rocket) {
        launcher.projectileTransform = &rocket->GetTransform();
        launcher.projectileRenderer = rocket->GetComponent<engine::MeshRenderer>();
        launcher.particles = rocket->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    return launcher.GetGameObject();
}

const Prefabs::Kind kBlaster{"EnemyWeaponBlaster", BuildBlaster};
const Prefabs::Kind kRocketLauncher{"EnemyWeaponRocket", BuildRocketLauncher};
const Prefabs::Kind kBlasterShot{"EnemyBlasterShot", BuildBlasterShot};
const Prefabs::Kind kRocket{"EnemyRocket", BuildRocket};

}  // namespace

}  // namespace content
