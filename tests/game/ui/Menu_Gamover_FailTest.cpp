// The revive offer after a defeat from level 3: its timeline, the revive by video and by
// cores, the shop pause, "no, thanks" and the automatic acceptance, in the whole scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/SkipitFX.h"
#include "game/ui/DarkenScreen.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/ReviveTimer.h"
#include "support/GameSceneFixture.h"

using game::PlayerPrefsController;
using S = game::GameStateType;

namespace {
constexpr double kFrame = GameSceneFixture::kFrame;

// A rewarded video that is still playing until the test ends it.
struct PendingAdverts : engine::LocalAdvertService {
    // Keeps the callback and returns, so the game waits as it would behind a playing video. There
    // is one slot, so a second request would replace the first.
    void ShowRewarded(const std::string&, std::function<void(engine::AdvertResult)> done) override {
        pending = std::move(done);
    }
    void Finish(engine::AdvertResult result = engine::AdvertResult::Completed) {
        // The callback is moved out and the slot emptied before the call, so a request made from
        // inside it is not wiped afterwards. With no video pending, nothing happens.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(result);
    }
    std::function<void(engine::AdvertResult)> pending;
};

// Plays a level-3 fight to the player's defeat and returns in the frame the offer opens, so the
// times in the tests count from there.
struct OfferFixture : GameSceneFixture {
    OfferFixture() : GameSceneFixture(3) {
        // Pins the calendar, so nothing that depends on the day can differ between runs.
        engine::DateTime::SetNow(engine::DateTime(2025, 3, 1, 12));
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        EXPECT_GT(StepUntilState(S::ACTIVE), 0.0);
        game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
        EXPECT_NEAR(StepUntil([&] { return offer->menuActive; }), 1.83, kFrame + 1e-3);
    }
    bool Logged(const std::string& event) const {
        for (const std::string& e : engine::Services::GetLocalAnalytics()->EventsInMemory())
            if (e == event) return true;
        return false;
    }

    // The base class builds the whole scene before these members are set, so the instance exists
    // here. The timer is read through the offer and has to be declared after it.
    game::Menu_Gamover_Fail* offer = game::Menu_Gamover_Fail::inst.Get();
    game::ReviveTimer* timer = offer->reviveTimer.Get();
};
}  // namespace

TEST(Menu_Gamover_Fail, TheOfferFollowsItsTimelineAndAcceptsTheDefeatOnce) {
    OfferFixture game;
    const int coins = PlayerPrefsController::golda;
    const double shown = game.Now();
    EXPECT_TRUE(game::DarkenScreen::inst->showing);
    EXPECT_EQ(game.timer->timerTXT->text, "5");
    EXPECT_EQ(game.timer->txt_reviveCostCores->text, "10");
    struct Moment {
        const char* what;
        double at;
        std::function<bool()> reached;
        double seen = -1.0;
    };
    auto* t = game.timer;
    // The countdown starts at 0.4 s with "5" and drops a digit each second: "4" at 1.4 s, "0" at
    // 5.4 s. The defeat is accepted 0.4 s after the "0".
    Moment moments[] = {
        {"video button rises", 0.16, [&] { return t->_tween_btnAdShowUp.IsActive(); }},
        {"cores button rises", 0.3, [&] { return t->_tween_btnCoresShowUp.IsActive(); }},
        {"countdown", 0.4, [&] { return t->tween_countdown.IsActive(); }},
        {"digit 4", 1.4, [&] { return t->timerTXT->text == "4"; }},
        {"no, thanks", 1.75, [&] { return game.offer->dull_txt->GetGameObject().ActiveSelf(); }},
        {"digit 1", 4.4, [&] { return t->timerTXT->text == "1"; }},
        {"digit 0", 5.4, [&] { return t->timerTXT->text == "0"; }},
        {"accepted", 5.8, [&] { return !game.offer->menuActive; }},
    };
    while (game.Now() - shown < 6.2) {
        game.scene.Step(kFrame);
        // Keeps the first time a moment is reached. One that is not reached stays at -1 and fails
        // the comparison below.
        for (Moment& m : moments)
            if (m.seen < 0 && m.reached()) m.seen = game.Now() - shown;
    }
    // A tween started at rest takes its first step in the frame it starts in, so each tween
    // chained onto the end of another lands a frame early: up to three frames by the end.
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        EXPECT_NEAR(m.seen, m.at, 3 * kFrame + 1e-3);
    }
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);  // the retry's coins, once
    // The coins are read again once the next level is being prepared, so a second grant on the way
    // there would show.
    EXPECT_GT(game.StepUntilState(S::PREPARE), 0.0);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);
}

TEST(Menu_Gamover_Fail, NoThanksCountsOnlyOnceItHasFadedIn) {
    OfferFixture game;
    const int coins = PlayerPrefsController::golda;
    game.scene.StepSeconds(1.0f);
    EXPECT_FALSE(game.offer->dull_txt->GetGameObject().ActiveSelf());  // nothing to tap yet
    // Now 1.8 s in, just after the 1.75 s at which "no, thanks" appears.
    game.scene.StepSeconds(0.8f);
    ASSERT_TRUE(game.offer->dull_txt->GetGameObject().ActiveSelf());
    game.offer->DullOnClickAction();
    EXPECT_FALSE(game.offer->menuActive);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);
    // The offer is no longer active, so neither this click nor the cores button may act. A second
    // acceptance would make it 50 coins.
    game.offer->DullOnClickAction();  // closing: ignored
    game.timer->btnCores_btn->onClick();
    EXPECT_EQ(PlayerPrefsController::golda, coins + 25);
    EXPECT_GT(game.StepUntilState(S::CLEANUP), 0.0);
}

TEST(Menu_Gamover_Fail, ExactlyThePriceInCoresRevives) {
    OfferFixture game;
    // The boundary case: having exactly the price is enough and leaves 0.
    PlayerPrefsController::cores = game::MyFirebaseRemoteConfig::revive_price_cores;
    game.scene.StepSeconds(0.8f);
    game.timer->btnCores_btn->onClick();
    EXPECT_EQ(PlayerPrefsController::cores, 0);
    // No frame is stepped after the click, so the payment and the change of state happen within
    // the click itself.
    EXPECT_EQ(game.State(), S::REVIVE);
    EXPECT_TRUE(game.Logged("used_premium_currency_for_revive"));
    EXPECT_FALSE(game.offer->menuActive);
    EXPECT_GT(game.StepUntilState(S::ACTIVE), 0.0);
}

// With too few cores the button froze the countdown ("II") behind a shop that is not there,
// with no word. It says so and the countdown runs on to its end.
TEST(Menu_Gamover_Fail, TooFewCoresSaySoAndTheCountdownRunsOn) {
    OfferFixture game;
    PlayerPrefsController::cores = 3;
    game.scene.StepSeconds(2.0f);  // digit 4
    // Three cores do not cover the price of 10, so the click opens the shop and holds the
    // countdown, shown as "II".
    game.timer->btnCores_btn->onClick();
    auto* shop = game::IAP_Controller::inst.Get();
    EXPECT_TRUE(game.StepUntilOn(shop->flowChecker));
    EXPECT_EQ(game.timer->timerTXT->text, "II");
    // Far more than the 3.8 s left on the offer, so a countdown still running behind the shop
    // would have ended it.
    game.scene.StepSeconds(10.0f);
    EXPECT_TRUE(game.offer->menuActive);  // no time runs out behind the shop
    EXPECT_EQ(PlayerPrefsController::cores, 3);
    // Starts the closing slide. The countdown stays held until the shop is fully off, then shows
    // the digit it stopped at.
    shop->HideDown(false);
    EXPECT_EQ(game.timer->timerTXT->text, "II") << "until the shop has gone";
    EXPECT_GT(game.StepUntil([&] { return shop->flowChecker.currState == game::FlowChecker::FlowState::OFF; }), 0.0);
    EXPECT_EQ(game.timer->timerTXT->text, "4");
    EXPECT_EQ(PlayerPrefsController::cores, 3);
    EXPECT_EQ(game.State(), S::LEVEL_LOST);
    // Still 3.4 s to "0", then 0.4 s, as if nothing had been tapped.
    EXPECT_NEAR(game.StepUntil([&] { return !game.offer->menuActive; }), 3.8, 0.05);
    EXPECT_EQ(PlayerPrefsController::cores, 3);
}

TEST(Menu_Gamover_Fail, AWatchedVideoRevivesAndAShortOneDoesNot) {
    OfferFixture game;
    auto ads = std::make_shared<PendingAdverts>();
    // The service is swapped once the offer is open, and the test keeps its own pointer to decide
    // when the video ends.
    engine::Services::SetAdverts(ads);
    game.scene.StepSeconds(0.8f);
    game.timer->btnAd_button->onPointerDown({});
    game.scene.StepSeconds(1.0f);
    // The service reports a completed video, yet after 1 s it is not accepted as watched and the
    // offer stays open. The 3.1 s of the second try are enough.
    ads->Finish();  // 1 s: not counted as watched
    EXPECT_TRUE(game.offer->menuActive);
    EXPECT_EQ(game.State(), S::LEVEL_LOST);
    game.scene.Step();  // the next video loads a frame after the close

    game.timer->btnAd_button->onPointerDown({});
    game.scene.StepSeconds(3.1f);
    ads->Finish();
    EXPECT_EQ(game.State(), S::REVIVE);
    EXPECT_TRUE(game.Logged("RV_revive"));
    EXPECT_FALSE(game.timer->tween_countdown.IsActive());
}

// A full-screen video holds the game as the device would: the countdown waits for it, and goes
// on where it stopped when the video is closed early.
TEST(Menu_Gamover_Fail, TheCountdownHoldsWhileTheVideoPlays) {
    for (engine::AdvertResult end : {engine::AdvertResult::Completed, engine::AdvertResult::Skipped}) {
        SCOPED_TRACE(end == engine::AdvertResult::Completed ? "watched" : "closed early");
        OfferFixture game;
        auto ads = std::make_shared<PendingAdverts>();
        engine::Services::SetAdverts(ads);
        // "2" shows from 3.4 to 4.4 s, so the video starts in the middle of that digit.
        game.scene.StepSeconds(4.0f);  // digit 2
        game.timer->btnAd_button->onPointerDown({});
        // Without the hold the offer would have ended 1.8 s into this wait.
        game.scene.StepSeconds(10.0f);
        EXPECT_TRUE(game.offer->menuActive);
        EXPECT_EQ(game.timer->timerTXT->text, "2");
        ads->Finish(end);
        if (end == engine::AdvertResult::Completed) {
            EXPECT_EQ(game.State(), S::REVIVE);
            continue;
        }
        // The countdown resumes where it stopped: 5.8 s in total less the 4 s already used leaves
        // 1.8 s.
        EXPECT_NEAR(game.StepUntil([&] { return !game.offer->menuActive; }), 1.8, 0.1);
        EXPECT_NE(game.State(), S::REVIVE);
    }
}

TEST(Menu_Gamover_Fail, ASkipitTicketPaysAndTheIconFollowsTheTickets) {
    OfferFixture game;
    auto* timer = game.timer;
    EXPECT_TRUE(timer->go_adsIcon->ActiveSelf());
    // Adding a ticket swaps the icon while the offer is open, without showing the offer again.
    PlayerPrefsController::AddSkipits(1, true);
    EXPECT_TRUE(timer->go_skipitsIcon->ActiveSelf());
    EXPECT_FALSE(timer->go_adsIcon->ActiveSelf());
    game.scene.StepSeconds(0.8f);
    timer->btnAd_button->onPointerDown({});
    EXPECT_NE(game.State(), S::REVIVE) << "the ticket's flash plays first";
    // The revive waits for the ticket's effect to end, more than 1.2 s after the press; the ticket
    // is spent by then.
    EXPECT_GT(game.StepUntil([] { return !game::SkipitFX::IsActive(); }), 1.2);
    EXPECT_EQ(game.State(), S::REVIVE);
    EXPECT_EQ(PlayerPrefsController::skipits, 0);
    EXPECT_TRUE(game.Logged("SkipRV_revive"));
}

TEST(Menu_Gamover_Fail, TheFirstOfferBuildsTheCountdownUnderNoThanks) {
    // Starts without the prebuilt interface, so the countdown is still pending and the timer is
    // null. OfferFixture cannot serve here, because it reads parts of the timer's owner before the
    // first offer.
    GameSceneFixture game(3, false, "", true, {.ui = false});
    game::Menu_Gamover_Fail* offer = game::Menu_Gamover_Fail::inst.Get();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->countdown.Pending());
    EXPECT_FALSE(offer->reviveTimer);
    game::EnemyController::inst->PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(S::ACTIVE), 0.0);
    game::PlayerController::inst->DealDamage(5.0f, 0.0f, game::DamageType::SIMPLE);
    ASSERT_GT(game.StepUntil([&] { return offer->menuActive; }), 0.0);

    // Can be read only now, since opening the offer is what built the timer.
    game::ReviveTimer* timer = offer->reviveTimer.Get();
    ASSERT_NE(timer, nullptr);
    // The first sibling is drawn first, so "no, thanks" lies on top of the countdown.
    EXPECT_EQ(timer->GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(timer->timerTXT->text, "5");
    EXPECT_EQ(timer->txt_reviveCostCores->text, "10");
    EXPECT_NEAR(game.StepUntil([&] { return timer->tween_countdown.IsActive(); }), 0.4, 3 * kFrame + 1e-3);
    PlayerPrefsController::cores = game::MyFirebaseRemoteConfig::revive_price_cores;
    // The late-built button has to be wired as well: paying the price revives from here too.
    timer->btnCores_btn->onClick();
    EXPECT_EQ(game.State(), S::REVIVE);
}
