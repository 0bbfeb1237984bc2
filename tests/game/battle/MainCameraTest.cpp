// The camera rig on a small scene of its own: the pivot, slider and envelope behind it, a
// location and the planet map with different skies, the loot-box scene and the player.
#include "game/battle/MainCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ServicePump.h"
#include "engine/time/Time.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/SliderParent.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/AdsController.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/services/kit/MediationManager.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "support/TestScene.h"

using engine::Color;
using engine::RenderSettings;
using engine::Vector3;
using game::MainCamera;
using State = game::MainCamera::PositionState;

namespace {

// The default screen: r = 1080 / 1920, so p80 = 0.1125 / 0.35 and p75 = 0.1125 / 0.3.
constexpr float kP80 = 0.1125f / 0.35f;
// Both factors start to rise at r 0.45: 0.5625 - 0.45 = 0.1125. Dividing by 0.35 reaches 1 at r
// 0.8, dividing by 0.3 at r 0.75; 0.1125 / 0.3 is 0.375.
constexpr float kP75 = 0.375f;

// The expected ease-in-out, written out here so the tests do not lean on the tween's own maths.
// The two halves meet at 0.5; Quad(0.4375) = 2 * 0.19140625 = 0.3828125.
float Quad(float p) {
    return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
}

// Compares the rotations by the angle between them and not by their Euler numbers, so -170 and 190
// degrees count as equal. The Euler angles are printed just to make a failure readable.
void ExpectRotation(const engine::Transform& t, Vector3 euler, float toleranceDeg = 0.05f) {
    EXPECT_LT(engine::Quaternion::Angle(t.localRotation, engine::Quaternion::Euler(euler)), toleranceDeg)
        << "rotation " << t.LocalEulerAngles().x << ", " << t.LocalEulerAngles().y << ", "
        << t.LocalEulerAngles().z;
}

void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Small angles, read back from the 0..360 form.
Vector3 SignedAngles(Vector3 euler) {
    // The shortest signed turn from 0: 350 becomes -10, while 10 stays 10. Without it a small
    // negative tilt would be compared as nearly a full turn.
    return {engine::Mathf::DeltaAngle(0.0f, euler.x), engine::Mathf::DeltaAngle(0.0f, euler.y),
            engine::Mathf::DeltaAngle(0.0f, euler.z)};
}

// A fresh scene for one test, or for one row of a case table. The constructor builds the objects
// the camera reaches for, wires its fields by hand and runs one frame; the helpers then step time
// in units of dt. Screen and render settings are static, so the constructor sets both instead of
// relying on what an earlier test left.
struct Rig {
    // Binary-exact, so a move of 1 s ends exactly on its 16th step.
    static constexpr float dt = 0.0625f;

    explicit Rig(int width = engine::Screen::kDefaultWidth, int height = engine::Screen::kDefaultHeight) {
        // Comes before the camera's Init: the fields of view depend on the screen's shape, and two
        // of them are read straight after construction.
        engine::Screen::SetResolution(width, height);
        RenderSettings::ResetStatics();
        scene.Add<game::TweenController>("tweens").Init();

        backgrounds = &scene.Add<game::BackgroundController>("backgrounds");
        background = &scene.Add<game::Background>("location");
        background->skyBoxMaterial = groundSky;
        background->fogColor = {0.4f, 0.8f, 0.9f, 1.0f};
        // The two densities differ so that a test can tell which one a move took: the garage ends
        // at 0.015, first person at 0.05.
        background->fogOnPrepare = 0.015f;
        background->fogOnActive = 0.05f;
        backgrounds->Init();
        // The location is put in place by hand; its sky and fog are what a move to the garage, the
        // inventory or the loot box compares with and blends to.
        backgrounds->currBackground = background;
        planets = &scene.Add<game::PlanetsSceneController>("planets");
        planets->spaceSkyboxMaterial = spaceSky;
        planets->fogColor = {0.05f, 0.06f, 0.12f, 1.0f};
        planets->fogDensity = 0.002f;
        lootScene = &scene.Add<game::LootBoxSceneController>("lootScene");
        player = &scene.Add<game::PlayerController>("player");
        player->Init();
        ads = &scene.Add<game::AdsController>("ads");
        ads->Init();

        camera = &scene.Add<MainCamera>("rig");
        // Rig, pivot, slider, envelope and cameras form one chain of parents. Moves pose the rig
        // and the pivot, shakes tilt the slider and the noise sway turns the envelope, so the
        // effects add up in the cameras without overwriting each other.
        engine::Transform* rig = &camera->GetTransform();
        pivot = &scene.Object("pivot", rig).AddComponent<game::ObservableParent>();
        slider = &scene.Object("slider", &pivot->GetTransform()).AddComponent<game::SliderParent>();
        envelope = &scene.Object("envelope", &slider->GetTransform()).GetTransform();
        for (int i = 0; i < 3; ++i)
            cameras[i] = &scene.Object("camera", envelope).AddComponent<engine::Camera>();
        cover = &scene.Object("cover", envelope);
        coverSprite = &cover->AddComponent<engine::SpriteRenderer>();
        // An alpha of 0.5 and unequal colour parts let a test see that the fade drives the alpha
        // and leaves the colour as it was.
        coverSprite->color = {0.1f, 0.2f, 0.3f, 0.5f};
        cover->SetActive(false);

        camera->cameraMain = cameras[0];
        camera->cameraParticles = cameras[1];
        camera->cameraLandscape = cameras[2];
        camera->envelopeTransform = *envelope;
        camera->skyboxLoaderGO = *cover;
        // With a straight line from 0 to 1 the curve returns its input, so the cover's alpha can
        // be compared with the eased progress itself.
        camera->skyboxLoaderAlphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        camera->goFirstPersonCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // Both shake curves fall to 0 at the end, but the single kick starts at half strength.
        // That 0.5 is the extra factor in the expected tilt of a single kick.
        camera->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        camera->curveSingle = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.0f);
        // Position, Euler angles, scale. The yaw of -170 is chosen so that a turn from a positive
        // yaw has a short and a long way round.
        camera->transformValuesPrepare = {{1.0f, 2.0f, 3.0f}, {10.0f, -170.0f, 0.0f}, Vector3::One()};
        camera->transformValuesInventoryMenu = {{2.0f, 1.0f, 4.0f}, {5.0f, -160.0f, 0.0f}, Vector3::One()};
        camera->transformValuesLootBoxPrepare = {{0.0f, 0.0f, -12.0f}, {15.0f, 0.0f, 0.0f}, Vector3::One()};
        camera->transformValuesLootBoxShow = {{0.0f, -0.3f, -10.0f}, {25.0f, 0.0f, 0.0f}, Vector3::One()};
        pivot->Init();
        camera->Init();
        scene.Step(dt);  // the rig's first frame; also the frame time a start's first step counts
    }
    // Puts the default resolution back, since the setting outlives the rig and kP80 and kP75 hold
    // just for that screen.
    ~Rig() { engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

    void Frames(int n) { scene.StepFrames(n, dt); }
    // Steps until the move tween rests; the frames it took.
    int FinishMove() {
        int frames = 0;
        // The cap of 1000 frames, 62.5 s at dt, turns a move that never rests into a failed check
        // instead of a hang.
        while (camera->tweenCameraGo.IsActive() && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Seconds of a move started just now, counting the step the start takes itself.
    float MoveSeconds() { return dt * static_cast<float>(1 + FinishMove()); }
    // The menu pose on the planet map's sky, so a move to the location changes the sky.
    void UnderSpaceSky() {
        // Fog goes with the sky, so a blend starts from the planet map's density of 0.002 and its
        // colour. Set this before the move starts.
        RenderSettings::skybox = spaceSky;
        RenderSettings::fogColor = planets->fogColor;
        RenderSettings::fogDensity = planets->fogDensity;
    }

    // The raw pointers below refer to objects made in this scene and own nothing; they are good
    // just as long as the rig lives.
    TestScene scene;
    // The two skies are made before the constructor's body runs, which hands them out. Tests tell
    // them apart by identity, so they must stay two separate objects.
    std::shared_ptr<engine::Material> groundSky = std::make_shared<engine::Material>("ground");
    std::shared_ptr<engine::Material> spaceSky = std::make_shared<engine::Material>("space");
    game::BackgroundController* backgrounds = nullptr;
    game::Background* background = nullptr;
    game::PlanetsSceneController* planets = nullptr;
    game::LootBoxSceneController* lootScene = nullptr;
    game::PlayerController* player = nullptr;
    game::AdsController* ads = nullptr;
    MainCamera* camera = nullptr;
    game::ObservableParent* pivot = nullptr;
    game::SliderParent* slider = nullptr;
    engine::Transform* envelope = nullptr;
    engine::Camera* cameras[3] = {};
    engine::GameObject* cover = nullptr;
    engine::SpriteRenderer* coverSprite = nullptr;
};

}  // namespace

TEST(MainCamera, FieldsOfViewFollowTheScreensShape) {
    struct Case {
        int width, height;
        float prepare, firstPerson, win, inventory, customization;
        const char* why;
    };
    // Inventory and customization spread their change over 0.55 of r, from 0.45 to 1.0. The tablet
    // is therefore part way there, at 0.35 / 0.55, where the other three have reached their end.
    // Below 0.45 and above the end the factor is clamped.
    const Case cases[] = {
        {800, 2000, 50.0f, 25.5f, 43.0f, 25.5f, 30.0f, "very tall: r 0.4, every factor 0"},
        {1080, 1920, 50.0f + 12.0f * kP80, 25.5f + 6.5f * kP80, 43.0f + 16.0f * kP80,
         25.5f + 24.5f * 0.1125f / 0.55f, 30.0f + 15.0f * 0.1125f / 0.55f, "phone: r 0.5625"},
        {1200, 1500, 62.0f, 32.0f, 59.0f, 25.5f + 24.5f * 0.35f / 0.55f, 30.0f + 15.0f * 0.35f / 0.55f,
         "tablet: r 0.8, p80 1"},
        {2400, 2000, 62.0f, 32.0f, 59.0f, 50.0f, 45.0f, "wide: r 1.2, a55 0.55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Rig rig(c.width, c.height);
        MainCamera& cam = *rig.camera;
        EXPECT_NEAR(cam.fovInventory, c.inventory, 1e-3f);
        EXPECT_NEAR(cam.fovCustomization, c.customization, 1e-3f);
        // Prepare jumps, so its field of view can be read with no frame in between. The two poses
        // after it are moves and have to be run to their end first.
        cam.Prepare();
        EXPECT_NEAR(cam.fov(), c.prepare, 1e-3f);
        cam.GoFirstPerson();
        rig.FinishMove();
        EXPECT_NEAR(cam.fov(), c.firstPerson, 1e-3f);
        cam.GoWinPos(1.0f);
        rig.FinishMove();
        EXPECT_NEAR(cam.fov(), c.win, 1e-3f);
        // An exact comparison: the particle and landscape cameras must get the very same value as
        // the main one, or their layers would no longer line up.
        for (engine::Camera* other : rig.cameras)
            EXPECT_EQ(other->fieldOfView, cam.fov());
    }
}

TEST(MainCamera, AMoveBlendsPoseAndFogAndSwapsTheSkyBehindTheCoverAtHalfTime) {
    Rig rig;
    rig.UnderSpaceSky();
    MainCamera& cam = *rig.camera;
    engine::Transform& t = cam.GetTransform();
    // The start pose differs from the garage in position, yaw, field of view and pivot height, so
    // each blend below has a distance to cover.
    t.localPosition = {0.0f, 10.0f, 0.0f};
    t.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    cam.SetFov(30.0f);
    rig.pivot->GetTransform().localPosition = {0.0f, 1.0f, 0.0f};
    const Color fogFrom = RenderSettings::fogColor;
    const Color fogTo = rig.background->fogColor;

    // The start takes the first of the 16 steps itself, which is why the 6 frames below end at
    // 7/16.
    cam.GoPrepare(1.0f);
    EXPECT_EQ(cam.positionState, State::PREPARE);
    EXPECT_TRUE(rig.cover->ActiveSelf());
    rig.Frames(6);  // 7/16 of the move
    {
        const float v = Quad(0.4375f);
        // At v = 0.3828125 the height has gone from 10 to 10 - 8 * 0.3828125 = 6.9375. The three
        // parts share one eased factor.
        ExpectVector(t.localPosition, Vector3{0.0f, 10.0f, 0.0f} + Vector3{1.0f, -8.0f, 3.0f} * v);
        // The turn from 90 to -170 degrees is the short way, through 180.
        ExpectRotation(t, {10.0f * v, 90.0f + 100.0f * v, 0.0f});
        EXPECT_NEAR(cam.fov(), 30.0f + (50.0f + 12.0f * kP80 - 30.0f) * v, 1e-4f);
        EXPECT_NEAR(RenderSettings::fogColor.g, fogFrom.g + (fogTo.g - fogFrom.g) * v, 1e-5f);
        // The density runs from the map's 0.002 to the garage's 0.015, a distance of 0.013, with
        // the same easing as the pose.
        EXPECT_NEAR(RenderSettings::fogDensity, 0.002f + 0.013f * v, 1e-6f);
        EXPECT_NEAR(rig.coverSprite->color.a, v, 1e-6f);
        EXPECT_EQ(rig.coverSprite->color.r, 0.1f);
        // The pivot rises with the move, from 1 to its default height 2.5 above, and is compared
        // with posDef once the move has ended.
        EXPECT_NEAR(rig.pivot->GetTransform().localPosition.y, 1.0f + 2.5f * v, 1e-5f);
        EXPECT_EQ(RenderSettings::skybox, rig.spaceSky);
    }
    rig.Frames(1);  // half time
    // This is step 8 of 16. The sky cannot be blended as the fog is, so it is swapped in one step,
    // and the cover must still be up at that moment.
    EXPECT_EQ(RenderSettings::skybox, rig.groundSky);
    EXPECT_TRUE(rig.cover->ActiveSelf());

    rig.FinishMove();
    ExpectVector(t.localPosition, {1.0f, 2.0f, 3.0f});
    ExpectRotation(t, {10.0f, -170.0f, 0.0f});
    EXPECT_FALSE(rig.cover->ActiveSelf());
    EXPECT_FALSE(cam.changeSkyboxMat);
    EXPECT_NEAR(RenderSettings::fogColor.r, fogTo.r, 1e-6f);
    EXPECT_NEAR(RenderSettings::fogColor.g, fogTo.g, 1e-6f);
    EXPECT_NEAR(RenderSettings::fogDensity, 0.015f, 1e-7f);
    ExpectVector(rig.pivot->GetTransform().localPosition, rig.pivot->posDef);
}

TEST(MainCamera, AMoveToTheSameSkyLeavesSkyFogAndCoverAlone) {
    Rig rig;
    RenderSettings::skybox = rig.groundSky;
    // 0.03 is neither the location's nor the map's density, so a fog blend that ran by mistake
    // would show in the exact comparison below.
    RenderSettings::fogDensity = 0.03f;
    rig.camera->GoInventoryMenuPos(0.45f);
    EXPECT_FALSE(rig.cover->ActiveSelf());
    rig.FinishMove();
    EXPECT_EQ(RenderSettings::fogDensity, 0.03f);
    ExpectVector(rig.camera->GetTransform().localPosition, {2.0f, 1.0f, 4.0f});
    EXPECT_NEAR(rig.camera->fov(), rig.camera->fovInventory, 1e-4f);
}

TEST(MainCamera, FirstPersonHidesTheBodyAtSeventyPercentAndTweensOnlyTheFogDensity) {
    Rig rig;
    rig.UnderSpaceSky();
    // Lets the move to first person blend the fog density, here from 0.002 to the location's 0.05.
    rig.background->doTweenFog = true;
    const Color fogColor = RenderSettings::fogColor;
    MainCamera& cam = *rig.camera;
    cam.GetTransform().localPosition = {1.0f, 2.0f, 3.0f};

    cam.GoFirstPerson();
    // With the start's step this is 11/16 = 0.6875, just under the 0.7 at which the body goes; one
    // more frame gives 12/16 = 0.75. The density follows the rig's straight curve and not Quad, so
    // the expected factor is 0.6875 itself.
    rig.Frames(10);  // 11/16 of the move
    EXPECT_FALSE(rig.player->bodyHidden);
    EXPECT_NEAR(RenderSettings::fogDensity, 0.002f + 0.048f * 0.6875f, 1e-6f);
    rig.Frames(1);
    EXPECT_TRUE(rig.player->bodyHidden);

    rig.FinishMove();
    EXPECT_EQ(cam.positionState, State::FIRST_PERSON);
    ExpectVector(cam.GetTransform().localPosition, Vector3::Zero());
    // Exact, because the colour must not be written at all: the planet map's fog colour stays
    // although the density changes.
    EXPECT_EQ(RenderSettings::fogColor, fogColor);
    EXPECT_NEAR(RenderSettings::fogDensity, 0.05f, 1e-6f);
    // The location's other sky does not come into the fight view.
    EXPECT_EQ(RenderSettings::skybox, rig.spaceSky);
    EXPECT_FALSE(rig.cover->ActiveSelf());
    ExpectRotation(rig.pivot->GetTransform(), rig.pivot->rotDefault);
}

TEST(MainCamera, AReplacedSkyChangeMoveTakesItsCoverDown) {
    struct Case {
        int framesBeforeReplacing;
        bool replaceWithSkyChange;
        bool coverAfterReplacing;
        bool groundSkyAtEnd;
        const char* why;
    };
    // With the start's step, 3 frames stand at 4/16 and 8 frames at 9/16, on either side of the
    // swap at 8/16. A swap still pending when its move is replaced is dropped and does not come
    // later.
    const Case cases[] = {
        {3, false, false, false, "before half time: the sky stays, the cover goes"},
        {8, false, false, true, "after half time: the swapped sky stays, the cover goes"},
        {3, true, true, true, "by another sky change: the new move shows the cover and takes it down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Rig rig;
        rig.UnderSpaceSky();
        rig.camera->GoPrepare(1.0f);
        rig.Frames(c.framesBeforeReplacing);
        if (c.replaceWithSkyChange)
            rig.camera->GoInventoryMenuPos(0.45f);
        else
            rig.camera->GoUpgradePos({{0.0f, 1.0f, 2.0f}, {0.0f, 180.0f, 0.0f}, Vector3::One()});
        // Read before another frame runs: the cover has to be right as soon as the replacing call
        // returns, not one step later.
        EXPECT_EQ(rig.cover->ActiveSelf(), c.coverAfterReplacing);
        rig.FinishMove();
        EXPECT_FALSE(rig.cover->ActiveSelf());
        EXPECT_EQ(RenderSettings::skybox, c.groundSkyAtEnd ? rig.groundSky : rig.spaceSky);
    }
}

TEST(MainCamera, TheLootBoxSceneHearsOfTheCameraOnceItsMoveEndsOrIsReplaced) {
    using Op = std::function<void(MainCamera&)>;
    struct Case {
        bool posIn;
        Op replace;
        bool atLootPosAfterReplacing;
        bool atLootPosAtEnd;
        const char* why;
    };
    // An empty replace lets the move run out. When a move is replaced by another pose, the scene
    // is told at once as if the move had arrived; another move in takes over the telling, and a
    // quick restore keeps the state, so these two stay silent until they end.
    const Case cases[] = {
        {true, nullptr, false, true, "completed move in"},
        {false, nullptr, true, false, "completed move out"},
        {true, [](MainCamera& c) { c.GoLootBoxShowPos(); }, true, true, "move in replaced by the show pose"},
        {false, [](MainCamera& c) { c.GoPrepare(0.55f); }, false, false, "move out replaced by the garage"},
        {true, [](MainCamera& c) { c.GoLootBoxPreparePos(true, 0.45f); }, false, true,
         "move in replaced by another move in: only that one tells"},
        {true, [](MainCamera& c) { c.QuickRestoreCameraRot(-1.0f); }, false, true,
         "a quick restore keeps the state and tells at its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Rig rig;
        RenderSettings::skybox = rig.groundSky;
        // Starts as the opposite of what the move will report, so that the moment of telling shows
        // as a change.
        rig.lootScene->cameraAtLootPos = !c.posIn;
        rig.camera->GoLootBoxPreparePos(c.posIn, 0.45f);
        // Three steps with the start's, 0.1875 s of 0.45 s, so the move is certainly still running
        // when it is replaced.
        rig.Frames(2);
        if (c.replace) {
            c.replace(*rig.camera);
            EXPECT_EQ(rig.lootScene->cameraAtLootPos, c.atLootPosAfterReplacing);
        } else {
            EXPECT_EQ(rig.lootScene->cameraAtLootPos, !c.posIn);
        }
        rig.FinishMove();
        EXPECT_EQ(rig.lootScene->cameraAtLootPos, c.atLootPosAtEnd);
    }
}

TEST(MainCamera, LootBoxMovesTakeTheirTimeOrTheCoversWhenTheSkyChanges) {
    struct Case {
        bool skyChanges;
        float time, expected;
    };
    // Under the same sky, 0.45 s rests on the 8th step, 0.5 s. When the sky changes the given time
    // is ignored: 0.45 and 1.0 both rest on the 9th step, 0.5625 s, so one is stretched and the
    // other cut short.
    for (const Case& c : {Case{false, 0.45f, 0.5f}, Case{true, 0.45f, 0.5625f}, Case{true, 1.0f, 0.5625f}}) {
        SCOPED_TRACE(c.skyChanges ? "sky changes" : "same sky");
        Rig rig;
        RenderSettings::skybox = c.skyChanges ? rig.spaceSky : rig.groundSky;
        rig.camera->GoLootBoxPreparePos(true, c.time);
        EXPECT_NEAR(rig.MoveSeconds(), c.expected, 1e-6f);
        EXPECT_EQ(rig.camera->positionState, State::LOOTBOX_PREPARE_IN);
        EXPECT_NEAR(rig.camera->fov(), 35.0f, 1e-4f);
        ExpectVector(rig.pivot->GetTransform().localPosition, rig.pivot->posLootBox);
    }
}

TEST(MainCamera, PrepareJumpsToTheGarageOnlyFromAnotherPose) {
    Rig rig;
    RenderSettings::skybox = rig.spaceSky;
    MainCamera& cam = *rig.camera;
    cam.Prepare();
    EXPECT_FALSE(cam.tweenCameraGo.IsActive());
    ExpectVector(cam.GetTransform().localPosition, {1.0f, 2.0f, 3.0f});
    ExpectRotation(cam.GetTransform(), {10.0f, -170.0f, 0.0f});
    ExpectVector(rig.pivot->GetTransform().localPosition, rig.pivot->posDef);
    EXPECT_EQ(RenderSettings::skybox, rig.spaceSky);

    // Both transforms are displaced by hand while the state is still the garage. The second
    // Prepare must leave them there, which shows that it goes by the state and not by where the
    // camera is.
    cam.GetTransform().localPosition = {5.0f, 5.0f, 5.0f};
    rig.pivot->GetTransform().localPosition = {0.0f, 9.0f, 0.0f};
    cam.Prepare();
    ExpectVector(cam.GetTransform().localPosition, {5.0f, 5.0f, 5.0f});
    ExpectVector(rig.pivot->GetTransform().localPosition, {0.0f, 9.0f, 0.0f});
}

TEST(MainCamera, PlanetPosesTiltByTheScreenAndTheBanner) {
    struct Case {
        bool slide, banner;
        float rotX, fov;
    };
    // With kP75 = 0.375 the tilts are -57.625, -55.5, -69.25 and -67.625 degrees. The second and
    // third rows share a field of view of 36.75, so just the tilt tells these two apart.
    const Case cases[] = {
        {false, false, kP75 - 58.0f, 30.0f + 13.0f * kP75},
        {false, true, -55.5f, 30.0f + 18.0f * kP75},
        {true, false, 2.0f * kP75 - 70.0f, 30.0f + 18.0f * kP75},
        {true, true, kP75 - 68.0f, 34.0f + 16.0f * kP75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slide ? "mission" : "map") + (c.banner ? " with banner" : ""));
        Rig rig;
        RenderSettings::skybox = rig.groundSky;
        // Set before the move starts, because the banner decides which pose the move heads for.
        game::AdvertisementManager::IsBannerActive = c.banner;
        if (c.slide)
            rig.camera->SlidePlanetsMenuPos(0.4f);
        else
            rig.camera->GotoPlanetsMenu(0.55f);
        rig.FinishMove();
        ExpectRotation(rig.camera->GetTransform(), {c.rotX, 180.0f, 0.0f});
        EXPECT_NEAR(rig.camera->fov(), c.fov, 1e-4f);
        EXPECT_EQ(RenderSettings::skybox, rig.spaceSky);
        EXPECT_NEAR(RenderSettings::fogDensity, 0.002f, 1e-7f);
    }
}

TEST(MainCamera, AnInstantPlanetPoseLeavesARunningMoveAndTheBannerSwitchFollowsOnlyAtRest) {
    Rig rig;
    // The banner is the kit's mediation's: without it a banner call does nothing.
    game::QirvoSDKSettings::Load().Mediation = true;
    game::QirvoSDKSettings::Load().bannerAndroidAdUnit = "banner";
    rig.scene.Object("services").AddComponent<engine::ServicePump>();
    rig.scene.Add<game::MediationManager>("mediation");
    rig.Frames(2);  // started, then initialised by the advert service
    // The other sky and a turned pivot, below, make it visible that an instant pose also sets sky,
    // fog and pivot without a frame passing.
    RenderSettings::skybox = rig.groundSky;
    game::PlayerPrefsController::bannerActivated = true;
    MainCamera& cam = *rig.camera;
    rig.pivot->GetTransform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});

    cam.GotoPlanetsMenu(0.0f);
    EXPECT_FALSE(cam.tweenCameraGo.IsActive());
    EXPECT_EQ(cam.positionState, State::PLANETS);
    ExpectVector(cam.GetTransform().localPosition, {0.0f, 37.970215f, 7.412949f});
    EXPECT_NEAR(cam.fov(), 30.0f + 13.0f * kP75, 1e-4f);
    EXPECT_EQ(RenderSettings::skybox, rig.spaceSky);
    EXPECT_EQ(RenderSettings::fogColor, rig.planets->fogColor);
    ExpectRotation(rig.pivot->GetTransform(), Vector3::Zero());

    rig.ads->ShowBanner();  // at rest: the pose follows the banner at once
    ExpectRotation(cam.GetTransform(), {-55.5f, 180.0f, 0.0f});
    // Takes the banner down again, so that the next ShowBanner is a real change and would move the
    // camera if no move were running.
    rig.ads->HideBanner(false);

    cam.GoPrepare(1.0f);
    rig.Frames(2);
    // The call changes the state to the planets but leaves the running move alone. The camera
    // therefore still arrives at the garage, and state and pose disagree until the pose is applied
    // again.
    cam.GotoPlanetsMenu(0.0f);
    EXPECT_TRUE(cam.tweenCameraGo.IsActive());
    rig.ads->ShowBanner();  // a move runs: nothing
    rig.FinishMove();
    ExpectVector(cam.GetTransform().localPosition, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(cam.positionState, State::PLANETS);
    // Now at rest, the switch places the pose that belongs to the state, with the banner that came
    // up during the move taken into account.
    cam.SwitchPos_main();
    ExpectRotation(cam.GetTransform(), {-55.5f, 180.0f, 0.0f});
    game::PlayerPrefsController::bannerActivated = false;
}

TEST(MainCamera, TheUpgradeCloseUpReturnsToTheInventoryAfterItsRestUnlessExtended) {
    struct Case {
        bool secondSelection;
        float returnsAt;
    };
    // A second selection at 1 s starts the 1.5 s anew, so the return moves to 1.0 + 1.5 = 2.5. The
    // first selection's return at 1.5 must not come through.
    for (const Case& c : {Case{false, 1.5f}, Case{true, 2.5f}}) {
        SCOPED_TRACE(c.secondSelection ? "extended at 1 s" : "one selection");
        Rig rig;
        MainCamera& cam = *rig.camera;
        const game::TransformValues closeUp{{0.5f, 0.5f, 2.0f}, {0.0f, 150.0f, 0.0f}, Vector3::One()};
        cam.GoUpgradePos(closeUp);
        float elapsed = Rig::dt;  // the start's own step
        auto stepTo = [&](float until) {
            // The small margin keeps a rounding error in the sum from adding a frame.
            while (elapsed < until - 1e-6f) {
                rig.Frames(1);
                elapsed += Rig::dt;
            }
        };
        stepTo(0.5f);
        ExpectVector(cam.GetTransform().localPosition, closeUp.position);
        if (c.secondSelection) {
            stepTo(1.0f);
            cam.GoUpgradePos(closeUp);
        }
        // One step before the return the close-up must still hold. The half second after it gives
        // the move back to the inventory time to land before its position is compared.
        stepTo(c.returnsAt - Rig::dt);
        EXPECT_EQ(cam.positionState, State::UPGRADE);
        stepTo(c.returnsAt + 0.5f);
        EXPECT_EQ(cam.positionState, State::INVENTORY);
        ExpectVector(cam.GetTransform().localPosition, {2.0f, 1.0f, 4.0f});
    }
}

TEST(MainCamera, QuickRestoreRunsOnRealTimeOnceAtATime) {
    Rig rig;
    MainCamera& cam = *rig.camera;
    cam.GoInventoryMenuPos(0.1f);
    rig.FinishMove();
    cam.GetTransform().SetLocalEulerAngles({20.0f, 30.0f, 0.0f});
    const Vector3 position = cam.GetTransform().localPosition;
    engine::Time::SetTimeScale(0.1f);
    constexpr float dt = 0.03125f;  // below the real-time clock's cap
    // A start counts the time of the last frame as its first step. This frame makes that 0.03125 s
    // and not the rig's 0.0625 s.
    rig.scene.Step(dt);

    // A negative time leaves the length to the camera. The 1 + 3 + 4 steps make 8 * 0.03125 = 0.25
    // s of real time, but just 0.025 s of game time, so a restore on game time would still be
    // running. Had the second call with 5 s been taken, the tween would also still be active.
    cam.QuickRestoreCameraRot(-1.0f);
    rig.scene.StepFrames(3, dt);
    cam.QuickRestoreCameraRot(5.0f);  // ignored: the first one goes on
    rig.scene.StepFrames(4, dt);      // 0.25 s of real time with the start's step
    EXPECT_FALSE(cam.tweenCameraGo.IsActive());
    ExpectRotation(cam.GetTransform(), Vector3::Zero());
    ExpectVector(cam.GetTransform().localPosition, position);
    EXPECT_EQ(cam.positionState, State::INVENTORY);
    EXPECT_NEAR(cam.fov(), 25.5f + 6.5f * kP80, 1e-4f);

    // The move tween is back on game time.
    cam.GoPrepare(0.5f);
    // At a tenth of the speed, 21 steps are about 0.066 s of game time, far from the move's 0.5 s.
    // On real time they would be about 0.656 s and the move would have ended.
    rig.scene.StepFrames(20, dt);
    EXPECT_TRUE(cam.tweenCameraGo.IsActive());
    // The time scale is static and would slow down whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST(MainCamera, ShakesTiltTheSliderAndAShakeOnAShakeFadesTheFirstOut) {
    Rig rig;
    MainCamera& cam = *rig.camera;
    // A shake picks a direction for each axis. The signs are read from the camera at the time of
    // each check, so the expected tilt holds whichever way was picked.
    auto signs = [&] {
        return Vector3{cam.dirX ? 1.0f : -1.0f, cam.dirY ? 1.0f : -1.0f, cam.dirZ ? 1.0f : -1.0f};
    };
    auto slider = [&] { return SignedAngles(rig.slider->GetTransform().LocalEulerAngles()); };

    cam.EnableShaking(2.0f, true, 1.0f);
    const float first = 2.0f * 1.5f;
    ExpectVector(slider(), Vector3::Scale(signs(), Vector3::One() * (first * (1.0f - 0.0625f))), 1e-3f);
    rig.Frames(1);
    // A shake of no force must not replace the running one: the tilt two frames later is still on
    // the first curve, at 4/16 of its second, 3 * 0.75 = 2.25 degrees.
    cam.EnableShaking(0.0f, false, 0.1f);  // nothing
    rig.Frames(2);
    ExpectVector(slider(), Vector3::Scale(signs(), Vector3::One() * (first * (1.0f - 0.25f))), 1e-3f);

    // The tilt left by the first shake, 2.25 degrees an axis, is kept before the kick overwrites
    // it. It fades with 1 - t beside the kick's own 1.5 * 0.5 * (1 - t), so the camera does not
    // jump where one shake takes over from the other.
    const Vector3 left = cam.newRotation;
    cam.EnableShaking(1.0f, false, -1.0f);  // the single kick over the field's 1 s
    rig.Frames(1);
    const float t = 0.0625f;
    ExpectVector(slider(),
                 Vector3::Scale(signs(), Vector3::One() * (1.5f * 0.5f * (1.0f - t))) + left * (1.0f - t),
                 1e-3f);
    rig.Frames(20);
    ExpectVector(slider(), Vector3::Zero(), 1e-3f);
}

TEST(MainCamera, TheNoiseSwayRisesStaysAndFadesOnItsOwnClock) {
    Rig rig;
    MainCamera& cam = *rig.camera;
    cam.Prepare();
    // The three times add up to 1.25 s, so the sway is over before the check at 1.375 s. The last
    // value scales the clock into the noise.
    cam.EnableNoise(0.8f, 0.5f, 0.5f, 0.25f, 15.0f);
    EXPECT_TRUE(cam.noiseActive);

    rig.Frames(3);
    // Clock and force are taken one frame early: a frame turns the envelope with the values it
    // finds and moves them on afterwards.
    const float base = cam.scaledTimeSinceStartup * 15.0f;
    const float force = cam.noiseForce;
    rig.Frames(1);
    const float m = cam.fov() / 50.0f;
    // Perlin noise runs from about 0 to 1 and is stretched to -1 to 1, so the camera sways to both
    // sides. A different y for each axis keeps the three waves from moving together.
    auto wave = [&](float y) { return 2.0f * engine::Mathf::PerlinNoise(base, y) - 1.0f; };
    ExpectVector(
        SignedAngles(rig.envelope->localRotation.EulerAngles()),
        {force * 1.2f * m * wave(0.0f), force * 1.2f * m * wave(0.33f), force * 0.5f * m * wave(0.67f)},
        1e-3f);

    rig.Frames(5);  // 0.625 s: the peak is held through the stay
    EXPECT_NEAR(cam.noiseForce, 0.8f, 1e-6f);
    rig.Frames(12);  // 1.375 s: faded out
    EXPECT_FALSE(cam.noiseActive);
    EXPECT_EQ(cam.noiseForce, 0.0f);
    // Once the sway has faded, its clock stops and the envelope keeps its last rotation; further
    // frames must leave both exactly as they are.
    const float clock = cam.scaledTimeSinceStartup;
    const engine::Quaternion last = rig.envelope->localRotation;
    rig.Frames(5);
    EXPECT_EQ(cam.scaledTimeSinceStartup, clock);
    EXPECT_EQ(rig.envelope->localRotation, last);
}
