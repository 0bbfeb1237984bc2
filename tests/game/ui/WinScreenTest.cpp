// The win screen after a won fight from level 3 on, through the whole scene: the extras rolled
// and granted at preparation, the video bonus with its confirmation, and both ways of closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/services/Services.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameState.h"
#include "game/battle/RewardsToShow.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/services/AdsController.h"
#include "game/services/SkipitFX.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/ui/MG_Win_AdsEnhancer.h"
#include "game/ui/MG_Win_EarningsView.h"
#include "game/ui/MG_Win_RV_Earning.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "support/GameSceneFixture.h"

using game::MyFirebaseRemoteConfig;
using game::PlayerPrefsController;
using S = game::GameStateType;

namespace {

// A won fight at `level`, stepped until the win screen is up.
void WinAt(GameSceneFixture& game) {
    // The level is the one the fixture was built with. Remote values and adverts have to be set
    // before this call, because the extras are granted on the way to the win screen.
    game::EnemyController::inst->PrepareDefault();
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    ASSERT_GT(game.StepUntilState(S::ACTIVE, 5.0), 0.0);
    game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
    ASSERT_EQ(game.State(), S::LEVEL_COMPLETE);
    // The state changes before the screen opens, so the screen's own object is awaited.
    ASSERT_GT(game.StepUntil([] { return game::MenuGamover_Win_New::inst->GetGameObject().ActiveSelf(); }),
              0.0);
}

// With the three chances at 0, coins are the one earning left, which makes the bonus and its
// target predictable.
void NoExtras() {
    auto& setup = MyFirebaseRemoteConfig::win_reward_setup_v2;
    setup.chance_cores = setup.chance_cards = setup.chance_green_lootbox = 0;
}

// Sums the saved cards of the four equipment types, since the way a grant is split between them is
// drawn at random.
int Cards() {
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += PlayerPrefsController::GetUpgradeCardsOfEquipType(i);
    return n;
}

// Counts requests of this kind alone, so a rewarded video asked for in the same test does not add
// to the result.
int Interstitials() {
    const auto& asked = engine::Services::GetLocalAdverts()->Requests();
    return static_cast<int>(std::count_if(asked.begin(), asked.end(),
                                          [](const auto& r) { return r.kind == engine::AdvertKind::Interstitial; }));
}

bool Logged(const std::string& event) {
    for (const std::string& e : engine::Services::GetLocalAnalytics()->EventsInMemory())
        if (e == event) return true;
    return false;
}

}  // namespace

TEST(MG_Win_EarningsView, AnExtraIsGrantedUpToItsChanceAndNeverAtChanceZero) {
    struct Case {
        int draw;
        int chance;
        bool granted;
    };
    // An extra is granted when the draw is not above the chance and the chance is above 0. Draw 10
    // passes at chance 10 and 11 does not, while draw 0 at chance 0 is refused although the two
    // are equal.
    const Case cases[] = {{0, 0, false},  {10, 10, true},  {11, 10, false}, {0, 1, true},
                          {99, 99, true}, {99, 100, true}, {50, -5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "draw " << c.draw << " chance " << c.chance);
        EXPECT_EQ(game::MG_Win_EarningsView::ExtraGranted(c.draw, c.chance), c.granted);
    }
}

TEST(MG_Win_EarningsView, ExtrasAreGrantedAtPreparationAndAChanceOfZeroNeverGrants) {
    GameSceneFixture game(5);
    auto& setup = MyFirebaseRemoteConfig::win_reward_setup_v2;
    setup.chance_cores = setup.chance_cards = setup.chance_green_lootbox = 100;
    // Equal minimum and maximum fix the amounts, so chance 100 must give exactly 7 cores and 5
    // cards.
    setup.cores_min = setup.cores_max = 7;
    setup.cards_min = setup.cards_max = 5;
    // Read before the win, because the grants happen inside WinAt.
    const int cores = PlayerPrefsController::cores;
    const int boxes = PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE);
    WinAt(game);
    auto* view = game::MenuGamover_Win_New::inst->earningsView.Get();
    EXPECT_EQ(PlayerPrefsController::cores, cores + 7);
    EXPECT_EQ(view->coresAdded, 7);
    EXPECT_EQ(Cards(), 5);
    EXPECT_EQ(view->upCardsAdded[0] + view->upCardsAdded[1] + view->upCardsAdded[2] + view->upCardsAdded[3],
              5);
    // A card row is visible just for the types that received something, whichever way the five
    // cards fell.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->earnings_upcards[i]->GetGameObject().ActiveSelf(), view->upCardsAdded[i] > 0);
    EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE), boxes + 1);
    EXPECT_TRUE(view->hasLootBox);
    EXPECT_TRUE(game::RewardsToShow::hasUpCardsToShow);
    EXPECT_TRUE(game::RewardsToShow::hasLootBoxesToShow);
    EXPECT_FALSE(view->earning_pp->GetGameObject().ActiveSelf());  // no planet mission
    EXPECT_FLOAT_EQ(view->delayStep, 0.07f);

    // Chance 0 switches each extra off, whatever the draws.
    NoExtras();
    // New starting counts, since the win itself has already added its extras.
    const int coresNow = PlayerPrefsController::cores;
    const int cardsNow = Cards();
    for (uint32_t seed = 0; seed < 300; ++seed) {
        // Seeding makes each of the 300 rounds repeatable. One entry in use means that the coins
        // alone can take the bonus.
        engine::Random::InitState(seed);
        view->PrepareAndShow(100, 1.6f);
        ASSERT_EQ(view->rvEarningsInUse.Count(), 1);
    }
    EXPECT_EQ(PlayerPrefsController::cores, coresNow);
    EXPECT_EQ(Cards(), cardsNow);
    EXPECT_FALSE(view->hasLootBox);
    // The step is longer with coins alone, 0.11, than the 0.07 used with all the extras on show.
    EXPECT_FLOAT_EQ(view->delayStep, 0.11f);
}

TEST(MenuGamover_Win_New, ItsPartsAreBuiltOnItsFirstShowWithTheRemoteValuesOfThatTime) {
    GameSceneFixture game(5);
    NoExtras();
    auto* screen = game::MenuGamover_Win_New::inst.Get();
    ASSERT_NE(screen, nullptr);
    // Until the first show the parts are pending and the view is null, so the fetch callback below
    // has to cope with their absence.
    EXPECT_TRUE(screen->parts.Pending());
    EXPECT_FALSE(screen->earningsView);
    // A fetch before the first show finds nothing to update; the show reads the values then.
    MyFirebaseRemoteConfig::win_reward_rv_setup.coins_for_rv = 321;
    screen->OnFirebaseFetchComplete();
    WinAt(game);
    EXPECT_FALSE(screen->parts.Pending());
    ASSERT_TRUE(screen->earningsView);
    EXPECT_EQ(screen->earningsView->earning_coins->quantityToAddForRV, 321);
    EXPECT_EQ(screen->adsEnhancer->text_plusQuantity->text, "+321");
    // StepUntil gives the seconds it took. The tolerance is two frames at 60 per second, about
    // 0.033 s.
    EXPECT_NEAR(game.StepUntil([&] { return screen->btn_tapToClose->interactable; }), 2.2, 2.0 / 60.0);
    // A static that outlives the fixture, put back so that later tests do not inherit this win.
    game::GameState::lastLevel = 0;
}

TEST(MenuGamover_Win_New, AWatchedVideoAddsTheBonusAndClosesWithoutAnInterstitial) {
    GameSceneFixture game(5);
    NoExtras();  // the bonus can only fall on the coins
    // Longer than the 3 s that count, and the wait of over 3.9 s below shows that the bonus comes
    // at the end of the video, not at the press.
    engine::Services::GetLocalAdverts()->rewardedSeconds = 4.0;
    WinAt(game);
    auto* screen = game::MenuGamover_Win_New::inst.Get();
    auto* button = screen->adsEnhancer.Get();
    EXPECT_EQ(button->earningToEnhance.Get(), screen->earningsView->earning_coins.Get());
    EXPECT_EQ(button->text_plusQuantity->text, "+500");
    // Tap-to-close comes 2.2 s after the screen.
    EXPECT_NEAR(game.StepUntil([&] { return screen->btn_tapToClose->interactable; }), 2.2, 2.0 / 60.0);

    // Taken after the win has paid out, so the difference is the bonus alone.
    const int coins = PlayerPrefsController::golda;
    button->OnButtonDown();
    EXPECT_EQ(PlayerPrefsController::golda, coins);  // nothing until the video rewards
    ASSERT_GT(game.StepUntil([&] { return screen->rvWatched; }), 3.9);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 500);
    EXPECT_EQ(screen->earningsView->goldaAddedOverDefault, 500);
    EXPECT_TRUE(Logged("RV_add_reward_for_win"));
    EXPECT_TRUE(Logged("win_rv_coins"));
    // Closing by tap is switched off again once the bonus is won, because the screen now closes by
    // itself.
    EXPECT_FALSE(screen->btn_tapToClose->interactable);
    // The label flies in (0.3 s), the earning takes the bonus, 1.75 s later it flies out
    // (0.3 s) and the screen closes itself: the coins fly with the bonus, then CLEANUP.
    EXPECT_NEAR(game.StepUntil([&] { return screen->earningsView->earning_coins->quantity == 600; }), 0.3,
                2.0 / 60.0);
    ASSERT_GT(game.StepUntilState(S::CLEANUP), 0.0);
    EXPECT_EQ(Interstitials(), 0);
    ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
    game::GameState::lastLevel = 0;
}

TEST(MenuGamover_Win_New, AShortVideoGrantsNothingAndTapToCloseAsksForTheInterstitial) {
    GameSceneFixture game(5);
    NoExtras();
    engine::Services::GetLocalAdverts()->rewardedSeconds = 2.0;  // under the 3 s that count
    WinAt(game);
    auto* screen = game::MenuGamover_Win_New::inst.Get();
    game.StepUntil([&] { return screen->btn_tapToClose->interactable; });
    const int coins = PlayerPrefsController::golda;
    screen->adsEnhancer->OnButtonDown();
    // Outlasts the 2 s video, so its outcome is known when the checks run.
    game.scene.StepSeconds(2.5f);
    EXPECT_EQ(PlayerPrefsController::golda, coins);
    EXPECT_FALSE(screen->rvWatched);
    EXPECT_EQ(game::OopsMsg::inst->txt->text, game::OopsMsg::inst->ADS_OOPS);
    // The offer stays on screen after a video that did not count.
    EXPECT_TRUE(screen->adsEnhancer->GetGameObject().ActiveSelf());

    game::AdvertisementManager::InterstitialTimer = 0.0;  // the pause after the video is over
    game.scene.Step();
    screen->btn_tapToClose->onClick();
    screen->btn_tapToClose->onClick();  // the first one switched it off
    EXPECT_EQ(Interstitials(), 1);
    ASSERT_GT(game.StepUntilState(S::PREPARE), 0.0);
    // Counted again after the return to PREPARE, so a second request made while closing would also
    // be caught.
    EXPECT_EQ(Interstitials(), 1);
    game::GameState::lastLevel = 0;
}

TEST(MenuGamover_Win_New, ASkipitPaysForTheBonusOnceItsFlashEnds) {
    GameSceneFixture game(5);
    NoExtras();
    // Given before the win, so the offer already opens with the skipit icon instead of the advert
    // one.
    PlayerPrefsController::AddSkipits(1, false);
    WinAt(game);
    auto* screen = game::MenuGamover_Win_New::inst.Get();
    EXPECT_EQ(screen->adsEnhancer->rt_adsImgCurr.Get(), screen->adsEnhancer->rt_skipitsImg.Get());
    game.StepUntil([&] { return screen->btn_tapToClose->interactable; });
    const int coins = PlayerPrefsController::golda;
    screen->adsEnhancer->OnButtonDown();
    // The bonus waits for the flash to finish, which takes more than 1.2 s. Then 500 coins are
    // added and the single skipit drops to 0.
    EXPECT_GT(game.StepUntil([] { return !game::SkipitFX::IsActive(); }), 1.2);
    EXPECT_TRUE(screen->rvWatched);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 500);
    EXPECT_EQ(PlayerPrefsController::skipits, 0);
    EXPECT_TRUE(Logged("SkipRV_add_reward_for_win"));
    // The ticket is spent once the bonus is taken: the spent offer keeps the icon it was paid with.
    EXPECT_EQ(screen->adsEnhancer->rt_adsImgCurr.Get(), screen->adsEnhancer->rt_skipitsImg.Get());
    // A new skipit must not change the icon of an offer that is already spent.
    PlayerPrefsController::AddSkipits(1, false);
    EXPECT_EQ(screen->adsEnhancer->rt_adsImgCurr.Get(), screen->adsEnhancer->rt_skipitsImg.Get());
}

TEST(MenuGamover_Win_New, TheBannerMovesTheContentWhileTheScreenIsOpen) {
    struct Case {
        int option;
        float withBanner;
    };
    // The resting height is -175 for both options. The banner raises it by 45 to -130 with option
    // 0, and by 95 to -80 with option 2.
    const Case cases[] = {{0, -130.0f}, {2, -80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        GameSceneFixture game(5);
        PlayerPrefsController::bannerActivated = false;  // the saver's statics outlive a fixture
        MyFirebaseRemoteConfig::win_reward_screen_option = c.option;
        // Keeps the banner off during the fight, so the first check sees the resting height and
        // the shift comes from ShowBanner alone.
        MyFirebaseRemoteConfig::show_banner_in_stage = false;
        WinAt(game);
        auto* screen = game::MenuGamover_Win_New::inst.Get();
        EXPECT_FLOAT_EQ(screen->rt_innerWrapper->anchoredPosition.y, -175.0f);
        game::AdsController::inst->ShowBanner();
        EXPECT_FLOAT_EQ(screen->rt_innerWrapper->anchoredPosition.y, c.withBanner);
        // Hiding the banner must bring back the exact resting height, not leave part of the shift
        // behind.
        game::AdsController::inst->HideBanner(true);
        EXPECT_FLOAT_EQ(screen->rt_innerWrapper->anchoredPosition.y, -175.0f);
        game::GameState::lastLevel = 0;
    }
}
