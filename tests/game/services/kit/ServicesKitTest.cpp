// The services kit: its start-up and consent, advert mediation, the remote values' event and
// the rate-us popup, each through the local stand-ins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fstream>

#include "content/core/ContentTables.h"
#include "content/services/KitContent.h"
#include "content/services/StartScene.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/RegionInfo.h"
#include "engine/services/ServicePump.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "game/GameStatics.h"
#include "game/battle/GameManager.h"
#include "game/battle/MyButton.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/RateUs.h"
#include "game/services/kit/AdvertisementManager.h"
#include "game/services/kit/AudioAdManager.h"
#include "game/services/kit/CheckGDPRCountry.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/services/kit/GDPR.h"
#include "game/services/kit/MediationManager.h"
#include "game/services/kit/PlaytimeCalculator.h"
#include "game/services/kit/QirvoSDK.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/services/kit/RegionIdentifier.h"
#include "game/services/kit/RemoteConfigValues.h"
#include "game/services/kit/SDKStarter.h"
#include "support/GameSceneFixture.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using game::AdvertisementManager;

namespace {

// The ASSERT returns from this function only: a table that fails to load marks the test as failed,
// but the caller goes on.
void LoadKit() {
    std::string error;
    ASSERT_TRUE(content::LoadKitTable("", error)) << error;
}

// The first scene on a fresh store, the device in `region` (none: no country), on line or not.
struct StartUp {
    // The store, the settings, the region and the network are in place before the scene is built,
    // so its first frame already meets them. The region goes both to the system code and to the
    // local web lookup; off line the lookup is set to fail, which leaves the system code.
    StartUp(const std::string& region, bool online = true) {
        engine::PlayerPrefs::OpenInMemory();
        LoadKit();
        engine::RegionInfo::SetSystemCode(region);
        engine::Services::SetNetworkReachable(online);
        engine::Services::GetLocalWebRequests()->Configure(!online, region);
        engine::Input::Install(scene.world);
        content::BuildStartScene(scene.world);
    }
    game::SDKStarter* Starter() { return scene.world.FindObjectOfType<game::SDKStarter>(true); }
    // Also false when the scene holds no starter, so a false here does not by itself prove that
    // the starter decided against asking.
    bool Asking() {
        game::SDKStarter* s = Starter();
        return s && s->IsWaitingForConsent();
    }
    TestScene scene;
};

}  // namespace

TEST(SDKStarter, AsksForConsentOnlyWhereTheCountryNeedsItAndOnlyOnce) {
    struct Case {
        const char* region;
        bool online;
        bool consentSwitch;
        bool asks;
        const char* why;
    };
    const Case cases[] = {
        {"DE", true, true, true, "a consent country, on line"},
        {"FR", false, true, true, "no network spares no one the question"},
        {"US", true, true, false, "not a consent country"},
        {"", true, true, false, "no country known at all"},
        {"DE", true, false, false, "the popup switched off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The game's singletons are static and would carry over from one case to the next; without
        // the reset the check that no GameManager exists yet could fail on the one before.
        game::ResetGameStatics();
        StartUp s(c.region, c.online);
        // Changed after the constructor has loaded the kit table, which would overwrite it, and
        // before the first frame is stepped.
        game::QirvoSDKSettings::Load().GDPR = c.consentSwitch;
        s.scene.StepSeconds(3.9f);
        EXPECT_FALSE(s.Asking());  // the intro runs its 4 s first
        EXPECT_FALSE(game::GameManager::inst);
        s.scene.StepSeconds(0.5f);
        EXPECT_EQ(s.Asking(), c.asks);
        // Where it asks, neither the kit's services nor the game start before the answer.
        EXPECT_EQ(game::GameManager::inst.Get() != nullptr, !c.asks);
        EXPECT_EQ(s.scene.world.FindObjectOfType<game::MediationManager>() != nullptr, !c.asks);
    }
}

TEST(SDKStarter, AgreeingStoresTheConsentBeforeTheGameStartsAndIsNotAskedAgain) {
    StartUp s("DE");
    s.scene.StepSeconds(4.5f);
    ASSERT_TRUE(s.Asking());
    game::GDPR* popup = s.scene.world.FindObjectOfType<game::GDPR>();
    ASSERT_TRUE(popup);
    bool storedWhenRaised = false;
    // Records whether the answer was stored at the moment the event is raised. A check after Agree
    // returns could not tell storing before the event from storing after it, and whoever starts
    // the game on this event relies on the former.
    popup->OnCompleted.emplace_back([&] { storedWhenRaised = game::GDPR::IsAlreadyAsked(); });
    popup->Agree();
    EXPECT_TRUE(storedWhenRaised);
    s.scene.StepFrames(3);
    ASSERT_TRUE(game::GameManager::inst);
    // The consent must also reach the advert service, not only the prefs.
    EXPECT_TRUE(engine::Services::GetLocalAdverts()->privacy.hasUserConsent);
    EXPECT_TRUE(game::GDPR::HasUserConsent());
}

TEST(CheckGDPRCountry, MatchesTheTablesEnglishNamesOnlyAndNeverGuessesARegion) {
    // The comparison goes by name: "Czech Republic" is refused even though the code CZ is right.
    // FromCode accepts the lower-case code and supplies the name that the table knows.
    game::RegionIdentifier::region = engine::RegionInfo{"CZ", "Czech Republic"};
    EXPECT_FALSE(game::CheckGDPRCountry::CheckCountryForGDPR());
    game::RegionIdentifier::region = engine::RegionInfo::FromCode("cz");
    EXPECT_TRUE(game::CheckGDPRCountry::CheckCountryForGDPR());
    // Without a lookup the system's region decides, not a stand-in "US".
    game::RegionIdentifier::region.reset();
    engine::RegionInfo::SetSystemCode("AT");
    EXPECT_TRUE(game::CheckGDPRCountry::CheckCountryForGDPR());
    // The check has a side effect: with no region looked up it stores the system's region, so
    // later readers find AT there.
    EXPECT_EQ(game::RegionIdentifier::region->code, "AT");
}

namespace {

// The kit's advert managers over the local advert service, remote values from nowhere.
struct Mediation {
    explicit Mediation(bool audioToo = false) {
        engine::PlayerPrefs::OpenInMemory();
        LoadKit();
        // The switch is set before the managers are added, so they find it from their first frame.
        // The audio manager is added in either case.
        game::QirvoSDKSettings::Load().AudioAds = audioToo;
        auto& kit = scene.Object("kit");
        kit.AddComponent<engine::ServicePump>();
        kit.AddComponent<game::MediationManager>();
        kit.AddComponent<game::AudioAdManager>();
        scene.StepFrames(3);  // initialised and loaded
        // Each advert lasts one second, so a test that steps 1.2 s has passed its close.
        Adverts().interstitialSeconds = 1.0;
        Adverts().rewardedSeconds = 1.0;
    }
    static engine::LocalAdvertService& Adverts() { return *engine::Services::GetLocalAdverts(); }
    int interstitialsShown = 0;
    void AskInterstitial() {
        // The first callback runs as soon as the advert shows, which is why the tests can read the
        // count without stepping a frame. The third is the one for a failure to show.
        AdvertisementManager::ShowInterstitial([this] { ++interstitialsShown; }, nullptr, nullptr);
    }
    TestScene scene;
};

}  // namespace

// The first request succeeds with no remote values fetched. The rewarded advert closes one second
// into the 1.2 s step and starts the 30 s cooldown; the request right after is refused, and after
// 30 more seconds the next one shows.
TEST(MediationManager, AnInterstitialMayShowBeforeTheRemoteValuesButNotRightAfterARewardedAdvert) {
    Mediation m;
    game::RemoteConfigValues::cooldown_after_RVs = 30.0;
    m.AskInterstitial();
    EXPECT_EQ(m.interstitialsShown, 1);
    m.scene.StepSeconds(1.2f);
    bool rewarded = false;
    AdvertisementManager::ShowRewardedAd(nullptr, nullptr, nullptr, [&] { rewarded = true; });
    m.scene.StepSeconds(1.2f);
    ASSERT_TRUE(rewarded);
    m.AskInterstitial();
    EXPECT_EQ(m.interstitialsShown, 1);  // the rewarded advert's cooldown holds it
    m.scene.StepSeconds(30.0f);
    m.AskInterstitial();
    EXPECT_EQ(m.interstitialsShown, 2);
}

// The advertising user id: 64 decimal digits, drawn anew at each start.
TEST(MediationManager, GivesTheAdvertsAFreshUserIdOfSixtyFourDigits) {
    std::string first;
    // Each round builds and destroys a complete set of managers. The id is copied out of the first
    // so that it can be compared after that set is gone.
    for (int start = 0; start < 2; ++start) {
        Mediation m;
        const std::string id = Mediation::Adverts().userId;
        ASSERT_EQ(id.size(), 64u);
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
        if (start == 0)
            first = id;
        else
            EXPECT_NE(id, first);
    }
}

// With a second manager alive every grace and cooldown ran out twice as fast.
TEST(MediationManager, TheGateCountsDownOnceAFrameWhateverTheManagers) {
    Mediation m(true);
    AdvertisementManager::InterstitialTimer = 1.0;
    m.scene.StepSeconds(0.75f);
    // Of one second, 0.75 s have run, which leaves 0.25 and keeps the gate shut. If both managers
    // counted, the second would be used up after 0.5 s.
    EXPECT_NEAR(AdvertisementManager::InterstitialTimer, 0.25, 0.02);
    EXPECT_FALSE(AdvertisementManager::IsCanShowInterstital);
}

// The game time of every rewarded load the running manager asks for.
struct TimedLoads : engine::LocalAdvertService {
    // Notes the time of rewarded loads only, then hands the request to the base class, so the
    // manager gets its usual answer and the recording does not disturb the retries.
    void Load(engine::AdvertKind kind, LoadDone done) override {
        if (kind == engine::AdvertKind::Rewarded) at.push_back(engine::Time::TimeSinceStartPrecise());
        LocalAdvertService::Load(kind, std::move(done));
    }
    // Gives the waits between successive loads, with the load at index `from` as the starting
    // point. Loads at 1, 3 and 7 seconds with `from` 0 give 2 and 4. With one load or none from
    // there on the result is empty.
    std::vector<double> Gaps(size_t from) const {
        std::vector<double> gaps;
        for (size_t i = from + 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
        return gaps;
    }
    std::vector<double> at;
};

void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected) {
    // The sizes are checked first and a mismatch leaves the function, so the loop cannot read past
    // the end of the expected values.
    ASSERT_EQ(gaps.size(), expected.size());
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05) << "retry " << i + 1;
}

TEST(MediationManager, LoadsRetryWithACappedBackOff) {
    auto loads = std::make_shared<TimedLoads>();
    loads->rewardedAvailable = false;  // no fill from the first load on
    // The recording service is installed before the managers exist; otherwise the first load would
    // go to another service and the first gap would be missing.
    engine::Services::SetAdverts(loads);
    Mediation m;
    // The seven waits add up to 190 s and the extra second lets the last load happen. Eight loads
    // give seven gaps: the wait doubles from 2 s up to 64 s and then stays there.
    m.scene.StepSeconds(2.0f + 4.0f + 8.0f + 16.0f + 32.0f + 64.0f + 64.0f + 1.0f);
    ExpectGaps(loads->Gaps(0), {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0});

    // A load that succeeds starts the count again: the next failure waits 2 s.
    loads->rewardedAvailable = true;
    // The next retry is due 64 s after the last load and one of those seconds has already passed,
    // so this step is sure to include it.
    m.scene.StepSeconds(64.0f);
    ASSERT_TRUE(AdvertisementManager::IsRewardedAdReady());
    Mediation::Adverts().rewardedSeconds = 1.0;
    AdvertisementManager::ShowRewardedAd(nullptr, nullptr, nullptr, nullptr);
    loads->rewardedAvailable = false;  // the reload after the close finds no fill
    // Taken before the reload happens, so this index will be that of the reload itself. The advert
    // closes after 1 s and the loads follow at about 1, 3 and 7 s, which yields the gaps 2 and 4;
    // the next would be due 8 s later, outside the step.
    const size_t reload = loads->at.size();
    m.scene.StepSeconds(1.2f + 2.0f + 4.0f + 0.5f);
    ExpectGaps(loads->Gaps(reload), {2.0, 4.0});
}

// Two requests are made, one whose display fails and one that runs to its close. Both finish
// callbacks must have run by the end, so a caller that waits for one is not left hanging, while
// the failed display grants nothing.
TEST(MediationManager, EveryFinishCallbackRunsAtTheCloseAndAFailedDisplayPaysNoReward) {
    Mediation m;
    Mediation::Adverts().answer = engine::LocalAdvertService::Answer::Failed;
    int rewards = 0, finishes = 0;
    AdvertisementManager::ShowRewardedAd(nullptr, [&] { ++finishes; }, nullptr, [&] { ++rewards; });
    m.scene.StepFrames(3);  // reloaded after the failed display
    Mediation::Adverts().answer = engine::LocalAdvertService::Answer::Closed;
    AdvertisementManager::ShowRewardedAd(nullptr, [&] { ++finishes; }, nullptr, nullptr);
    m.scene.StepSeconds(1.2f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(finishes, 2);
}

TEST(MediationManager, SwitchedOffItShowsNothing) {
    engine::PlayerPrefs::OpenInMemory();
    LoadKit();
    game::QirvoSDKSettings::Load().Mediation = false;
    TestScene scene;
    scene.Object("kit").AddComponent<game::MediationManager>();
    scene.StepFrames(3);
    bool failed = false;
    AdvertisementManager::ShowInterstitial(nullptr, nullptr, [&] { failed = true; });
    AdvertisementManager::ShowBanner();
    // Checked without a frame in between: a switched-off manager answers through the failure
    // callback within the call, so the caller can go on at once.
    EXPECT_TRUE(failed);
    EXPECT_FALSE(AdvertisementManager::IsRewardedAdReady());
    EXPECT_FALSE(engine::Services::GetLocalAdverts()->IsBannerShown());
}

namespace {
// Sets up the cloud manager with its remote values taken from a local JSON text. The members are
// destroyed in reverse order, so the scene goes before the directory that holds its file.
struct Cloud {
    explicit Cloud(const std::string& json, bool cloudOn = true) {
        engine::PlayerPrefs::OpenInMemory();
        LoadKit();
        game::QirvoSDKSettings::Load().CloudServices = cloudOn;
        std::string file;
        if (!json.empty()) {
            file = dir.File("remote-config.json");
            // The stream is a temporary and closes at the end of this statement, so the file is
            // complete before the service is told of it.
            std::ofstream(file) << json;
        }
        engine::Services::GetLocalRemoteConfig()->Configure(file, false);
        auto& kit = scene.Object("kit");
        kit.AddComponent<engine::ServicePump>();
        kit.AddComponent<game::CloudServicesManager>();
    }
    static size_t Attributions() { return engine::Services::GetLocalAttribution()->Events().size(); }
    TempDir dir;
    TestScene scene;
};
}  // namespace

TEST(CloudServicesManager, RaisesItsEventOnceAfterActivationAndNeverForALateSubscriber) {
    Cloud c(R"({"int_grace_time": 12})");
    int early = 0, late = 0;
    double seen = -1.0;
    game::CloudServicesManager::OnRemoteConfigValuesReceived.emplace_back([&] {
        ++early;
        // The value is read inside the callback: 12 here shows that the values were already
        // activated when the event was raised. Starting `seen` at -1 tells a callback that never
        // ran from one that read 0.
        seen = game::RemoteConfigValues::int_grace_time;
    });
    c.scene.StepSeconds(1.5f);
    // Added after the event has gone out. A subscriber this late is neither called at once nor in
    // the two seconds that follow, so whoever needs the values must subscribe before they arrive.
    game::CloudServicesManager::OnRemoteConfigValuesReceived.emplace_back([&] { ++late; });
    c.scene.StepSeconds(2.0f);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(seen, 12.0);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(game::CloudServicesManager::IsInitialized);
}

TEST(CloudServicesManager, SwitchedOffItFetchesNothing) {
    Cloud c(R"({"int_grace_time": 12})", false);
    c.scene.StepSeconds(2.0f);
    // The file offers 12, but with the switch off the value stays at 0, so callers see the
    // built-in values.
    EXPECT_EQ(game::RemoteConfigValues::int_grace_time, 0.0);
    EXPECT_FALSE(game::RemoteConfigValues::show_int_if_fail);
}

TEST(CloudServicesManager, TheAbTestEventNeedsTwoDifferingValues) {
    struct Case {
        const char* json;
        size_t events;
    };
    // A test_name alone raises no event, whichever of the two names it holds; the one case that
    // does also carries is_baseline.
    const Case cases[] = {
        {R"({"test_name": "value"})", 0},
        {R"({"test_name": "grace_b"})", 0},
        {R"({"test_name": "grace_b", "is_baseline": false})", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        game::ResetGameStatics();
        Cloud c(k.json);
        c.scene.StepSeconds(6.5f);
        EXPECT_EQ(Cloud::Attributions(), 0u);  // 6 s after the values
        // The values arrive within the first 1.5 s and the event is due 6 s after them, so 8 s in
        // all are enough, while at 6.5 s it is still to come.
        c.scene.StepSeconds(1.5f);
        EXPECT_EQ(Cloud::Attributions(), k.events);
    }
}

TEST(QirvoSDK, LevelEventsCarryAtLeastFourDigits) {
    game::QirvoSDK::TrackLevelEvents(game::LevelEvents::Start, 7);
    game::QirvoSDK::TrackLevelEvents(game::LevelEvents::Complete, 12345);
    const auto& events = engine::Services::GetLocalProgression()->Events();
    ASSERT_EQ(events.size(), 2u);
    // Four digits are a minimum width: 7 is filled up with zeros, 12345 keeps all five.
    EXPECT_EQ(events[0].progression, "level0007");
    EXPECT_EQ(events[1].progression, "level12345");
}

TEST(PlaytimeCalculator, CountsStartsOnlyWithLevelAttributionOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        game::ResetGameStatics();
        engine::PlayerPrefs::OpenInMemory();
        LoadKit();
        // Written after the in-memory store is opened, since that starts a fresh store. With the
        // switch on, the 4 becomes 5 both in memory and in the prefs; with it off, the 4 is read
        // but not counted up.
        engine::PlayerPrefs::SetFloat("sessionCounter", 4.0f);
        game::QirvoSDKSettings::Load().AttributionLevelEvent = on;
        TestScene scene;
        scene.Add<game::PlaytimeCalculator>();
        scene.Step();
        EXPECT_EQ(game::QirvoSDK::sessionNumber, on ? 5 : 4);
        EXPECT_EQ(engine::PlayerPrefs::GetFloat("sessionCounter", 0.0f), on ? 5.0f : 4.0f);
    }
}

TEST(KitContent, RefusesASecretKeyAndAMissingSwitch) {
    std::string text, error;
    ASSERT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/kit.json", text));
    // Cuts off the closing brace, adds one entry and closes the object again. The text remains
    // valid JSON, so the refusal is due to the key and not to a syntax error.
    const std::string secret = text.substr(0, text.rfind('}')) + R"(, "progressionAnalyticsAndroidSecretKey": "s")" + "}";
    EXPECT_FALSE(content::ParseKitTable(secret, "kit.json", error));
    EXPECT_NE(error.find("secret"), std::string::npos);
    std::string missing = text;
    // If the table no longer contains this exact text, find returns npos and erase throws, so the
    // test fails instead of passing on an unchanged table.
    missing.erase(missing.find("\"Mediation\": true,"), std::string("\"Mediation\": true,").size());
    EXPECT_FALSE(content::ParseKitTable(missing, "kit.json", error));
    EXPECT_NE(error.find("Mediation"), std::string::npos);
}

namespace {
struct RateFixture : GameSceneFixture {
    explicit RateFixture(int level) : GameSceneFixture(level, false, "", true, Asked()) { scene.StepSeconds(0.6f); }
    // Static because its result is an argument to the base constructor, which runs before the
    // fixture's own part exists. The fixture then steps 0.6 s, past the popup's 0.45 s delay, so
    // tests begin with the request already played out.
    static GameSceneBuiltUpFront Asked() {
        GameSceneBuiltUpFront upFront;
        upFront.rateUsAnswered = false;
        return upFront;
    }
    static game::RateUs& Rate() { return *game::RateUs::inst; }
};
}  // namespace

// A player who is first asked at level 12 still gets the first asking, with "later" on the button,
// and then the last one, with "cancel". After that a third request at the same level shows
// nothing.
TEST(RateUs, AJumpPastTwelveAsksNowAndOnceMoreLater) {
    RateFixture f(12);
    EXPECT_TRUE(RateFixture::Rate().isActive);
    EXPECT_EQ(RateFixture::Rate().txt_later->text, "later");
    RateFixture::Rate().OnLaterClicked();
    f.scene.StepSeconds(0.5f);
    RateFixture::Rate().CheckIfShowUp();
    f.scene.StepSeconds(0.6f);
    EXPECT_TRUE(RateFixture::Rate().isActive);
    EXPECT_EQ(RateFixture::Rate().txt_later->text, "cancel");
    RateFixture::Rate().OnLaterClicked();
    f.scene.StepSeconds(0.5f);
    RateFixture::Rate().CheckIfShowUp();
    f.scene.StepSeconds(0.6f);
    EXPECT_FALSE(RateFixture::Rate().isActive);
}

TEST(RateUs, OnlyFourOrFiveStarsOpenTheStorePageAndASubmitEndsTheAsking) {
    for (const int stars : {0, 3, 4, 5}) {
        SCOPED_TRACE(stars);
        game::ResetGameStatics();
        RateFixture f(4);
        game::RateUs& rate = RateFixture::Rate();
        ASSERT_TRUE(rate.isActive);
        // Star indices start at 0, so four stars means index 3. The case with 0 submits without
        // touching a star.
        if (stars > 0) rate.OnStarClicked(stars - 1);
        engine::Log::StartCapture();
        rate.OnSubmitClicked();
        engine::Log::StopCapture();
        bool opened = false;
        for (const std::string& line : engine::Log::Captured())
            opened = opened || line.find("Link opened: https://store.example") != std::string::npos;
        EXPECT_EQ(opened, stars > 3);
        // A submit settles the matter whatever the rating, including none at all. Level 12, where
        // the second asking would otherwise come, then stays quiet.
        EXPECT_TRUE(game::PlayerPrefsController::GetRateUsOk());
        game::PlayerPrefsController::level = 12;
        rate.CheckIfShowUp();
        f.scene.StepSeconds(0.6f);
        EXPECT_FALSE(rate.isActive);
    }
}

TEST(RateUs, TapsDuringTheDelayAndTheHideAreIgnored) {
    // Built on the plain scene fixture because RateFixture would step past the delay that this
    // test needs. Fifth star and submit would count on an open popup; here nothing may be stored.
    GameSceneFixture f(4, false, "", true, RateFixture::Asked());  // the popup is pending its 0.45 s
    game::RateUs& rate = *game::RateUs::inst;
    rate.OnStarClicked(4);
    rate.OnSubmitClicked();
    EXPECT_FALSE(game::PlayerPrefsController::GetRateUsOk());
    f.scene.StepSeconds(0.6f);
    rate.OnLaterClicked();
    // Follows the tap on "later" with no frame between, so the popup must refuse input from the
    // moment it starts to hide, not only once it is gone.
    rate.OnSubmitClicked();  // hiding
    EXPECT_FALSE(game::PlayerPrefsController::GetRateUsOk());
}

// Below the first asking level the start-up leaves the panel unbuilt; the first request builds
// it, hidden through the delay, and its stars and buttons answer taps. The second request
// shows the same panel afresh.
TEST(RateUs, ThePanelIsBuiltByTheFirstRequestAndServesTheNext) {
    RateFixture f(3);
    game::RateUs& rate = RateFixture::Rate();
    EXPECT_FALSE(game::PlayerPrefsController::GetRateUs_ShownFirst());
    ASSERT_TRUE(rate.panel.Pending());
    EXPECT_EQ(rate.GetTransform().ChildCount(), 0);

    game::PlayerPrefsController::level = 4;
    rate.CheckIfShowUp();
    // The panel is built within the request itself, yet its wrapper stays off until the delay is
    // over.
    EXPECT_FALSE(rate.panel.Pending());
    ASSERT_TRUE(rate.go_wrapper);
    EXPECT_FALSE(rate.go_wrapper->ActiveSelf()) << "hidden through the delay";
    f.scene.StepSeconds(0.9f);  // the delay and the pop-in
    ASSERT_TRUE(rate.isActive);
    ASSERT_TRUE(rate.txt_later);
    EXPECT_EQ(rate.txt_later->text, "later");
    EXPECT_FLOAT_EQ(rate.rt_wrapper->GetTransform().localScale.x, 1.0f);
    ASSERT_EQ(rate.rts_stars.size(), 5u);
    // Clicks go through the scene objects and not through the handlers, which shows that the stars
    // and buttons were connected when the panel was built. The fifth star fills all five.
    f.Click(rate.rts_stars[4]->GetGameObject());
    for (const auto& star : rate.imgs_stars) EXPECT_EQ(star->sprite, rate.spr_starFull);
    f.Click(rate.btn_later->GetGameObject());
    f.scene.StepSeconds(0.5f);
    EXPECT_FALSE(rate.go_wrapper->ActiveSelf());

    game::PlayerPrefsController::level = 12;
    rate.CheckIfShowUp();
    f.scene.StepSeconds(0.9f);
    ASSERT_TRUE(rate.isActive);
    EXPECT_EQ(rate.txt_later->text, "cancel");
    EXPECT_FLOAT_EQ(rate.rt_wrapper->GetTransform().localScale.x, 1.0f);
    // The panel is reused, so the five full stars of the first round have to be emptied before it
    // shows again; otherwise an immediate submit would look like a five-star rating.
    for (const auto& star : rate.imgs_stars) EXPECT_EQ(star->sprite, rate.spr_starEmpty);
    f.Click(rate.rts_stars[1]->GetGameObject());
    engine::Log::StartCapture();
    f.Click(rate.btn_submit->GetGameObject());
    engine::Log::StopCapture();
    EXPECT_TRUE(game::PlayerPrefsController::GetRateUsOk());
    for (const std::string& line : engine::Log::Captured())
        EXPECT_EQ(line.find("Link opened"), std::string::npos) << "two stars open no store page";
}
