// The medal panel under the carousel: the short medal format, the fill towards the next
// planet's price with its late fill-up, the panel's show and hide, the drain after an unlock,
// and the planet-complete banner that takes the panel's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetComplete.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/GameSceneFixture.h"

namespace {

using game::NextWorldHintPP;
using game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

TEST(NextWorldHintPP, FormatsMedalCountsShortCuttingDigitsNeverRounding) {
    struct Case { int amount; const char* text; };
    const Case cases[] = {
        {0, "0"},           {999, "999"},          {1000, "1.0k"},       {1234, "1.2k"},
        {1999, "1.9k"},     {12345, "12.3k"},      {123456, "123.4k"},   {999999, "999.9k"},
        {1000000, "1.0M"},  {1999999, "1.9M"},     {123456789, "123.4M"}, {2147483647, "2.1B:)"},
    };
    for (const Case& c : cases) EXPECT_EQ(NextWorldHintPP::GetFormattedText(c.amount), c.text) << c.amount;
    PlayerPrefsController::planetPoints = 4321;
    EXPECT_EQ(NextWorldHintPP::GetFormattedText(-1), "4.3k") << "a negative amount is the player's count";
}

struct HintFixture {
    HintFixture() {
        hint = NextWorldHintPP::inst.Get();
        map = game::PlanetsSceneController::inst.Get();
        moon = map->planets[1].Get();
        price = moon->costPlanetPointsToUnlock;
    }
    float Fill() const { return hint->rt_fill->sizeDelta.x; }
    bool Badge() const { return hint->go_notification->ActiveSelf(); }
    bool PanelOn() const { return hint->rt->GetGameObject().ActiveSelf(); }

    GameSceneFixture game;
    NextWorldHintPP* hint = nullptr;
    game::PlanetsSceneController* map = nullptr;
    game::PlanetScene* moon = nullptr;
    int price = 0;
};

TEST(NextWorldHintPP, ShowsTheShareOfThePriceAtOnceWhenNothingIsLeftToCount) {
    // Medals as a share of the price.
    struct Case { float share; float fill; bool badge; const char* why; };
    const Case cases[] = {
        {0.0f, -230.0f, false, "empty"},
        {0.5f, -230.0f + 226.0f * 0.5f, false, "half"},
        {1.0f, -4.0f, true, "exactly the price is enough"},
        {3.0f, -4.0f, true, "above the price the bar stays full"},
    };
    for (const Case& c : cases) {
        HintFixture f;
        const int price = f.price;
        ASSERT_EQ(price % 2, 0);
        const int medals = static_cast<int>(c.share * static_cast<float>(price));
        PlayerPrefsController::planetPoints = medals;
        f.hint->ShowUp(f.moon, false, -1);
        EXPECT_EQ(f.hint->flowChecker.currState, FS::FLOW_TO_ON) << c.why;
        EXPECT_NEAR(f.Fill(), c.fill, 1e-3f) << c.why;
        EXPECT_EQ(f.Badge(), c.badge) << c.why;
        EXPECT_EQ(f.hint->txt_price->text, std::to_string(price)) << c.why;
        EXPECT_EQ(f.hint->txt_has->text, NextWorldHintPP::GetFormattedText(medals)) << c.why;
        ASSERT_TRUE(f.game.StepUntilOn(f.hint->flowChecker)) << c.why;
        EXPECT_EQ(f.hint->pe_full->IsPlaying(), c.badge) << c.why << ": the full burst once shown";
        f.game.scene.StepFrames(90);
        EXPECT_NEAR(f.Fill(), c.fill, 1e-3f) << c.why << ": no fill-up";
    }
}

TEST(NextWorldHintPP, ALateCountFillsUpAfterThePauseAndBadgesWhenThePriceIsReached) {
    HintFixture f;
    PlayerPrefsController::planetPoints = f.price;
    f.hint->ShowUp(f.moon, false, f.price / 2);
    EXPECT_TRUE(f.hint->useFillUp);
    EXPECT_FALSE(f.Badge());
    const float start = f.Fill();
    EXPECT_NEAR(start, -230.0f + 226.0f * static_cast<float>(f.price / 2) / static_cast<float>(f.price), 1e-3f);
    ASSERT_TRUE(f.game.StepUntilOn(f.hint->flowChecker));
    f.game.scene.StepFrames(42);  // inside the 0.8 s pause
    EXPECT_NEAR(f.Fill(), start, 1e-3f);
    f.game.scene.StepFrames(40);  // the rest of the pause and the 0.454 s fill
    EXPECT_NEAR(f.Fill(), -4.0f, 1e-3f);
    EXPECT_TRUE(f.Badge());
    EXPECT_EQ(f.hint->ppAmount_unsync, f.price);
}

TEST(NextWorldHintPP, WithNoPlanetLeftTheBarIsFullAndOnlyTheCountShows) {
    HintFixture f;
    PlayerPrefsController::planetPoints = 77;
    f.hint->ShowUp(nullptr, false, -1);
    EXPECT_NEAR(f.Fill(), -4.0f, 1e-3f);
    EXPECT_FALSE(f.hint->go_headerNextWorld->ActiveSelf());
    EXPECT_FALSE(f.hint->go_ppAmount->ActiveSelf());
    EXPECT_TRUE(f.hint->txt_has_only->Enabled());
    EXPECT_EQ(f.hint->txt_has_only->text, "77");
    EXPECT_FALSE(f.hint->rt_planetUnlockPrize->GetGameObject().ActiveSelf());
}

TEST(NextWorldHintPP, ShowsInAThirdOfASecondHidesInAQuarterAndIgnoresASecondShow) {
    HintFixture f;
    f.hint->ShowUp(f.moon, false, -1);
    EXPECT_TRUE(f.PanelOn());
    f.game.scene.StepFrames(18);
    EXPECT_EQ(f.hint->flowChecker.currState, FS::FLOW_TO_ON);
    f.game.scene.StepFrames(3);
    EXPECT_EQ(f.hint->flowChecker.currState, FS::ON);
    PlayerPrefsController::planetPoints = f.price;
    f.hint->ShowUp(f.moon, false, 0);
    EXPECT_FALSE(f.hint->useFillUp) << "a show while shown changes nothing";

    f.hint->HideDown(false);
    EXPECT_EQ(f.hint->flowChecker.currState, FS::FLOW_TO_OFF);
    f.game.scene.StepFrames(16);
    EXPECT_EQ(f.hint->flowChecker.currState, FS::OFF);
    EXPECT_FALSE(f.PanelOn());
}

// A pack's animation ends on its timer, after the player may have left the map for another
// tab: the panel, which belongs to the map, then stays away instead of covering that tab's
// screen (the Repair button after a lost league match, once).
TEST(NextWorldHintPP, TheMapShowsItOnlyWhileTheMapItselfShows) {
    HintFixture f;
    game::PlanetsMenu& menu = *game::PlanetsMenu::inst;
    for (const FS state : {FS::OFF, FS::FLOW_TO_OFF}) {
        menu.flowChecker.currState = state;
        menu.ShowUpNextWorldHintPP(false, -1);
        EXPECT_FALSE(f.PanelOn()) << static_cast<int>(state);
    }
    menu.flowChecker.currState = FS::ON;
    menu.ShowUpNextWorldHintPP(false, -1);
    EXPECT_TRUE(f.PanelOn());
}

TEST(NextWorldHintPP, AnUnlockDrainsTheBarFromFullToTheNextPlanetsShare) {
    HintFixture f;
    game::PlanetScene* next = f.map->planets[2].Get();
    PlayerPrefsController::planetPoints = f.price;
    f.hint->ShowUp(f.moon, false, -1);
    ASSERT_TRUE(f.game.StepUntilOn(f.hint->flowChecker));
    // The planet on screen is the one just unlocked, and no later one is open.
    f.moon->unlocked = true;
    f.map->currPlanet = f.moon;
    f.hint->OnPlanetUnlocked(next);
    EXPECT_NEAR(f.Fill(), -4.0f, 1e-3f) << "starts full";
    EXPECT_FALSE(f.Badge());
    EXPECT_EQ(f.hint->txt_price->text, std::to_string(next->costPlanetPointsToUnlock));
    f.game.scene.StepFrames(30);  // 0.454 s, no pause
    const float share = static_cast<float>(f.price) / static_cast<float>(next->costPlanetPointsToUnlock);
    EXPECT_NEAR(f.Fill(), -230.0f + 226.0f * std::min(share, 1.0f), 1e-3f);
    EXPECT_EQ(f.hint->flowChecker.currState, FS::ON) << "the show state stays";
}

TEST(NextWorldHintPP, ACompletePlanetShowsTheBannerInThePanelsPlace) {
    HintFixture f;
    f.moon->unlocked = true;  // EARTH, on screen, has a later planet open
    ASSERT_TRUE(f.map->IsCurrPlanetComplete());
    game::PlanetComplete& banner = *f.hint->planetComplete;
    f.hint->ShowUp(f.map->planets[2].Get(), false, -1);
    EXPECT_FALSE(f.PanelOn());
    EXPECT_EQ(banner.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_TRUE(banner.GetGameObject().ActiveSelf());

    // A hide asked for while the halves slide in waits for the squash to end (0.19 + 0.3 s).
    f.game.scene.StepFrames(6);
    banner.HideDown();
    EXPECT_EQ(banner.flowChecker.currState, FS::FLOW_TO_ON);
    f.game.scene.StepFrames(26);
    EXPECT_EQ(banner.flowChecker.currState, FS::FLOW_TO_OFF);
    f.game.scene.StepFrames(10);
    EXPECT_EQ(banner.flowChecker.currState, FS::OFF);
    EXPECT_FALSE(banner.GetGameObject().ActiveSelf());

    f.hint->ShowUp(nullptr, false, -1);
    ASSERT_TRUE(f.game.StepUntilOn(banner.flowChecker));
    const float shownX = banner.rt_top->anchoredPosition.x;
    EXPECT_NEAR(shownX, banner.startX_top + banner.deltaX_top, 1e-3f);
    EXPECT_LT(banner.startX_top, shownX) << "the top half comes from the left";
    EXPECT_GT(banner.startX_bottom, banner.rt_bottom->anchoredPosition.x - 1e-3f) << "the bottom from the right";
    f.hint->HideDown(false);
    EXPECT_EQ(banner.flowChecker.currState, FS::ON) << "the panel's own hide leaves the banner up";

    // Medals landing while the panel is off pulse the banner's medal and fly to it.
    f.hint->UpdateText(12, true);
    EXPECT_TRUE(banner.tween_medalFX.IsActive());
    EXPECT_FALSE(f.hint->tween_medalFX.IsActive());
    EXPECT_EQ(f.hint->GetMedalPos(), engine::GetCanvasPoint(*banner.rt_medal));
}

// What the medals' landing place, the panel and the banner show after a start-up: medals flying
// while both are away, the panel shown, hidden and shown again, then a complete planet's banner.
std::vector<std::string> ShownHint(bool upFront) {
    GameSceneFixture game(0, false, "", true, {.ui = upFront});
    NextWorldHintPP& hint = *NextWorldHintPP::inst;
    game::PlanetsSceneController& map = *game::PlanetsSceneController::inst;
    game::PlanetScene* moon = map.planets[1].Get();
    const auto pieces = [&] {
        return hint.GetGameObject().GetComponentsInChildren<engine::Transform>(true).size();
    };
    EXPECT_EQ(hint.panelPart.Pending(), !upFront) << "built on the first show, not before";
    EXPECT_EQ(hint.bannerPart.Pending(), !upFront);

    const engine::Vector3 landing = hint.GetMedalPos();
    std::vector<std::string> shown{"medals land at " + std::to_string(landing.x) + "," +
                                   std::to_string(landing.y)};
    EXPECT_EQ(hint.panelPart.Pending(), !upFront) << "the medals' look-up needs only the banner";
    if (hint.planetComplete)
        EXPECT_EQ(landing, engine::GetCanvasPoint(*hint.planetComplete->rt_medal)) << "the banner's medal";
    else
        ADD_FAILURE() << "the medals' look-up builds the banner";

    PlayerPrefsController::planetPoints = moon->costPlanetPointsToUnlock;
    hint.ShowUp(moon, false, -1);
    EXPECT_TRUE(game.StepUntilOn(hint.flowChecker));
    game.scene.StepFrames(30);
    const engine::Button* tap = hint.rt->GetGameObject().GetComponent<engine::Button>();
    shown.push_back("panel at " + std::to_string(hint.rt->anchoredPosition.y) + " fill " +
                    std::to_string(hint.rt_fill->sizeDelta.x) + " " + hint.txt_has->text + "/" +
                    hint.txt_price->text + " header " +
                    std::to_string(hint.rt_headerNextWorld->GetTransform().localScale.x) + " badge " +
                    std::to_string(hint.go_notification->ActiveSelf()) + " prize " +
                    std::to_string(hint.rt_planetUnlockPrize->GetGameObject().ActiveSelf()) + " tappable " +
                    std::to_string(tap && tap->onClick));
    const size_t first = pieces();
    hint.HideDown(false);
    game.scene.StepFrames(20);
    shown.push_back("hidden " + std::to_string(hint.rt->GetGameObject().ActiveSelf()));
    hint.ShowUp(moon, false, -1);
    EXPECT_TRUE(game.StepUntilOn(hint.flowChecker));
    EXPECT_EQ(pieces(), first) << "the second show reuses the panel";

    moon->unlocked = true;  // EARTH, on screen, has a later planet open
    hint.ShowUp(map.planets[2].Get(), false, -1);
    EXPECT_TRUE(game.StepUntilOn(hint.planetComplete->flowChecker));
    for (int i = 0; i < hint.GetTransform().ChildCount(); ++i) {
        const engine::GameObject& piece = hint.GetTransform().GetChild(i)->GetGameObject();
        shown.push_back(piece.name + (piece.ActiveSelf() ? " on" : " off"));
    }
    shown.push_back("banner top " + std::to_string(hint.planetComplete->rt_top->anchoredPosition.x));
    return shown;
}

// Built on their first need, the panel and the banner stand, read and move as parts built with
// the scene do: the medals' landing place builds only the banner, a show only its own part.
TEST(NextWorldHintPP, ThePanelAndTheBannerBuiltOnTheirFirstNeedStandAsOnesBuiltWithTheScene) {
    const std::vector<std::string> upFront = ShownHint(true);
    const std::vector<std::string> onFirstNeed = ShownHint(false);
    EXPECT_EQ(onFirstNeed, upFront);
    ASSERT_EQ(upFront.size(), 6u);
    EXPECT_EQ(upFront[3], "Panel off") << "the panel under the banner";
    EXPECT_EQ(upFront[4], "PlanetComplete on");
}

}  // namespace
