/*
 * Checks how rewards won in a fight are kept until a menu screen lets them fly. The setters store
 * the amounts in static memory and in PlayerPrefs; CheckRewardsToShow takes them from memory, or
 * from the store when memory holds none, clears both and schedules the flights. Cards go first and
 * boxes follow after a gap. The tests step the scene through those delays and count what is in the
 * air through the static helpers of Flights. The last one plays a restart with a real store file.
 */
#include "game/battle/RewardsToShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "content/ui/RewardFlightContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/EarnedBlueprint.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using engine::PlayerPrefs;
using game::EarnedBlueprintsEffect;
using game::FlyingLootboxes3DController;
using game::PlayerPrefsController;
using game::RewardsToShow;

namespace {

using game::LootBoxType;

// The authored card and box flights on a bare canvas, to see what the pending rewards fly.
struct Flights {
    // Builds the card and box controllers that the static helpers reach through their inst
    // pointers, so a Flights has to exist before any of them is called.
    explicit Flights(TestScene& scene) {
        auto& canvas = scene.Add<engine::Canvas>("canvas");
        content::BuildRewardFlights(scene.world, &canvas.GetTransform());
    }
    static int Flying(const std::vector<engine::Ref<game::EarnedBlueprint>>& pool) {
        int n = 0;
        // A card in the air is an active one; an empty slot of the pool counts as none.
        for (const auto& card : pool)
            n += card && card->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    // Cards in flight per kind: melee, gun, shield, armour.
    static std::array<int, 4> Cards() {
        const EarnedBlueprintsEffect& fx = *EarnedBlueprintsEffect::inst;
        return {Flying(fx.blueprintsMelee), Flying(fx.blueprintsFire), Flying(fx.blueprintsShield),
                Flying(fx.blueprintsArmor)};
    }
    static bool AnyCards() {
        const auto c = Cards();
        return c[0] + c[1] + c[2] + c[3] > 0;
    }
    // The kinds of the boxes in flight, in the order they were taken.
    static std::vector<LootBoxType> Boxes() {
        std::vector<std::pair<int, LootBoxType>> flying;
        const auto& pool = FlyingLootboxes3DController::inst->boxesPool;
        for (int i = 0; i < pool.Count(); ++i) {
            const game::FlyingLootbox3D& box = *pool[i];
            if (!box.engaged) continue;
            // A box carries one object per kind, and the index of the active one is the
            // LootBoxType value.
            for (size_t k = 0; k < box.boxTypes.size(); ++k)
                if (box.boxTypes[k]->ActiveSelf()) flying.push_back({box.engagedID, static_cast<LootBoxType>(k)});
        }
        std::sort(flying.begin(), flying.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<LootBoxType> kinds;
        for (const auto& f : flying)
            kinds.push_back(f.second);
        return kinds;
    }
};

class RewardsToShowFixture : public ::testing::Test {
protected:
    RewardsToShowFixture() {
        scene.Add<game::TweenController>("tweens").Init();
        // The flights are members, so they are already built when this body runs; the step then
        // gives the new objects their first frame before a test asks for a flight.
        RewardsToShow::Init();
        scene.Step();
    }

    // Must stay declared before flights, which builds its canvas in it.
    TestScene scene;
    Flights flights{scene};
};

}  // namespace

TEST_F(RewardsToShowFixture, CardsFlyFirstAndBoxesFollowAfterTheGap) {
    RewardsToShow::SetUpCardsToShow(1, 0, 2, 0);
    RewardsToShow::SetLootBoxesToShow(0, 1, 0);
    RewardsToShow::CheckRewardsToShow(0.0f);
    // The flags drop as soon as the flights are scheduled, before anything is in the air, so
    // another screen's check cannot start them twice.
    EXPECT_FALSE(RewardsToShow::hasUpCardsToShow);
    EXPECT_FALSE(RewardsToShow::hasLootBoxesToShow);
    scene.Step();  // the minimum delay of 1/120 s
    EXPECT_EQ(Flights::Cards(), (std::array<int, 4>{1, 0, 2, 0}));
    EXPECT_TRUE(EarnedBlueprintsEffect::inst->standartTrgt);
    // The boxes may not show 0.75 s after the cards' first frame and must show 0.1 s later.
    scene.StepSeconds(0.75f);
    EXPECT_TRUE(Flights::Boxes().empty());
    scene.StepSeconds(0.1f);
    EXPECT_EQ(Flights::Boxes(), std::vector<LootBoxType>{LootBoxType::ADVANCED});
    // Memory was current, so the saved copies were cleared rather than read.
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsController::IN_MENU_UPCARDS_REWARD_TO_SHOW, "?"), "");
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsController::IN_MENU_LBOXES_REWARD_TO_SHOW, "?"), "");
}

TEST_F(RewardsToShowFixture, BoxesAloneFlyWithoutTheGapAndAfterTheStartDelay) {
    RewardsToShow::SetLootBoxesToShow(2, 0, 1);
    // With no cards to wait for, the start delay of 0.8 s is the whole wait: nothing at 0.75 s,
    // boxes at 0.85 s. An added gap would leave the second check empty.
    RewardsToShow::CheckRewardsToShow(0.8f);
    scene.StepSeconds(0.75f);
    EXPECT_TRUE(Flights::Boxes().empty());
    scene.StepSeconds(0.1f);
    EXPECT_EQ(Flights::Boxes(),
              (std::vector<LootBoxType>{LootBoxType::SIMPLE, LootBoxType::SIMPLE, LootBoxType::ULTRA}));
    EXPECT_FALSE(Flights::AnyCards());
}

TEST_F(RewardsToShowFixture, ALaterWinReplacesTheAmounts) {
    RewardsToShow::SetUpCardsToShow(1, 1, 1, 1);
    RewardsToShow::SetUpCardsToShow(0, 3, 0, 0);
    // The saved copy is replaced like the one in memory: adding up would give 1, 4, 1, 1.
    EXPECT_EQ(PlayerPrefsController::UpCardsRewardToShow_Get(), std::make_tuple(0, 3, 0, 0));
    RewardsToShow::CheckRewardsToShow(0.0f);
    scene.Step();
    EXPECT_EQ(Flights::Cards(), (std::array<int, 4>{0, 3, 0, 0}));
}

TEST_F(RewardsToShowFixture, NothingPendingOrZeroSavedAmountsPlayNothing) {
    RewardsToShow::CheckRewardsToShow(0.0f);
    PlayerPrefsController::UpCardsRewardToShow_Set(0, 0, 0, 0);
    PlayerPrefsController::LootBoxesRewardToShow_Set(0, 0, 0);
    // Memory holds nothing, so this check reads the zeros from the store; they must not count as a
    // reward.
    RewardsToShow::CheckRewardsToShow(0.0f);
    EXPECT_FALSE(RewardsToShow::hasUpCardsToShow);
    EXPECT_FALSE(RewardsToShow::hasLootBoxesToShow);
    scene.StepSeconds(1.0f);
    EXPECT_FALSE(Flights::AnyCards());
    EXPECT_TRUE(Flights::Boxes().empty());
}

TEST_F(RewardsToShowFixture, HugeDamagedAmountsDoNotOverflowTheSum) {
    // Written straight to the store, as damaged data would be. The first two amounts alone pass
    // the range of a 32-bit int, so the sum needs a wider type; its true value, 4294967294 -
    // 4294967296 = -2, is not positive and nothing flies.
    PlayerPrefs::SetString(PlayerPrefsController::IN_MENU_UPCARDS_REWARD_TO_SHOW,
                           "2147483647.2147483647.-2147483648.-2147483648");
    RewardsToShow::CheckRewardsToShow(0.0f);
    scene.Step();
    EXPECT_FALSE(Flights::AnyCards()) << "the four amounts sum to -2";
}

TEST_F(RewardsToShowFixture, ASecondCheckWithNothingPendingKeepsTheScheduledAmounts) {
    RewardsToShow::SetUpCardsToShow(2, 0, 0, 0);
    RewardsToShow::SetLootBoxesToShow(1, 0, 0);
    RewardsToShow::CheckRewardsToShow(0.5f);
    RewardsToShow::CheckRewardsToShow(0.0f);  // the league screen right after the planets screen
    // Covers the 0.5 s delay and the gap. If the second check had taken its empty amounts over,
    // nothing would be in the air by now.
    scene.StepSeconds(1.5f);
    EXPECT_EQ(Flights::Cards(), (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_EQ(Flights::Boxes(), std::vector<LootBoxType>{LootBoxType::SIMPLE});
}

// Does without the fixture, because the store has to be opened on a file before the first scene is
// set up.
TEST(RewardsToShow, RewardsWonBeforeARestartFlyOnceOnTheNextStart) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        ASSERT_TRUE(PlayerPrefs::Open(file));
        TestScene scene;
        scene.Add<game::TweenController>("tweens").Init();
        RewardsToShow::Init();
        RewardsToShow::SetUpCardsToShow(0, 0, 0, 4);
        RewardsToShow::SetLootBoxesToShow(0, 0, 1);
        PlayerPrefs::Close();
    }
    // A fresh start: memory empty, the store reopened.
    RewardsToShow::upCardsToShow = {};
    RewardsToShow::lootBoxesToShow = {};
    RewardsToShow::hasUpCardsToShow = RewardsToShow::hasLootBoxesToShow = false;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    TestScene scene;
    scene.Add<game::TweenController>("tweens").Init();
    Flights flights(scene);
    RewardsToShow::Init();
    scene.Step();
    RewardsToShow::CheckRewardsToShow(0.0f);
    RewardsToShow::CheckRewardsToShow(0.0f);  // the store was emptied by the first
    scene.StepSeconds(1.0f);
    EXPECT_EQ(Flights::Cards(), (std::array<int, 4>{0, 0, 0, 4}));
    EXPECT_EQ(Flights::Boxes(), std::vector<LootBoxType>{LootBoxType::ULTRA});
}
