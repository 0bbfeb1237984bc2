/*
 * Creates the effects of a fight and wires them to their components: full-screen ones on the
 * interface's canvas, particle effects in the world, the player's double for the win scene and the
 * upgrade flash on the robot. Most go through Assemble, which creates an object inactive, lets a
 * lambda fill it in and then wakes it. Colours, curves, positions and part names come from the
 * arena table, the double's looks from the player robot's resources. The order matters in places:
 * the interface and the player must exist beforehand, and the sparks are made before the hit
 * effect that refers to them.
 */
#include <memory>
#include <string>

#include "content/battle/ArenaContent.h"
#include "content/battle/PlayerRobotContent.h"
#include "content/inventory/CustomizationContent.h"
#include "content/scene/Builders.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BlessRays.h"
#include "game/battle/BulletHitFX.h"
#include "game/battle/EnemyHitAddVFX.h"
#include "game/battle/KaboomFx.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerWinPosDouble.h"
#include "game/battle/PunchFX.h"
#include "game/battle/ReviveParticles.h"
#include "game/battle/SlowMoFX.h"
#include "game/battle/SparksPE.h"
#include "game/battle/StunnedEffect.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/VATSvignette.h"
#include "game/battle/WhiteNoise.h"
#include "game/battle/WhiteScreenLightning.h"
#include "game/enemies/PlayerEnemyBackModule.h"
#include "game/ui/GUI_Parent.h"

namespace content {

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;
using engine::World;

// An authored effect plays only when it is told to.
ParticleSystem& AddEffect(GameObject& go, bool loop = false) {
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = loop;
    ps.main.duration = 1.0f;
    // A looping effect emits a steady 20 particles a second. A single one has rate 0 and gets one
    // default burst instead; without that burst it would play and show nothing.
    ps.emission.rateOverTime = loop ? 20.0f : 0.0f;
    if (!loop) ps.emission.bursts.push_back({});
    return ps;
}

ParticleSystem& ChildEffect(World& world, const std::string& name, Transform& parent, bool loop = false) {
    return AddEffect(world.CreateObject(name, &parent), loop);
}

// Built inactive, wired, then switched on, so each component wakes with its references set.
template <class T, class Wire>
T& Assemble(World& world, const std::string& name, Transform* parent, bool withOwnEffect, Wire&& wire) {
    // The object goes inactive before the component is added, so waking waits until
    // SetActive(true) at the end. The wire function is called within this call and not kept, so
    // lambdas may capture the caller's locals by reference.
    GameObject& go = world.CreateObject(name, parent);
    go.SetActive(false);
    // The effect's own particle system is added ahead of the component, so it is in place both for
    // the wiring and for the waking.
    if (withOwnEffect) AddEffect(go);
    T& component = go.AddComponent<T>();
    wire(go, component);
    go.SetActive(true);
    return component;
}

// Spreads the colours evenly over 0 to 1, with alpha keys at the same times: three colours sit at
// 0, 0.5 and 1. A single colour sits at 0, which also avoids dividing by zero; an empty list gives
// a gradient without keys.
engine::Gradient GradientOf(const std::vector<engine::Color>& colors) {
    std::vector<engine::GradientColorKey> c;
    std::vector<engine::GradientAlphaKey> a;
    for (size_t i = 0; i < colors.size(); ++i) {
        const float t =
            colors.size() > 1 ? static_cast<float>(i) / static_cast<float>(colors.size() - 1) : 0.0f;
        c.push_back({colors[i], t});
        a.push_back({colors[i].a, t});
    }
    return engine::Gradient(std::move(c), std::move(a));
}

engine::AnimationCurve CurveOf(const std::vector<CurveKey>& keys) {
    engine::AnimationCurve curve;
    // The two zeros are the tangents: the curve is level at each key and eases from one to the
    // next.
    for (const CurveKey& k : keys)
        curve.AddKey({k.time, k.value, 0.0f, 0.0f});
    return curve;
}

// Fills its parent's rectangle.
engine::RectTransform& FillParentRect(GameObject& go) {
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners make the rectangle follow its parent's size, and sizeDelta is
    // what is added to that: with zero, a parent of 800 by 600 gives 800 by 600.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

void BuildScreenEffects(World& world, Transform* root, const ArenaData& data) {
    // The static and the vignette lie over the scene and under the rest of the interface, on
    // the root canvas, whose pixels the static's strips are sized in.
    GameObject* gui = world.Find("GUI");
    // If the interface has not been built, the effects land under the arena's root and lose the
    // canvas's pixel size, so the interface has to come first.
    Transform* canvas = gui ? &gui->GetTransform() : root;
    Assemble<game::VATSvignette>(world, "VATSvignette", canvas, false,
                                 [&](GameObject& go, game::VATSvignette&) {
                                     FillParentRect(go);
                                     auto& sprite = go.AddComponent<engine::SpriteRenderer>();
                                     sprite.sprite = "vignette";
                                     sprite.color = data.vignetteColor;
                                     go.GetTransform().SetAsFirstSibling();
                                 });
    Assemble<game::WhiteNoise>(
        world, "WhiteNoise", canvas, false, [&](GameObject& go, game::WhiteNoise& noise) {
            FillParentRect(go);
            // This runs after the vignette took the first place, so the final order is noise,
            // vignette, then the rest of the canvas. Swapping the two Assemble calls would put the
            // vignette below the noise.
            go.GetTransform().SetAsFirstSibling();
            auto c = std::make_shared<engine::AnimatorController>("WhiteNoise");
            // One looping state and no parameters: the static's animation runs for as long as the
            // object is active.
            c->AddLayer("Base").AddState("Static", 0.25f, true);
            go.AddComponent<engine::Animator>().SetController(c);
            for (const bool top : {true, false}) {
                GameObject& s = world.CreateObject(top ? "NoiseTop" : "NoiseBottom", &go.GetTransform());
                // A unit rectangle on its edge, scaled to the canvas's pixels by the effect.
                auto& rect = s.AddComponent<engine::RectTransform>();
                // Both anchors meet in one point, the middle of the top edge (0.5, 1) or of the
                // bottom edge (0.5, 0). The pivot is the same point, so scaling the strip makes it
                // grow inward from the edge and never off the screen vertically.
                rect.anchorMin = rect.anchorMax = {0.5f, top ? 1.0f : 0.0f};
                rect.pivot = {0.5f, top ? 1.0f : 0.0f};
                rect.sizeDelta = {1.0f, 1.0f};
                auto& sprite = s.AddComponent<engine::SpriteRenderer>();
                sprite.sprite = "white_noise";
                sprite.flipY = !top;  // the picture is strongest at the screen's edge
                (top ? noise.topTransform : noise.bottomTransform) = &s.GetTransform();
            }
            noise.colorDmgMax = data.whiteNoiseDmgMax;
            noise.colorClr = data.whiteNoiseClr;
        });

    // The flash covers the interface.
    Assemble<game::WhiteScreenLightning>(world, "WhiteScreenLightning", canvas, false,
                                         [&](GameObject& go, game::WhiteScreenLightning& flash) {
                                             // Not moved to the first place as the two above are,
                                             // so it stays behind what the canvas already holds in
                                             // the order and is drawn over it. A canvas child
                                             // created later would follow it.
                                             go.AddComponent<engine::RectTransform>();
                                             go.AddComponent<engine::Image>().sprite = "white";
                                             // Two pairs of gradient and alpha curve, one for the
                                             // ordinary flash and one for the other case; both
                                             // come from the table through the same helpers.
                                             flash.gradient = GradientOf(data.lightningGradient);
                                             flash.curveAlpha = CurveOf(data.lightningAlpha);
                                             flash.gradientOnGadost = GradientOf(data.gadostGradient);
                                             flash.curveOnGadost = CurveOf(data.gadostAlpha);
                                         });
}

template <class Stars>
void BuildStars(World& world, const std::string& name, Transform* root, int carriers) {
    // Serves both star effects, whose components share a list called parents; a type without that
    // member does not compile here.
    Assemble<Stars>(world, name, root, false, [&](GameObject& go, Stars& stars) {
        for (int i = 0; i < carriers; ++i) {
            GameObject& carrier = world.CreateObject("Carrier_" + std::to_string(i), &go.GetTransform());
            // Carriers stand a third of a turn apart: 0, 120 and 240 degrees. A fourth would come
            // to 360 and lie on the first, so more than three need a different step.
            carrier.GetTransform().SetLocalEulerAngles({0.0f, 120.0f * static_cast<float>(i), 0.0f});
            ChildEffect(world, "Stars", carrier.GetTransform(), true);
            stars.parents.emplace_back(carrier.GetTransform());
        }
    });
}

void BuildWorldEffects(World& world, Transform* root, const ArenaData& data) {
    Assemble<game::SparksPE>(world, "SparksPE", root, false, [&](GameObject& go, game::SparksPE& sparks) {
        sparks.sparksBurstSmall = ChildEffect(world, "SparksSmall", go.GetTransform());
        sparks.sparksBurstBig = ChildEffect(world, "SparksBig", go.GetTransform());
    });
    Assemble<game::EnemyHitAddVFX>(world, "EnemyHitAddVFX", root, true,
                                   [&](GameObject& go, game::EnemyHitAddVFX& hit) {
                                       // Reads the instance of the sparks assembled just above.
                                       // With the order reversed, the hit effect would be wired to
                                       // whatever inst held before.
                                       hit.sparks = game::SparksPE::inst;
                                       hit.peNuts = ChildEffect(world, "Nuts", go.GetTransform());
                                   });
    Assemble<game::PunchFX>(world, "PunchFX", root, false, [&](GameObject& go, game::PunchFX&) {
        // The place is fixed in the root's space, and both child effects take it over from the
        // parent.
        go.GetTransform().localPosition = {0.0f, 3.2f, 6.5f};
        ChildEffect(world, "PunchFlash", go.GetTransform());
        ChildEffect(world, "PunchDust", go.GetTransform());
    });
    // Its own particle system is all that is set up here, so the wiring is empty.
    Assemble<game::BulletHitFX>(world, "BulletHitFX", root, true, [](GameObject&, game::BulletHitFX&) {});
    Assemble<game::KaboomFx>(world, "KaboomFx", root, false, [&](GameObject& go, game::KaboomFx& kaboom) {
        go.GetTransform().localScale = {1.6f, 1.6f, 1.6f};
        kaboom.pe_ring = ChildEffect(world, "Ring", go.GetTransform());
        kaboom.pe_bangBang = ChildEffect(world, "BangBang", go.GetTransform());
        kaboom.pe_smokeBottom = ChildEffect(world, "SmokeBottom", go.GetTransform());
        kaboom.pe_smokeTop = ChildEffect(world, "SmokeTop", go.GetTransform());
    });
    BuildStars<game::KnockedOutEffect>(world, "KnockedOutEffect", root, data.starCarriers);
    BuildStars<game::StunnedEffect>(world, "StunnedEffect", root, data.starCarriers);
    Assemble<game::BlessRays>(world, "BlessRays", root, true, [](GameObject&, game::BlessRays&) {});
    // The flag is false because it would add a single burst; the lambda adds a looping system
    // instead, still before the object wakes. SlowMoFX below does the same.
    Assemble<game::ReviveParticles>(world, "ReviveParticles", root, false,
                                    [&](GameObject& go, game::ReviveParticles&) { AddEffect(go, true); });
    Assemble<game::SlowMoFX>(world, "SlowMoFX", root, false,
                             [&](GameObject& go, game::SlowMoFX&) { AddEffect(go, true); });
}

void BuildWinDouble(World& world, Transform* root, game::PlayerController& player, const ArenaData& data) {
    GameObject& go = world.CreateObject("PlayerWinPosDouble", root);
    auto& twin = go.AddComponent<game::PlayerWinPosDouble>();
    twin.posHidden = data.winDoublePosHidden;
    twin.bodySMR = world.CreateObject("Body", &go.GetTransform()).AddComponent<engine::SkinnedMeshRenderer>();
    // The double wears the robot's own materials and meshes, so it shows the chosen outfit.
    RegisterPlayerRobotPrefabs();
    twin.bodyMaterial = engine::Resources::Load<engine::Material>(kPlayerRobotBodyMaterial);
    twin.faceMaterial = engine::Resources::Load<engine::Material>(kPlayerRobotFaceMaterial);
    // Without a robot table the double gets its materials but no body meshes.
    if (const PlayerRobotTable* robot = CurrentPlayerRobotTable())
        for (const std::string& mesh : robot->bodyMeshes)
            twin.bodyMeshes.push_back(engine::Resources::Load<engine::Mesh>(mesh));
    // The renderer takes the paint in slot 0 and the face in slot 1, so the order must match the
    // mesh's parts. The body material is not put on here, just kept in bodyMaterial.
    twin.bodySMR->SetSharedMaterials({engine::Resources::Load<engine::Material>(kPlayerRobotPaint), twin.faceMaterial});
    // Starts with the first mesh in the table; the test is needed because front() on an empty
    // vector is undefined.
    if (!twin.bodyMeshes.empty()) twin.bodySMR->sharedMesh = twin.bodyMeshes.front();
    GameObject& back = world.CreateObject("BackAccessories", &go.GetTransform());
    for (const std::string& name : data.backAccessories) {
        auto& module = AddOn<game::PlayerEnemyBackModule>(world, "Back_" + name, &back.GetTransform());
        // "None" gets an object like the others and is marked as empty, so positions in the list
        // stay equal to those in the table. Leaving it out would shift all accessories after it by
        // one.
        module.emptyModule = name == "None";
        twin.backAccessories.emplace_back(module);
    }
    // The pieces keep the table's order, top and bottom in separate lists. They get a renderer
    // each, but no mesh or material at this point.
    for (const std::string& part : data.armourTopParts) {
        GameObject& piece = world.CreateObject("ArmourTop_" + part, &go.GetTransform());
        piece.AddComponent<engine::SkinnedMeshRenderer>();
        twin.armourTopObjs.emplace_back(piece);
    }
    for (const std::string& part : data.armourBottomParts) {
        GameObject& piece = world.CreateObject("ArmourBottom_" + part, &go.GetTransform());
        piece.AddComponent<engine::SkinnedMeshRenderer>();
        twin.armourBottomObjs.emplace_back(piece);
    }
    player.winPosDouble = twin;

    // Comes last, so that the player already holds its double when the customizer is built.
    BuildPlayerCustomizer(world, player);
}

}  // namespace

void BuildFightEffects(World& world, Transform* root, game::PlayerController& player) {
    const ArenaData& data = CurrentArenaData();
    BuildScreenEffects(world, root, data);
    BuildWorldEffects(world, root, data);
    BuildWinDouble(world, root, player, data);

    // The upgrade flash sits on the robot; its repair effect is the second system below it.
    if (player.playerRobot) {
        // A player without a robot gets no flash. The flag puts the first particle system on the
        // object itself and RepairFX is created below it during wiring, which gives the order the
        // effect relies on.
        Assemble<game::UpgradeFX>(world, "UpgradeFX", &player.playerRobot->GetTransform(), true,
                                  [&](GameObject& go, game::UpgradeFX& fx) {
                                      // The flash has two places, one for weapons and one for
                                      // melee, both taken from the table.
                                      fx.posWeapon = data.upgradePosWeapon;
                                      fx.posMelee = data.upgradePosMelee;
                                      fx.repairFX = ChildEffect(world, "RepairFX", go.GetTransform());
                                  });
    }
}

}  // namespace content
