// The planets screen in the whole game scene at level 3: a mission opened from its pointer and
// started, its win booked (medals at once, coins handed back) or its loss counted, the check
// mark and the new pack back on the map, and a planet's unlock paying its boxes once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/AreaClearedFX.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "game/ui/OopsMsg.h"
#include "support/KilledAtEveryWrite.h"
#include "support/TestScene.h"

namespace {

using game::MissionPointerState;
using game::PlayerPrefsController;

struct MapAtLevel3 {
    // `save` writes into the store before the game reads it.
    // freshStore false: a new run on the store the last one left.
    explicit MapAtLevel3(const std::function<void()>& save = nullptr, bool freshStore = true) {
        engine::Random::ResetStatics();
        if (freshStore) engine::PlayerPrefs::OpenInMemory();
        if (save) save();
        engine::PlayerPrefs::SetInt(PlayerPrefsController::LEVEL_KEY, 3);
        engine::PlayerPrefs::SetInt(PlayerPrefsController::TUTORIAL_IAP, 1);  // the map waits for the shop lesson
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        menu = game::PlanetsMenu::inst.Get();
        map = game::PlanetsSceneController::inst.Get();
        // The menu comes up on the Missions tab; the first pack turns into view.
        for (int i = 0; i < 60 * 6 && !Ready(); ++i)
            Step(1);
    }
    bool Ready() { return menu->CanClick() && map->currPlanet && !Planet().NewMissionsRotationActive(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            run.StepFrame(scene.world);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    game::PlanetScene& Planet() { return *map->currPlanet; }
    // Boxes of a kind in flight to the loot-box tab.
    static int Flying(game::LootBoxType type) {
        int n = 0;
        for (game::FlyingLootbox3D* box : game::FlyingLootboxes3DController::inst->boxesPool) {
            const auto kind = static_cast<size_t>(type);
            n += box->engaged && kind < box->boxTypes.size() && box->boxTypes[kind] && box->boxTypes[kind]->ActiveSelf();
        }
        return n;
    }
    // Steps until the rewards popup starts to hide; false if it never does within `s` seconds.
    bool UntilPopupHides(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            Step(1);
            if (game::Income::inst->flowChecker.currState == game::FlowChecker::FlowState::FLOW_TO_OFF) return true;
        }
        return false;
    }
    game::MissionPointer& Pointer(int i) { return *Planet().list_pointers[i]; }
    int Open() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += Pointer(i).state == MissionPointerState::HAS_MISSION;
        return n;
    }
    // Opens pointer i and presses the card's Play: the mission is started, its fight not yet.
    void Start(int i) {
        menu->OnMissionClicked(i);
        ASSERT_TRUE(game::PlanetMissionScreen::inst->IsShown());
        Seconds(0.5f);  // Play takes taps once the card has grown
        game::PlanetMissionScreen::inst->OnPlayClicked();
        ASSERT_EQ(menu->startedMission, &Pointer(i).missionDescription);
    }

    TestScene scene;
    content::HeadlessRun run;
    game::PlanetsMenu* menu = nullptr;
    game::PlanetsSceneController* map = nullptr;
};

TEST(PlanetsMenu, AWinBooksItsMedalsAndCoinsAndTheLastOneOfThePackBringsANewPack) {
    MapAtLevel3 f;
    ASSERT_TRUE(f.menu->CanClick());
    ASSERT_EQ(f.Open(), 2);  // the first scripted pack
    const int packs = PlayerPrefsController::planetMissionsPacksCount;

    for (int won = 0; won < 2; ++won) {
        int slot = 0;
        while (f.Pointer(slot).state != MissionPointerState::HAS_MISSION)
            ++slot;
        f.Start(slot);
        const int medals = f.Pointer(slot).missionDescription.planetPointsReward;
        const int before = PlayerPrefsController::planetPoints;
        EXPECT_EQ(f.menu->currPPreward(), medals);
        EXPECT_EQ(f.menu->OnMissionComplete(), f.Pointer(slot).missionDescription.coinsReward);
        EXPECT_EQ(PlayerPrefsController::planetPoints, before + medals);  // booked at the win

        // Back on the map: the check mark, taps held back while it plays.
        f.menu->ToggleOn(true);
        EXPECT_EQ(f.Pointer(slot).state, MissionPointerState::MISSION_COMPLETE);
        EXPECT_EQ(PlayerPrefsController::GetMissionPointerState(f.Planet().planetType, slot),
                  MissionPointerState::MISSION_COMPLETE);
        EXPECT_FALSE(f.menu->CanClick());
        EXPECT_EQ(f.menu->startedMission, nullptr);
        // A tap on another pointer while the mark plays and the medals fly opens nothing.
        game::PlanetMissionScreen::inst->HideDown();
        f.menu->OnMissionClicked(slot == 0 ? 1 : 0);
        EXPECT_FALSE(game::PlanetMissionScreen::inst->IsShown());
        f.Seconds(1.5f);  // the mark waits for its pointer's pop-in, then plays 0.5 s
        if (won == 0) {
            EXPECT_TRUE(f.menu->CanClick());  // one mission still open: no new pack
            EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, packs);
        }
    }
    // The pack is used up: 0.4 s after the mark a new one is made and turned into view, with the
    // area-cleared banner in the colour of the effect the map played.
    EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, packs);
    const game::AreaClearedFX& cleared = *f.menu->areaClearedFX;
    for (int i = 0; i < 240 && !cleared.GetGameObject().ActiveSelf(); ++i)
        f.Step(1);
    ASSERT_TRUE(cleared.GetGameObject().ActiveSelf());
    int playing = -1;
    for (size_t i = 0; i < f.map->pes_areaCleared.size(); ++i)
        if (f.map->pes_areaCleared[i]->IsPlaying()) playing = static_cast<int>(i);
    ASSERT_GE(playing, 0);
    EXPECT_EQ(cleared.img_parentBg->color, cleared.colors[static_cast<size_t>(playing)]);
    f.Seconds(4.0f);
    EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, packs + 1);
    EXPECT_EQ(f.Open(), 3);  // the second scripted pack
    EXPECT_TRUE(f.menu->CanClick());
}

TEST(PlanetsMenu, ALossCountsAnAttemptOnlyAndAWinOutsideAMissionPaysNothingHere) {
    MapAtLevel3 f;
    EXPECT_EQ(f.menu->OnMissionComplete(), -1);
    EXPECT_EQ(f.menu->currPPreward(), -1);
    f.Start(0);
    const int before = PlayerPrefsController::planetPoints;
    f.menu->OnMissionFail();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("m_792n_0_0", 0), 1);
    EXPECT_EQ(PlayerPrefsController::planetPoints, before);
    f.menu->ToggleOn(true);
    EXPECT_EQ(f.Pointer(0).state, MissionPointerState::HAS_MISSION);
    EXPECT_TRUE(f.menu->CanClick());
}

TEST(PlanetsMenu, ExtraMedalsFromTheWinScreenRaiseTheBookedAndTheFlyingMedals) {
    MapAtLevel3 f;
    f.Start(0);
    const int medals = f.Pointer(0).missionDescription.planetPointsReward;
    f.menu->OnMissionComplete();
    f.menu->AddPPreward(7);
    EXPECT_EQ(f.menu->ppRewardToShow, medals + 7);
    EXPECT_EQ(PlayerPrefsController::planetPoints, medals + 7);
}

TEST(PlanetsMenu, ALockedPointerShakesAndSaysSoAndOpensNoCard) {
    MapAtLevel3 f;
    f.Pointer(1).missionLock->SetActive(true);
    f.menu->OnMissionClicked(1);
    EXPECT_FALSE(game::PlanetMissionScreen::inst->IsShown());
    EXPECT_EQ(f.menu->currentMission, nullptr);
    EXPECT_EQ(game::OopsMsg::inst->txt->text, "先完成上一个");
    EXPECT_TRUE(f.Pointer(1).tween_missionLocked.IsActive());
}

TEST(PlanetsMenu, AWinWhoseFlightWasNeverShownIsPlayedOnTheNextRun) {
    // The game ended between the win and the return to the map: the pack is on the store, the
    // medals are booked, and the record of the flight is left.
    int booked = 0;
    {
        MapAtLevel3 first;
        first.Start(1);
        first.menu->OnMissionComplete();
        ASSERT_GT(first.Pointer(1).missionDescription.planetPointsReward, 0);
        booked = PlayerPrefsController::planetPoints;
    }
    // As a new process finds them, the store aside.
    PlayerPrefsController::ResetStatics();
    game::GSt_prepare::ResetStatics();
    MapAtLevel3 next(nullptr, false);
    next.menu->ToggleOn(true);  // back on the Missions tab
    EXPECT_EQ(PlayerPrefsController::planetPoints, booked);  // no second booking
    EXPECT_EQ(next.Pointer(1).state, MissionPointerState::MISSION_COMPLETE);
    EXPECT_EQ(std::get<2>(PlayerPrefsController::GetLastCompleteMission_PPreward()), -1);  // shown once
}

TEST(PlanetsMenu, UnpaidUnlockBoxesAreGrantedOnTheFirstVisitOnly) {
    MapAtLevel3 f([] { engine::PlayerPrefs::SetInt("m_7943_4", 1); });  // ALIEN_3 open, its boxes unpaid
    const int before = PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA);
    f.Seconds(3.5f);
    EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA), before + 2);
    EXPECT_TRUE(PlayerPrefsController::CheckPlanetUnlockRewardReceived(game::PlanetType::ALIEN_3));
    f.menu->ToggleOn(true);
    f.Seconds(3.5f);
    EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA), before + 2);
}

TEST(PlanetsMenu, AnUnlockPaysItsBoxesOnceAndARefusalChangesNothing) {
    MapAtLevel3 f;
    f.map->TogglePlanet(true);  // MOON, locked, two advanced boxes
    f.Seconds(1.0f);
    ASSERT_FALSE(f.Planet().unlocked);
    f.menu->OnPlanetUnlockClicked();  // no medals yet
    EXPECT_FALSE(f.Planet().unlocked);
    EXPECT_FALSE(f.menu->unlockPE->IsPlaying());

    PlayerPrefsController::AddPlanetPoints(100000);
    const int boxes = PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ADVANCED);
    f.menu->OnPlanetUnlockClicked();
    EXPECT_TRUE(f.Planet().unlocked);
    EXPECT_TRUE(f.menu->unlockPE->IsPlaying());
    EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ADVANCED), boxes + 2);
    // Through the blue-box panel, whose own count the loot-box screen shows.
    EXPECT_EQ(game::LootBoxSM_buyAdvanced::inst->lootBoxesOfType, boxes + 2);
    EXPECT_TRUE(PlayerPrefsController::CheckPlanetUnlockRewardReceived(game::PlanetType::MOON));
    int advanced = -1, ultra = -1;
    f.map->CheckLackingRewardsForUnlock(advanced, ultra);
    EXPECT_EQ(advanced, 0);
    EXPECT_EQ(ultra, 0);
}

// The popup holds the blue element "+2" at y -120, 180 high, 20 apart, after 2.5 s; the boxes
// fly only as it hides.
TEST(PlanetsMenu, AnUnlockShowsItsBoxesInThePopupAndFliesThemAsItHides) {
    MapAtLevel3 f;
    f.map->TogglePlanet(true);  // MOON
    f.Seconds(1.0f);
    PlayerPrefsController::AddPlanetPoints(100000);
    f.menu->OnPlanetUnlockClicked();
    game::Income& popup = *game::Income::inst;
    ASSERT_EQ(popup.incomeElements.Count(), 1);
    EXPECT_EQ(popup.incomeElements[0].Get(), f.menu->incomeLootBoxForUnlock_blue.Get());
    EXPECT_EQ(f.menu->incomeLootBoxForUnlock_blue->GetGameObject().GetComponentInChildren<engine::Text>(true)->text, "+2");
    EXPECT_FLOAT_EQ(popup.rt->anchoredPosition.y, -120.0f);
    EXPECT_FLOAT_EQ(popup.rt->sizeDelta.y, 180.0f);
    EXPECT_FLOAT_EQ(popup.gridLayout_var2->spacing.x, 20.0f);
    EXPECT_FLOAT_EQ(popup.tween_waitAndHide.time(), 3.0f);
    EXPECT_TRUE(popup.go_var2->ActiveSelf());
    f.Seconds(2.4f);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());  // still in its start delay
    f.Seconds(0.2f);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(MapAtLevel3::Flying(game::LootBoxType::ADVANCED), 0);
    ASSERT_TRUE(f.UntilPopupHides(5.0f));
    EXPECT_EQ(MapAtLevel3::Flying(game::LootBoxType::ADVANCED), 2);
    EXPECT_EQ(MapAtLevel3::Flying(game::LootBoxType::ULTRA), 0);

    // The next unlock shows the same element again, faded back in, with its own count.
    f.Seconds(8.0f);
    f.map->TogglePlanet(f.map->GetPlanetByType(game::PlanetType::ALIEN_1));  // MARS, three blue
    f.Seconds(1.0f);
    ASSERT_FALSE(f.Planet().unlocked);
    f.menu->OnPlanetUnlockClicked();
    ASSERT_TRUE(f.Planet().unlocked);
    f.Seconds(3.5f);
    ASSERT_EQ(popup.flowChecker.currState, game::FlowChecker::FlowState::ON);
    auto& blue = *f.menu->incomeLootBoxForUnlock_blue;
    EXPECT_EQ(blue.GetGameObject().GetComponentInChildren<engine::Text>(true)->text, "+3");
    EXPECT_FLOAT_EQ(blue.GetGameObject().GetComponentInChildren<engine::Image>(true)->color.a, 1.0f);
    EXPECT_FLOAT_EQ(blue.GetTransform().localScale.x, 1.0f);
}

// A kill at any moment of the click keeps the planet, its boxes and their mark together, or none.
TEST(PlanetsMenu, AnUnlockSavesThePlanetItsBoxesAndTheirMarkInOneSave) {
    killing::ExpectWholeOrUndone(
        [](const std::string& store, const std::function<void()>& arm) {
            MapAtLevel3 f([&] { if (!engine::PlayerPrefs::Open(store)) _exit(3); }, false);
            f.map->TogglePlanet(true);  // MOON
            f.Seconds(1.0f);
            PlayerPrefsController::AddPlanetPoints(100000);
            if (!engine::PlayerPrefs::Save()) _exit(3);
            arm();
            f.menu->OnPlanetUnlockClicked();
            if (!f.Planet().unlocked) _exit(4);
        },
        60);
}

struct UnpaidCase {
    const char* what;
    std::vector<const char*> openPlanets;
    int advanced, ultra;
};

void PrintTo(const UnpaidCase& c, std::ostream* os) {
    *os << c.what;
}

class PlanetsMenuUnpaid : public ::testing::TestWithParam<UnpaidCase> {};

// Unpaid boxes of earlier unlocks: blue element first, then red; one kind flies as itself, both
// as the pair list; the toast comes at once.
TEST_P(PlanetsMenuUnpaid, ShowInThePopupAndFlyAsItHides) {
    const UnpaidCase& c = GetParam();
    MapAtLevel3 f([&] {
        for (const char* key : c.openPlanets)
            engine::PlayerPrefs::SetInt(key, 1);
    });
    game::Income& popup = *game::Income::inst;
    for (int i = 0; i < 5 * 60 && popup.flowChecker.currState == game::FlowChecker::FlowState::OFF; ++i)
        f.Step(1);
    ASSERT_NE(popup.flowChecker.currState, game::FlowChecker::FlowState::OFF);
    EXPECT_EQ(game::OopsMsg::inst->txt->text, game::PlanetsMenu::TXT_REWARD);
    std::vector<game::Income_receivedElement*> expected;
    if (c.advanced > 0) expected.push_back(f.menu->incomeLootBoxForUnlock_blue.Get());
    if (c.ultra > 0) expected.push_back(f.menu->incomeLootBoxForUnlock_red.Get());
    std::vector<game::Income_receivedElement*> shown;
    for (const auto& e : popup.incomeElements)
        shown.push_back(e.Get());
    EXPECT_EQ(shown, expected);
    const auto text = [](const engine::Ref<game::Income_receivedElement>& e) {
        return e->GetGameObject().GetComponentInChildren<engine::Text>(true)->text;
    };
    if (c.advanced > 0) {
        EXPECT_EQ(text(f.menu->incomeLootBoxForUnlock_blue), "+" + std::to_string(c.advanced));
    }
    if (c.ultra > 0) {
        EXPECT_EQ(text(f.menu->incomeLootBoxForUnlock_red), "+" + std::to_string(c.ultra));
    }
    EXPECT_FLOAT_EQ(popup.rt->anchoredPosition.y, -120.0f);
    EXPECT_FLOAT_EQ(popup.gridLayout_var2->spacing.x, 40.0f);
    EXPECT_FLOAT_EQ(popup.rt->sizeDelta.y, 180.0f);
    EXPECT_EQ(MapAtLevel3::Flying(game::LootBoxType::ULTRA), 0);
    ASSERT_TRUE(f.UntilPopupHides(6.0f));
    EXPECT_EQ(MapAtLevel3::Flying(game::LootBoxType::ADVANCED), c.advanced);
    EXPECT_EQ(MapAtLevel3::Flying(game::LootBoxType::ULTRA), c.ultra);
}

INSTANTIATE_TEST_SUITE_P(PlanetsMenu, PlanetsMenuUnpaid,
                         ::testing::Values(UnpaidCase{"Alien3TwoRed", {"m_7943_4"}, 0, 2},
                                           UnpaidCase{"MarsAndAlien2ThreeBlueOneRed", {"m_7943_2", "m_7943_3"}, 3, 1}),
                         [](const ::testing::TestParamInfo<UnpaidCase>& info) { return std::string(info.param.what); });

}  // namespace

namespace {

// The map's lesson is saved as done when a mission starts from the map, not when the card is
// only closed or the map tapped.
TEST(PlanetsMenu, StartingAMissionSavesTheMapLessonAndClosingTheCardDoesNot) {
    MapAtLevel3 f;
    const int slot = f.Pointer(0).state == MissionPointerState::HAS_MISSION ? 0 : 1;
    f.menu->OnMissionClicked(slot);
    f.Seconds(0.5f);
    game::PlanetMissionScreen::inst->HideDown();
    f.menu->OnScreenTapOrSwipe();
    EXPECT_FALSE(PlayerPrefsController::tutorialWorldMapComplete);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02wdmp", 0), 0);
    f.Seconds(0.5f);
    f.Start(slot);
    EXPECT_TRUE(PlayerPrefsController::tutorialWorldMapComplete);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id02wdmp", 0), 1);
}

}  // namespace
