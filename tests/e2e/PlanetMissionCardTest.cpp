// The planet map played through its taps, as a player would: a pointer's button opens its
// mission card, the weaken button and a pointer buy a weaken with a video, and the
// core-boosted mission is started from its card, won in its fight and its offer ended.
#include <gtest/gtest.h>

#include "content/run/Autopilot.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/battle/MyButton.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/TriangleMesh.h"
#include "support/PlanetMapFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using game::PlayerPrefsController;

// Taps go in as a screen position, not as a call on the button's handler, so a test also covers
// the way from the touch to the button. The constructor plays one second of the map before the
// first tap.
struct TappedMap : PlanetMapFixture {
    explicit TappedMap(int level) : PlanetMapFixture(level) { Seconds(1.0f); }
    // An ASSERT here returns from Tap alone: the test is marked failed, yet its next line still
    // runs.
    void Tap(const engine::GameObject& button) {
        const auto* rect = button.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        ASSERT_TRUE(button.ActiveInHierarchy()) << button.name;
        // The centre is taken from the rectangle at the moment of the tap, so a button that has
        // moved is still hit; the two frames let the tap be handled before the caller looks.
        engine::Input::InjectTap(rect->GetScreenRect().Center());
        Step(2);
    }
    // The index is the one Mission(i) and Pointer(i) take. It must not be negative, as the cast
    // would turn -1 into a huge index.
    const engine::GameObject& PointerButton(int i) {
        return *game::MissionBtnsWrapper::inst->gos_missionPointersBtns[static_cast<size_t>(i)];
    }
    game::PlanetMissionScreen& Card() { return *game::PlanetMissionScreen::inst; }
};

TEST(PlanetMissionCard, ATapOnAPointersButtonOpensItsCardAtThePointer) {
    TappedMap f(5);
    const int a = f.OpenPointer();
    f.Tap(f.PointerButton(a));
    EXPECT_EQ(f.Card().currMission, &f.Mission(a));
    EXPECT_TRUE(f.Card().IsShown());
    // The card already counts as shown right after the tap, but its flow is expected to be ON only
    // once this half second has passed.
    f.Seconds(0.5f);
    EXPECT_EQ(f.Card().flowChecker.currState, FS::ON);
    // The trail's tip is on the tapped pointer, wherever the camera's slide has put it.
    const engine::Vector3 tip = f.Card().missionTrail->mesh->vertices[2];
    const engine::RectTransform& plane = *f.Card().missionTrail->rt;
    // The trail's vertices are in the plane's own units; pivot plus vertex times scale gives
    // screen pixels. With a pivot at 540 and a scale of 0.5, a vertex at 100 lands on 590.
    const engine::Vector2 k = plane.ScreenScale(), o = plane.PivotScreenPosition();
    const engine::Vector3 target = engine::Camera::Main()->WorldToScreenPoint(f.Pointer(a).targetPoint->Position());
    EXPECT_NEAR(o.x + tip.x * k.x, target.x, 2.0f);
    EXPECT_NEAR(o.y + tip.y * k.y, target.y, 2.0f);
    // The match above would also hold for a pointer outside the view, so the height is bounded
    // separately.
    EXPECT_GT(target.y, 0.0f);
    EXPECT_LT(target.y, 1920.0f) << "on the screen";
    // The back button closes it.
    f.Tap(f.Card().btn_bck->GetGameObject());
    f.Seconds(0.3f);
    EXPECT_EQ(f.Card().flowChecker.currState, FS::OFF);
}

// A stored planet selection of 99 or -1 opened a map with no pointers and no fight.
class StoredPlanetSelection : public testing::TestWithParam<int> {};

TEST_P(StoredPlanetSelection, OutOfRangeOpensTheMapOnEarthWithItsMissions) {
    const int stored = GetParam();
    PlanetMapFixture f(5, [stored] { engine::PlayerPrefs::SetInt(PlayerPrefsController::PLANET_TYPE_SELECTED, stored); });
    f.Seconds(1.0f);
    ASSERT_TRUE(f.map->currPlanet);
    EXPECT_EQ(f.Planet().planetType, game::PlanetType::EARTH);
    const int open = f.OpenPointer();
    // The result is used as an index below, so a negative one has to stop the test here.
    ASSERT_GE(open, 0);
    EXPECT_TRUE(game::MissionBtnsWrapper::inst->gos_missionPointersBtns[static_cast<size_t>(open)]->ActiveInHierarchy());
}

// One value past the end of the range and one before its start.
INSTANTIATE_TEST_SUITE_P(PlanetMissionCard, StoredPlanetSelection, testing::Values(99, -1));

TEST(PlanetMissionCard, TheWeakenButtonAndAPointerBuyAWeakenWithAConfirmedVideo) {
    TappedMap f(5);  // below the level from which the enemy caps itself at the player
    f.Adverts().rewardedSeconds = 4.0;
    const int a = f.OpenPointer();
    // A fixed level makes the weakened one an exact number: 6 becomes 3.
    f.Mission(a).missionLevel = 6;
    const engine::GameObject* weaken = f.scene.world.Find("ButtonEnemyWeaken");
    ASSERT_NE(weaken, nullptr);
    f.Tap(*weaken);
    // Without this mode the next tap would open the card, as in the first test.
    ASSERT_TRUE(game::EnemyWeaken_main::inst->tapToSelect_toggledOn);
    f.Tap(f.PointerButton(a));
    EXPECT_FALSE(f.Card().IsShown()) << "in sight mode the tap buys, it opens nothing";
    f.Seconds(4.0f);
    EXPECT_TRUE(f.Mission(a).isWeaken);
    EXPECT_EQ(f.Mission(a).missionLevel, 3);
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 1);
    f.Seconds(0.6f);
    EXPECT_TRUE(f.Pointer(a).go_weakenOk->ActiveSelf());
    EXPECT_TRUE(f.menu->CanClick());
}

TEST(PlanetMissionCard, TheCoreBoostedMissionIsStartedFromItsCardAndWonAndItsOfferEnds) {
    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 12, 0, 0));
    TappedMap f(10);
    // Stays -1 if none of the five missions is boosted; the loop ends at the first that is.
    int boosted = -1;
    for (int i = 0; i < 5 && boosted < 0; ++i)
        if (f.Mission(i).isCoreBoosted) boosted = i;
    ASSERT_GE(boosted, 0);
    f.Tap(f.PointerButton(boosted));
    f.Seconds(0.5f);
    EXPECT_EQ(f.Card().img_bg->color, f.Card().color_bg_cores);
    const engine::GameObject* play = f.scene.world.Find("ButtonMissionPlay");
    ASSERT_NE(play, nullptr) << "the card is not open";
    f.Tap(*play);
    ASSERT_EQ(f.menu->startedMission, &f.Mission(boosted));
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), game::CoreBoostedLvlControllerState::STARTED);
    // The autopilot fights it.
    content::Autopilot::Attach(f.scene.world);
    int frames = 0;
    // At 60 frames a second this allows 240 seconds, 14400 frames, and it ends early once the
    // level leaves 10.
    for (; frames < 60 * 240 && PlayerPrefsController::level == 10; ++frames)
        f.Step(1);
    ASSERT_EQ(PlayerPrefsController::level, 11) << "the fight was not won";
    EXPECT_EQ(PlayerPrefsController::GetCoreBoostedLvlCurrState(), game::CoreBoostedLvlControllerState::COOLDOWN);
    const int next = PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl();
    // The next offer waits until 6 to 10 levels past the 11 just reached.
    EXPECT_GE(next, 17);
    EXPECT_LE(next, 21);
    // The clock is static state, so the date set above would otherwise carry over into later
    // tests.
    engine::DateTime::SetNow(std::nullopt);
}

}  // namespace
