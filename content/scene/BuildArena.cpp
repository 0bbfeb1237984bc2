/*
 * Builds the surroundings of a fight from the current arena table: the locations with their sky,
 * fog and scenery, the sun, the ambient trails and the crowd of figures. BuildArena runs the steps
 * in turn and hangs their objects under one root. The locations go into the background controller,
 * which the manager is given first; the crowd gets a controller of its own. Objects whose
 * components look around them on waking are created inactive, filled in and then switched on, and
 * that order has to be kept when something is added. The table is read in place, so it must stay
 * unchanged while the arena is built.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "content/battle/ArenaContent.h"
#include "content/scene/Builders.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Prefabs.h"
#include "game/battle/AmbientTrails.h"
#include "game/battle/BackgroundAlien2.h"
#include "game/battle/BackgroundAlien3.h"
#include "game/battle/BackgroundAlienForest1.h"
#include "game/battle/BackgroundCity.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/BackgroundDesert.h"
#include "game/battle/BackgroundForest.h"
#include "game/battle/BackgroundJapan.h"
#include "game/battle/BackgroundMars.h"
#include "game/battle/BackgroundMilitaryBase.h"
#include "game/battle/BackgroundMoon.h"
#include "game/battle/BackgroundPort.h"
#include "game/battle/GameManager.h"
#include "game/battle/Stickman.h"
#include "game/battle/StickmanHat.h"
#include "game/battle/StickmenController.h"
#include "game/monsters/AngryRidodev/TvManScreen.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;

// The screen face among the city's Ridodev props: shown with them, its smile fading in.
void AddRidodevScreen(GameObject& props, const LocationRecord::Screen& record) {
    if (!record.present) return;
    GameObject& screen = props.GetWorld().CreateObject("TvScreen", &props.GetTransform());
    screen.GetTransform().localPosition = record.position;
    screen.SetActive(false);  // its fields are set before it first wakes
    auto& tv = screen.AddComponent<game::TvManScreen>();
    tv.screenMaterial = std::make_shared<engine::Material>("RidodevTvScreen");
    tv.currTexture = record.picture;
    tv.smileMaterial = std::make_shared<engine::Material>("RidodevTvSmile");
    tv.colorSmileStd = record.smileColor;
    tv.smileShowDelay = record.smileShowDelay;
    tv.smileShowTime = record.smileShowTime;
    // Without authored shapes the screen gets no renderer; its component still holds both
    // materials and runs the smile's timing values.
    if (!record.shapes.empty()) {
        screen.AddComponent<engine::MeshRenderer>().SetSharedMaterial(tv.screenMaterial);
        screen.AddComponent<engine::PrimitiveShapes>().shapes = record.shapes;
    }
    screen.SetActive(true);
}

game::Background& AddLocation(GameObject& go, const LocationRecord& l) {
    const std::string& kind = l.kind;
    if (kind == "City") {
        auto& city = go.AddComponent<game::BackgroundCity>();
        city.propsNormal = &go.GetWorld().CreateObject("PropsNormal", &go.GetTransform());
        city.propsRidodev = &go.GetWorld().CreateObject("PropsRidodev", &go.GetTransform());
        // The holder goes off before the screen is built below it, so the screen's own
        // SetActive(true) does not bring it into view until the Ridodev props are shown.
        city.propsRidodev->SetActive(false);
        AddRidodevScreen(*city.propsRidodev, l.ridodevScreen);
        return city;
    }
    if (kind == "Alien2" || kind == "Alien3") {
        // Both kinds share a base class that holds the clouds and the ufo. The cast on one arm
        // gives the conditional a common type; two different derived references would not compile.
        game::BackgroundAlienSky& sky =
            kind == "Alien2"
                ? static_cast<game::BackgroundAlienSky&>(go.AddComponent<game::BackgroundAlien2>())
                : go.AddComponent<game::BackgroundAlien3>();
        sky.cloudsTransform = &go.GetWorld().CreateObject("Clouds", &go.GetTransform()).GetTransform();
        sky.ufoTransform = &go.GetWorld().CreateObject("Ufo", &go.GetTransform()).GetTransform();
        return sky;
    }
    if (kind == "Desert") return go.AddComponent<game::BackgroundDesert>();
    if (kind == "Forest") return go.AddComponent<game::BackgroundForest>();
    if (kind == "Japan") return go.AddComponent<game::BackgroundJapan>();
    if (kind == "MilitaryBase") return go.AddComponent<game::BackgroundMilitaryBase>();
    if (kind == "Port") return go.AddComponent<game::BackgroundPort>();
    if (kind == "AlienForest1") return go.AddComponent<game::BackgroundAlienForest1>();
    if (kind == "Mars") return go.AddComponent<game::BackgroundMars>();
    if (kind == "Moon") return go.AddComponent<game::BackgroundMoon>();
    // An unknown kind is reported but still yields a background, so the controller's list keeps
    // one entry for each record and its positions match the table.
    engine::Log::Error("the arena table names an unknown location kind " + kind +
                       "; built as a plain location");
    return go.AddComponent<game::Background>();
}

void BuildLocations(World& world, Transform* root, game::BackgroundController& controller) {
    // The table's own records, read in place; a table without any gives one plain city.
    std::vector<LocationRecord> plainCity;
    // A pointer, so that the table is not copied. The fallback vector is declared outside the if
    // because the pointer may refer to it for the rest of the function.
    const std::vector<LocationRecord>* authored = &CurrentArenaData().locations;
    if (authored->empty()) {
        LocationRecord& city = plainCity.emplace_back();
        city.name = city.kind = "City";
        authored = &plainCity;
    }
    const std::vector<LocationRecord>& locations = *authored;
    GameObject& water = world.CreateObject("BackgroundWater", root);
    controller.backgroundWater = water;
    for (size_t i = 0; i < locations.size(); ++i) {
        const LocationRecord& l = locations[i];
        GameObject& go = world.CreateObject("Background_" + l.name, root);
        game::Background& bg = AddLocation(go, l);
        bg.alienEnvironment = l.alienEnvironment;
        // The material is made anew for each location, so that setting one sky's colour leaves the
        // others as they are.
        bg.skyBoxMaterial = std::make_shared<engine::Material>("Sky_" + l.name);
        bg.skyBoxMaterial->shader = "Skybox";
        bg.skyBoxMaterial->color = l.sky;
        bg.doTweenFog = l.doTweenFog;
        bg.fogColor = l.fogColor;
        bg.fogOnPrepare = l.fogOnPrepare;
        bg.fogOnActive = l.fogOnActive;
        bg.enableWater = l.enableWater;
        bg.gravityY = l.gravityY;
        bg.stickmanPosesID = l.stickmanPosesID;
        // The planet map initialises its locations; until then they wait out of sight. The
        // first one is also the default location and stays as the scene has it.
        bg.tupleID = {static_cast<game::PlanetType>(l.planet), l.id};
        // The scenery sits on a child object and is switched on and off together with its
        // location.
        if (!l.scenery.empty()) {
            GameObject& scenery = world.CreateObject("Scenery", &go.GetTransform());
            scenery.AddComponent<engine::MeshRenderer>();
            scenery.AddComponent<engine::PrimitiveShapes>().shapes = l.scenery;
        }
        // Index 0 stays active, so the order of the records decides which location the scene
        // starts with.
        if (i > 0) go.SetActive(false);
        controller.backgrounds.emplace_back(bg);
    }
}

// Parameters in the order the figures read them by position.
std::shared_ptr<engine::AnimatorController> StickmanAnimator() {
    auto c = std::make_shared<engine::AnimatorController>("Stickman");
    // The position in this list is the parameter's number: "idle" is 0, "runaway" 3, "angry" 13,
    // and the bool "random" added after them is 14. A new name put in the middle would shift the
    // later ones under the figures, so it belongs at the end.
    const char* triggers[] = {"idle",       "walk",       "run",      "runaway", "terrified",
                              "sillyDance", "sambaDance", "walkCirc", "talk0",   "talk1",
                              "talk2",      "phone0",     "phone1",   "angry"};
    for (const char* t : triggers)
        c->AddTrigger(t);
    c->AddBool("random");
    engine::AnimatorControllerLayer& base = c->AddLayer("Base");
    base.AddState("Idle", 2.0f, true);
    struct Clip {
        const char* state;
        const char* trigger;
        float length;
        bool loop;
        bool backToIdle;
    };
    // Looping clips hold until another trigger arrives. The others play once and return to Idle by
    // themselves: Talk0 runs its 3.9333 seconds, then blends over.
    const Clip clips[] = {
        {"Walk", "walk", 1.0f, true, false},
        {"Run", "run", 0.7f, true, false},
        {"Terrified", "terrified", 1.5f, true, false},
        {"SillyDance", "sillyDance", 2.4f, true, false},
        {"SambaDance", "sambaDance", 2.2f, true, false},
        {"WalkInCircle", "walkCirc", 6.0f, true, false},
        {"Talk0", "talk0", 3.9333f, false, true},
        {"Talk1", "talk1", 5.15f, false, true},
        {"Talk2", "talk2", 3.75f, false, true},
        {"Phone0", "phone0", 38.833f, false, true},
        {"Phone1", "phone1", 37.233f, false, true},
        {"Angry", "angry", 19.167f, false, true},
    };
    for (const Clip& clip : clips) {
        engine::AnimatorState& s = base.AddState(clip.state, clip.length, clip.loop);
        // Exit time 1 is the end of the clip, so the way back to Idle starts when the clip has
        // played through.
        if (clip.backToIdle) s.AddTransition("Idle").WithExitTime(1.0f).WithDuration(0.2f);
        // Starting from any state lets a trigger break off whatever the figure is doing, without a
        // transition for each pair of states.
        base.AddAnyStateTransition(clip.state).If(clip.trigger).WithDuration(0.15f);
    }
    base.AddState("RunawayLeft", 0.7f, true);
    base.AddState("RunawayRight", 0.7f, true);
    // One trigger serves both directions and the bool picks the side: true runs right, false runs
    // left. The two conditions exclude each other, so "random" has to hold its value by the time
    // "runaway" is handled.
    base.AddAnyStateTransition("RunawayRight").If("runaway").If("random").WithDuration(0.1f);
    base.AddAnyStateTransition("RunawayLeft").If("runaway").IfNot("random").WithDuration(0.1f);
    // Idle has a trigger of its own too, which is how a looping clip such as Walk or SambaDance is
    // ended.
    base.AddAnyStateTransition("Idle").If("idle").WithDuration(0.2f);
    return c;
}

void RegisterHelmet(const char* prefab, const game::TransformValues& pose) {
    // The factory runs later than this call, so it holds its own copy of the pose. Of the name it
    // copies just the pointer, so the text must live as long as the registration; the string
    // literals passed below do.
    engine::Prefabs::Register(prefab, [prefab, pose](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateObject(prefab, parent);
        go.SetActive(false);  // worn only once a figure puts it on
        auto& hat = go.AddComponent<game::StickmanHat>();
        hat.transformValues = pose;
        // The instance carries the name it was registered under, so it can be matched to its
        // prefab.
        hat.prefabName = prefab;
        return go;
    });
}

void BuildCrowd(World& world, Transform* root) {
    const ArenaData& data = CurrentArenaData();
    GameObject& crowd = world.CreateObject("Stickmen", root);
    // Inactive while it is assembled: the controller collects its figures when it wakes.
    crowd.SetActive(false);
    auto& controller = crowd.AddComponent<game::StickmenController>();
    RegisterHelmet("StickmanSafetyHelmet", data.safetyHelmet);
    RegisterHelmet("StickmanSpaceHelmet", data.spaceHelmet);
    // The prefabs have to be registered before they are instantiated by name here. Both helmets
    // hang below the crowd object and stay inactive on their own account when the crowd is
    // switched on.
    controller.safetyHelmet =
        engine::Prefabs::Instantiate<game::StickmanHat>("StickmanSafetyHelmet", &crowd.GetTransform());
    controller.spaceHelmet =
        engine::Prefabs::Instantiate<game::StickmanHat>("StickmanSpaceHelmet", &crowd.GetTransform());

    // All figures share this one controller, built once and const; the Animator added to each
    // figure is separate.
    const std::shared_ptr<const engine::AnimatorController> animator = StickmanAnimator();
    // At least one, because an empty table still gives the one plain city.
    const int poses = static_cast<int>(std::max<size_t>(data.locations.size(), 1));
    for (const FigureRecord& f : data.figures) {
        GameObject& go = world.CreateObject(f.name, &crowd.GetTransform());
        go.GetTransform().localPosition = f.position;
        go.GetTransform().SetLocalEulerAngles(f.rotation);
        go.AddComponent<engine::Animator>().SetController(animator);
        auto& figure = go.AddComponent<game::Stickman>();
        figure.idleAnimationType = static_cast<game::Stickman::StickmanIdleAnimationType>(f.idle);
        figure.runawayDelay = f.runawayDelay;
        figure.runawayDirection = static_cast<uint8_t>(f.runawayDirection);
        figure.wearHelmet = f.wearHelmet;
        figure.posCelebrate = f.celebrate;
        // One hidden place per location, each 4 % of the offset further out than the one before:
        // an offset of 10 gives 10, 10.4, 10.8. A record with a new location therefore lengthens
        // this list for every figure.
        for (int p = 0; p < poses; ++p)
            figure.posesHidden.push_back(f.hideOffset * (1.0f + 0.04f * static_cast<float>(p)));
        // The head is an empty marker 1.7 above the figure's origin and moves with the figure.
        figure.headTransform = &world.CreateObject("Head", &go.GetTransform()).GetTransform();
        figure.headTransform->localPosition = {0.0f, 1.7f, 0.0f};
    }
    crowd.SetActive(true);
}

void BuildAmbientTrails(World& world, Transform* root) {
    GameObject& go = world.CreateObject("AmbientTrails", root);
    // Off while the two particle systems are set up: playOnAwake has to be false before they wake,
    // or they would start at once. The trails component finds its own system on the same object
    // and the space trails through the reference.
    go.SetActive(false);
    go.AddComponent<engine::ParticleSystem>().main.playOnAwake = false;
    auto& trails = go.AddComponent<game::AmbientTrails>();
    auto& space =
        world.CreateObject("SpaceTrails", &go.GetTransform()).AddComponent<engine::ParticleSystem>();
    space.main.playOnAwake = false;
    trails.spaceTrails = space;
    go.SetActive(true);
}

void BuildSun(World& world, Transform* root) {
    const ArenaData& data = CurrentArenaData();
    GameObject& go = world.CreateObject("Sun", root);
    go.GetTransform().SetLocalEulerAngles(data.sunRotation);
    auto& sun = go.AddComponent<engine::Light>();
    sun.type = engine::LightType::Directional;
    sun.color = data.sunColor;
    sun.intensity = data.sunIntensity;
    // The render settings hold one sun for the whole program, so the arena built last supplies it.
    engine::RenderSettings::sun = sun;
}

}  // namespace

void BuildArena(World& world, game::GameManager& manager, Transform* root) {
    // The controller is created and handed to the manager while still empty; BuildLocations then
    // fills the same object through the reference.
    auto& controller = AddOn<game::BackgroundController>(world, "BackgroundController", root);
    manager.backgroundController = controller;
    BuildLocations(world, root, controller);
    BuildSun(world, root);
    BuildAmbientTrails(world, root);
    BuildCrowd(world, root);
}

}  // namespace content
