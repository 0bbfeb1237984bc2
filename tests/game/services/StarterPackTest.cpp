/*
 * Tests the starter pack from its sale window and popup to the purchase, in a simulated game that
 * begins at level 4. TryToShowPromo decides by level whether the starter popup or the VIP popup
 * opens, and an opened popup then runs through its flow states as the scene is stepped. A purchase
 * starts at the offer's button, passes through the local store and ends in the saved goods.
 * Progress sits in static preferences and singletons, so the tests that need a game build their
 * own PromoGame.
 */
#include "game/services/Offer_StarterPack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioJournal.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/LootBoxType.h"
#include "game/battle/MyButton.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offer.h"
#include "game/services/StarterPack_Promo.h"
#include "game/services/VipPack.h"
#include "game/ui/TutorialController.h"
#include "support/GameSceneFixture.h"

using engine::DateTime;
using game::Offer_StarterPack;
using game::StarterPack_Promo;
using P = game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

namespace {

// The game at level 4, short of the first promotion, which the tests reach, with its
// promotions never shown and the store up.
struct PromoGame : GameSceneFixture {
    // Fresh() has to be static, since it is called for the base class's argument before this
    // object exists.
    PromoGame() : GameSceneFixture(4, false, "", true, Fresh()) {
        // A known time makes the 72-hour window and the countdown text exact.
        DateTime::SetNow(DateTime(2026, 3, 2, 9));
        scene.StepSeconds(2.1f);  // purchases are reported from here on
    }
    static BuiltUpFront Fresh() {
        BuiltUpFront b;
        b.promotionsSeen = false;
        return b;
    }
    static Offer_StarterPack& Pack() { return *Offer_StarterPack::inst; }
    // The popup, built for a test that reaches into it before the game first offers it.
    static StarterPack_Promo& Promo() {
        // Builds the popup if it is still pending, which sets the singleton read below. A test
        // about the unbuilt popup must therefore read StarterPack_Promo::inst directly and not
        // come through here.
        Pack().promoPopup.Ensure();
        return *StarterPack_Promo::inst;
    }
    static game::VipPack& Vip() { return *game::VipPack::inst; }
    // A return to the main menu at `level`: the rule asks, the popup it opens is seen and closed.
    std::string Return(int level) {
        P::level = level;
        game::IAP_Controller::inst->TryToShowPromo();
        // Whatever the rule offered it has built.
        StarterPack_Promo* promo = StarterPack_Promo::inst.Get();
        // Sampled before any stepping, because a popup leaves OFF as soon as it is asked to show,
        // even while its delay runs. The starter popup may still be unbuilt, hence the null check.
        std::string shown = "none";
        if (promo && promo->flowChecker.currState != FS::OFF) shown = "starter";
        if (Vip().flowChecker.currState != FS::OFF) shown = "vip";
        // Long enough for the popup to get past its delay and be recorded as shown; closed sooner,
        // it would be offered again at the same level.
        scene.StepSeconds(1.6f);
        if (promo) promo->TryToHideDown();
        Vip().TryToHideDown();
        // Lets the close finish, so the next call starts with both popups OFF and cannot mistake
        // an old one for a new offer.
        scene.StepSeconds(0.5f);
        return shown;
    }
};

}  // namespace

TEST(Offer_StarterPack, TheSaleWindowStartsAtTheFirstLookEndsAtSeventyTwoHoursAndNeverRestarts) {
    PromoGame game;
    DateTime end;
    // The window's start is saved under this id, and merely building the game must not write it.
    EXPECT_EQ(P::GetTimeTicks_byID("10"), "") << "nobody has looked yet";
    // This first call is the look that saves the start; `end` is filled in from it.
    ASSERT_TRUE(game.Pack().CheckStateAndTime(end));
    const DateTime start = DateTime::Now();
    EXPECT_EQ(end, start.AddHours(72));
    // 36 seconds before the end, so the offer must still be open.
    DateTime::SetNow(start.AddHours(71.99));
    EXPECT_TRUE(game.Pack().CheckStateAndTime(end));
    // The end itself no longer belongs to the sale: at exactly 72 hours the check already says no.
    DateTime::SetNow(start.AddHours(72));
    EXPECT_FALSE(game.Pack().CheckStateAndTime(end));
    DateTime::SetNow(start.AddHours(1000));
    EXPECT_FALSE(game.Pack().CheckStateAndTime(end));
    // `end` is still filled in when the check returns false, so a restarted window would show here
    // as a later time.
    EXPECT_EQ(end, start.AddHours(72)) << "the first look stays the start";
}

TEST(IAP_Controller, ThePromotionsAlternateByLevelStartingWithTheStarterPack) {
    PromoGame game;
    struct Row {
        int level;
        const char* shown;
    };
    // The starter pack opens at 5 and the VIP popup one level later. From 6 on ten levels must
    // pass: 15 is nine past 6 and gives nothing, 16 gives the starter, 25 is again one short and
    // 26 gives VIP. The repeated 5 shows that a level already served is not served twice.
    const Row rows[] = {
        {4, "none"},  {5, "starter"}, {5, "none"}, {6, "vip"},     {7, "none"}, {15, "none"},
        {16, "starter"}, {25, "none"}, {26, "vip"}, {36, "starter"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(game.Return(r.level), r.shown);
    }
    // Once the pack's sale is over the VIP promotion comes every ten levels.
    DateTime::SetNow(DateTime::Now().AddHours(80));
    EXPECT_EQ(game.Return(46), "vip");
    // The turn after VIP at 46 would have been the starter pack's. With 80 hours gone its 72-hour
    // sale is over, so VIP takes this turn as well.
    EXPECT_EQ(game.Return(56), "vip");
}

TEST(StarterPack_Promo, APopupClosedDuringItsDelayIsNotRecordedAndIsOfferedAgain) {
    PromoGame game;
    P::level = 5;
    // A precondition: the rest of the test relies on the popup really being offered, with no menu
    // tutorial running.
    ASSERT_FALSE(game::TutorialController::inst->InMenuTutorialActive);
    game::IAP_Controller::inst->TryToShowPromo();
    // Still inside the popup's delay, before it begins to scale in.
    game.scene.StepSeconds(0.3f);
    EXPECT_TRUE(game.Promo().TryToHideDown());
    // No step was made since the hide, so a popup waiting out its delay goes OFF at once and does
    // not queue the request.
    EXPECT_EQ(game.Promo().flowChecker.currState, FS::OFF);
    EXPECT_FALSE(P::IAPstPackPromoFirstShown());
    // The same level offers it again because the level and the showing were not recorded the first
    // time.
    EXPECT_EQ(game.Return(5), "starter");
    EXPECT_TRUE(P::IAPstPackPromoFirstShown());
}

// The popup is built when the rule first offers it, and shows then as it did built at start-up.
TEST(StarterPack_Promo, ThePopupWaitsForItsFirstOfferAndIsThenShownSetUp) {
    PromoGame game;
    EXPECT_TRUE(game.Pack().promoPopup.Pending());
    EXPECT_EQ(StarterPack_Promo::inst.Get(), nullptr);
    // The screens that close it on their way hide nothing and build nothing.
    game::VipPack::inst->TryToHideDown();
    // A full round of asking, stepping and hiding at level 4 has to leave the popup unbuilt.
    EXPECT_EQ(game.Return(4), "none");
    EXPECT_TRUE(game.Pack().promoPopup.Pending()) << "not offered below its level";

    P::level = 5;
    game::IAP_Controller::inst->TryToShowPromo();
    ASSERT_FALSE(game.Pack().promoPopup.Pending());
    StarterPack_Promo* promo = StarterPack_Promo::inst.Get();
    ASSERT_NE(promo, nullptr);
    EXPECT_EQ(promo->GetGameObject().GetTransform().GetSiblingIndex(), 1) << "after the VIP popup, on top of it";
    EXPECT_EQ(promo->offerFXs.size(), 4u);
    // Read before any scene step: the 72 hours begin with this offer, and the text is already set
    // when the popup is built.
    EXPECT_EQ(promo->text_timer->text, "3d 00h 00m 00s") << "the countdown from the offer on";
    ASSERT_TRUE(game.StepUntil([&] { return promo->flowChecker.currState == FS::ON; }));
    EXPECT_TRUE(P::IAPstPackPromoFirstShown());
    // Goes through the button and not TryToHideDown, to prove that a popup built late has its
    // click handler attached.
    promo->btn_close->onClick();
    game.scene.StepSeconds(0.5f);
    EXPECT_EQ(promo->flowChecker.currState, FS::OFF) << "its close button was set up";
}

TEST(StarterPack_Promo, AHideAskedWhileShowingIsCarriedOutWhenTheShowEnds) {
    PromoGame game;
    // Asks the popup directly, which leaves the level rule out of this test.
    ASSERT_TRUE(game.Promo().TryToShowUp());
    game.scene.StepSeconds(1.0f);  // past the delay, scaling in
    ASSERT_EQ(game.Promo().flowChecker.currState, FS::FLOW_TO_ON);
    // In the middle of scaling in, the hide is accepted but only noted in hideDownAwaiting, unlike
    // a hide during the delay, which acts at once.
    EXPECT_TRUE(game.Promo().TryToHideDown());
    EXPECT_TRUE(game.Promo().hideDownAwaiting);
    // Covers the rest of the show and the whole hide that follows it without a second request.
    game.scene.StepSeconds(0.8f);
    EXPECT_EQ(game.Promo().flowChecker.currState, FS::OFF);
}

TEST(StarterPack_Promo, TheBodyScalesWithTheScreensRatio) {
    struct Case {
        float ratio, scale;
    };
    // The scale is held at 1.02 up to a ratio of 0.45 and at 1.81 from 0.8 on. 0.625 is halfway
    // between, so it gets half of the 0.79 difference: 1.02 + 0.395 = 1.415.
    for (const Case& c : {Case{0.3f, 1.02f}, Case{0.45f, 1.02f}, Case{0.625f, 1.415f}, Case{0.8f, 1.81f}, Case{1.2f, 1.81f}})
        EXPECT_NEAR(StarterPack_Promo::ScaleForRatio(c.ratio), c.scale, 1e-4f) << c.ratio;
}

TEST(Offer_StarterPack, TheCountdownReadsDaysHoursMinutesAndSeconds) {
    const engine::TimeSpan left = engine::TimeSpan::FromDays(2) + engine::TimeSpan::FromHours(3) +
                                  engine::TimeSpan::FromMinutes(4) + engine::TimeSpan::FromSeconds(5);
    // Days are written without padding, the other units with two digits.
    EXPECT_EQ(Offer_StarterPack::TimerText(left), "2d 03h 04m 05s");
    // Units that are zero stay in the text, so its layout does not change as the time runs down.
    EXPECT_EQ(Offer_StarterPack::TimerText(engine::TimeSpan::FromSeconds(59)), "0d 00h 00m 59s");
}

TEST(Offer_StarterPack, APurchaseGrantsTheGoodsOnceWithOneCashSoundEvenWithNoAdsOwned) {
    struct Case {
        bool noAdsOwned;
    };
    // The pack includes the removal of ads. Owning that already must not keep the cores and boxes
    // from being granted or add a second sound.
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.noAdsOwned);
        PromoGame game;
        if (c.noAdsOwned) P::SetNoAds_permanent();
        // Cores and boxes are compared with their amounts before the purchase, so the test does
        // not depend on what the fixture starts with.
        const int cores = P::cores;
        const int ultra = P::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA);
        // Opened after the setup, so the counts below concern the purchase alone.
        LogCapture log;
        const std::string cash = game::SoundPlayer::inst->registerCash->name;
        const int cashBefore = engine::AudioJournal::CountPlays(cash);
        // With the local store the whole purchase runs inside this click, so the results can be
        // checked without stepping the scene.
        game.Pack().iapOffer->button->onClick();
        EXPECT_EQ(engine::AudioJournal::CountPlays(cash), cashBefore + 1);
        EXPECT_EQ(P::cores, cores + 250);
        EXPECT_EQ(P::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA), ultra + 3);
        EXPECT_TRUE(P::noAds_permanent_);
        EXPECT_TRUE(P::IsIAPstarterPackReceived());
        EXPECT_EQ(log.Count("Starter pack granted"), 1);
        EXPECT_EQ(log.Count("purchased, transactionID"), 1);
        EXPECT_EQ(engine::Services::GetLocalStore()->Receipts().size(), 1u);
    }
}

// A second purchase of the pack granted nothing, yet the store took the money.
TEST(Offer_StarterPack, ASecondPurchaseIsRefusedBeforeTheStoreAndOneDeliveredAnywayStaysPending) {
    PromoGame game;
    game.Pack().iapOffer->button->onClick();
    ASSERT_TRUE(P::IsIAPstarterPackReceived());
    auto& store = *engine::Services::GetLocalStore();
    ASSERT_EQ(store.Receipts().size(), 1u);
    game.Pack().iapOffer->button->onClick();
    // The receipt count is the evidence: a purchase that reached the store would have added a
    // second one.
    EXPECT_EQ(store.Receipts().size(), 1u) << "the store was not asked";
    // One the store delivers anyway (bought on another device) is not completed for nothing.
    engine::StoreProduct again = *store.WithID(game.Pack().iapOffer->productID);
    again.transactionID = "elsewhere-1";
    // Handed straight to ProcessPurchase, past the button that refused above, so the pack's
    // received flag has to be checked here too.
    EXPECT_EQ(game::IAP_Controller::inst->ProcessPurchase(again), engine::PurchaseProcessingResult::Pending);
}
