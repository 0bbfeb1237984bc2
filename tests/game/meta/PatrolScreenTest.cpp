// The patrol: hours of the local clock turned into coins and cards, a claim that pays them and
// starts over from its own moment, the texts it shows, and a clock set back that pays nothing.
#include "game/meta/PatrolScreen.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/core/TweenController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/meta/PatrolEarning_golda.h"
#include "game/meta/PatrolEarning_upCard.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/services/NotificationController.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"

using engine::DateTime;
using game::EquipType;
using P = game::PlayerPrefsController;

namespace {

// The popup with a coin counter of twelve steps and one card counter per kind with room for a
// whole patrol, its claim button and the planets screen's button, at level 4.
struct Patrol {
    // Passing false keeps the store that is already open, so the new Patrol starts from what an
    // earlier one or the test itself saved, as a new run of the game would. With true the store
    // starts empty.
    explicit Patrol(bool freshStore = true) {
        if (freshStore) engine::PlayerPrefs::OpenInMemory();
        P::Init();
        P::level = 4;
        engine::Services::SetNotifications(notifications);
        scene.Add<game::TweenController>("tweens").Init();
        scene.Add<game::NotificationController>("notifications").Init();
        cards = &scene.Add<game::UpgradeCardsController>("cards");
        cards->Init();

        engine::GameObject& popup = scene.Object("PatrolScreen");
        engine::GameObject& earnings = scene.Object("Earnings", &popup.GetTransform());
        // This counter holds hours in earnedQuantity and coins in goldaAmount: three hours give 3
        // and 252. Its limit of 12 is therefore twelve hours, not twelve coins.
        coins = &scene.Object("Coins", &earnings.GetTransform()).AddComponent<game::PatrolEarning_golda>();
        coins->patrolEarningID = "golda";
        coins->maxQuantity = 12;
        coins->textQuantity = scene.Object("Text", &coins->GetTransform()).AddComponent<engine::Text>();
        const EquipType kinds[] = {EquipType::WEAPON_MEELE, EquipType::WEAPON_GUN, EquipType::SHIELD,
                                   EquipType::ARMOUR_TOP};
        for (EquipType kind : kinds) {
            auto& card = scene.Object("Card", &earnings.GetTransform()).AddComponent<game::PatrolEarning_upCard>();
            // The id is also the key of the saved count. The test with the clock set back clears
            // card0 to card3 by name, which reaches these counters as long as the four kinds have
            // the values 0 to 3.
            card.patrolEarningID = "card" + std::to_string(static_cast<int>(kind));
            card.equipTypeUpCard = kind;
            // Twelve hours at two cards an hour make 24, so one kind can take the whole patrol's
            // cards without reaching its limit.
            card.maxQuantity = 24;
            upCards.push_back(&card);
        }
        screen = &popup.AddComponent<game::PatrolScreen>();
        // The fixture hands the screen this parent and none of the counters, so the counters have
        // to be built as its children before Init runs.
        screen->go_earnings = &earnings;
        screen->btnClaim = scene.Object("Claim", &popup.GetTransform()).AddComponent<engine::Button>();
        screen->text_timeElapsed = scene.Object("Elapsed", &popup.GetTransform()).AddComponent<engine::Text>();
        screen->text_timer_btnClaim = scene.Object("Countdown", &popup.GetTransform()).AddComponent<engine::Text>();

        engine::GameObject& buttonObject = scene.Object("PatrolButton");
        buttonObject.AddComponent<engine::Button>();
        button = &buttonObject.AddComponent<game::Patrol_MainButton>();
        button->text_time = scene.Object("Time", &buttonObject.GetTransform()).AddComponent<engine::Text>();
        button->text_claim = scene.Object("ClaimLabel", &buttonObject.GetTransform()).AddComponent<engine::Text>();
        button->go_notification = &scene.Object("Badge", &buttonObject.GetTransform());
        screen->mainBtn = *button;
        // Init comes last, once the counters, texts and buttons exist and the screen's references
        // to them are set.
        screen->Init();
    }
    // Cards waiting in the patrol, summed over the four kinds. The tests compare this total, so
    // they hold however the cards are spread among the kinds.
    int Cards() const {
        int n = 0;
        for (const auto* c : upCards) n += c->earnedQuantity;
        return n;
    }
    // Cards the player already owns, read from the inventory. A claim must raise this by what
    // Cards() gave before it.
    int HeldCards() const {
        int n = 0;
        for (EquipType kind : {EquipType::WEAPON_MEELE, EquipType::WEAPON_GUN, EquipType::SHIELD, EquipType::ARMOUR_TOP})
            n += cards->GetUpCardsAmount(kind);
        return n;
    }
    // The button shows with the planets screen; the popup's claim.
    void ShowButton() {
        button->ShowUp(0.0f);
        scene.StepSeconds(0.4f);
    }
    void Open() {
        button->OnClick();
        scene.StepSeconds(0.5f);
    }

    // The fixture keeps its own pointer to the service so that a test can read the scheduled
    // entries. It is declared before the scene, so it is destroyed after it.
    std::shared_ptr<engine::LocalNotificationService> notifications =
        std::make_shared<engine::LocalNotificationService>();
    // The scene holds the objects that the raw pointers below refer to, so those pointers are good
    // only while this fixture lives.
    TestScene scene;
    game::UpgradeCardsController* cards = nullptr;
    game::PatrolEarning_golda* coins = nullptr;
    std::vector<game::PatrolEarning_upCard*> upCards;
    game::PatrolScreen* screen = nullptr;
    game::Patrol_MainButton* button = nullptr;
};

const DateTime kStart(2026, 3, 2, 8, 0, 0);

}  // namespace

// Each case starts a patrol at kStart, moves the clock without playing the time in between, checks
// what was credited and then claims it. The amounts come from the jump alone.
TEST(PatrolScreen, WholeHoursPayCoinsAndCardsUpToTheWholePatrol) {
    struct Case {
        const char* why;
        int minutes;
        int coins;
        int cards;
        const char* coinsText;
    };
    // Minutes past a whole hour earn nothing yet: 239 minutes are 3 hours, so 3 x 84 = 252 coins
    // and 3 x 2 = 6 cards. Twelve hours would make 1008 coins and are cut to 1000, while the 24
    // cards are paid in full.
    const Case cases[] = {
        {"not an hour yet", 59, 0, 0, "x0"},
        {"3 h 59 min", 3 * 60 + 59, 252, 6, "x252"},
        {"11 hours: the text shows the coins", 11 * 60, 924, 22, "x924"},
        {"12 hours: 12 x 84 stops at 1000", 12 * 60, 1000, 24, "x1000"},
        {"a day: still one patrol", 24 * 60, 1000, 24, "x1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The clock is set before the button shows, because that first show saves the current
        // moment as the patrol's start.
        DateTime::SetNow(kStart);
        Patrol p;
        p.ShowButton();
        ASSERT_EQ(P::GetTimeTicks_byID("5"), kStart.TicksText()) << "the first show starts the patrol";
        DateTime::SetNow(kStart.AddMinutes(c.minutes));
        p.screen->CheckPatrol(false, false, true);
        EXPECT_EQ(p.coins->goldaAmount, c.coins);
        EXPECT_EQ(p.coins->textQuantity->text, c.coinsText);
        EXPECT_EQ(p.Cards(), c.cards);
        // The partial flag stays on when the patrol is full, so from twelve hours on both flags
        // are true.
        EXPECT_EQ(p.screen->patrolComplete_partially, c.coins > 0);
        EXPECT_EQ(p.screen->patrolComplete_full, c.minutes >= 12 * 60);

        const int golda = P::golda;
        const int held = p.HeldCards();
        p.Open();
        EXPECT_EQ(p.screen->btnClaim->interactable, c.coins > 0) << "nothing to claim, no claim";
        // Claim is called directly and not through the button, so the 59 minute case also checks
        // that a claim with nothing earned adds no coins and no cards.
        p.screen->Claim();
        EXPECT_EQ(P::golda, golda + c.coins);
        EXPECT_EQ(p.HeldCards(), held + c.cards);
    }
}

TEST(PatrolScreen, CardsRoundHalfToEven) {
    struct Case {
        float perHour;
        int hours;
        int cards;
    };
    // The hours are multiplied by the rate first and the total is rounded once: 1.25 x 2 = 2.5
    // gives 2, and 1.25 x 6 = 7.5 gives 8. Rounding up at a half would give 3 in the first case,
    // and rounding hour by hour would give 6 in the second.
    const Case cases[] = {{1.25f, 2, 2}, {1.25f, 6, 8}, {1.5f, 1, 2}, {2.5f, 1, 2}, {0.5f, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perHour << " x " << c.hours);
        game::MyFirebaseRemoteConfig::cards_from_patrol_per_hour = c.perHour;
        DateTime::SetNow(kStart);
        Patrol p;
        p.ShowButton();
        DateTime::SetNow(kStart.AddHours(c.hours));
        p.screen->CheckPatrol(false, false, false);
        EXPECT_EQ(p.Cards(), c.cards);
    }
}

TEST(PatrolScreen, AClaimStartsANewPatrolFromItsOwnMoment) {
    DateTime::SetNow(kStart);
    Patrol p;
    p.ShowButton();
    const int firstNote = P::notificationPatrolID;
    DateTime::SetNow(kStart.AddHours(5));
    p.Open();
    p.screen->Claim();
    // Nothing steps the scene between the claim and this reading, so it can be compared exactly
    // with the start that the claim saved.
    const DateTime claimed = DateTime::Now();
    EXPECT_EQ(P::GetTimeTicks_byID("5"), claimed.TicksText());
    EXPECT_EQ(p.coins->earnedQuantity, 0);
    EXPECT_EQ(p.Cards(), 0);
    EXPECT_FALSE(p.screen->patrolComplete_partially);
    EXPECT_FALSE(p.screen->btnClaim->interactable);
    EXPECT_NE(P::notificationPatrolID, firstNote) << "the new patrol's notification replaces the first";
    // One entry, not two: the first patrol's notification has to be gone, or the player would be
    // called back at its old time as well.
    EXPECT_EQ(p.notifications->Entries().size(), 1u);
    // The tolerance is in hours, so 1e-3 allows 3.6 seconds.
    EXPECT_NEAR((p.notifications->Entries()[0].notification.fireTime - claimed).TotalHours(), 12.0, 1e-3);
    DateTime::SetNow(claimed.AddHours(12));
    p.screen->CheckPatrol(false, false, false);
    // The full 1000 needs twelve credited hours, since eleven give 924. A start saved even
    // slightly after the claim would fail here.
    EXPECT_EQ(p.coins->goldaAmount, 1000) << "nothing of the first patrol remains to cap the second";
}

TEST(PatrolScreen, HoursPassedWhileClosedAreCreditedAndAClockSetBackAddsNothing) {
    DateTime::SetNow(kStart);
    {
        // The inner scope destroys the popup and its scene before the next run is built, leaving
        // the store as the link between the two.
        Patrol p;
        p.ShowButton();
        DateTime::SetNow(kStart.AddHours(3));
        p.screen->CheckPatrol(false, false, false);
        EXPECT_EQ(p.coins->earnedQuantity, 3);
    }
    // The game closed for eleven hours: the next run credits the whole patrol.
    DateTime::SetNow(kStart.AddHours(14));
    {
        Patrol p(false);
        p.ShowButton();
        // Showing the button is enough to credit the time away. The 3 saved hours and the 11 since
        // make 14, held at the limit of 12, so the coins are 1000 and not 14 x 84 = 1176.
        EXPECT_EQ(p.coins->goldaAmount, 1000);
        EXPECT_EQ(p.Cards(), 24);
        EXPECT_TRUE(p.button->go_notification->ActiveSelf());
        EXPECT_TRUE(p.button->text_claim->GetGameObject().ActiveSelf());
    }
    // A clock set back before the start: nothing added, nothing taken.
    P::SetTimeTicks_byID("5", kStart.TicksText());
    // The run before left a full patrol in the store, and the next Patrol reads the same store.
    // Without this reset the zeros expected below would be hidden by the old earnings.
    for (auto* id : {"golda", "card0", "card1", "card2", "card3"}) P::SetPatrolEarningIDquantity(id, 0);
    // The saved start now lies six hours ahead of the clock, so the elapsed time is negative.
    DateTime::SetNow(kStart.AddHours(-6));
    Patrol p(false);
    p.ShowButton();
    p.screen->CheckPatrol(false, false, false);
    EXPECT_EQ(p.coins->earnedQuantity, 0);
    EXPECT_EQ(p.Cards(), 0);
    EXPECT_FALSE(p.screen->patrolComplete_partially);
}

TEST(PatrolScreen, TheTextsShowTwoDigitsAUnit) {
    DateTime::SetNow(kStart);
    Patrol p;
    p.ShowButton();
    const DateTime at = kStart.AddHours(5).AddMinutes(7).AddSeconds(9);
    DateTime::SetNow(at);
    EXPECT_FALSE(p.screen->PatrolMainBtnTimeUpdate(p.button->text_time.Get()));  // the button's frame
    // Time left of the twelve hours: 12:00:00 less 05:07:09 is 06:52:51.
    EXPECT_EQ(p.button->text_time->text, "06:52:51");
    p.Open();
    // Opening the popup steps the scene for half a second, so the moment is set again to keep the
    // texts exact to the second.
    DateTime::SetNow(at);
    p.screen->CheckPatrol(true, false, false);  // the popup's frame
    EXPECT_EQ(p.screen->text_timeElapsed->text, "05h 07m 09s");
    EXPECT_EQ(p.screen->text_timer_btnClaim->text, "06:52:51");
}

TEST(PatrolScreen, AMissingOrDamagedStartStartsANewPatrolWithNothingEarned) {
    // Besides text that is no number, the values include a negative count and one of twenty
    // digits, too large for a 64-bit integer.
    for (const char* saved : {"", "garbage", "-5", "99999999999999999999"}) {
        SCOPED_TRACE(saved);
        engine::PlayerPrefs::OpenInMemory();
        P::SetTimeTicks_byID("5", saved);
        // Seven hours saved beside an unusable start must be dropped from both the counter and the
        // store, or they would be paid into the new patrol.
        P::SetPatrolEarningIDquantity("golda", 7);
        DateTime::SetNow(kStart);
        Patrol p(false);
        p.ShowButton();
        EXPECT_EQ(P::GetTimeTicks_byID("5"), kStart.TicksText());
        EXPECT_EQ(p.coins->earnedQuantity, 0);
        EXPECT_EQ(P::GetPatrolEarningIDquantity("golda"), 0);
    }
}

// In the game's own scene the popup waits for its first show while the patrol counts: the
// planets screen's button credits five hours into the counters with nothing of the popup
// built, and the first show builds the popup with those earnings on their cards, its buttons
// working, and draws nothing. A second show, by a tap, finds the same popup at its full size.
TEST(PatrolScreen, ThePopupIsBuiltOnItsFirstShowWithWhatThePatrolCountedHidden) {
    engine::PlayerPrefs::OpenInMemory();
    DateTime::SetNow(kStart);
    engine::PlayerPrefs::SetInt(P::LEVEL_KEY, 6);
    engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    // Written before the scene is built, so the game finds a patrol that has already run for five
    // hours.
    P::SetTimeTicks_byID("5", kStart.AddHours(-5).TicksText());
    GameSceneFixture game(0, false, "", false);
    game::PatrolScreen& patrol = *game::PatrolScreen::inst;
    game::Patrol_MainButton& button = *game::Patrol_MainButton::inst;
    ASSERT_TRUE(game.StepUntilOn(button.flowChecker));

    ASSERT_TRUE(patrol.parts.Pending());
    EXPECT_EQ(patrol.GetTransform().ChildCount(), 0);
    // The counter exists before the popup does and can be credited without its card, which is
    // checked only after the show below.
    ASSERT_TRUE(patrol.patrolEarning_golda);
    EXPECT_EQ(patrol.patrolEarning_golda->goldaAmount, 5 * 84);
    EXPECT_EQ(P::GetPatrolEarningIDquantity("golda"), 5);
    int cards = 0;
    for (const auto& card : patrol.patrolEarnings_upCards) {
        EXPECT_EQ(P::GetPatrolEarningIDquantity(card->patrolEarningID), card->earnedQuantity);
        cards += card->earnedQuantity;
    }
    // The total is worked out from the configured rate, so it holds for other rates than two an
    // hour.
    EXPECT_EQ(cards, engine::Mathf::RoundToInt(game::MyFirebaseRemoteConfig::cards_from_patrol_per_hour * 5));
    EXPECT_TRUE(patrol.patrolComplete_partially);

    // Crediting hours may draw random numbers, so the count is taken after the credit and just
    // before the show.
    const uint64_t draws = engine::Random::DrawCount();
    ASSERT_TRUE(patrol.ShowUp());
    EXPECT_EQ(engine::Random::DrawCount(), draws) << "the build draws nothing, and no hour passed";
    EXPECT_FALSE(patrol.parts.Pending());
    ASSERT_TRUE(game.StepUntilOn(patrol.flowChecker));
    ASSERT_TRUE(patrol.patrolEarning_golda->card);
    EXPECT_TRUE(patrol.patrolEarning_golda->card->ActiveSelf());
    EXPECT_EQ(patrol.patrolEarning_golda->textQuantity->text, "x420");
    for (const auto& card : patrol.patrolEarnings_upCards) {
        SCOPED_TRACE(card->patrolEarningID);
        ASSERT_TRUE(card->card && card->incomeElement);
        // A kind that earned nothing keeps its card hidden, though its text is still set, to x0.
        EXPECT_EQ(card->card->ActiveSelf(), card->earnedQuantity > 0);
        EXPECT_EQ(card->textQuantity->text, "x" + std::to_string(card->earnedQuantity));
    }
    EXPECT_TRUE(patrol.img_darkenScreen_collider->GetGameObject().ActiveSelf());
    EXPECT_TRUE(patrol.btnClaim->interactable);
    EXPECT_EQ(patrol.text_timeElapsed->text, "05h 00m 00s");

    game.Click(patrol.btnBck->GetGameObject());
    ASSERT_GE(game.StepUntil([&] { return patrol.flowChecker.currState == game::FlowChecker::FlowState::OFF; }, 2.0), 0.0);
    game.Click(button.GetGameObject());
    ASSERT_TRUE(game.StepUntilOn(patrol.flowChecker));
    game.scene.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(patrol.rt_wrapper->GetTransform().localScale.x, 1.0f);
    const int golda = P::golda;
    // This claim goes through a real click, so it also checks that the button built on the first
    // show is connected: 5 x 84 = 420 coins are paid and the saved hours return to 0.
    game.Click(patrol.btnClaim->GetGameObject());
    EXPECT_EQ(P::golda, golda + 420);
    EXPECT_EQ(P::GetPatrolEarningIDquantity("golda"), 0);
}
