/*
 * Drives the VIP popup inside a full game scene, with the clock and the store's answer on the
 * subscription set by the test, and measures what reaches the player's saved loot boxes, coins and
 * cores. A purchase goes in through InitSubscriptionManager and a later visit through TryToShowUp;
 * the difference in balances around the call comes back as a Paid. The popup, the clock, the prefs
 * and the store provider are global, so one game must be destroyed before the next is built. Later
 * cases look at how the popup opens, closes and builds its parts, and the last one at how a
 * payment is saved.
 */
#include "game/services/VipPack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/services/StoreService.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/LootBoxType.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IAP_offer.h"
#include "game/services/VipPackIapShopOffer.h"
#include "game/services/VipPackVar_dailyReward.h"
#include "game/services/VipPackVar_weeklyReward.h"
#include "support/GameSceneFixture.h"
#include "support/KilledAtEveryWrite.h"
#include "support/TempDir.h"

using engine::DateTime;
using engine::SubscriptionInfo;
using game::VipPack;
using P = game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

namespace {

// Monday 2 March 2026 at `hour` of day `n`.
DateTime Day(int n, int hour = 0) {
    // Hours are added on top of the days, so Day(7, 10) is 9 March at 10:00 and Day(1) is midnight
    // between the first two days.
    return DateTime(2026, 3, 2).AddDays(n).AddHours(hour);
}

// What the store says of the subscription, as a test sets it.
struct StoreWord : engine::StoreExtensions {
    bool IsPurchasedProductDeferred(const engine::StoreProduct&) const override { return false; }
    // Both arguments are ignored: whichever product is asked about gets the same answer. Until a
    // test calls Say the optional is empty, which stands for a store without a receipt.
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const engine::StoreProduct&, const std::string&) const override {
        return info;
    }
    std::optional<SubscriptionInfo> info;
};

struct Paid {
    int boxes = 0, coins = 0, cores = 0;
    // Compares all three amounts, so an expected Paid{} means that nothing of any kind was added.
    bool operator==(const Paid&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Paid& p) {
    return os << p.boxes << " boxes, " << p.coins << " coins, " << p.cores << " cores";
}

// The game with its VIP popup, the store's start-up report behind it, and the store's word on
// the weekly subscription in the test's hands.
struct VipGame : GameSceneFixture {
    // Passing false for freshStore lets the game start on prefs that an earlier game or the test
    // itself has saved. The four frames run before the provider is swapped, so the start-up report
    // is over by then and does not meet the test's answer.
    explicit VipGame(const std::string& storeFile = "", bool freshStore = true)
        : GameSceneFixture(6, false, storeFile, freshStore) {
        scene.StepFrames(4);
        real = game::IAP_Controller::m_StoreExtensionProvider;
        game::IAP_Controller::m_StoreExtensionProvider = &word;
        product.definition = {"velkaron_weekly_subscription", engine::ProductType::Subscription, "VIP", 4.99};
    }
    // The provider is a plain pointer to the member `word`. The destructor body runs before the
    // members are destroyed, so the pointer is put back while `word` still exists.
    ~VipGame() { game::IAP_Controller::m_StoreExtensionProvider = real; }
    static VipPack& Vip() { return *VipPack::inst; }

    template <class F>
    Paid Measure(F&& f) {
        // Reads the saved balances right before and right after the call, without stepping a
        // frame. What it reports was therefore booked during the call itself, although the popup's
        // goods fly in later.
        const Paid before{P::GetLootBoxesOfTypeQuantity(game::LootBoxType::ADVANCED), P::golda, P::cores};
        f();
        return {P::GetLootBoxesOfTypeQuantity(game::LootBoxType::ADVANCED) - before.boxes, P::golda - before.coins,
                P::cores - before.cores};
    }
    void Say(DateTime bought, DateTime ends, bool lapsed = false) {
        // The expired flag is worked out here, once, from the clock as it stands; an end equal to
        // now already counts as expired. Set the clock first, as Buy does. Moving the clock
        // afterwards does not change the flag, so a later check meets the old answer.
        word.info = SubscriptionInfo{!lapsed, lapsed || DateTime::Now() >= ends, bought, ends};
    }
    Paid Buy(DateTime at, DateTime ends) {
        DateTime::SetNow(at);
        Say(at, ends);
        // The last argument is true for a purchase being made; the tests that imitate the report
        // of a later run pass false.
        return Measure([&] { Vip().InitSubscriptionManager(&product, "", true); });
    }
    Paid Check(DateTime at) {
        DateTime::SetNow(at);
        return Measure([] { VipPack::inst->TryToShowUp(true, true, false); });
    }

    StoreWord word;
    engine::StoreExtensions* real = nullptr;
    engine::StoreProduct product;
};

// The first payment joins a weekly and a daily reward: the 4 boxes come from the weekly one, the
// 1000 coins and 40 cores are the same as Daily(1).
constexpr Paid kWeekly{4, 1000, 40};
Paid Daily(int n) {
    return {0, 1000 * n, 40 * n};
}

}  // namespace

// Steps fall at midnights counted from the purchase day. At day 3, 08:00 the midnights of days 1,
// 2 and 3 are due, hence Daily(3). At day 7, 05:00 days 4 to 7 give 4000 coins and 160 cores, and
// the second weekly step adds 4 boxes. Day 8 is past the end and pays nothing.
TEST(VipPack, AWeeklySubscriptionPaysEachDailyAndWeeklyStepOnceAndNothingAfterItsEnd) {
    VipGame game;
    // Bought on day 0 at 10:00, a week long; the period starts at that day's midnight.
    EXPECT_EQ(game.Buy(Day(0, 10), Day(7, 10)), kWeekly) << "one weekly and one daily reward at once";
    // Both saved times are the purchase day's midnight, not 10:00, so the next daily step is due
    // 14 hours after the purchase instead of 24.
    EXPECT_EQ(P::GetTimeTicks_byID("tid87"), Day(0).TicksText());
    EXPECT_EQ(P::GetTimeTicks_byID("tid88"), Day(0).TicksText());
    EXPECT_EQ(game.Vip().dt_nextReward_daily, Day(1));
    struct Row {
        DateTime at;
        Paid paid;
        int dailyReceived;
    };
    // The rows share one game and must stay in time order, since each amount counts from the check
    // before it. The counters leave out what the purchase itself paid: after the first row
    // dailyReceived is still 0.
    const Row rows[] = {
        {Day(0, 23), {}, 0},
        {Day(3, 8), Daily(3), 3},
        {Day(3, 9), {}, 3},
        {Day(7, 5), Paid{4, 4000, 160}, 7},
        {Day(8, 12), {}, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at.ToString());
        EXPECT_EQ(game.Check(r.at), r.paid);
        EXPECT_EQ(P::GetIAPsubscriptionDailyRewardsReceived(), r.dailyReceived);
    }
    EXPECT_EQ(P::GetIAPsubscriptionWeeklyRewardsReceived(), 1);
    EXPECT_FALSE(game.Vip().subscriptionAlive);
    EXPECT_FALSE(P::GetIAPsubscriptionIsActive()) << "stored as ended";
    EXPECT_FALSE(P::noAds_temp_) << "the adverts are back";
}

// A check after the end paid only the steps of the days before the last: the step that began at
// the expiry day's midnight, before a 10:00 expiry, was lost for good.
TEST(VipPack, ACheckAfterTheEndPaysTheStepsBegunBeforeTheEndAndNoneAtIt) {
    struct Case {
        DateTime ends;
        Paid afterEnd;
        const char* why;
    };
    // Both cases are checked at day 9, after the end. With an end at 10:00 on day 7, that day's
    // midnight lies before it and one daily and one weekly reward are still owed; days 8 and 9 add
    // nothing. With an end at 00:00 the step and the end coincide, and the end wins.
    const Case cases[] = {
        {Day(7, 10), Paid{4, 1000, 40}, "day 7's steps began at 00:00, before the end"},
        {Day(7, 0), Paid{}, "day 7's steps begin at the end itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        VipGame game;
        game.Buy(Day(0, 0), c.ends);
        EXPECT_EQ(game.Check(Day(6, 12)), Daily(6));
        EXPECT_EQ(game.Check(Day(9, 12)), c.afterEnd);
        // A further check finds nothing, so the late payment is made once.
        EXPECT_EQ(game.Check(Day(10, 12)), Paid{});
    }
}

// The last paid step must not move back with the clock. After day 3 is paid, a check on day 1
// leaves it there; otherwise the return to day 3 would pay days 2 and 3 again. Day 4 then owes one
// step.
TEST(VipPack, AClockMovedBackPaysNothingTwice) {
    VipGame game;
    game.Buy(Day(0, 10), Day(30, 10));
    EXPECT_EQ(game.Check(Day(3, 8)), Daily(3));
    EXPECT_EQ(game.Check(Day(1, 8)), Paid{}) << "back two days";
    EXPECT_EQ(game.Check(Day(3, 9)), Paid{}) << "forward again to where it was";
    EXPECT_EQ(game.Check(Day(4, 9)), Daily(1));
}

TEST(VipPack, ARestartRunsTheSavedPeriodOnAndCountsTheTileFromIt) {
    TempDir dir;
    const std::string store = dir.File("prefs.db");
    {
        VipGame game(store);
        game.Buy(Day(0, 10), Day(30, 10));
        EXPECT_EQ(game.Check(Day(2, 15)), Daily(2));
        ASSERT_TRUE(engine::PlayerPrefs::Save());
    }
    // The first game is gone and its prefs are saved and closed before the same file is opened
    // again, so the second game knows only what was stored. The clock is set before it is built
    // because its start-up already works with the current date.
    engine::PlayerPrefs::Close();
    DateTime::SetNow(Day(2, 15));
    VipGame game(store, false);
    // The store had no receipt: the saved period runs on.
    EXPECT_TRUE(game.Vip().subscriptionAlive);
    EXPECT_EQ(game.Vip().dt_nextReward_daily, Day(3)) << "from the saved last reward, not the zero date";
    game::VipPackIapShopOffer& tile = *game.Vip().iapShopOffer;
    tile.GetGameObject().SetActive(true);
    tile.OnSubscriptionToggled(game.Vip().CheckSubscriptionAlive(true));
    // From 15:00 to midnight is nine hours, less the moments that have passed since the clock was
    // set, so the label reads a little under nine. Those moments are not fixed, hence only the
    // hour is compared.
    EXPECT_EQ(tile.text_nextRewardTimer->text.substr(0, 3), "08:") << tile.text_nextRewardTimer->text;
    EXPECT_EQ(game.Check(Day(2, 16)), Paid{});
    EXPECT_EQ(game.Check(Day(3, 1)), Daily(1));
}

// The period starts at the purchase day's midnight, so a start 30 seconds or more off is another
// day's purchase.
TEST(VipPack, AStoreReportOfAnotherPurchaseDayIsAnotherSubscription) {
    struct Case {
        DateTime bought;
        Paid paid;
    };
    // A purchase reported at 23:00 on day 0 has the same midnight as the one at 10:00 and pays
    // nothing new. One at 00:00 on day 1 opens a new period: 4 boxes for its week plus the steps
    // of days 1 and 2, 2000 coins and 80 cores, although the first period had already paid those
    // days.
    const Case cases[] = {{Day(0, 23), Paid{}}, {Day(1, 0), Paid{4, 2000, 80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought.ToString());
        VipGame game;
        game.Buy(Day(0, 10), Day(30, 10));
        EXPECT_EQ(game.Check(Day(2, 9)), Daily(2));
        // The next run's report: the same purchase seen a little differently, or a new one.
        DateTime::SetNow(Day(2, 10));
        game.Say(c.bought, Day(30, 10));
        EXPECT_EQ(game.Measure([&] { game.Vip().InitSubscriptionManager(&game.product, "", false); }), c.paid);
    }
}

// A true answer means the purchase is logged. The second end is 29 minutes after the first and is
// taken for the same purchase; the third is 30 minutes after the second and 59 after the first,
// and counts as another.
TEST(VipPack, APurchaseDeliveredAgainForTheSameEndIsLoggedOnce) {
    VipGame game;
    game.Buy(Day(0, 10), Day(7, 10));
    EXPECT_TRUE(game.Vip().OnSubscriptionPurchaseComplete());
    game.Buy(Day(0, 11), Day(7, 10).AddMinutes(29));
    EXPECT_FALSE(game.Vip().OnSubscriptionPurchaseComplete());
    game.Buy(Day(0, 12), Day(7, 10).AddMinutes(59));
    EXPECT_TRUE(game.Vip().OnSubscriptionPurchaseComplete()) << "30 minutes on";
}

TEST(VipPack, TheStoreReportingALiveSubscriptionPastTheSavedEndOffersNoPromotion) {
    VipGame game;
    game.Buy(Day(0, 10), Day(7, 10));
    DateTime::SetNow(Day(8));
    game.Say(Day(0, 10), Day(7, 10));
    // At day 8 Say has just marked the subscription expired, since its end was at day 7, 10:00.
    // The flag has to be cleared after that call to make the store and the saved end disagree.
    game.word.info->expired = false;  // the store still says it runs
    game.Vip().InitSubscriptionManager(&game.product, "", false);
    EXPECT_FALSE(game.Vip().subscriptionAlive);
    // The saved dates say ended while this query says alive. The promotion must follow the query,
    // or it would offer a subscription to someone the store still counts as a subscriber.
    EXPECT_TRUE(game.Vip().CheckSubscriptionAlive(false));
    // Closing the rewards popup first matters for the next check: the refusal then comes from the
    // live subscription and not from a popup already open.
    game.Vip().Deact();  // the rewards due up to the end
    EXPECT_FALSE(game.Vip().TryToShowUp(false, false, true));
    EXPECT_EQ(game.Vip().flowChecker.currState, FS::OFF);
}

TEST(VipPack, APromotionOpenedByATapStartsAtOnceUnrecordedTheRulesWaitsAndIsRecorded) {
    struct Case {
        bool forced;
        bool onAfterATenth;
        bool recorded;
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.forced);
        VipGame game;
        engine::PlayerPrefs::SetInt("s_id885b", -1);
        // Both ways answer true at once, but only the forced one is on after 0.1 s; the other is
        // still in its start delay. The forced opening also leaves the first-shown flag unset, so
        // a tap does not use up the showing that the rules give.
        ASSERT_TRUE(game.Vip().TryToShowUp(false, false, c.forced));
        game.scene.StepSeconds(0.1f);
        EXPECT_EQ(game.Vip().GetGameObject().ActiveSelf(), c.onAfterATenth);
        EXPECT_TRUE(game.StepUntilOn(game.Vip().flowChecker));
        EXPECT_EQ(P::IAPsubscriptionPromoFirstShown(), c.recorded);
        EXPECT_EQ(game.Vip().text_coinsQuantity->text, "+1000");
    }
}

// Each face, once open, plays its header's show animation (the header grows past its size and
// settles) and its stars, and its close stops the stars; a second opening plays both again.
TEST(VipPack, EachFaceOpensWithItsHeaderAnimationAndStarsThatStopOnClose) {
    enum class Face { Promotion, Daily, Weekly };
    for (const Face face : {Face::Promotion, Face::Daily, Face::Weekly}) {
        SCOPED_TRACE(static_cast<int>(face));
        VipGame game;
        VipPack& vip = game.Vip();
        // Opens the chosen face and is called twice per game. For the daily face the first call
        // makes the purchase and closes the popup it brings, and each call moves the clock on by
        // one day, so exactly one daily step is due in either round. The weekly face repeats the
        // same purchase, which is expected to pay kWeekly both times.
        const auto open = [&] {
            switch (face) {
                case Face::Promotion:
                    return vip.TryToShowUp(false, false, true);
                case Face::Weekly:
                    return game.Buy(Day(0, 10), Day(30, 10)) == kWeekly;
                case Face::Daily:
                    if (vip.dt_start != Day(0)) game.Buy(Day(0, 10), Day(30, 10));
                    vip.Deact();
                    return game.Check(DateTime::Now().AddDays(1)) == Daily(1);
            }
            return false;
        };
        // The header and star references are filled only when these deferred parts are built, so
        // both are built before the pointers below are read.
        vip.promoFace.Ensure();
        vip.rewardPopups.Ensure();
        engine::Animator* header = face == Face::Promotion ? vip.animator_header.Get()
                                   : face == Face::Daily   ? vip.variant_dailyReward->animator_header.Get()
                                                           : vip.variant_weeklyReward->animator_header.Get();
        ASSERT_NE(header, nullptr);
        const engine::Transform* title = header->GetTransform().FindDescendant("Title");
        ASSERT_NE(title, nullptr);
        std::vector<engine::ParticleSystem*> stars;
        // The promotion has two star systems of its own, while the daily and weekly faces share
        // one.
        for (const auto& pe : face == Face::Promotion
                                  ? std::vector{vip.pe_stars_promo_top, vip.pe_stars_promo_bottom}
                                  : std::vector{vip.pe_stars_rewards}) {
            ASSERT_NE(pe.Get(), nullptr);
            stars.push_back(pe.Get());
        }
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(open());
            ASSERT_TRUE(game.StepUntilOn(vip.flowChecker));
            float tallest = 0.0f;
            bool shown = false;
            // The peak lies somewhere inside the animation and the Show state may be over by the
            // last frame. Both are therefore gathered frame by frame, and the settled size is read
            // after the loop.
            for (int frame = 0; frame < 45; ++frame) {
                game.scene.Step(GameSceneFixture::kFrame);
                tallest = std::max(tallest, title->localScale.y);
                shown = shown || header->GetCurrentAnimatorStateInfo(0).IsName("Show");
            }
            EXPECT_TRUE(shown) << "the trigger fired once the face was on";
            EXPECT_GT(tallest, 1.1f);
            EXPECT_FLOAT_EQ(title->localScale.y, 1.0f) << "settled";
            for (const engine::ParticleSystem* pe : stars) {
                EXPECT_TRUE(pe->IsEmitting()) << pe->GetGameObject().name;
                EXPECT_GT(pe->ParticleCount(), 0) << pe->GetGameObject().name;
            }
            EXPECT_TRUE(vip.TryToHideDown());
            game.scene.StepSeconds(0.5f);
            EXPECT_EQ(vip.flowChecker.currState, FS::OFF);
            for (const engine::ParticleSystem* pe : stars)
                EXPECT_FALSE(pe->IsAlive()) << pe->GetGameObject().name;
            game.scene.StepSeconds(12.0f);  // the fly-in of the goods
        }
    }
}

namespace {

// Each object under `root`, by its path and in sibling order, with its own activity.
std::vector<std::string> Tree(const engine::Transform& root) {
    std::vector<std::string> rows;
    // Walks depth first, a parent's row before its children's; the lambda receives itself as
    // `self` because it cannot name itself. The root is not listed. For an inactive A holding an
    // active B the rows are "/A off" and "/A/B on", as the object's own flag is taken and not its
    // parent's.
    const auto walk = [&rows](const auto& self, const engine::Transform& t, const std::string& path) -> void {
        for (int i = 0; i < t.ChildCount(); ++i) {
            const engine::Transform& child = *t.GetChild(i);
            const std::string name = path + "/" + child.GetGameObject().name;
            rows.push_back(name + (child.GetGameObject().ActiveSelf() ? " on" : " off"));
            self(self, child, name);
        }
    };
    walk(walk, root, "");
    return rows;
}

std::vector<std::string> RewardFrameTree(const VipPack& vip) {
    return Tree(vip.rt_innerWrapper_rewards->GetTransform());
}

}  // namespace

TEST(VipPack, TheRewardPopupsWaitForTheFirstRewardAndStandThenAsBuiltWithThePopup) {
    std::vector<std::string> builtWithThePopup;
    {
        // The reference game builds the popups before the purchase and is destroyed at the end of
        // the block. The second game lets the purchase build them, and both trees must then match
        // in names, order and activity.
        VipGame game;
        game.Vip().rewardPopups.Ensure();
        ASSERT_EQ(game.Buy(Day(0, 10), Day(30, 10)), kWeekly);
        ASSERT_TRUE(game.StepUntilOn(game.Vip().flowChecker));
        builtWithThePopup = RewardFrameTree(game.Vip());
    }
    VipGame game;
    VipPack& vip = game.Vip();
    EXPECT_TRUE(vip.rewardPopups.Pending());
    EXPECT_EQ(vip.variant_weeklyReward.Get(), nullptr);
    EXPECT_EQ(vip.pe_stars_rewards.Get(), nullptr);
    vip.TryToShowUp(false, false, true);  // the promotion, which needs no popup
    ASSERT_TRUE(game.StepUntilOn(vip.flowChecker));
    vip.TryToHideDown();
    game.scene.StepSeconds(1.0f);
    EXPECT_TRUE(vip.rewardPopups.Pending());

    ASSERT_EQ(game.Buy(Day(0, 10), Day(30, 10)), kWeekly);
    // Read straight after Buy with no frame stepped, so the popups have to be built within the
    // call that pays.
    ASSERT_NE(vip.variant_weeklyReward.Get(), nullptr);
    EXPECT_TRUE(vip.variant_weeklyReward->isCurrent);
    ASSERT_TRUE(game.StepUntilOn(vip.flowChecker));
    EXPECT_EQ(RewardFrameTree(vip), builtWithThePopup);
    EXPECT_TRUE(vip.pe_stars_rewards->IsPlaying());
}

// The subscription offers are in the store's catalogue from the start; the rest of the promotion
// is built on its first opening, in the order and with the set-up it had when built at once.
TEST(VipPack, ThePromotionsLooksWaitForItsFirstOpeningItsOffersAreSoldFromTheStart) {
    std::vector<std::string> builtWithThePopup;
    {
        VipGame game;
        game.Vip().promoFace.Ensure();
        ASSERT_TRUE(game.Vip().TryToShowUp(false, false, true));
        ASSERT_TRUE(game.StepUntilOn(game.Vip().flowChecker));
        builtWithThePopup = Tree(game.Vip().rt_promo_antiBannerWrapper->GetTransform());
    }
    VipGame game;
    VipPack& vip = game.Vip();
    EXPECT_TRUE(vip.promoFace.Pending());
    EXPECT_EQ(vip.btn_close_promo.Get(), nullptr);
    EXPECT_EQ(vip.pe_stars_promo_top.Get(), nullptr);
    const game::IAP_Controller& shop = *game::IAP_Controller::inst;
    ASSERT_EQ(vip.offerVariants.size(), 3u);
    for (const engine::Ref<game::IAP_offer>& offer : vip.offerVariants) {
        SCOPED_TRACE(offer->productID);
        bool listed = false;
        // An offer must be known in both places: as an object in the shop's list and by its
        // product ID in the store controller. The price test below uses rfind from position 0,
        // which matches only at the very start of the text.
        for (int i = 0; i < shop.offersForMoney.Count(); ++i) listed = listed || shop.offersForMoney[i] == offer.Get();
        EXPECT_TRUE(listed);
        EXPECT_NE(shop.m_StoreController->WithID(offer->productID), nullptr);
        EXPECT_EQ(offer->text_price->text.rfind("$ ", 0), 0u) << offer->text_price->text;
    }

    vip.iapShopOffer->button->onClick();  // the shop's VIP tile
    ASSERT_FALSE(vip.promoFace.Pending());
    ASSERT_TRUE(game.StepUntilOn(vip.flowChecker));
    EXPECT_EQ(Tree(vip.rt_promo_antiBannerWrapper->GetTransform()), builtWithThePopup);
    EXPECT_EQ(vip.text_coinsQuantity->text, "+1000");
    EXPECT_EQ(vip.tweens_scalingProps_showUp.size(), 5u);
    EXPECT_TRUE(vip.pe_stars_promo_top->IsPlaying());
    vip.btn_close_promo->onClick();
    game.scene.StepSeconds(0.5f);
    EXPECT_EQ(vip.flowChecker.currState, FS::OFF) << "the close button was set up";
}

TEST(VipPack, ACloseDuringTheStartDelayClosesAtOnceAndAnswersFalse) {
    VipGame game;
    ASSERT_TRUE(game.Vip().TryToShowUp(false, false, false));
    game.scene.StepSeconds(0.2f);
    // Closing in the delay answers false, where closing an open popup answers true, and the state
    // is OFF without a frame in between. The second stepped afterwards would let a show that was
    // still scheduled appear.
    EXPECT_FALSE(game.Vip().TryToHideDown());
    EXPECT_EQ(game.Vip().flowChecker.currState, FS::OFF);
    game.scene.StepSeconds(1.0f);
    EXPECT_FALSE(game.Vip().GetGameObject().ActiveSelf()) << "the show stays stopped";
}

TEST(VipPack, TheWeeklyPopupFollowsTheAdvertPerksAndTheEnd) {
    struct Case {
        bool boughtNoAds;
        DateTime checkAt;
        const char* face;
        Paid paid;
        bool lent;
    };
    // The check at day 6 takes the first six daily steps, so only day 7's are left. With adverts
    // on loan that makes 4 boxes, 1000 coins and 40 cores, the same before and after the end. A
    // player who owns the advert removal gets 1000 coins and 10 cores more.
    const Case cases[] = {
        {false, Day(7, 5), "TempOk", {4, 1000, 40}, true},
        {false, Day(9), "TempExpired", {4, 1000, 40}, false},
        {true, Day(7, 5), "Permanent", {4, 2000, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        VipGame game;
        game.Buy(Day(0, 10), Day(7, 10));
        game.Check(Day(6, 12));
        if (c.boughtNoAds) P::SetNoAds_permanent();
        EXPECT_EQ(game.Check(c.checkAt), c.paid);
        const game::VipPackVar_weeklyReward& weekly = *game.Vip().variant_weeklyReward;
        // Compares each face's activity with whether its name is the expected one, so exactly one
        // of the three may be on.
        for (const auto* face : {&weekly.go_noAdsVar_tempOk, &weekly.go_noAdsVar_tempExpired, &weekly.go_noAdsVar_permanent})
            EXPECT_EQ((*face)->ActiveSelf(), (*face)->name == c.face) << (*face)->name;
        EXPECT_EQ(game.Vip().reward_vipSkins, c.lent);
        EXPECT_FLOAT_EQ(weekly.rt_leftProps->anchoredPosition.x, c.lent ? -260.0f : -200.0f);
        if (c.lent) {
            EXPECT_EQ(weekly.text_skinsUntilDate->text, "Mar. 9th, 2026");
        }
    }
}

TEST(VipPack, AHideDuringTheRewardsDelayRemovesThePopupAndItsGoodsFlyBeforeTheNext) {
    VipGame game;
    game.Buy(Day(0, 10), Day(30, 10));
    EXPECT_EQ(game.Vip().lootBoxesToAdd, 4) << "pending until flown in";
    game.scene.StepSeconds(0.3f);
    game.Vip().TryToHideDown();
    EXPECT_EQ(game.Vip().flowChecker.currState, FS::OFF);
    EXPECT_FALSE(game.Vip().var_rewardActive);
    EXPECT_EQ(game.Vip().lootBoxesToAdd, 4) << "closed at once: the goods still wait";
    // The hidden popup's 4 boxes must be flown in before the daily reward sets its own goods.
    // Without that the old boxes would remain in the count; as it is, boxes are 0 and the coins
    // are the 1000 of one daily step.
    game.Check(Day(1, 1));
    EXPECT_EQ(game.Vip().lootBoxesToAdd, 0) << "flown in before the next popup";
    EXPECT_EQ(game.Vip().goldaToAdd, 1000) << "the next popup's own";
}

TEST(VipPack, TheTimersCountToTheNextDailyRewardOrShowDashesAtTheEnd) {
    struct Case {
        DateTime now, next, end;
        const char* text;
    };
    // The popup's dates are set by hand, so the clock has no part in the result. At 23:00 plus
    // 3599 seconds one second is left. When the next step falls on the end itself it will not be
    // paid, so dashes stand in place of a countdown.
    const Case cases[] = {
        {Day(1, 10), Day(2), Day(7), "14:00:00"},
        {Day(1, 23).AddSeconds(3599), Day(2), Day(7), "00:00:01"},
        {Day(6, 10), Day(7), Day(7), "--:--:--"},
    };
    VipGame game;
    VipPack& vip = game.Vip();
    vip.rewardPopups.Ensure();
    engine::Text& label = *vip.variant_dailyReward->text_timer;
    vip.text_timer = label;
    vip.subscriptionAlive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vip.dt_now = c.now;
        vip.dt_nextReward_daily = c.next;
        vip.dt_end = c.end;
        vip.UpdateTimerText();
        EXPECT_EQ(label.text, c.text);
    }
}

TEST(VipPack, TheEndDateTakesTheDaysOrdinal) {
    struct Case {
        DateTime end;
        const char* text;
    };
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 3 follow their
    // last digit. May is written without a full stop because it is not shortened.
    const Case cases[] = {{DateTime(2025, 3, 21), "Mar. 21st, 2025"}, {DateTime(2025, 5, 11), "May 11th, 2025"},
                          {DateTime(2025, 6, 12), "Jun. 12th, 2025"}, {DateTime(2025, 7, 13), "Jul. 13th, 2025"},
                          {DateTime(2025, 8, 22), "Aug. 22nd, 2025"}, {DateTime(2025, 9, 3), "Sep. 3rd, 2025"}};
    for (const Case& c : cases)
        EXPECT_EQ(VipPack::EndDateText(c.end), c.text);
}

// A kill at any moment of a check keeps the whole payment with its counters, or none of it.
TEST(VipPack, ACheckPaysItsDueStepsWithTheirCountersInOneSave) {
    killing::ExpectWholeOrUndone(
        [](const std::string& store, const std::function<void()>& arm) {
            // _exit ends the whole process without running destructors, so this step has to run in
            // a process of its own; status 3 sets a failed preparation apart.
            if (!engine::PlayerPrefs::Open(store)) _exit(3);
            P::SetTimeTicks_byID("tid85", Day(0).TicksText());
            P::SetTimeTicks_byID("tid86", Day(30).TicksText());
            P::SetTimeTicks_byID("tid87", Day(0).TicksText());
            P::SetTimeTicks_byID("tid88", Day(0).TicksText());
            P::SetIAPsubscriptionIsActive(true, true);
            DateTime::SetNow(Day(0, 12));
            VipGame game(store, false);
            if (!engine::PlayerPrefs::Save()) _exit(3);
            DateTime::SetNow(Day(3, 12));
            // Everything before this is preparation: the game starts at day 0 with nothing due,
            // and that state is saved. The clock then makes three daily steps due, and only writes
            // made after arming belong to the payment under test.
            arm();
            VipPack::inst->TryToShowUp(true, true, false);
            engine::PlayerPrefs::Save();
        },
        400, {"s_id010", "s_id011cor", "s_id896n", "s_id0955_tid88"});
}
