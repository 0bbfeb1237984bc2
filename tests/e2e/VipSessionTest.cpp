// The program on a save of level 6, played by a script on a set clock: the shop's VIP tile opens
// the promotion, the weekly subscription is bought, and eight days pass on the clock while the
// planets screen checks for the rewards; each reward popup is collected. The store's receipts
// hold the one purchase, the log each payment once, and a restart pays nothing again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/PromotionsSeen.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;
using P = game::PlayerPrefsController;

namespace {

struct Holdings {
    int golda = 0, cores = 0, advancedBoxes = 0, dailyReceived = -1, weeklyReceived = -1;
};

Holdings Read(const std::string& store) {
    EXPECT_TRUE(PlayerPrefs::Open(store));
    Holdings h;
    h.golda = PlayerPrefs::GetInt("s_id010", -1);
    h.cores = PlayerPrefs::GetInt("s_id011cor", -1);
    h.advancedBoxes = PlayerPrefs::GetInt("sid_43505_1", 0);
    h.dailyReceived = PlayerPrefs::GetInt("s_id896n", -1);
    h.weeklyReceived = PlayerPrefs::GetInt("s_id895n", -1);
    PlayerPrefs::Close();
    return h;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

}  // namespace

TEST(VipSession, AScriptBuysTheSubscriptionLivesEightDaysAndCollectsEveryRewardOnce) {
    TempDir dir;
    const std::string store = dir.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::Open(store));
    PlayerPrefs::SetInt(P::LEVEL_KEY, 6);
    PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    PlayerPrefs::SetInt(P::RATE_US_OK, 1);  // rated already: the rating's popup covers no tab
    MarkPromotionsSeen();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    std::ostringstream script;
    script << "2 tap 100,60\n"              // the shop tab
              "4 tap ButtonVipTile\n"       // its VIP tile opens the promotion
              "5.5 tap VipWeekly\n"         // bought: the first weekly and daily rewards
              "8 tap ButtonCollectWeekly\n"
              "21 tap 540,60\n";            // the planets screen, after the boxes' loot-box tab
    for (int day = 1; day <= 8; ++day) {
        const int t = 25 + (day - 1) * 30;
        script << t << " clock +1d\n"
               << t + 13 << (day == 7 ? " tap ButtonCollectWeekly\n" : " tap ButtonCollectDaily\n")
               << t + 27 << " tap 540,60\n";
    }
    const std::string scriptFile = dir.File("vip.txt");
    std::ofstream(scriptFile) << script.str();
    std::string output;
    ASSERT_EQ(RunGame("--data " + dir.path + " --offline --clock 2026-03-02T10:00:00 --input " + scriptFile +
                          " --seconds 270",
                      &output),
              0)
        << output;
    EXPECT_EQ(Count(output, "VIP: subscribed from 2026-03-02 00:00:00 to 2026-04-02"), 1) << output;
    EXPECT_EQ(Count(output, "VIP rewards due: 1 weekly, 1 daily"), 2) << output;
    EXPECT_EQ(Count(output, "VIP rewards due: 0 weekly, 1 daily"), 7) << output;
    EXPECT_EQ(Count(output, "VIP rewards due:"), 9);
    const Holdings first = Read(store);
    EXPECT_EQ(first.golda, 9 * 1000) << "nine days' daily coins";
    EXPECT_EQ(first.cores, 9 * 40);
    EXPECT_EQ(first.advancedBoxes, 2 * 4) << "two weeks' boxes";
    EXPECT_EQ(first.dailyReceived, 8);
    EXPECT_EQ(first.weeklyReceived, 1);
    std::ifstream receipts(dir.File("purchases.jsonl"));
    std::stringstream lines;
    lines << receipts.rdbuf();
    EXPECT_EQ(Count(lines.str(), "\"transactionID\""), 1) << lines.str();
    EXPECT_EQ(Count(lines.str(), "\"productID\":\"velkaron_weekly_subscription\""), 1);
    EXPECT_EQ(Count(lines.str(), "\"state\":\"complete\""), 1);

    // The next start, the same day: the store reports the same subscription and nothing is due.
    output.clear();
    ASSERT_EQ(RunGame("--data " + dir.path + " --offline --clock 2026-03-10T10:10:00 --seconds 15", &output), 0)
        << output;
    EXPECT_EQ(Count(output, "VIP rewards due:"), 0) << output;
    const Holdings again = Read(store);
    EXPECT_EQ(again.golda, first.golda);
    EXPECT_EQ(again.advancedBoxes, first.advancedBoxes);
}
