/*
 * Builds the battle camera as a chain of nested objects and fills it from camera.json.
 * BuildCameraRig creates the components and hands them to the GameManager, then ReadCameraTable
 * lays the table's numbers over the defaults. Values for objects that don't exist yet come back in
 * RigPoints, from which the rig makes the sky cover and two target points. The helpers before it
 * turn flat lists of numbers into poses, vectors, colours and curves, and leave the default where
 * a list is empty or has the wrong length.
 */
#include "content/CameraContent.h"

#include <string>
#include <vector>

#include "content/ContentTables.h"
#include "content/scene/Builders.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/battle/GameManager.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/SliderParent.h"

namespace content {

namespace {

using engine::Vector3;

// Table entries of the wrong length keep the value they would have replaced.
bool Sized(const std::vector<float>& values, size_t size, const char* name) {
    if (values.size() == size) return true;
    engine::Log::Warning(std::string("camera.json: ") + name + " needs " + std::to_string(size) +
                         " numbers; kept its default");
    return false;
}

void ToPose(const std::vector<float>& v, const char* name, game::TransformValues& pose) {
    // An empty list, as for an entry the table leaves out, is passed over in silence. It is tested
    // first because Sized would log a warning for it.
    if (v.empty() || !Sized(v, 6, name)) return;
    // The third vector isn't authored: it is fixed at one, so six numbers are enough for a pose.
    pose = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, Vector3::One()};
}

void ToVector3(const std::vector<float>& v, const char* name, Vector3& out) {
    if (v.empty() || !Sized(v, 3, name)) return;
    out = {v[0], v[1], v[2]};
}

void ToColor(const std::vector<float>& v, const char* name, engine::Color& out) {
    if (v.empty() || !Sized(v, 4, name)) return;
    out = {v[0], v[1], v[2], v[3]};
}

// Keys as (time, value, in tangent, out tangent) quadruples.
void ToCurve(const std::vector<float>& v, const char* name, engine::AnimationCurve& out) {
    if (v.empty()) return;
    // Eight numbers make two keys; ten are refused as a whole, because the loop below would read
    // past the end in the last group.
    if (v.size() % 4 != 0) {
        engine::Log::Warning(std::string("camera.json: ") + name +
                             " needs keys of four numbers; kept its default");
        return;
    }
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i < v.size(); i += 4)
        keys.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    out = engine::AnimationCurve(std::move(keys));
}

// Where the rig's authored points stand, besides the camera's own values.
struct RigPoints {
    // These four values stand for whatever the table doesn't give, and for everything when it
    // can't be read.
    engine::Color coverColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vector3 coverPosition{0.0f, 0.0f, 0.5f};
    Vector3 projectileTarget{0.0f, 0.0f, 3.0f};
    Vector3 lootboxFlyToPos{0.0f, -1.0f, 3.0f};
};

// Works in two steps, first reading everything into locals and then copying, so a reader that
// isn't Ok at the end leaves both camera and points as they were.
void ReadCameraTable(game::MainCamera& camera, RigPoints& points) {
    std::string text;
    if (!ReadContentTable("camera.json", text)) return;
    engine::JsonObjectReader reader(text, "camera.json");
    // Seeded from the camera, so a number that isn't read is written back unchanged.
    float shakingTime = camera.shakingTime;
    float maxXY = camera.maxXYDegShakingOffset;
    float fovPrepare = camera.fovPrepare;
    float fovStd = camera.fovStd;
    float fovLootBox = camera.fovLootBox;
    float fovWinPos = camera.fovWinPos;
    reader.Read("shakingTime", shakingTime);
    reader.Read("maxXYDegShakingOffset", maxXY);
    reader.Read("fovPrepare", fovPrepare);
    reader.Read("fovStd", fovStd);
    reader.Read("fovLootBox", fovLootBox);
    reader.Read("fovWinPos", fovWinPos);
    // The position in this list is the index used below: skyboxLoaderColor is the thirteenth name,
    // so its numbers are in values[12]. A name put in the middle shifts all that follow, and the
    // calls below must shift with it.
    const char* const arrays[] = {"transformValuesPrepare",
                                  "transformValuesInventoryMenu",
                                  "transformValuesLootBoxPrepare",
                                  "transformValuesLootBoxShow",
                                  "transformValuesCustomization",
                                  "transformValuesWinPos",
                                  "transformValuesPlanetsDef",
                                  "transformValuesPlanetsMission",
                                  "goFirstPersonCurve",
                                  "curve",
                                  "curveSingle",
                                  "skyboxLoaderAlphaCurve",
                                  "skyboxLoaderColor",
                                  "skyboxLoaderPosition",
                                  "projectileTarget",
                                  "lootboxFlyToPos"};
    constexpr size_t kArrays = sizeof(arrays) / sizeof(arrays[0]);
    std::vector<float> values[kArrays];
    for (size_t i = 0; i < kArrays; ++i)
        reader.Read(arrays[i], values[i]);
    if (!reader.Ok()) return;

    camera.shakingTime = shakingTime;
    camera.maxXYDegShakingOffset = maxXY;
    camera.fovPrepare = fovPrepare;
    camera.fovStd = fovStd;
    camera.fovLootBox = fovLootBox;
    camera.fovWinPos = fovWinPos;
    // From here on a mistake stays local: a pose of five numbers keeps its default while the other
    // entries are applied.
    ToPose(values[0], arrays[0], camera.transformValuesPrepare);
    ToPose(values[1], arrays[1], camera.transformValuesInventoryMenu);
    ToPose(values[2], arrays[2], camera.transformValuesLootBoxPrepare);
    ToPose(values[3], arrays[3], camera.transformValuesLootBoxShow);
    ToPose(values[4], arrays[4], camera.transformValuesCustomization);
    ToPose(values[5], arrays[5], camera.transformValuesWinPos);
    ToPose(values[6], arrays[6], camera.transformValuesPlanetsDef);
    ToPose(values[7], arrays[7], camera.transformValuesPlanetsMission);
    ToCurve(values[8], arrays[8], camera.goFirstPersonCurve);
    ToCurve(values[9], arrays[9], camera.curve);
    ToCurve(values[10], arrays[10], camera.curveSingle);
    ToCurve(values[11], arrays[11], camera.skyboxLoaderAlphaCurve);
    // Goes to points and not to the camera, because the cover is created after this call.
    ToColor(values[12], arrays[12], points.coverColor);
    ToVector3(values[13], arrays[13], points.coverPosition);
    ToVector3(values[14], arrays[14], points.projectileTarget);
    ToVector3(values[15], arrays[15], points.lootboxFlyToPos);
}

engine::Camera& AddCamera(engine::World& world, const std::string& name, engine::Transform* parent,
                          float depth) {
    auto& camera = AddOn<engine::Camera>(world, name, parent);
    camera.depth = depth;
    return camera;
}

engine::Transform& AddPoint(engine::World& world, const std::string& name, engine::Transform* parent,
                            Vector3 position) {
    engine::Transform& point = world.CreateObject(name, parent).GetTransform();
    // The position is relative to the parent, so a point under the envelope follows the view
    // through its lunge, shake and sway.
    point.localPosition = position;
    return point;
}

}  // namespace

// The rig's pose is the pose of the view; the aim pivot stands at eye height on it, the slider
// behind it lunges and shakes, and the envelope inside sways, so the three motions add up.
void BuildCameraRig(engine::World& world, engine::Transform* parent, game::GameManager& manager) {
    auto& camera = AddOn<game::MainCamera>(world, "MainCamera", parent);
    manager.mainCamera = camera;
    auto& pivot = AddOn<game::ObservableParent>(world, "ObservableParent", &camera.GetTransform());
    // posDef is read from the component just added, so the pivot must exist before it can be
    // placed.
    pivot.GetTransform().localPosition = pivot.posDef;
    manager.observableParent = pivot;
    auto& slider = AddOn<game::SliderParent>(world, "SliderParent", &pivot.GetTransform());
    // The cameras, the cover and the points all hang from this one object, so they move together
    // and keep their places in the view.
    engine::Transform& envelope = world.CreateObject("CameraEnvelope", &slider.GetTransform()).GetTransform();
    camera.envelopeTransform = envelope;

    // Depth 0 lies between the landscape at -1 and the particles at 1, which gives the drawing
    // order.
    engine::Camera& main = AddCamera(world, "Camera", &envelope, 0.0f);
    main.GetGameObject().tag = "MainCamera";
    camera.cameraMain = main;
    // The landscape draws first and the particles last, over the 3D view.
    camera.cameraLandscape = AddCamera(world, "CameraLandscape", &envelope, -1.0f);
    engine::Camera& particles = AddCamera(world, "CameraParticles", &envelope, 1.0f);
    // Clearing depth alone keeps the picture the earlier cameras drew, so the particles are added
    // on top of it.
    particles.clearFlags = engine::CameraClearFlags::Depth;
    camera.cameraParticles = particles;

    RigPoints points;
    // Comes after the MainCamera, whose defaults it reads, and before the cover and the points,
    // which are placed from its results.
    ReadCameraTable(camera, points);

    engine::GameObject& cover = world.CreateObject("SkyboxLoader", &envelope);
    cover.GetTransform().localPosition = points.coverPosition;
    auto& coverSprite = cover.AddComponent<engine::SpriteRenderer>();
    coverSprite.sprite = "skybox_loader";
    coverSprite.color = points.coverColor;
    cover.SetActive(false);  // shown only while a move changes the sky
    camera.skyboxLoaderGO = cover;
    camera.projectileTarget = AddPoint(world, "ProjectileTarget", &envelope, points.projectileTarget);
    camera.lootboxFlyToPos = AddPoint(world, "LootboxFlyToPos", &envelope, points.lootboxFlyToPos);
}

}  // namespace content
