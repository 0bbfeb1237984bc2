/*
 * These tests drive the shop through a whole game scene: a fixture starts the game, steps its
 * clock until purchases are reported, then presses tiles or calls the shop directly. A money
 * purchase goes from the tile to the local store and back to the shop, so the checks read the
 * player's balance, the store's receipt state and the logged events together. Balances, remote
 * values and services are shared statics, so tests compare with a balance taken beforehand, and
 * those that need a new store or advert service drop the old one before building the fixture. The
 * restart tests carry a purchase over in a receipts file, with or without the saved preferences
 * beside it.
 */
#include "game/services/IAP_Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/DeferredPart.h"
#include "engine/services/ServicePanels.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/services/IAP_ACB_ModuleActive.h"
#include "game/services/IAP_ACB_ModuleCooldown.h"
#include "game/services/IAP_deco.h"
#include "game/services/IAP_offer.h"
#include "game/services/IAP_subdivision.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/services/SkipitFX.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"
#include "support/GameSceneFixture.h"
#include "support/TempDir.h"

using engine::LocalStoreService;
using game::IAP_Controller;
using game::IAP_offer;
using game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

namespace {

// The game at level 5 with its shop, the remote values in and the store initialised. The tests
// press tiles of a shop not shown, so its faces are built unless said otherwise.
struct ShopFixture : GameSceneFixture {
    // An empty storeFile names no save file of the test's own. The restart test passes a real path
    // with freshStore false, so that the second run reads what the first one saved.
    explicit ShopFixture(int level = 5, const std::string& storeFile = "", bool freshStore = true,
                         bool facesBuilt = true)
        : GameSceneFixture(level, false, storeFile, freshStore) {
        // The faces come before any time passes, so a test can use a tile's button or text without
        // calling Open. With facesBuilt false those references stay null until the first show or
        // an explicit build.
        if (facesBuilt) Shop().faces.Ensure();
        engine::DateTime::SetNow(engine::DateTime(2025, 3, 1, 12));
        // Purchases made in the first two seconds are granted but not reported, so the wait goes
        // just past that limit. A test about those seconds cannot use this fixture.
        scene.StepSeconds(2.1f);  // the remote values are in and purchases are reported
        Adverts().rewardedSeconds = 4.0;
    }
    static IAP_Controller& Shop() { return *IAP_Controller::inst; }
    static LocalStoreService& Store() { return *engine::Services::GetLocalStore(); }
    static engine::LocalAdvertService& Adverts() { return *engine::Services::GetLocalAdverts(); }
    // Looks a tile up by its object's name through the three lists, skipping empty entries. The
    // no-ads tile is in none of the searched names' lists as far as callers rely on it: "NoAds"
    // reaches it through the fallback, and so does a misspelt name, without a failure here.
    static IAP_offer& Offer(const std::string& name) {
        for (const auto* list : {&Shop().offers_cores, &Shop().offers_golda, &Shop().offers_skipits})
            for (const auto& o : *list)
                if (o && o->GetGameObject().name == name) return *o;
        return *Shop().offer_noAds;
    }
    static int Logged(const std::string& event) {
        const auto& events = engine::Services::GetLocalAnalytics()->EventsInMemory();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    static std::string Toast() { return game::OopsMsg::inst->txt->text; }
    // Open with every tile popped in.
    bool Open(bool priority = false) {
        // The shop counts as on before its sections have all arrived, because they are staggered.
        // The extra 0.8 s lets the tiles settle, so that a click lands where the tile finally
        // stands.
        Shop().ShowUp(priority, nullptr, nullptr, nullptr);
        const bool on = StepUntilOn(Shop().flowChecker);
        scene.StepSeconds(0.8f);
        return on;
    }
    // Moves in five equal parts with a frame after each, so the scroll sees a gradual movement and
    // not one jump. The fifth part is 5/5 of the way, which puts the pointer exactly on the end
    // point before the release.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        MouseDown(from);
        for (int i = 1; i <= 5; ++i) {
            engine::Input::InjectMouseMove(from + (to - from) * (static_cast<float>(i) / 5.0f));
            scene.Step(kFrame);
        }
        MouseUp(to);
    }
};

// The shop as a run starts it: its faces wait for its first show.
struct UnshownShopFixture : ShopFixture {
    UnshownShopFixture() : ShopFixture(5, "", true, false) {}
};

// Counts the direct children and then adds the count of each child's own subtree. The starting
// transform is left out, and a leaf gives 0.
int Descendants(const engine::Transform& t) {
    int n = t.ChildCount();
    for (int i = 0; i < t.ChildCount(); ++i)
        n += Descendants(*t.GetChild(i));
    return n;
}

}  // namespace

TEST(IAP_Controller, ItsFacesWaitForTheFirstShowWhichBuildsThemOnceWithTheStoreReadyMeanwhile) {
    UnshownShopFixture f;
    IAP_Controller& shop = f.Shop();
    // Null buttons and texts are the expected state here, so nothing before Open may read through
    // them.
    ASSERT_FALSE(shop.faces.Built());
    EXPECT_FALSE(f.Offer("Cores100").button);
    EXPECT_FALSE(shop.btn_bck);
    EXPECT_FALSE(shop.txt_offer_rv_combo_golda);
    // The store side is whole: every product is on sale, the lesson's arrow has its target.
    EXPECT_EQ(shop.offersForMoney.Count(), 10);
    EXPECT_TRUE(f.Store().WithID(f.Offer("Cores100").productID));
    EXPECT_TRUE(shop.offer_tutorialCombo->GetComponent<engine::RectTransform>());

    ASSERT_TRUE(f.Open());
    ASSERT_TRUE(shop.faces.Built());
    EXPECT_EQ(f.Offer("Cores100").text_price->text, "$ 0.99");
    EXPECT_EQ(f.Offer("Cores1200").text_receiveAmount->text, "1,200");
    EXPECT_EQ(f.Offer("Coins5500").text_price->text, "250");
    EXPECT_EQ(shop.txt_offer_rv_combo_golda_header->text,
              std::to_string(game::MyFirebaseRemoteConfig::coins_for_RV_special_offer));
    EXPECT_EQ(shop.txt_offer_rv_combo_cores->text,
              std::to_string(game::MyFirebaseRemoteConfig::cores_for_RV_special_offer));
    EXPECT_EQ(shop.subdivisions[1]->header_texts.at(0)->text, "CORES");
    EXPECT_EQ(shop.subdivisions[1]->header_imgColors.size(), 1u) << "the header fades in";
    // Drawn as authored: a header under its section's tiles, the countdown over the combo's
    // face, the VIP tile over the header band's rays and title.
    EXPECT_EQ(shop.subdivisions[1]->GetTransform().GetChild(0)->GetGameObject().name, "Header");
    EXPECT_EQ(shop.offer_rv_combo->GetTransform().GetChild(0), &shop.offer_rv_combo->button->GetTransform());
    const engine::Transform& band = shop.decoHeader->GetTransform();
    EXPECT_EQ(band.GetChild(band.ChildCount() - 1)->GetGameObject().name, "VipPackIapShopOffer");
    EXPECT_EQ(shop.decoHeader->images.at(0).Get(), shop.decoHeader->GetComponent<engine::Image>())
        << "the band's own pictures fade with the VIP tile's";
    // The balance is taken after the first show, and a real click follows, which proves that a
    // face built late is wired to its offer and not merely drawn.
    const int cores = PlayerPrefsController::cores;
    f.Click(f.Offer("Cores100").button->GetGameObject());
    EXPECT_EQ(PlayerPrefsController::cores, cores + 100);

    // Counted while the shop is fully built. A second build on the next show would leave more
    // objects under the shop than this number.
    const int objects = Descendants(shop.GetTransform());
    shop.HideDown(false);
    f.scene.StepSeconds(1.0f);
    ASSERT_TRUE(f.Open());
    EXPECT_EQ(Descendants(shop.GetTransform()), objects) << "the second show reuses the faces";
}

// The map's claim button starts the combo's cooldown with the shop never shown: the combo's
// face, built later by a survey of the scene, comes up held.
TEST(IAP_Controller, AComboFaceBuiltDuringItsCooldownComesUpHeld) {
    UnshownShopFixture f;
    IAP_Controller& shop = f.Shop();
    // The order is the point of the test: the cooldown begins while the combo's button does not
    // exist yet, so the build itself has to apply the held state.
    shop.comboCoolDownTimer->StartDelay(true);
    engine::DeferredPart::EnsureAll();
    ASSERT_TRUE(shop.offer_rv_combo->button);
    EXPECT_FALSE(shop.offer_rv_combo->button->interactable);
    EXPECT_FALSE(shop.go_offer_rv_combo_adsIcon->GetTransform().Parent()->GetGameObject().ActiveSelf())
        << "the countdown covers the plate";
    EXPECT_EQ(shop.txt_offer_rv_combo_golda->text,
              std::to_string(game::MyFirebaseRemoteConfig::coins_for_RV_special_offer));
}

TEST(IAP_Controller, OffersShowTheirPricesAndEveryMoneyOfferIsAStoreProduct) {
    ShopFixture f;
    EXPECT_EQ(f.Offer("Cores100").text_price->text, "$ 0.99");
    EXPECT_EQ(f.Offer("Cores1200").text_receiveAmount->text, "1,200");
    EXPECT_EQ(f.Offer("Coins5500").text_price->text, "250");
    // The six tiles, the starter pack and the three VIP subscriptions.
    ASSERT_EQ(f.Shop().offersForMoney.Count(), 10);
    // Checks the product behind each money offer and not just the count, since an offer whose id
    // the store does not know could not be bought.
    for (int i = 0; i < f.Shop().offersForMoney.Count(); ++i)
        EXPECT_TRUE(f.Store().WithID(f.Shop().offersForMoney[i]->productID)) << i;
    EXPECT_EQ(f.Store().WithID("velkaron_weekly_subscription")->definition.type, engine::ProductType::Subscription);
}

TEST(IAP_Controller, TheStoresAnswerReachesThePlayer) {
    struct Case {
        LocalStoreService::Answer answer;
        int cores;  // added at once
        const char* toast;
    };
    const Case cases[] = {
        {LocalStoreService::Answer::Buy, 100, ""},
        {LocalStoreService::Answer::Cancel, 0, "Purchase cancelled"},
        {LocalStoreService::Answer::Fail, 0, "Purchase cancelled"},
        {LocalStoreService::Answer::Defer, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A new store for each case keeps the receipts of one answer out of the next, which the
        // count of exactly one receipt in the deferred case depends on.
        engine::Services::SetStore(nullptr);
        ShopFixture f;
        f.Store().answer = c.answer;
        f.Store().deferredSeconds = 5.0;
        // Two of the cases expect no toast at all, so text left by an earlier message has to go
        // before the press.
        game::OopsMsg::inst->txt->text.clear();
        const int cores = PlayerPrefsController::cores;
        // Buying, cancelling and failing are answered inside this call: the balance and the toast
        // are checked with no frame stepped in between.
        f.Offer("Cores100").button->onClick();
        EXPECT_EQ(PlayerPrefsController::cores, cores + c.cores);
        EXPECT_EQ(f.Toast(), c.toast);
        // Only a deferred payment has a second half. Its receipt exists at once but pays nothing;
        // after 5.1 s, just past the 5 s delay set above, the 100 cores arrive and the receipt
        // completes.
        if (c.answer != LocalStoreService::Answer::Defer) continue;
        ASSERT_EQ(f.Store().Receipts().size(), 1u);
        EXPECT_EQ(f.Store().Receipts()[0].state, LocalStoreService::ReceiptState::Deferred);
        f.scene.StepSeconds(5.1f);
        EXPECT_EQ(PlayerPrefsController::cores, cores + 100) << "paid once the payment cleared";
        EXPECT_EQ(f.Store().Receipts()[0].state, LocalStoreService::ReceiptState::Complete);
    }
}

TEST(IAP_Controller, WithTheKitRunningAPurchaseIsGrantedOnceAndItsRevenueReportedOnce) {
    ShopFixture f;  // the game scene builds the services kit with it
    ASSERT_NE(f.scene.world.Find("QirvoSDK"), nullptr);
    const auto& attribution = *engine::Services::GetLocalAttribution();
    // Counts just the events that carry revenue. The test compares with the count before the
    // purchase, so revenue events already recorded do not matter.
    const auto revenueEvents = [&attribution] {
        return std::count_if(attribution.Events().begin(), attribution.Events().end(),
                             [](const auto& e) { return e.hasRevenue; });
    };
    const auto before = revenueEvents();
    const int cores = PlayerPrefsController::cores;
    f.Offer("Cores100").button->onClick();
    // Three seconds give a second grant or a second revenue report time to appear; checking
    // straight after the press could miss one.
    f.scene.StepSeconds(3.0f);
    EXPECT_EQ(PlayerPrefsController::cores, cores + 100);
    ASSERT_EQ(f.Store().Receipts().size(), 1u);
    EXPECT_EQ(f.Store().Receipts()[0].state, LocalStoreService::ReceiptState::Complete);
    EXPECT_EQ(revenueEvents(), before + 1);
}

TEST(IAP_Controller, APackIsReportedAfterTheFirstTwoSecondsAndOnceIn15MinutesButAlwaysGranted) {
    // The plain scene fixture is used because the shop's own fixture steps past the two seconds
    // this test starts in.
    GameSceneFixture early(5);
    IAP_Controller& shop = *IAP_Controller::inst;
    early.scene.Step(GameSceneFixture::kFrame);  // the store initialises
    const int cores = PlayerPrefsController::cores;
    // Bought by product id, with no tile involved, the way a purchase left over from an earlier
    // run would reach the shop without a press.
    shop.BuyProductID("velkaron_cores_100");
    EXPECT_EQ(PlayerPrefsController::cores, cores + 100);
    EXPECT_FALSE(shop.canLogPurchase) << "left over from an earlier run: granted, not reported";
    early.scene.StepSeconds(2.1f);
    struct Step {
        double minutesLater;
        int reported;
    };
    // Each grant starts the 15 minutes anew, the first one's too.
    for (const Step& s : {Step{1.0, 0}, Step{15.0, 1}, Step{14.0, 1}, Step{15.0, 2}}) {
        engine::DateTime::SetNow(engine::DateTime::Now().AddMinutes(s.minutesLater));
        shop.BuyProductID("velkaron_cores_100");
        EXPECT_EQ(ShopFixture::Logged("iap_cores_100"), s.reported);
    }
    // One purchase in the first two seconds and four in the loop make five grants of 100, so the
    // reporting limit never holds back the cores.
    EXPECT_EQ(PlayerPrefsController::cores, cores + 500);
}

TEST(IAP_Controller, APurchaseNoOfferKnowsIsLeftPendingWithoutAGrantOrAReport) {
    TempDir dir;
    // The file is set before the fixture starts the shop, so the receipt written in this run is
    // there for the later one to read.
    engine::Services::GetLocalStore()->SetReceiptsFile(dir.File("purchases.jsonl"));
    int cores = 0;
    {
        ShopFixture f;
        LogCapture log;
        cores = PlayerPrefsController::cores;
        const int coins = PlayerPrefsController::golda;
        // A store that still sells a pack this shop has retired.
        std::vector<engine::ProductDefinition> catalogue = IAP_Controller::Catalogue(f.Shop().offersForMoney);
        catalogue.push_back({"velkaron_retired_pack", engine::ProductType::Consumable, "40 cores", 0.99});
        // The store is initialised again with the longer catalogue while the shop keeps its own
        // offers, which makes a product the store can sell and the shop cannot match. Polling by
        // hand finishes this without stepping a frame.
        f.Store().Initialize(f.Shop(), catalogue);
        f.Store().Poll(engine::Time::RealtimeSinceStartupPrecise());
        f.Shop().BuyProductID("velkaron_retired_pack");
        EXPECT_TRUE(log.Contains("matches no offer; left pending, nothing granted"));
        ASSERT_EQ(f.Store().Receipts().size(), 1u);
        // Pending is what keeps the purchase alive: a completed receipt would have nothing left to
        // deliver when a later shop does know the product.
        EXPECT_EQ(f.Store().Receipts()[0].state, LocalStoreService::ReceiptState::Pending);
        EXPECT_EQ(PlayerPrefsController::cores, cores);
        EXPECT_EQ(PlayerPrefsController::golda, coins);
    }

    // A later run whose shop sells it grants it from the store's receipt, once.
    engine::Services::SetStore(nullptr);
    // Dropping the store and pointing the new one at the same file stands for a restart; the
    // receipt is the only thing about the purchase that passes through the file.
    engine::Services::GetLocalStore()->SetReceiptsFile(dir.File("purchases.jsonl"));
    TestScene later;
    engine::GameObject& root = later.Object("Shop");
    // The root stays inactive while the offer gets its id, type and amount and joins the list, and
    // is switched on just before Init. Nothing active is then seen with its fields half filled.
    root.SetActive(false);
    auto& shop = root.AddComponent<IAP_Controller>();
    engine::GameObject& tile = later.Object("VipWeek", &root.GetTransform());
    auto& offer = tile.AddComponent<IAP_offer>();
    later.Object("Button", &tile.GetTransform()).AddComponent<game::MyButton>();
    offer.productID_GooglePlay = "velkaron_retired_pack";
    offer.productType = engine::ProductType::Consumable;
    offer.receiveAmount = 40;
    shop.offers_cores.emplace_back(offer);
    root.SetActive(true);
    shop.Init();
    // No purchase is made in this part. The poll alone brings up the store and delivers the
    // pending receipt, which the offer above now matches for its 40 cores.
    engine::Services::GetStore().Poll(engine::Time::RealtimeSinceStartupPrecise());
    EXPECT_EQ(PlayerPrefsController::cores, cores + 40);
    EXPECT_EQ(engine::Services::GetLocalStore()->Receipts().at(0).state, LocalStoreService::ReceiptState::Complete);
}

TEST(IAP_Controller, NoAdsIsPaidForOnceOnly) {
    ShopFixture f;
    ASSERT_TRUE(f.Open());
    IAP_offer& noAds = f.Offer("NoAds");
    noAds.button->onClick();
    EXPECT_TRUE(PlayerPrefsController::noAds_permanent_);
    ASSERT_EQ(f.Store().Receipts().size(), 1u);
    f.scene.StepFrames(3);
    EXPECT_FALSE(noAds.GetGameObject().ActiveSelf()) << "the tile goes once bought";
    // The handler is called directly although the tile is hidden, so the refusal has to come from
    // the purchase path and not from a button that cannot be clicked.
    noAds.button->onClick();
    EXPECT_EQ(f.Store().Receipts().size(), 1u) << "refused before the store is asked";
    EXPECT_EQ(f.Logged("iap_no_ads"), 1);
}

// Owned through another road (the starter pack grants it too), a no-ads purchase the store
// delivers is left with the store, unpaid, rather than completed for nothing.
TEST(IAP_Controller, ANoAdsPurchaseDeliveredWhileItIsOwnedIsLeftPending) {
    ShopFixture f;
    LogCapture log;
    PlayerPrefsController::SetNoAds_permanent();
    // Buying by id goes around the tile, which would refuse an owned no-ads before asking the
    // store. This reaches the later check, made when the store delivers.
    f.Shop().BuyProductID("velkaron_no_ads");
    ASSERT_EQ(f.Store().Receipts().size(), 1u);
    EXPECT_EQ(f.Store().Receipts()[0].state, LocalStoreService::ReceiptState::Pending);
    EXPECT_TRUE(log.Contains("no-ads is already owned; left pending, nothing granted"));
    EXPECT_EQ(f.Logged("iap_no_ads"), 0);
}

// The store keeps a purchase until the game has granted it; the game records each grant in
// the same save. Whichever side a kill interrupts, the next start pays the purchase once.
TEST(IAP_Controller, ARestartFinishesAPurchaseTheStoreTookAndNeverGrantsItTwice) {
    for (bool grantedBeforeTheKill : {false, true}) {
        SCOPED_TRACE(grantedBeforeTheKill ? "killed after the grant" : "killed before the grant");
        TempDir dir;
        int cores = 0;
        {
            // The run that bought: its grant never happened, or its store never heard of it.
            engine::Services::SetStore(nullptr);
            // The receipts file is set on the new store before the fixture initialises it. The
            // preferences live in a second file in the same directory, so the two sides can be
            // made to disagree.
            engine::Services::GetLocalStore()->SetReceiptsFile(dir.File("purchases.jsonl"));
            ShopFixture f(5, dir.File("prefs.db"));
            cores = PlayerPrefsController::cores;
            f.Store().answer = LocalStoreService::Answer::Buy;
            f.Shop().BuyProductID("velkaron_cores_550");
            ASSERT_EQ(PlayerPrefsController::cores, cores + 550);
            // The purchase is first carried out in full and then partly undone. Rewriting the file
            // with the same receipt marked pending gives the store's view of a run killed before
            // completion, with the transaction id unchanged.
            LocalStoreService::Receipt r = f.Store().Receipts().at(0);
            r.state = LocalStoreService::ReceiptState::Pending;
            std::ofstream(dir.File("purchases.jsonl"), std::ios::trunc) << LocalStoreService::ToLine(r) << "\n";
            // For a kill before the grant, the game's side is undone too: the mark for this
            // transaction goes back to 0 and the 550 cores are taken away. Both must change
            // together, since a mark left in place would make the next start skip the payment.
            if (!grantedBeforeTheKill) {
                engine::PlayerPrefs::SetInt("s_iapTx_" + r.transactionID, 0);
                PlayerPrefsController::AddCores(-550, false, false);
            }
            // Saved and closed here so that the second run reads this state from disk and not from
            // a database still open in this one.
            engine::PlayerPrefs::Save();
            engine::PlayerPrefs::Close();
        }
        engine::Services::SetStore(nullptr);
        engine::Services::GetLocalStore()->SetReceiptsFile(dir.File("purchases.jsonl"));
        // The log is captured before the fixture is built, because the pending purchase is
        // finished while the fixture starts the shop.
        LogCapture log;
        ShopFixture restarted(5, dir.File("prefs.db"), false);
        // Both cases end on the same balance by different roads. Granted before, the save already
        // holds the 550 and nothing is added; not granted, the save holds the old balance and the
        // restart adds 550. The log line below tells them apart.
        EXPECT_EQ(PlayerPrefsController::cores, cores + 550);
        EXPECT_EQ(restarted.Store().Receipts().at(0).state, LocalStoreService::ReceiptState::Complete);
        EXPECT_EQ(log.Contains("was granted before; completed without a second grant"), grantedBeforeTheKill);
        engine::PlayerPrefs::Close();
    }
}

TEST(IAP_Controller, CoinOffersSpendCoresOrSayThereAreTooFew) {
    ShopFixture f;
    // One core short of the 250 that this offer costs, so it fails at the boundary. The next offer
    // costs 50 and succeeds, leaving 249 - 50 = 199.
    PlayerPrefsController::cores = 249;
    const int coins = PlayerPrefsController::golda;
    f.Offer("Coins5500").button->onClick();
    EXPECT_EQ(f.Toast(), "Not enough cores");
    EXPECT_EQ(PlayerPrefsController::cores, 249);
    EXPECT_EQ(PlayerPrefsController::golda, coins);
    f.Offer("Coins1000").button->onClick();
    EXPECT_EQ(PlayerPrefsController::cores, 199);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 1000);
    // Reads the stored value and not the static in memory, to show that the spending was saved.
    // The default of -1 cannot be mistaken for a balance if the key is missing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::CORES_KEY, -1), 199);
    EXPECT_TRUE(f.Store().Receipts().empty()) << "no store purchase";
}

TEST(IAP_Controller, TheLessonOpensTheShopWithItsGiftInPlaceOfTheVideoAndEverythingElseHeld) {
    ShopFixture f;
    // Set before the shop opens, because the show is what swaps the video combo for the gift,
    // holds the other tiles and picks the scroll position.
    game::TutorialController::inst->iapTutorialActive = true;
    ASSERT_TRUE(f.Open());
    IAP_offer& gift = *f.Shop().offer_tutorialCombo;
    EXPECT_TRUE(gift.GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.Shop().offer_rv_combo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.Offer("Cores100").button->interactable);
    EXPECT_FLOAT_EQ(f.Shop().scroll->Scroll(), f.Shop().tutorialScroll) << "scrolled to the gift";
    const int coins = PlayerPrefsController::golda, cores = PlayerPrefsController::cores;
    f.Click(gift.button->GetGameObject());
    EXPECT_EQ(PlayerPrefsController::golda, coins + 500);
    EXPECT_EQ(PlayerPrefsController::cores, cores + 75);
    EXPECT_FALSE(gift.button->interactable) << "taken once";
}

TEST(IAP_Controller, SectionsStaggerInAndTheShowCompleteActionWaitsForTheShopToStay) {
    ShopFixture f;
    IAP_Controller& shop = f.Shop();
    int done = 0;
    ASSERT_TRUE(shop.ShowUp(false, [&] { ++done; }, nullptr, nullptr));
    EXPECT_FALSE(shop.ShowUp(false, nullptr, nullptr, nullptr)) << "already opening";
    const double opened = f.Now();
    double onAt[4] = {-1, -1, -1, -1};
    while (f.Now() - opened < 1.5) {
        f.scene.Step(GameSceneFixture::kFrame);
        // Keeps the first moment a section is seen on; -1 means not yet, so later frames do not
        // overwrite it. The expected times are 0.4, 0.55, 0.7 and 0.85 s, within three frames.
        for (size_t i = 0; i < 4; ++i)
            if (onAt[i] < 0 && shop.subdivisions[i]->flowChecker.currState == FS::ON) onAt[i] = f.Now() - opened;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(onAt[i], 0.4 + 0.15 * i, 3 * GameSceneFixture::kFrame) << i;
    EXPECT_EQ(done, 1);

    ASSERT_TRUE(shop.HideDown(false));
    EXPECT_TRUE(shop.ShowUp(false, [&] { ++done; }, nullptr, nullptr)) << "a closing shop opens again";
    ASSERT_TRUE(f.StepUntilOn(shop.flowChecker));
    // The shop has just come on, and its completion action waits another 0.2 s. Hiding it in that
    // time drops the action, so the count stays at the 1 from the first show.
    shop.HideDown(false);  // within the 0.2 s
    f.scene.StepSeconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shop.flowChecker.currState, FS::OFF);
    EXPECT_FLOAT_EQ(shop.rt_bgWrapper->anchoredPosition.y, IAP_Controller::POS_Y_OFF);
}

TEST(IAP_Controller, PriorityModeRisesOverTheEndScreensWithItsBackButtonThatRestoresTheMenu) {
    ShopFixture f;
    ASSERT_TRUE(f.Open(true));
    EXPECT_TRUE(f.Shop().btn_bck->GetGameObject().ActiveSelf());
    EXPECT_GT(f.Shop().canvas->sortingOrder, 10);
    // The wait for the menu to go comes first, because the last step checks that the back button
    // brings it back. Had it never been off, that check would prove nothing.
    ASSERT_TRUE(f.StepUntil([] { return game::NewMainMenu::inst->flowChecker.currState == FS::OFF; }) >= 0.0);
    f.scene.StepSeconds(0.5f);  // the back button has popped in
    f.Click(f.Shop().btn_bck->GetGameObject());
    EXPECT_GE(f.StepUntil([] { return IAP_Controller::inst->flowChecker.currState == FS::OFF; }), 0.0);
    // Anything but off will do: the menu may still be on its way in at the moment the shop has
    // closed.
    EXPECT_NE(game::NewMainMenu::inst->flowChecker.currState, FS::OFF);
    EXPECT_LT(f.Shop().canvas->sortingOrder, 0) << "back under the tab bar";
}

TEST(IAP_Controller, TheFooterSitsAboveTheBannerAndTheStarterPacksPlaceClosesWithoutIt) {
    struct Case {
        bool banner, priority;
        float y;
    };
    for (const Case& c : {Case{false, false, 56.0f}, Case{false, true, -16.0f}, Case{true, false, 131.0f},
                          Case{true, true, 61.0f}}) {
        SCOPED_TRACE(std::to_string(c.banner) + std::to_string(c.priority));
        ShopFixture f;
        // Set after the fixture has started the game and before the shop opens, since the footer
        // takes its place from this flag during the show.
        game::AdvertisementManager::IsBannerActive = c.banner;
        ASSERT_TRUE(f.Open(c.priority));
        EXPECT_FLOAT_EQ(f.Shop().decoFooter->rt->anchoredPosition.y, c.y);
    }
    ShopFixture f;
    IAP_Controller& shop = f.Shop();
    // These are the measures without the starter pack. Switching it on makes the special section
    // 303 taller and moves the sections below down by as much; switching it off returns them
    // exactly. The scrolled content changes by 300, from 2300 to 2600 and back.
    const float special = shop.rt_specOffersSubdivision->sizeDelta.y;
    const float other = shop.rt_otherSubdivisions->anchoredPosition.y;
    shop.OnStarterPackOfferToggleState(true);
    EXPECT_FLOAT_EQ(shop.content->sizeDelta.y, 2600.0f);
    EXPECT_FLOAT_EQ(shop.rt_specOffersSubdivision->sizeDelta.y, special + 303.0f);
    EXPECT_FLOAT_EQ(shop.rt_otherSubdivisions->anchoredPosition.y, other - 303.0f);
    shop.OnStarterPackOfferToggleState(false);
    EXPECT_FLOAT_EQ(shop.content->sizeDelta.y, 2300.0f);
    EXPECT_FLOAT_EQ(shop.rt_otherSubdivisions->anchoredPosition.y, other);
}

// Every tile takes the mouse where it stands, the lower rows once the content is dragged up;
// a drag that starts on a tile scrolls and buys nothing.
TEST(IAP_Controller, EveryTileIsBoughtWithTheMouse) {
    ShopFixture f;
    // Enough cores for the three coin offers in the list, so that a failed check there means a
    // missed click and not an empty purse.
    PlayerPrefsController::cores = 10000;
    ASSERT_TRUE(f.Open());
    const engine::Vector2 onCores = f.Offer("Cores550").GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    // Far enough for the lowest row below the starter pack.
    f.Drag(onCores, onCores + engine::Vector2{0.0f, 900.0f});
    EXPECT_GT(f.Shop().scroll->Scroll(), 500.0f);
    EXPECT_TRUE(f.Store().Receipts().empty()) << "the drag bought nothing";
    int money = 0;
    for (const char* name :
         {"Cores100", "Cores550", "Cores1200", "Coins1000", "Coins5500", "Coins12000", "Skipits5", "Skipits15", "NoAds"}) {
        SCOPED_TRACE(name);
        IAP_offer& offer = f.Offer(name);
        const int coins = PlayerPrefsController::golda;
        f.Click(offer.button->GetGameObject());
        // Money offers are told by one more receipt, and the running count also catches a click
        // that buys twice. Coin offers make no receipt, so they are told by the exact coins added.
        if (offer.payType == IAP_offer::PayType::MONEY)
            EXPECT_EQ(static_cast<int>(f.Store().Receipts().size()), ++money);
        else
            EXPECT_EQ(PlayerPrefsController::golda, coins + offer.receiveAmount);
    }
    // Back to the top, where the combo stands; the drag had moved it away from where a click could
    // reach it.
    f.Shop().scroll->SetScroll(0.0f);
    f.Click(f.Shop().offer_rv_combo->button->GetGameObject());
    // The skip-its bought above pay for the combo's video.
    EXPECT_TRUE(game::SkipitFX::IsActive()) << "the combo, paid with a ticket";
}

TEST(IAP_Controller, OnlyAConfirmedComboVideoPaysAndStartsBothCountdowns) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        engine::Services::SetAdverts(nullptr);
        ShopFixture f;
        // The closed answer ends the video without a reward. In the other pass the video lasts the
        // fixture's 4 s, and the 4.2 s step below goes just past its end.
        if (!watched) f.Adverts().answer = engine::LocalAdvertService::Answer::Closed;
        ASSERT_TRUE(f.Open());
        const int coins = PlayerPrefsController::golda, cores = PlayerPrefsController::cores;
        f.Shop().ClaimAdsCombo();
        f.scene.StepSeconds(4.2f);
        EXPECT_EQ(PlayerPrefsController::golda, coins + (watched ? 500 : 0));
        EXPECT_EQ(PlayerPrefsController::cores, cores + (watched ? 30 : 0));
        // A confirmed video starts the cooldown, after which the shop reports nothing to buy, the
        // timer shows and the button is held. A video closed early must leave all three as they
        // were, so the player can try again.
        EXPECT_EQ(f.Shop().CanBuySomething(), !watched);
        EXPECT_EQ(f.Shop().comboCoolDownTimer->GetGameObject().ActiveSelf(), watched);
        EXPECT_EQ(f.Shop().offer_rv_combo->button->interactable, !watched);
    }
}

TEST(IAP_AdClaimBtn, FromLevelFourItOpensTheShopAndPlaysTheComboThereThenCoolsDownWithIt) {
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        ShopFixture f(level);
        game::IAP_AdClaimBtn& claim = *game::IAP_AdClaimBtn::inst;
        claim.ShowUp(0.0f);
        if (level == 3) {
            EXPECT_EQ(claim.flowChecker.currState, FS::OFF);
            continue;
        }
        ASSERT_TRUE(f.StepUntilOn(claim.flowChecker));
        EXPECT_TRUE(claim.moduleActive->GetGameObject().ActiveSelf());
        const int coins = PlayerPrefsController::golda;
        f.Click(claim.moduleActive->GetGameObject());
        ASSERT_TRUE(f.StepUntilOn(f.Shop().flowChecker));
        EXPECT_TRUE(f.Shop().btn_bck->GetGameObject().ActiveSelf()) << "priority mode";
        // Nothing plays at the moment the shop is on; checking before and after the short step
        // pins the start of the video to the delay and not to the click.
        EXPECT_FALSE(f.Adverts().Current());
        f.scene.StepSeconds(0.25f);
        EXPECT_TRUE(f.Adverts().Current()) << "the video starts 0.2 s after the show";
        f.scene.StepSeconds(4.1f);
        EXPECT_EQ(PlayerPrefsController::golda, coins + 500);
        EXPECT_TRUE(claim.moduleCooldown->GetGameObject().ActiveSelf());
        EXPECT_FALSE(claim.moduleActive->GetGameObject().ActiveSelf());
        // Hidden and shown again, it finds the shared cooldown.
        claim.HideDown();
        ASSERT_GE(f.StepUntil([&] { return claim.flowChecker.currState == FS::OFF; }), 0.0);
        claim.ShowUp(0.0f);
        // A hide asked for during the pop-in is neither lost nor done at once. The wait of at
        // least 0.2 s shows that the button finished coming in before it went.
        claim.HideDown();  // while it pops in: carried out once it is in
        ASSERT_GE(f.StepUntil([&] { return claim.flowChecker.currState == FS::OFF; }), 0.2);
        claim.ShowUp(0.0f);
        EXPECT_TRUE(claim.moduleCooldown->GetGameObject().ActiveSelf());
    }
}

// As in the window: the store and the advert wait for the player's mouse on their own panels.
TEST(IAP_Controller, InTheWindowAPurchaseAndAVideoWaitForThePlayersMouse) {
    ShopFixture f;
    // Ask makes both services wait for a click on their panels instead of answering by themselves,
    // so it has to be set before the first tile is pressed.
    f.Store().answer = LocalStoreService::Answer::Ask;
    f.Adverts().answer = engine::LocalAdvertService::Answer::Ask;
    ASSERT_TRUE(f.Open());
    auto* panels = f.scene.world.FindObjectOfType<engine::ServicePanels>();
    ASSERT_TRUE(panels);
    const int cores = PlayerPrefsController::cores;
    f.Click(f.Offer("Cores550").button->GetGameObject());
    ASSERT_TRUE(panels->go_confirm->ActiveSelf());
    EXPECT_EQ(panels->txt_product->text, "550 cores");
    EXPECT_EQ(panels->txt_price->text, "$ 4.99");
    f.Click(f.Offer("Coins12000").button->GetGameObject());  // the game waits behind the panel
    EXPECT_EQ(f.Store().PromptedProduct()->definition.id, "velkaron_cores_550");
    // This tile spends cores and never asks the store, so the prompted product alone would not
    // show that the click got through. The toast would, if the cores fell short.
    EXPECT_NE(f.Toast(), "Not enough cores");
    f.Click(panels->btn_cancel->GetGameObject());
    EXPECT_EQ(f.Toast(), "Purchase cancelled");
    f.Click(f.Offer("Cores550").button->GetGameObject());
    f.Click(panels->btn_buy->GetGameObject());
    EXPECT_FALSE(panels->go_confirm->ActiveSelf());
    EXPECT_EQ(PlayerPrefsController::cores, cores + 550);

    // The early close comes first because it starts no cooldown. A watched video would hold the
    // combo's button, and a second pass could not press it. One second into the 4 s video the
    // countdown reads 3; after 4.1 s it is empty.
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "closed early" : "watched");
        const int coins = PlayerPrefsController::golda;
        f.Click(f.Shop().offer_rv_combo->button->GetGameObject());
        ASSERT_TRUE(panels->go_advert->ActiveSelf());
        f.scene.StepSeconds(early ? 1.0f : 4.1f);
        EXPECT_EQ(panels->txt_countdown->text, early ? "3" : "");
        f.Click(panels->btn_close->GetGameObject());
        EXPECT_FALSE(panels->go_advert->ActiveSelf());
        EXPECT_EQ(PlayerPrefsController::golda, coins + (early ? 0 : 500));
    }
}
