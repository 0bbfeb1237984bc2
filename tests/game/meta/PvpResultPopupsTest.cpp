// The league's points tag and congratulations on the league screen of the whole game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/PvpAddPointsTarget.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "support/LeagueFixture.h"

namespace {

using game::PvpAddPointsTarget;

// Every text the tag shows, in order, while it runs for `seconds`.
std::vector<std::string> Watch(LeagueFixture& league, PvpAddPointsTarget& tag, float seconds) {
    std::vector<std::string> shown;
    // The end is fixed from the game clock before the first step, so for any positive `seconds` at
    // least one frame runs and the result is never empty.
    const double end = league.game.Now() + seconds;
    while (league.game.Now() < end) {
        league.game.scene.Step(GameSceneFixture::kFrame);
        const std::string& text = tag.text_quantity->text;
        // Only a change from the last recorded text is kept, so "+0" held over a hundred frames
        // appears once. The text is read after each step, so whatever the tag shows at the end of
        // the first frame is the front entry.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    return shown;
}

float TagX(const PvpAddPointsTarget& tag) {
    return tag.GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
}

// The names of the reward elements the rewards popup holds, by the template each was copied from.
std::vector<std::string> ElementNames() {
    // Slots whose reference is null are skipped, so the size of the result counts the elements
    // that still exist, in the order of the popup's list.
    std::vector<std::string> names;
    const auto& elements = game::Income::inst->incomeElements;
    for (int i = 0; i < elements.Count(); ++i)
        if (const game::Income_receivedElement* e = elements[i].Get()) names.push_back(e->GetGameObject().name);
    return names;
}

}  // namespace

TEST(PvpAddPointsTarget, ALossWorthNothingShowsPlusZeroAndSlidesOutWithoutCounting) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    PvpAddPointsTarget& tag = *LeagueFixture::screen().pvpAddPointsTarget;
    tag.StartFx(0, false);
    ASSERT_TRUE(tag.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(TagX(tag), -150.0f);
    // This stops 1.9 s after the start. The 1.8 s watch below brings the clock to 3.7 s with the
    // tag still active, and the last 0.5 s to 4.2 s, when it must be gone.
    league.Seconds(1.5f + 0.35f + 0.05f);
    EXPECT_NEAR(TagX(tag), 30.0f, 0.5f) << "slid in";
    // This call, with 0 and false, rests at height 260; the call with 7500 and true in the next
    // test rests at 160.
    EXPECT_FLOAT_EQ(tag.GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y, 260.0f);
    const std::vector<std::string> shown = Watch(league, tag, 1.8f);
    EXPECT_EQ(shown, std::vector<std::string>{"+0"});
    EXPECT_TRUE(tag.GetGameObject().ActiveSelf()) << "still in until 1.9 s have passed";
    league.Seconds(0.5f);
    EXPECT_FALSE(tag.GetGameObject().ActiveSelf());
}

TEST(PvpAddPointsTarget, SevenAndAHalfThousandPointsCountInAboutElevenStepsToTheirTotal) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    PvpAddPointsTarget& tag = *LeagueFixture::screen().pvpAddPointsTarget;
    tag.StartFx(7500, true);
    // Watching from the start itself, 3.15 s in all, catches the "+0" shown before the count
    // begins as well as the total.
    const std::vector<std::string> shown = Watch(league, tag, 1.5f + 0.35f + 1.3f);
    // Besides guarding front() and back(), this keeps the unsigned subtraction below from wrapping
    // round.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), "+0");
    EXPECT_EQ(shown.back(), "+7,500");
    // Thirteen recorded texts, for example, make eleven steps, since "+0" and "+7,500" are not
    // counted.
    const size_t steps = shown.size() - 2;  // between the first "+0" and the total
    EXPECT_GE(steps, 9u);
    EXPECT_LE(steps, 12u);
    EXPECT_FLOAT_EQ(tag.GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y, 160.0f);
}

// The match ends in the fight, with the league screen closed: the tag counts the points once the
// screen shows again.
TEST(PvpAddPointsTarget, AMatchsPointsWaitForTheLeagueScreenToShow) {
    LeagueFixture league;
    PvpAddPointsTarget& tag = *LeagueFixture::screen().pvpAddPointsTarget;
    LeagueFixture::MatchEnds(1.0f);
    league.Seconds(5.0f);
    // The inactive tag shows only that nothing runs behind the closed screen. That the points were
    // kept is proved by the total it counts to after Open().
    EXPECT_FALSE(tag.GetGameObject().ActiveSelf());
    ASSERT_TRUE(league.Open());
    league.Seconds(1.5f + 0.35f);
    // The watch starts 1.85 s after the opening, when counting may already have begun, so only the
    // last text is checked.
    const std::vector<std::string> shown = Watch(league, tag, 1.3f);
    EXPECT_EQ(shown.back(), "+10,000");
}

TEST(PvpCongratsMilestone, CoinsAloneShowOneRewardElementAndWithCoresTwo) {
    for (const int cores : {0, 15}) {
        SCOPED_TRACE(std::to_string(cores) + " cores");
        // Each case gets a league of its own, because the popup refuses a second showing and the
        // element count must cover this case's rewards alone.
        LeagueFixture league;
        ASSERT_TRUE(league.Open());
        game::PvpCongratsMilestone& popup = *LeagueFixture::screen().congratsMilestone;
        // The granted amounts are written straight into the popup, in place of milestones reached
        // by playing, and must be there before TryToShowUp() is called.
        popup.grantedMilestoneCoins = 1000;
        popup.grantedMilestoneCores = cores;
        popup.milestoneTopX = 1000;
        // Both balances are read before the showing, so the checks below measure what the popup
        // adds and do not depend on the starting amounts.
        const int coins = game::PlayerPrefsController::golda;
        const int coresBefore = game::PlayerPrefsController::cores;
        ASSERT_TRUE(popup.TryToShowUp(0.0f));
        EXPECT_EQ(popup.text_place->text, "1000");
        EXPECT_FALSE(popup.TryToShowUp(0.0f)) << "shown once";
        league.Seconds(0.6f);
        EXPECT_EQ(game::PlayerPrefsController::golda, coins + 1000);
        EXPECT_EQ(game::PlayerPrefsController::cores, coresBefore + cores);
        // Zero cores must leave no element behind: 1000 coins with 0 cores give one name, with 15
        // cores two.
        EXPECT_EQ(ElementNames().size(), cores > 0 ? 2u : 1u);
        EXPECT_FALSE(game::Income::inst->hideOnMasterTap);
        // Together with the 0.6 s above, 1.1 s have now passed since the showing.
        league.Seconds(0.5f);  // its slowest opening is 1 s
        EXPECT_TRUE(popup.CanHideDownPVP()) << "open with nothing left to pay";
    }
}

TEST(PvpCongratsWeekly_ok, OneRedBoxShowsTheSingleBoxAndThreeTheSeveralBoxesElement) {
    struct Case {
        game::LootBoxType kind;
        int boxes;
        const char* element;
    };
    // For each kind, a quantity of one picks the single-box template and a larger one the
    // several-boxes template. The kind picks red or blue.
    const Case cases[] = {
        {game::LootBoxType::ULTRA, 1, "BoxRedTemplate"},
        {game::LootBoxType::ULTRA, 3, "BoxesRedTemplate"},
        {game::LootBoxType::ADVANCED, 1, "BoxBlueTemplate"},
        {game::LootBoxType::ADVANCED, 2, "BoxesBlueTemplate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boxes) + " " + c.element);
        LeagueFixture league;
        ASSERT_TRUE(league.Open());
        game::PvpCongratsWeekly_ok& popup = *LeagueFixture::screen().congratsWeekly_ok;
        game::PvpWeeklyReward reward;
        reward.placeFrom = 50;
        reward.coins = 100;
        reward.cores = 5;
        reward.lootBoxReward = {c.kind, c.boxes};
        popup.rewardData = reward;
        // The count is taken before the showing, so the last check sees exactly the boxes this
        // reward added.
        const int boxes = game::PlayerPrefsController::GetLootBoxesOfTypeQuantity(c.kind);
        popup.TryToShowUp(40);
        // The place comes from the argument 40, not from the reward's placeFrom of 50.
        EXPECT_EQ(popup.text_st_place->text, "40th place");
        EXPECT_FALSE(popup.CanHideDownPVP()) << "not while it opens";
        league.Seconds(0.6f);
        // The reward is gone from the popup once it has been handed over, so it cannot be handed
        // over again from there.
        EXPECT_FALSE(popup.rewardData);
        // Comparing whole vectors also fixes the order: coins, then cores, then the boxes.
        EXPECT_EQ(ElementNames(), (std::vector<std::string>{"CoinsTemplate", "CoresTemplate", c.element}));
        EXPECT_EQ(game::PlayerPrefsController::GetLootBoxesOfTypeQuantity(c.kind), boxes + c.boxes);
    }
}
