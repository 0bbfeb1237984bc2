// The sequence's reward box: its pop-in and hide, the tease of a claimable box 1 s after it
// shows, and the claim, which grants the box before its flight to the camera's target.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/MainCamera.h"
#include "game/core/TweenController.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/Lootbox_Planet_Simple.h"
#include "support/TestScene.h"

namespace {

using game::Lootbox_Planet_Simple;
using game::PlayerPrefsController;

// Builds a reward box by hand in a bare scene and steps it frame by frame through its show, tease,
// hide and claim. The preferences open in memory and the tween controller is set up before the
// box, which needs both for its grant and its animations. The wrapper's scale and the box's
// references are filled in before Init, because Init takes the wrapper's scale as the resting
// size. A test then calls ActivateAndSetPosition before ShowUp, and HideDown or Collect last.
// Steps run at 60 frames a second, so 57 frames are 0.95 s.
struct BoxFixture {
    BoxFixture() {
        engine::PlayerPrefs::OpenInMemory();
        PlayerPrefsController::Init();
        scene.Add<game::TweenController>("tweens").Init();
        box = &scene.Add<Lootbox_Planet_Simple>("box");
        engine::GameObject& wrapper = scene.Object("wrapper", &box->GetTransform());
        wrapper.GetTransform().localScale = {0.5f, 0.5f, 0.5f};
        box->trans_box_wrapper = &wrapper.GetTransform();
        box->trans_box = &scene.Object("model", &wrapper.GetTransform()).GetTransform();
        box->pe_item_await = scene.Object("await", &wrapper.GetTransform()).AddComponent<engine::ParticleSystem>();
        box->pe_item_claimTease =
            scene.Object("tease", &wrapper.GetTransform()).AddComponent<engine::ParticleSystem>();
        // The callback keeps a pointer to this fixture, so the fixture must stay where it was
        // built. It counts landings instead of setting a flag, so a second call would show.
        box->Init([this] { ++landed; });
    }

    bool WrapperOn() const { return box->trans_box_wrapper->GetGameObject().ActiveSelf(); }
    // Gives the sine of the tilt, not its angle: 10 degrees reads as about 0.17 in size. A turn
    // about y leaves the up vector alone and reads as 0.
    float TiltZ() const {
        const engine::Vector3 e = box->trans_box_wrapper->localRotation * engine::Vector3::Up();
        return e.x;  // a tilt about z moves the wrapper's up sideways
    }

    TestScene scene;
    Lootbox_Planet_Simple* box = nullptr;
    int landed = 0;
};

TEST(Lootbox_Planet_Simple, PopsInAfterItsDelayAndHidesBackToDeact) {
    BoxFixture f;
    EXPECT_FALSE(f.WrapperOn()) << "off after set-up";
    // The resting size is the 0.5 set on the wrapper, not 1, and the pop-in has to end on it.
    EXPECT_EQ(f.box->boxScaleStd, 0.5f);
    f.box->ActivateAndSetPosition({1.0f, 2.0f, 3.0f});
    f.box->ShowUp(0.0f, false);
    EXPECT_TRUE(f.WrapperOn()) << "a delay of 0 shows at once";
    EXPECT_TRUE(f.box->pe_item_await->IsPlaying());
    EXPECT_TRUE(f.box->BoxAnimActive());
    // 20 frames are 0.33 s, enough for the pop-in to end and the tween to be released.
    f.scene.StepFrames(20);
    EXPECT_NEAR(f.box->trans_box_wrapper->localScale.x, 0.5f, 1e-4f);
    EXPECT_FALSE(f.box->BoxAnimActive());

    f.box->HideDown();
    EXPECT_FALSE(f.box->pe_item_await->IsEmitting()) << "a waiting box stops its glow at once";
    f.scene.StepFrames(15);
    EXPECT_FALSE(f.WrapperOn());
    EXPECT_FALSE(f.box->isActive);
}

TEST(Lootbox_Planet_Simple, ADelayedShowSwitchesTheBoxOnWhenItsDelayEnds) {
    BoxFixture late;
    late.box->ActivateAndSetPosition({});
    late.box->ShowUp(0.5f, false);
    // The delay of 0.5 s is 30 frames. The checks fall at 27 and 33, three frames to either side,
    // so rounding in the frame times cannot decide the result.
    late.scene.StepFrames(27);
    EXPECT_FALSE(late.WrapperOn()) << "still waiting out its delay";
    late.scene.StepFrames(6);
    EXPECT_TRUE(late.WrapperOn());
}

TEST(Lootbox_Planet_Simple, AClaimableBoxTeasesOneSecondAfterItShowsAndKeepsItsWaitingGlowUntilDeact) {
    BoxFixture f;
    f.box->ActivateAndSetPosition({});
    f.box->ShowUp(0.0f, true);
    EXPECT_TRUE(f.box->pe_item_claimTease->IsPlaying());
    f.scene.StepFrames(57);  // 0.95 s
    EXPECT_NEAR(f.TiltZ(), 0.0f, 1e-4f) << "no tilt before 1 s";
    // The largest tilt over the window is kept, in either direction, because a single sample could
    // catch the wrapper near upright. The 24 frames run from 0.95 s to 1.35 s and so cover the
    // tilt from 1.0 s to 1.3 s.
    float most = 0.0f;
    for (int i = 0; i < 24; ++i) {  // through the 0.3 s tilt
        f.scene.Step();
        most = std::max(most, std::abs(f.TiltZ()));
    }
    EXPECT_GT(most, 0.01f) << "the tilt came";

    f.box->HideDown();
    EXPECT_FALSE(f.box->pe_item_claimTease->IsEmitting());
    // Unlike a box that is only waiting, a claimable one loses just its tease at once; the waiting
    // glow goes on through the shrink.
    EXPECT_TRUE(f.box->pe_item_await->IsEmitting()) << "until the hide ends in Deact";
    f.scene.StepFrames(15);
    EXPECT_FALSE(f.box->pe_item_await->IsEmitting());
}

TEST(Lootbox_Planet_Simple, TheClaimGrantsTheBoxFirstThenFliesToTheCameraTarget) {
    BoxFixture f;
    auto& camera = f.scene.Add<game::MainCamera>("camera");
    game::MainCamera::inst = &camera;
    engine::GameObject& target = f.scene.Object("flyTo");
    // The target's height of 10 differs from the rise's 2, so y alone tells which stage of the
    // claim the box has reached.
    target.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    camera.lootboxFlyToPos = &target.GetTransform();
    f.box->ActivateAndSetPosition({0.0f, 0.0f, 0.0f});
    f.box->ShowUp(0.0f, true);
    f.scene.StepFrames(20);
    // The count is compared with its value just before the claim, so the test does not depend on
    // how many boxes a new player starts with.
    const int before = PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE);

    f.box->Collect({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE), before + 1)
        << "granted before any animation";
    EXPECT_TRUE(f.box->BoxAnimActive());
    // The stages end at 0.35 s, 0.75 s and 1.25 s. The checks come after 22, 42 and 78 frames,
    // that is at 0.37 s, 0.70 s and 1.30 s: after the rise, before the pause ends and after the
    // landing.
    f.scene.StepFrames(22);  // the 0.35 s rise
    EXPECT_NEAR(f.box->GetTransform().Position().y, 2.0f, 1e-3f);
    EXPECT_GT(f.box->rotationY, 0.0f) << "spinning";
    f.scene.StepFrames(20);  // inside the 0.4 s pause
    EXPECT_NEAR(f.box->GetTransform().Position().y, 2.0f, 1e-3f);
    EXPECT_EQ(f.landed, 0);
    f.scene.StepFrames(36);  // the rest of the pause and the 0.5 s flight
    // Exactly one landing is reported, and by then the box has switched itself off without a
    // HideDown.
    EXPECT_EQ(f.landed, 1);
    EXPECT_NEAR(f.box->GetTransform().Position().y, 10.0f, 1e-3f);
    EXPECT_FALSE(f.box->isActive);
    EXPECT_FALSE(f.box->BoxAnimActive());
    EXPECT_FALSE(f.WrapperOn());
}

}  // namespace
