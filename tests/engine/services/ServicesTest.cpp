#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/TempDir.h"
#include "support/TestScene.h"

using namespace engine;

TEST(LocalVibrator, RecordsEachPulseWithItsTimeAndDropsThemWithoutAVibrator) {
    TestScene scene;
    auto vib = std::make_shared<LocalVibrator>();
    Services::SetVibrator(vib);
    Services::GetVibrator().Vibrate(12);
    // Thirty frames of a sixtieth of a second move the clock by 0.5 s, the time expected on the
    // second pulse.
    scene.StepFrames(30);
    Services::GetVibrator().Vibrate(50);
    // The registry holds this same object, so the flag takes effect at once: the 99 ms pulse is
    // dropped without a journal entry.
    vib->present = false;
    Services::GetVibrator().Vibrate(99);
    ASSERT_EQ(vib->Pulses().size(), 2u);
    EXPECT_EQ(vib->Pulses()[0].millis, 12);
    EXPECT_EQ(vib->Pulses()[1].millis, 50);
    EXPECT_NEAR(vib->Pulses()[1].realtime, 0.5f, 1e-4f);
}

TEST(Services, StartWithLocalStandInsAndCanBeSwappedAndRestored) {
    EXPECT_NE(Services::GetLocalVibrator(), nullptr);
    struct Silent : Vibrator {
        int calls = 0;
        bool HasVibrator() const override { return true; }
        void Vibrate(int64_t) override { ++calls; }
    };
    auto silent = std::make_shared<Silent>();
    Services::SetVibrator(silent);
    Services::GetVibrator().Vibrate(5);
    EXPECT_EQ(silent->calls, 1);
    EXPECT_EQ(Services::GetLocalVibrator(), nullptr);
    Services::SetVibrator(nullptr);
    ASSERT_NE(Services::GetLocalVibrator(), nullptr);
    EXPECT_TRUE(Services::GetLocalVibrator()->Pulses().empty());
}

// Both journals once grew without end over a long game; they keep the latest records.
TEST(LocalVibrator, KeepsOnlyTheLatestPulses) {
    LocalVibrator vib;
    for (int i = 1; i <= 1000; ++i)
        vib.Vibrate(i);
    ASSERT_FALSE(vib.Pulses().empty());
    EXPECT_LE(vib.Pulses().size(), LocalVibrator::kKeptPulses);
    // The lower bound lets the journal drop old records in batches, so its size may lie anywhere
    // from half the limit up to the limit.
    EXPECT_GE(vib.Pulses().size(), LocalVibrator::kKeptPulses / 2);
    // The kept pulses must be the last ones, in order and without gaps. If 100 were left, index 0
    // would hold 901 and index 99 would hold 1000.
    for (size_t i = 0; i < vib.Pulses().size(); ++i)
        EXPECT_EQ(vib.Pulses()[i].millis, 1000 - static_cast<int64_t>(vib.Pulses().size() - 1 - i));
}

TEST(LocalAttributionService, KeepsOnlyTheLatestEventsAndWritesThemAll) {
    TempDir dir;
    LocalAttributionService service;
    service.SetFolder(dir.path);
    for (int i = 0; i < 1000; ++i) {
        AttributionEvent e("qxr4tn");
        e.AddCallbackParameter("n", std::to_string(i));
        service.TrackEvent(e);
    }
    EXPECT_LE(service.Events().size(), LocalAttributionService::kKeptEvents);
    ASSERT_GE(service.Events().size(), LocalAttributionService::kKeptEvents / 2);
    // The parameters count from 0 to 999, so the newest event carries "999".
    EXPECT_EQ(service.Events().back().callbackParameters[0].second, "999");
    std::ifstream in(dir.File("attribution.jsonl"));
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // Trimming applies to memory only: the file has one line for every event. The service is still
    // alive here, so the lines must reach the disk without waiting for its destructor.
    EXPECT_EQ(lines, 1000);
}

TEST(LocalAttributionService, AppendsOneOrderedJsonObjectPerLine) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("attribution-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    LocalAttributionService service;
    service.SetFolder(dir.string());

    AttributionEvent level("qxr4tn");
    level.AddCallbackParameter("level_finished", "3");
    level.AddCallbackParameter("coins", "120");
    level.AddCallbackParameter("action", "win");  // after "coins": order is kept, not sorted
    service.TrackEvent(level);
    AttributionEvent revenue("rev123");
    revenue.SetRevenue(1.99, "USD");
    revenue.AddCallbackParameter("TransactionID", "t-1");
    service.TrackEvent(revenue);

    std::ifstream in(dir / "attribution.jsonl");
    std::vector<std::string> fileLines;
    for (std::string line; std::getline(in, line);)
        fileLines.push_back(line);
    // The folder is removed before the assertions, because a failed ASSERT leaves the test at once
    // and would leave the folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(fileLines.size(), 2u);
    // The revenue and currency keys are written only for an event that has revenue, so this line
    // ends after the callback object.
    EXPECT_EQ(fileLines[0],
              R"({"token":"qxr4tn","callback":{"level_finished":"3","coins":"120","action":"win"}})");
    EXPECT_EQ(fileLines[1],
              R"({"token":"rev123","callback":{"TransactionID":"t-1"},"revenue":1.99,"currency":"USD"})");
    ASSERT_EQ(service.Events().size(), 2u);
    EXPECT_EQ(service.Events()[0].callbackParameters[2].first, "action");
}

TEST(LocalAttributionService, DropsEventsWithABadTokenAndKeepsTheJournalWithoutAFolder) {
    LogCapture log;
    LocalAttributionService service;
    // These are an empty token, one of five characters, one of seven, and two of the right length
    // that contain a hyphen or a space.
    const char* bad[] = {"", "abc12", "abc1234", "abc-12", "abc 12"};
    for (const char* token : bad)
        service.TrackEvent(AttributionEvent(token));
    EXPECT_TRUE(service.Events().empty());
    EXPECT_EQ(log.Count("token must be six letters or digits"), 5);
    // Upper and lower case and digits may be mixed. No folder was set, yet the event still reaches
    // the journal in memory.
    service.TrackEvent(AttributionEvent("A1b2C3"));
    EXPECT_EQ(service.Events().size(), 1u);
}

TEST(LocalAdvertService, ARewardedVideoAnswersOnceItsLengthHasRun) {
    LocalAdvertService ads;
    ads.rewardedSeconds = 2.0;
    std::vector<AdvertResult> results;
    ads.ShowRewarded("win", [&](AdvertResult r) { results.push_back(r); });
    // The start is read after the request, so the video is due no later than start + 2.0. The poll
    // at 1.99 stays early as long as less than 10 ms passed between the two calls.
    const double start = engine::Time::RealtimeSinceStartupPrecise();
    ads.Poll(start + 1.99);
    EXPECT_TRUE(results.empty());
    ads.Poll(start + 2.0);
    // The later poll proves that the callback runs only once per request.
    ads.Poll(start + 3.0);
    EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Completed});
}

TEST(LocalAdvertService, CompletesSkipsOrHasNothingToShowAsConfigured) {
    LocalAdvertService ads;
    std::vector<AdvertResult> results;
    auto keep = [&](AdvertResult r) { results.push_back(r); };
    ads.rewardedSeconds = ads.interstitialSeconds = 0.0;  // answers inside the call
    ads.ShowRewarded("revive", keep);
    // Closing turns a rewarded video into a skip, but the interstitial shown under the same
    // setting still counts as completed.
    ads.answer = LocalAdvertService::Answer::Closed;
    ads.ShowRewarded("revive", keep);
    // Availability is checked ahead of the configured answer: the result is now NotAvailable, not
    // Skipped.
    ads.rewardedAvailable = false;
    ads.ShowRewarded("revive", keep);
    ads.ShowInterstitial("level_end", keep);
    ads.interstitialAvailable = false;
    ads.ShowInterstitial("level_end", keep);
    EXPECT_EQ(results, (std::vector<AdvertResult>{AdvertResult::Completed, AdvertResult::Skipped,
                                                  AdvertResult::NotAvailable, AdvertResult::Completed,
                                                  AdvertResult::NotAvailable}));
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerShown());
    // Hiding first makes the last check meaningful, since a banner left over from the earlier call
    // would otherwise still be shown.
    ads.HideBanner();
    ads.bannerAvailable = false;
    ads.ShowBanner();
    EXPECT_FALSE(ads.IsBannerShown());
    // Each call is logged whatever its outcome: three rewarded, two interstitial, and three for
    // the banner, including the hide and the refused show.
    EXPECT_EQ(ads.Requests().size(), 8u);
    EXPECT_EQ(ads.Requests()[0].placement, "revive");
}

TEST(LocalProgressionService, JournalsEventsInOrder) {
    LocalProgressionService p;
    p.TrackProgression(ProgressionStatus::Start, "7");
    p.TrackProgression(ProgressionStatus::Fail, "7");
    p.TrackProgression(ProgressionStatus::Complete, "7");
    ASSERT_EQ(p.Events().size(), 3u);
    EXPECT_EQ(p.Events()[1].status, ProgressionStatus::Fail);
    EXPECT_EQ(p.Events()[2].progression, "7");
}

TEST(Services, RemoteConfigAndAnalyticsAreSwappableLikeTheOthers) {
    // Only the integer read is replaced, so 42 can come from nowhere but this override.
    struct FixedConfig : LocalRemoteConfig {
        int64_t GetLong(std::string_view) const override { return 42; }
    };
    struct Counting : Analytics {
        std::vector<std::string> names;
        void LogEvent(std::string_view name) override { names.emplace_back(name); }
    };
    Services::SetRemoteConfig(std::make_shared<FixedConfig>());
    auto counting = std::make_shared<Counting>();
    Services::SetAnalytics(counting);
    EXPECT_EQ(Services::GetRemoteConfig().GetLong("anything"), 42);
    Services::GetAnalytics().LogEvent("level_1_start");
    EXPECT_EQ(counting->names, std::vector<std::string>{"level_1_start"});
    EXPECT_EQ(Services::GetLocalAnalytics(), nullptr);

    Services::ResetStatics();
    EXPECT_EQ(Services::GetRemoteConfig().GetLong("anything"), 0);
    ASSERT_NE(Services::GetLocalAnalytics(), nullptr);
    EXPECT_TRUE(Services::GetLocalAnalytics()->EventsInMemory().empty());
}
