// What some monsters have beyond the shared pieces of their enemy-table entry, each built by an
// object kind that the entry names as its sceneKind, under the monster's root once its parts
// exist, and wired to the monster there.
#include <memory>
#include <string>
#include <vector>

#include "content/battle/BodyShapeContent.h"
#include "content/enemies/EnemyContent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Shaker.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/EyeballCovidMask.h"
#include "game/enemies/EyeballEye.h"
#include "game/monsters/AngryAlienBlink/AlienBlinkStone.h"
#include "game/monsters/AngryAlienBlink/AngryAlienBlink.h"
#include "game/monsters/AngryDragonRed/AngryDragonRed.h"
#include "game/monsters/AngryEyeWizard/AngryEyeWizard.h"
#include "game/monsters/AngryEyeWizard/WizardEye.h"
#include "game/monsters/AngryEyeball/AngryEyeball.h"
#include "game/monsters/AngryWorm/AngryWorm.h"
#include "game/monsters/EyeLaserBeam.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrefabArgs;
using engine::Prefabs;
using engine::Transform;
using engine::Vector3;
using engine::World;

const MonsterPartArgs& Args(const PrefabArgs& args) {
    return static_cast<const MonsterPartArgs&>(args);
}

engine::PrimitiveShape Shape(engine::PrimitiveShape::Kind kind, Vector3 size, engine::Color color,
                             Vector3 offset = {}) {
    engine::PrimitiveShape s;
    s.kind = kind;
    s.size = size;
    s.offset = offset;
    s.color = color;
    return s;
}

// The worm's nest: a bush on the ground that follows the worm, with its earth.
// It hangs under the monster's root, not the moving body, so the worm's moves do not drag it.
GameObject& BuildWormNest(World& world, Transform* parent, const PrefabArgs& args) {
    GameObject& nest = world.CreateObject("Nest", parent);
    // The bush shakes under the nest, which the worm moves.
    GameObject& bushObject = world.CreateObject("Bush", &nest.GetTransform());
    AddMonsterRenderer(bushObject, Args(args).material);
    AddBodyShapes(bushObject, {Shape(engine::PrimitiveShape::Kind::Sphere, {3.0f, 1.0f, 3.0f},
                                     {0.2f, 0.45f, 0.15f, 1.0f}),
                         Shape(engine::PrimitiveShape::Kind::Cylinder, {1.8f, 0.3f, 1.8f},
                               {0.3f, 0.2f, 0.1f, 1.0f}, {0.0f, 0.3f, 0.0f})});
    auto& bush = bushObject.AddComponent<game::Shaker>();
    engine::ParticleSystem& dirt = AddMonsterEffect(world, "DirtParticles", &nest.GetTransform());
    dirt.GetTransform().localPosition = {0.0f, 0.4f, 0.0f};
    if (auto* worm = parent ? parent->GetGameObject().GetComponent<game::AngryWorm>() : nullptr) {
        worm->nestTransform = &nest.GetTransform();
        worm->nestBushShaker = bush;
        worm->SetEffect("dirtParticles", &dirt);
    }
    return nest;
}

const Prefabs::Kind kWormNest{"AngryWormNest", BuildWormNest};

// A child between the moved body and the animated model, for the stun spin: the body's moves,
// the spin and the model's own shake and clips each keep a transform of their own.
Transform* InsertRotator(World& world, Transform* root) {
    auto* animator = root ? root->GetGameObject().GetComponentInChildren<engine::Animator>(true) : nullptr;
    Transform* model = animator ? &animator->GetTransform() : nullptr;
    Transform* body = model ? model->Parent() : nullptr;
    if (!body) return nullptr;
    Transform& rotator = world.CreateObject("Rotator", body).GetTransform();
    model->SetParent(&rotator, false);
    return &rotator;
}

GameObject& BuildDragonRotator(World& world, Transform* parent, const PrefabArgs& /*args*/) {
    Transform* rotator = InsertRotator(world, parent);
    if (auto* dragon = parent ? parent->GetGameObject().GetComponent<game::AngryDragonRed>() : nullptr) {
        dragon->rotatorTransform = rotator;
        // The breath burns until it is put out.
        if (dragon->fireFX) dragon->fireFX->main.loop = true;
    }
    return rotator ? rotator->GetGameObject() : parent->GetGameObject();
}

const Prefabs::Kind kDragonRotator{"AngryDragonRedRotator", BuildDragonRotator};

// The eyeball's laser beams, one under each eye in one shared beam material, and its face
// mask, which the entry lists among the parts but which is no body part of the monster.
GameObject& BuildEyeballLasers(World& world, Transform* parent, const PrefabArgs& /*args*/) {
    auto* eyeball = parent ? parent->GetGameObject().GetComponent<game::AngryEyeball>() : nullptr;
    if (!eyeball) return parent->GetGameObject();
    auto beamMaterial = std::make_shared<engine::Material>("AngryEyeball_Laser");
    beamMaterial->SetColor("_EmissionColor", {2.0f, 0.3f, 0.3f, 1.0f});
    eyeball->laserBeamMaterial = beamMaterial;
    const engine::AudioClipRef eyeClip = engine::AudioClip::Create("eyeball_eye_dmg", 0.5f);
    for (auto it = eyeball->bodyParts.begin(); it != eyeball->bodyParts.end();) {
        if (auto* mask = dynamic_cast<game::EyeballCovidMask*>(it->Get())) {
            mask->dmgClip = engine::AudioClip::Create("eyeball_mask_dmg", 0.5f);
            eyeball->covidMask = mask;
            it = eyeball->bodyParts.erase(it);
            continue;
        }
        if (auto* eye = dynamic_cast<game::EyeballEye*>(it->Get())) {
            eye->dmgClip = eyeClip;
            GameObject& beamObject = world.CreateObject("LaserBeam", &eye->GetTransform());
            AddMonsterRenderer(beamObject, beamMaterial);
            // Drawn along -z, so the beam's scale of -8 lays it toward what it looks at.
            AddBodyShapes(beamObject, {Shape(engine::PrimitiveShape::Kind::Box, {0.08f, 0.08f, 1.0f},
                                             {1.0f, 0.2f, 0.2f, 1.0f}, {0.0f, 0.0f, -0.5f})});
            beamObject.AddComponent<game::EyeLaserBeam>();
        }
        ++it;
    }
    return parent->GetGameObject();
}

const Prefabs::Kind kEyeballLasers{"AngryEyeballLasers", BuildEyeballLasers};

// A projectile of the monster's material under `parent`, flying from the muzzle effect there.
game::EnemyProjectile& AddShot(World& world, const std::string& name, Transform& parent, const MonsterPartArgs& a) {
    engine::ParticleSystem& muzzle = AddMonsterEffect(world, name + "Muzzle", &parent);
    GameObject& shot = world.CreateObject(name, &parent);
    shot.GetTransform().localScale = {0.2f, 0.2f, 0.2f};
    AddMonsterRenderer(shot, a.material);
    AddBodyShapes(shot, {Shape(engine::PrimitiveShape::Kind::Sphere, {1.0f, 1.0f, 1.0f}, {0.9f, 0.3f, 1.0f, 1.0f})});
    auto& projectile = shot.AddComponent<game::EnemyProjectile>();
    projectile.muzzleTransform = &muzzle.GetTransform();
    return projectile;
}

// The eye wizard's rotator, its two shots (the entry's first two projectiles: the magic one,
// then its own eye's), and a floating eye on each of parts 1 to 4 with its glow and shot.
GameObject& BuildEyeWizardScene(World& world, Transform* parent, const PrefabArgs& args) {
    auto* wizard = parent ? parent->GetGameObject().GetComponent<game::AngryEyeWizard>() : nullptr;
    if (!wizard) return parent->GetGameObject();
    std::vector<game::EnemyProjectile*> shots;
    parent->GetGameObject().GetComponentsInChildren(shots, true);
    if (!shots.empty()) wizard->projectile = shots[0];
    if (shots.size() > 1) wizard->eyeBeam = shots[1];
    wizard->rotatorTransform = InsertRotator(world, parent);
    for (size_t i = 1; i < wizard->bodyParts.size() && i <= 4; ++i) {
        game::EnemyModule* part = wizard->bodyParts[i].Get();
        if (!part) continue;
        auto& eye = part->GetGameObject().AddComponent<game::WizardEye>();
        eye.chargeFX = &AddMonsterEffect(world, "EyeCharge", &part->GetTransform());
        AddShot(world, "EyeShot", part->GetTransform(), Args(args));
        wizard->eyes.emplace_back(&eye);
    }
    return parent->GetGameObject();
}

const Prefabs::Kind kEyeWizardScene{"AngryEyeWizardScene", BuildEyeWizardScene};

// The blink alien's rotator, its three shots (the entry's projectiles: left, right, then the
// eye beam) and its two stone rings: parts 2 to 4 become the stones of the lower ring, 5 to 7
// those of the upper one, each keeping its place.
GameObject& BuildAlienBlinkScene(World& world, Transform* parent, const PrefabArgs& /*args*/) {
    auto* alien = parent ? parent->GetGameObject().GetComponent<game::AngryAlienBlink>() : nullptr;
    if (!alien) return parent->GetGameObject();
    std::vector<game::EnemyProjectile*> shots;
    parent->GetGameObject().GetComponentsInChildren(shots, true);
    if (!shots.empty()) alien->projectileLeft = shots[0];
    if (shots.size() > 1) alien->projectileRight = shots[1];
    if (shots.size() > 2) alien->eyeBeam = shots[2];
    alien->rotatorTransform = InsertRotator(world, parent);
    Transform* body = alien->rotatorTransform ? alien->rotatorTransform->Parent() : parent;
    Transform& down = world.CreateObject("StonesParentDown", body).GetTransform();
    Transform& up = world.CreateObject("StonesParentUp", body).GetTransform();
    alien->stonesParentDown = &down;
    alien->stonesParentUp = &up;
    for (size_t i = 2; i < alien->bodyParts.size() && i < 8; ++i) {
        game::EnemyModule* part = alien->bodyParts[i].Get();
        if (!part) continue;
        part->GetTransform().SetParent(i < 5 ? &down : &up, true);
        alien->stones.emplace_back(&part->GetGameObject().AddComponent<game::AlienBlinkStone>());
    }
    return parent->GetGameObject();
}

const Prefabs::Kind kAlienBlinkScene{"AngryAlienBlinkScene", BuildAlienBlinkScene};

}  // namespace

}  // namespace content
