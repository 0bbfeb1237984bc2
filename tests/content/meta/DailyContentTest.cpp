// The daily missions table: the authored one is sound and gives every mission its card, and a
// table that would break the saved keys or the week's bar is refused naming the field.
#include "content/meta/DailyContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/PrefsTracking.h"
#include "game/meta/DM_MsProgressBar.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "support/GameSceneFixture.h"

namespace {

nlohmann::json Authored() {
    std::ifstream in(std::string(VELKARON_CONTENT_DIR) + "/daily.json");
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(DailyContent, EveryMissionGetsItsEntryAndCardAndTheBarItsMilestones) {
    GameSceneFixture game;
    const game::DailyMissionsController& dm = *game::DailyMissionsController::inst;
    ASSERT_EQ(dm.allMissions.Count(), 14);
    std::set<int> ids;
    for (int i = 0; i < 14; ++i) {
        const game::DailyMission& m = *dm.allMissions[i];
        ids.insert(m.id);
        EXPECT_TRUE(m.go_card && m.go_go && m.go_claim && m.go_finish) << m.id;
        EXPECT_NE(m.descriptionRaw.find("{0}"), std::string::npos) << m.id;
        EXPECT_LE(m.amountNeededMin, m.amountNeededMax) << m.id;
    }
    EXPECT_EQ(ids.size(), 14u) << "distinct ids: they name the saved keys";
    EXPECT_EQ(dm.dm_watchRV.descriptionRaw, "Watch {0} videos");
    const game::DM_WeeklyMsRewards& weekly = *dm.weeklyMsRewards;
    EXPECT_EQ(weekly.progressBar->Divisions(), 10);
    ASSERT_EQ(weekly.rewards.size(), 3u);
    EXPECT_EQ(weekly.rewards[2]->stepsToGet, 10);
}

TEST(DailyContent, ATableThatWouldBreakItsKeysOrItsBarIsRefusedNamingTheField) {
    struct Case {
        const char* why;
        void (*damage)(nlohmann::json&);
        const char* named;
    };
    const Case cases[] = {
        {"an id twice", [](nlohmann::json& t) { t["missions"][3]["id"] = 1; }, "missions[3].id"},
        {"a field twice", [](nlohmann::json& t) { t["missions"][5]["field"] = "dm_playPVP"; }, "missions[5].field"},
        {"a mission missing", [](nlohmann::json& t) { t["missions"].erase(13); }, "missions"},
        {"an unknown mission", [](nlohmann::json& t) { t["missions"][0]["field"] = "dm_jump"; }, "missions[0].field"},
        {"a range upside down", [](nlohmann::json& t) { t["missions"][0]["max"] = 1; }, "missions[0].max"},
        {"a step past the bar", [](nlohmann::json& t) { t["milestones"][2]["steps"] = 11; }, "milestones[2].steps"},
        {"more boxes than fly at once", [](nlohmann::json& t) { t["milestones"][0]["quantity"] = 11; },
         "milestones[0].quantity"},
        {"an unknown box", [](nlohmann::json& t) { t["milestones"][0]["box"] = "GOLD"; }, "milestones[0].box"},
        {"a card earning twice", [](nlohmann::json& t) { t["patrol"]["cards"][1]["id"] = "upcard_melee"; },
         "patrol.cards[1].id"},
        {"the coins' own key", [](nlohmann::json& t) { t["patrol"]["cards"][0]["id"] = "golda"; }, "patrol.cards[0].id"},
    };
    std::string error;
    ASSERT_TRUE(content::ParseDailyTable(Authored().dump(), "daily", error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::json t = Authored();
        c.damage(t);
        error.clear();
        EXPECT_FALSE(content::ParseDailyTable(t.dump(), "daily", error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    ASSERT_TRUE(content::ParseDailyTable(Authored().dump(), "daily", error));
}

namespace {

// What the window shows once opened over a pack, a get-more and a new day's pack, with the
// first card claimed: each card's place, whether it is on, and its texts.
std::vector<std::string> OpenedWindow(bool cardsUpFront) {
    GameSceneFixture game(6, false, "", true, {.ui = cardsUpFront});
    game::DailyMissionsController& dm = *game::DailyMissionsController::inst;
    engine::Random::InitState(7);
    dm.MissionsInitCheckUp();
    dm.PrepareNewMissions(false);
    dm.PrepareNewMissions(true);
    dm.PrepareNewMissions(false);
    dm.missionsCurr[0]->AddProgress(1000, false);
    EXPECT_EQ(dm.cards.Pending(), !cardsUpFront) << "built on the first show, not before";
    dm.ShowUp();
    game.scene.StepSeconds(2.0f);
    const int coresBefore = game::PlayerPrefsController::cores;
    if (auto* claim = dm.missionsCurr[0]->go_claim->GetComponentInChildren<engine::Button>(true))
        claim->onClick();
    std::vector<std::string> shown{"cores " +
                                   std::to_string(game::PlayerPrefsController::cores - coresBefore)};
    const engine::Transform& list = dm.rt_missionsContent->GetTransform();
    for (int i = 0; i < list.ChildCount(); ++i) {
        const engine::GameObject& card = list.GetChild(i)->GetGameObject();
        shown.push_back(card.name + (card.ActiveSelf() ? " on" : " off"));
    }
    for (int i = 0; i < dm.allMissions.Count(); ++i) {
        const game::DailyMission& m = *dm.allMissions[i];
        shown.push_back(std::to_string(m.id) + ": " + m.txt_description->text + " " +
                        m.txt_progressHas->text + "/" + m.txt_progressNeeded->text + " " +
                        m.txt_rewardCoresAmount->text + (m.go_go->ActiveSelf() ? " go" : "") +
                        (m.go_finish->ActiveSelf() ? " finished" : "") +
                        (m.rt_innerWrapper->GetGameObject().ActiveInHierarchy() ? " shown" : ""));
    }
    return shown;
}

}  // namespace

// Built on the window's first show, the cards take the list places the packs gave while they
// were not there, and show, count and pay as cards built with the window do.
TEST(DailyContent, CardsBuiltOnTheFirstShowStandAsCardsBuiltWithTheWindow) {
    const std::vector<std::string> upFront = OpenedWindow(true);
    const std::vector<std::string> onFirstShow = OpenedWindow(false);
    EXPECT_EQ(onFirstShow, upFront);
    EXPECT_GT(upFront.size(), 20u);
}

namespace {

// The weekly strip over more claims than its bar holds, made while the window was closed, then
// opened and its first milestone claimed: what the claims left, the strip's pieces in their order
// and looks, and the pay.
std::vector<std::string> OpenedWeeklyStrip(bool stripUpFront) {
    GameSceneFixture game(6, false, "", true, {.ui = stripUpFront});
    game::DailyMissionsController& dm = *game::DailyMissionsController::inst;
    game::DM_WeeklyMsRewards& weekly = *dm.weeklyMsRewards;
    engine::Random::InitState(7);
    dm.MissionsInitCheckUp();
    for (int i = 0; i < 12; ++i) dm.OnMissionRewardGranted(nullptr);
    EXPECT_EQ(weekly.pieces.Pending(), !stripUpFront) << "built on the first show, not before";
    const game::DM_MsReward& first = *weekly.rewards[0];
    std::vector<std::string> shown{"count " + std::to_string(weekly.missionsCompleteCounter),
                                   "claim " + std::to_string(dm.CheckClaim()),
                                   "first " + std::to_string(static_cast<int>(first.currState))};
    EXPECT_EQ(dm.GetMilestoneToClaimRT(), first.GetGameObject().GetComponent<engine::RectTransform>());

    dm.ShowUp();
    game.scene.StepSeconds(2.0f);
    EXPECT_TRUE(weekly.pieces.Built());
    const engine::Transform& strip = weekly.GetTransform();
    for (int i = 0; i < strip.ChildCount(); ++i) {
        const engine::GameObject& piece = strip.GetChild(i)->GetGameObject();
        shown.push_back(piece.name + (piece.ActiveInHierarchy() ? " shown" : " hidden"));
    }
    std::string lit;
    for (const auto& division : weekly.progressBar->divisions) lit += division->ActiveSelf() ? '#' : '.';
    shown.push_back("bar " + lit);
    shown.push_back("timer " + std::to_string(!weekly.text_timer->text.empty()));
    auto looks = [&] {
        for (const auto& reward : weekly.rewards)
            shown.push_back(std::to_string(reward->id) + ": glow " + std::to_string(reward->go_blur->ActiveSelf()) +
                            " check " + std::to_string(reward->go_checkMark->ActiveSelf()) + " tappable " +
                            std::to_string(reward->btn_claim->interactable) + " at " +
                            std::to_string(reward->rt_innerWrapper->anchoredPosition.x) + " tint " +
                            std::to_string(reward->img_bg->color.r));
    };
    looks();
    const int boxes = game::PlayerPrefsController::GetLootBoxesOfTypeQuantity(first.lootBoxType);
    weekly.rewards[0]->btn_claim->onClick();
    weekly.rewards[0]->btn_claim->onClick();
    shown.push_back("boxes " + std::to_string(game::PlayerPrefsController::GetLootBoxesOfTypeQuantity(first.lootBoxType) -
                                              boxes));
    looks();
    return shown;
}

}  // namespace

// The week's claims count while the strip waits; built on the window's first show, it shows them
// and pays its milestone as a strip built with the window does.
TEST(DailyContent, TheWeeklyStripBuiltOnTheFirstShowStandsAsOneBuiltWithTheWindow) {
    const std::vector<std::string> upFront = OpenedWeeklyStrip(true);
    const std::vector<std::string> onFirstShow = OpenedWeeklyStrip(false);
    EXPECT_EQ(onFirstShow, upFront);
    ASSERT_GT(upFront.size(), 10u);
    EXPECT_EQ(upFront[0], "count 10") << "the bar's divisions cap the count, built or not";
    EXPECT_EQ(upFront[3], "Title shown") << "the strip's pieces in the order they are drawn";
}

namespace {

// The window's frame after a new pack cleared a refresh cooldown left running: the window opened,
// closed with its close button and opened again. What the pack left in the store, the body's
// pieces in their order, the frame's texts and looks, and what each show added to the body.
std::vector<std::string> OpenedFrame(bool frameUpFront) {
    GameSceneFixture game(6, false, "", true, {.ui = frameUpFront});
    game::DailyMissionsController& dm = *game::DailyMissionsController::inst;
    game::PrefsTracking::SetTimeTicks_byID("dm_refresh", "638000000000000000");
    dm.MissionsInitCheckUp();
    EXPECT_EQ(dm.frame.Pending(), !frameUpFront) << "built on the first show, not before";
    std::vector<std::string> shown{"cooldown '" + game::PrefsTracking::GetTimeTicks_byID("dm_refresh") + "'"};

    const engine::GameObject& body = dm.rt_innerWrapper->GetGameObject();
    const auto pieces = [&] { return body.GetComponentsInChildren<engine::Transform>(true).size(); };
    const size_t closed = pieces();
    dm.ShowUp();
    game.scene.StepSeconds(2.0f);
    const size_t opened = pieces();
    for (int i = 0; i < body.GetTransform().ChildCount(); ++i) {
        const engine::GameObject& piece = body.GetTransform().GetChild(i)->GetGameObject();
        shown.push_back(piece.name + (piece.ActiveInHierarchy() ? " shown" : " hidden"));
    }
    shown.push_back("get more " + dm.txt_getMoreMissions->text + " refresh " +
                    std::to_string(dm.go_refreshMissions->ActiveInHierarchy()) + " timer " +
                    std::to_string(dm.txt_newMissionsTimer->text.size()) + " light " +
                    std::to_string(dm.img_light->color.a));

    dm.btn_close->onClick();
    game.scene.StepSeconds(1.0f);
    shown.push_back("after close " + std::to_string(static_cast<int>(dm.flowChecker.currState)) + " " +
                    std::to_string(body.ActiveSelf()));
    dm.ShowUp();
    game.scene.StepSeconds(2.0f);
    shown.push_back("again " + std::to_string(static_cast<int>(dm.flowChecker.currState)));
    EXPECT_EQ(pieces(), opened) << "the second show reuses the first show's frame";
    if (!frameUpFront) {
        EXPECT_GT(opened, closed + 20) << "the frame waited for the first show";
    }
    return shown;
}

}  // namespace

// A new pack clears the refresh cooldown's saved start whether or not the frame is built yet;
// built on the first show, the frame stands round the strip, reads and closes as one built with
// the window does, and the next show reuses it.
TEST(DailyContent, TheFrameBuiltOnTheFirstShowStandsAsOneBuiltWithTheWindow) {
    const std::vector<std::string> upFront = OpenedFrame(true);
    const std::vector<std::string> onFirstShow = OpenedFrame(false);
    EXPECT_EQ(onFirstShow, upFront);
    ASSERT_GT(upFront.size(), 6u);
    EXPECT_EQ(upFront[0], "cooldown ''");
    EXPECT_EQ(upFront[5], "DmWeekly shown") << "the strip between the close button and the list";
}
