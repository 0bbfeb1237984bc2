// The planet map's buttons at level 5: a tap goes to the card, or in the weaken sight mode to a
// video-paid weaken (nothing for a pointer that cannot be weakened, the toast without a video),
// the projectile's flight holds every tap back, the lock and the box buttons, and the tutorial's
// easiest mission.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/SequencesController.h"
#include "game/ui/OopsMsg.h"
#include "support/PlanetMapFixture.h"

namespace {

using game::EnemyWeaken_main;
using game::MissionBtnsWrapper;
using game::PlayerPrefsController;

struct ButtonsFixture : PlanetMapFixture {
    ButtonsFixture() : PlanetMapFixture(5) {
        Seconds(1.0f);  // the weaken button slides in 0.7 s after the map
        a = OpenPointer();
        b = OpenPointer(a + 1);
        Mission(a).missionLevel = 5;
        Mission(b).missionLevel = 6;
        Adverts().rewardedSeconds = 4.0;
    }
    MissionBtnsWrapper& Buttons() { return *MissionBtnsWrapper::inst; }
    EnemyWeaken_main& Weaken() { return *EnemyWeaken_main::inst; }
    std::string Toast() { return game::OopsMsg::inst->txt->text; }
    bool CardShown() { return game::PlanetMissionScreen::inst->IsShown(); }
    size_t Videos() { return Adverts().Requests().size(); }
    int a = -1;
    int b = -1;
};

TEST(MissionBtnsWrapper, ATapOpensTheCardOrInSightModeBuysTheWeakenWithAVideo) {
    ButtonsFixture f;
    ASSERT_GE(f.b, 0);
    f.Buttons().OnMissionButtonTap(f.a);
    EXPECT_TRUE(f.CardShown()) << "sight mode off: the card";
    f.Seconds(0.45f);
    game::PlanetMissionScreen::inst->HideDown();
    f.Seconds(0.3f);

    f.Weaken().ToggleTapToSelectMode(true, true);
    ASSERT_TRUE(f.Weaken().tapToSelect_toggledOn);
    f.Mission(f.b).isWeaken = true;  // cannot be weakened twice
    const size_t videos = f.Videos();
    f.Buttons().OnMissionButtonTap(f.b);
    EXPECT_FALSE(f.CardShown()) << "a pointer that cannot be weakened does nothing";
    EXPECT_EQ(f.Videos(), videos);

    f.Buttons().OnMissionButtonTap(f.a);
    EXPECT_EQ(f.Videos(), videos + 1);
    EXPECT_FALSE(f.Mission(f.a).isWeaken) << "only once the video is over";
    f.Seconds(5.0f);
    EXPECT_TRUE(f.Mission(f.a).isWeaken);
    EXPECT_EQ(f.Mission(f.a).missionLevel, 2);
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 1);
    EXPECT_FALSE(f.CardShown());
}

TEST(MissionBtnsWrapper, WithoutAVideoTheToastSaysSoAndNothingIsSpent) {
    ButtonsFixture f;
    f.Adverts().rewardedAvailable = false;
    f.Weaken().ToggleTapToSelectMode(true, true);
    f.Buttons().OnMissionButtonTap(f.a);
    EXPECT_EQ(f.Toast(), "广告未完成");
    f.Seconds(5.0f);
    EXPECT_FALSE(f.Mission(f.a).isWeaken);
    EXPECT_EQ(PlayerPrefsController::GetWeakenTimesUsedCurr(), 0);
}

TEST(MissionBtnsWrapper, TheProjectilesFlightHoldsBackEveryTapUntilItsImpact) {
    ButtonsFixture f;
    f.Weaken().ToggleTapToSelectMode(true, true);
    f.Buttons().OnMissionButtonTap(f.a);
    f.Seconds(4.1f);  // the video answers; the projectile is on its way
    ASSERT_TRUE(f.Buttons().weakenAnimationActive);
    ASSERT_TRUE(f.Weaken().tapToSelect_toggledOn) << "b can still be weakened";
    EXPECT_FALSE(f.menu->CanClick());
    // A second purchase mid-flight would be a second video and a second use.
    const size_t videos = f.Videos();
    f.Buttons().OnMissionButtonTap(f.b);
    EXPECT_EQ(f.Videos(), videos);
    f.Seconds(0.6f);
    EXPECT_FALSE(f.Buttons().weakenAnimationActive);
    EXPECT_TRUE(f.Buttons().pe_explosionFX->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.Buttons().trans_projectileFX->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.map->pes_weakenSights[static_cast<size_t>(f.a)]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.Pointer(f.a).go_weakenOk->ActiveSelf());
    EXPECT_TRUE(f.menu->CanClick());
    f.Buttons().OnMissionButtonTap(f.b);
    EXPECT_EQ(f.Videos(), videos + 1) << "after the impact the next purchase is taken";
}

TEST(MissionBtnsWrapper, ALockedPlanetShowsOnlyItsLockButton) {
    ButtonsFixture f;
    MissionBtnsWrapper& w = f.Buttons();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.gos_missionPointersBtns[i]->ActiveSelf(), f.Pointer(i).state == game::MissionPointerState::HAS_MISSION);
    EXPECT_FALSE(w.go_planetLockBtn->ActiveSelf());
    f.map->TogglePlanet(true);
    f.Seconds(1.0f);
    ASSERT_FALSE(f.Planet().unlocked);
    w.PreparePlanetButtons();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.gos_missionPointersBtns[i]->ActiveSelf());
    EXPECT_TRUE(w.go_planetLockBtn->ActiveSelf());
    EXPECT_EQ(w.GetSimplestMissionRT(), nullptr);
}

// A new pack's animation ends on its timer: once the map has given way to another tab, the
// buttons it lays out again must reach no touch there (a league match's Play lay under one).
TEST(MissionBtnsWrapper, OnceTheMapIsClosedItsButtonsReachNoTouch) {
    ButtonsFixture f;
    MissionBtnsWrapper& w = f.Buttons();
    const engine::Vector2 point = w.rts_missionPointersBtns[f.a]->GetScreenRect().Center();
    ASSERT_EQ(&engine::EventSystem::Raycast(point).target->GetGameObject(), w.gos_missionPointersBtns[f.a].Get());
    ASSERT_TRUE(f.menu->HideDown(false));
    f.Seconds(1.0f);
    w.PreparePlanetButtons();
    const engine::EventSystem::Hit hit = engine::EventSystem::Raycast(point);
    EXPECT_TRUE(!hit.target || &hit.target->GetGameObject() != w.gos_missionPointersBtns[f.a].Get());
    // And they come back with the map.
    f.menu->ShowUp();
    f.Seconds(1.0f);
    EXPECT_TRUE(w.gos_missionPointersBtns[f.a]->ActiveInHierarchy());
}

TEST(MissionBtnsWrapper, TheBoxRefusesUntilTheSequenceCanBeClaimedAndItsLabelFadesInAfterASecond) {
    ButtonsFixture f;
    game::SequencesController* sequences = f.Planet().sequencesController.Get();
    ASSERT_NE(sequences, nullptr);
    MissionBtnsWrapper& w = f.Buttons();
    sequences->currState = game::SequencesController::CurrState::ACTIVE;
    w.PreparePlanetButtons();
    EXPECT_TRUE(w.go_lootboxBtn->ActiveSelf());
    EXPECT_FALSE(w.go_TapToClaimLootbox->ActiveSelf());
    w.OnLootboxButton();
    EXPECT_EQ(f.Toast(), "Beat all enemies first");

    sequences->currState = game::SequencesController::CurrState::CLAIM;
    w.PreparePlanetButtons();
    ASSERT_TRUE(w.go_TapToClaimLootbox->ActiveSelf());
    f.Seconds(0.9f);
    EXPECT_FLOAT_EQ(w.text_tapToClaimLbox->color.a, 0.0f);
    f.Seconds(0.5f);
    EXPECT_FLOAT_EQ(w.text_tapToClaimLbox->color.a, w.color_tapToClaimLboxTxt.a);
}

TEST(MissionBtnsWrapper, TheTutorialsEasiestMissionIsTheFirstEasyElseMediumElseAShownButton) {
    using H = game::MissionHardType;
    struct Case {
        H hard[2];
        int chosen;  // 0: a, 1: b
        const char* why;
    };
    const Case cases[] = {{{H::MEDIUM, H::EASY}, 1, "an easy one wins"},
                          {{H::MEDIUM, H::MEDIUM}, 0, "else the first medium one"},
                          {{H::HARD, H::HARD}, 0, "all hard: the first shown button, never a hidden one"}};
    ButtonsFixture f;
    MissionBtnsWrapper& w = f.Buttons();
    for (int i = 0; i < 5; ++i)
        if (f.Pointer(i).state == game::MissionPointerState::HAS_MISSION && i != f.a && i != f.b)
            f.Mission(i).missionHardType = H::HARD;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        f.Mission(f.a).missionHardType = c.hard[0];
        f.Mission(f.b).missionHardType = c.hard[1];
        const int want = c.chosen == 0 ? f.a : f.b;
        EXPECT_EQ(w.GetSimplestMissionRT(), w.rts_missionPointersBtns[static_cast<size_t>(want)].Get());
    }
    // With button 0 hidden the fallback still points at a shown one.
    w.gos_missionPointersBtns[0]->SetActive(false);
    engine::RectTransform* rt = w.GetSimplestMissionRT();
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rt->GetGameObject().ActiveSelf());
}

}  // namespace
