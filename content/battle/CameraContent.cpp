/*
 * Reads the camera table and builds the camera rig from it. Parsing gives a CameraTable of
 * optional values, which the cache keeps; building creates the chain of parented objects, then
 * copies the values that are present over the defaults of the camera and of the rig's points.
 * Names in the table and fields of the camera are paired by array index, so the lists at the top
 * and the pointer arrays in ReadCameraTable have to change together.
 */
#include "content/battle/CameraContent.h"

#include <iterator>
#include <optional>
#include <string>

#include "content/battle/WeaponsContent.h"
#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "content/core/TableFields.h"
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

// Where the rig's authored points stand, besides the camera's own values.
struct RigPoints {
    // These values hold wherever the table is silent; ReadCameraTable overwrites those it finds
    // there.
    engine::Color coverColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vector3 coverPosition{0.0f, 0.0f, 0.5f};
    Vector3 projectileTarget{0.0f, 0.0f, 3.0f};
    Vector3 lootboxFlyToPos{0.0f, -1.0f, 3.0f};
};

// The position in this list is the link to the camera's field: index 5, transformValuesWinPos, is
// parsed into poses[5] and copied through the sixth pointer in ReadCameraTable. Reordering one
// list alone would swap poses without any error.
const char* const kPoseNames[] = {"transformValuesPrepare",        "transformValuesInventoryMenu",
                                  "transformValuesLootBoxPrepare", "transformValuesLootBoxShow",
                                  "transformValuesCustomization",  "transformValuesWinPos",
                                  "transformValuesPlanetsDef",     "transformValuesPlanetsMission"};
const char* const kCurveNames[] = {"goFirstPersonCurve", "curve", "curveSingle", "skyboxLoaderAlphaCurve"};
// The counts follow the name lists and also size the pointer arrays. A name added without its
// pointer would leave a null at the end of that array, and the copy loop would dereference it.
constexpr size_t kPoses = std::size(kPoseNames);
constexpr size_t kCurves = std::size(kCurveNames);

// Each value absent from the table keeps the camera's own.
struct CameraTable {
    // Optional rather than defaulted, so that a value missing from the table can be told from one
    // that equals zero.
    std::optional<float> shakingTime, maxXYDegShakingOffset, fovPrepare, fovStd, fovLootBox, fovWinPos;
    std::optional<game::TransformValues> poses[kPoses];
    std::optional<engine::AnimationCurve> curves[kCurves];
    std::optional<engine::Color> coverColor;
    std::optional<Vector3> coverPosition, projectileTarget, lootboxFlyToPos;
};

// Declared ahead because Cache() hands it to the cache's constructor, before the definition
// further down.
bool ParseInto(engine::JsonObjectReader& root, CameraTable& out, std::string& error);

TableCache<CameraTable>& Cache() {
    static TableCache<CameraTable> cache("camera.json", "the camera table", ParseInto);
    return cache;
}

}  // namespace

namespace {

// Fills a local table and moves it to out after the reader has passed, so a failed parse changes
// nothing for the caller.
bool ParseInto(engine::JsonObjectReader& reader, CameraTable& out, std::string& error) {
    CameraTable t;
    ReadNumber(reader, "shakingTime", t.shakingTime, 0.0f, 60.0f);
    ReadNumber(reader, "maxXYDegShakingOffset", t.maxXYDegShakingOffset, 0.0f, 90.0f);
    // The limits of 1 and 179 keep the view angle clear of 0 and 180 degrees, where a perspective
    // projection breaks down.
    ReadNumber(reader, "fovPrepare", t.fovPrepare, 1.0f, 179.0f);
    ReadNumber(reader, "fovStd", t.fovStd, 1.0f, 179.0f);
    ReadNumber(reader, "fovLootBox", t.fovLootBox, 1.0f, 179.0f);
    ReadNumber(reader, "fovWinPos", t.fovWinPos, 1.0f, 179.0f);
    for (size_t i = 0; i < kPoses; ++i)
        ReadPose(reader, kPoseNames[i], t.poses[i]);
    for (size_t i = 0; i < kCurves; ++i)
        ReadCurve(reader, kCurveNames[i], t.curves[i]);
    ReadColor(reader, "skyboxLoaderColor", t.coverColor);
    ReadVector3(reader, "skyboxLoaderPosition", t.coverPosition);
    ReadVector3(reader, "projectileTarget", t.projectileTarget);
    ReadVector3(reader, "lootboxFlyToPos", t.lootboxFlyToPos);
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace

// Parses into its own table first and calls Keep after success, so damaged text leaves the cached
// table in place.
bool ParseCameraTable(const std::string& text, const std::string& what, std::string& error) {
    CameraTable t;
    engine::JsonObjectReader reader = TableReader(text, what);
    if (!ParseInto(reader, t, error)) return false;
    Cache().Keep(std::move(t));
    return true;
}

namespace {

// An empty optional leaves out alone, which is how the defaults of MainCamera and RigPoints
// survive a partial table.
template <class T>
void Apply(const std::optional<T>& value, T& out) {
    if (value) out = *value;
}

void ReadCameraTable(game::MainCamera& camera, RigPoints& points) {
    const CameraTable& t = Cache().Get();
    Apply(t.shakingTime, camera.shakingTime);
    Apply(t.maxXYDegShakingOffset, camera.maxXYDegShakingOffset);
    Apply(t.fovPrepare, camera.fovPrepare);
    Apply(t.fovStd, camera.fovStd);
    Apply(t.fovLootBox, camera.fovLootBox);
    Apply(t.fovWinPos, camera.fovWinPos);
    // Same order as kPoseNames, entry for entry; the curve pointers further down follow
    // kCurveNames in the same way.
    game::TransformValues* const poses[kPoses] = {
        &camera.transformValuesPrepare,        &camera.transformValuesInventoryMenu,
        &camera.transformValuesLootBoxPrepare, &camera.transformValuesLootBoxShow,
        &camera.transformValuesCustomization,  &camera.transformValuesWinPos,
        &camera.transformValuesPlanetsDef,     &camera.transformValuesPlanetsMission};
    for (size_t i = 0; i < kPoses; ++i)
        Apply(t.poses[i], *poses[i]);
    engine::AnimationCurve* const curves[kCurves] = {&camera.goFirstPersonCurve, &camera.curve,
                                                     &camera.curveSingle, &camera.skyboxLoaderAlphaCurve};
    for (size_t i = 0; i < kCurves; ++i)
        Apply(t.curves[i], *curves[i]);
    Apply(t.coverColor, points.coverColor);
    Apply(t.coverPosition, points.coverPosition);
    Apply(t.projectileTarget, points.projectileTarget);
    Apply(t.lootboxFlyToPos, points.lootboxFlyToPos);
}

// The depth orders the cameras' drawing, lower first; the rig uses -1, 0 and 1.
engine::Camera& AddCamera(engine::World& world, const std::string& name, engine::Transform* parent,
                          float depth) {
    auto& camera = AddOn<engine::Camera>(world, name, parent);
    camera.depth = depth;
    return camera;
}

// A bare object whose transform serves as a marker; the position is relative to parent, so the
// point moves with it.
engine::Transform& AddPoint(engine::World& world, const std::string& name, engine::Transform* parent,
                            Vector3 position) {
    engine::Transform& point = world.CreateObject(name, parent).GetTransform();
    point.localPosition = position;
    return point;
}

}  // namespace

bool LoadCameraTable(const std::string& folder, std::string& error) {
    return Cache().Load(folder, error);
}

TableCacheBase& CameraTableCache() {
    return Cache();
}

// The rig's pose is the pose of the view; the aim pivot stands at eye height on it, the slider
// behind it lunges and shakes, and the envelope inside sways, so the three motions add up.
void BuildCameraRig(engine::World& world, engine::Transform* parent, game::GameManager& manager) {
    auto& camera = AddOn<game::MainCamera>(world, "MainCamera", parent);
    manager.mainCamera = camera;
    auto& pivot = AddOn<game::ObservableParent>(world, "ObservableParent", &camera.GetTransform());
    // The aim table is applied before posDef is read on the next line, so a rest position it sets
    // is the one the pivot starts from.
    ApplyAimTable(pivot);
    pivot.GetTransform().localPosition = pivot.posDef;
    manager.observableParent = pivot;
    auto& slider = AddOn<game::SliderParent>(world, "SliderParent", &pivot.GetTransform());
    engine::Transform& envelope = world.CreateObject("CameraEnvelope", &slider.GetTransform()).GetTransform();
    camera.envelopeTransform = envelope;

    engine::Camera& main = AddCamera(world, "Camera", &envelope, 0.0f);
    // The tag goes on the object that carries the Camera component, not on the rig's root, which
    // is also named MainCamera.
    main.GetGameObject().tag = "MainCamera";
    camera.cameraMain = main;
    // The landscape draws first and the particles last, over the 3D view.
    camera.cameraLandscape = AddCamera(world, "CameraLandscape", &envelope, -1.0f);
    engine::Camera& particles = AddCamera(world, "CameraParticles", &envelope, 1.0f);
    // Clearing depth alone keeps the picture of the earlier cameras; a full clear here would wipe
    // the landscape and the fight before the particles are drawn.
    particles.clearFlags = engine::CameraClearFlags::Depth;
    camera.cameraParticles = particles;

    // The points start at their defaults and are overwritten from the table. This has to happen
    // before the cover and the two target points are created, since they copy their positions and
    // colour from here.
    RigPoints points;
    ReadCameraTable(camera, points);

    engine::GameObject& cover = world.CreateObject("SkyboxLoader", &envelope);
    cover.GetTransform().localPosition = points.coverPosition;
    auto& coverSprite = cover.AddComponent<engine::SpriteRenderer>();
    coverSprite.sprite = "skybox_loader";
    coverSprite.color = points.coverColor;
    cover.SetActive(false);  // shown only while a move changes the sky
    camera.skyboxLoaderGO = cover;
    // Both points hang from the envelope, so they follow its sway, the slider's shake and the
    // pivot's aim. By default the projectile target lies 3 units along the envelope's z axis.
    camera.projectileTarget = AddPoint(world, "ProjectileTarget", &envelope, points.projectileTarget);
    camera.lootboxFlyToPos = AddPoint(world, "LootboxFlyToPos", &envelope, points.lootboxFlyToPos);
}

}  // namespace content
