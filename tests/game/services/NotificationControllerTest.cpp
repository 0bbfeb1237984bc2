// The notifications' front on the local service: one channel, one notification per kind whose
// id the save store keeps, a later send of a kind replacing the earlier one, and a service that
// refuses costing a log line, never the game.
#include "game/services/NotificationController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/AndroidNotificationController.h"
#include "support/TestScene.h"

using engine::DateTime;
using engine::LocalNotificationService;
using engine::NotificationStatus;
using P = game::PlayerPrefsController;

namespace {

// Runs the front on an in-memory store, a clock set by hand and a local service whose entries the
// tests can read. The service is installed before Init, because Init registers the channel with
// the service in place at that moment.
struct Notifications {
    Notifications() {
        engine::PlayerPrefs::OpenInMemory();
        P::Init();
        // With the clock set here, the test of a fire time equal to now does not depend on the
        // machine's time.
        DateTime::SetNow(DateTime(2026, 3, 2, 9, 0, 0));
        engine::Services::SetNotifications(service);
        front.Init();
    }
    // Gives null when no entry has the id, so callers assert before reading. The pointer leads
    // into the service's own list and should be used before the next send or cancel.
    const LocalNotificationService::Entry* Scheduled(int id) const {
        for (const auto& e : service->Entries())
            if (e.id == id) return &e;
        return nullptr;
    }

    // The members are built in this order before the constructor body runs, and `front` refers to
    // a component inside `scene`, so `scene` has to stay above it.
    TestScene scene;
    std::shared_ptr<LocalNotificationService> service = std::make_shared<LocalNotificationService>();
    game::NotificationController& front = scene.Add<game::NotificationController>("notifications");
};

// Each kind through the front, with the saved id it keeps and its store key.
struct Kind {
    const char* title;
    const char* text;
    const char* icon;
    // A member pointer lets one loop drive the four kinds that take a date. The patrol takes a
    // number of hours instead and is checked on its own.
    void (game::NotificationController::*send)(DateTime);
    // Points at the static itself, so the loop reads the id the send has just written, not the
    // value from when the table was built.
    int* savedID;
    const char* key;
};

}  // namespace

TEST(NotificationController, EachKindGoesOutOnTheOneChannelWithItsTextsAndKeepsItsOwnID) {
    Notifications n;
    ASSERT_EQ(n.service->Channels().size(), 1u);
    EXPECT_EQ(n.service->Channels()[0].id, "channel_velkaron");
    EXPECT_EQ(n.service->Channels()[0].name, "Velkaron Notification Channel");
    EXPECT_EQ(n.service->Channels()[0].description, "Velkaron notifications");
    EXPECT_EQ(n.service->Channels()[0].importance, 4);

    using F = game::NotificationController;
    // The time has to lie ahead of the clock, since a send with a past time is dropped.
    const DateTime at = DateTime::Now().AddHours(30);
    const Kind kinds[] = {
        {"Hurry Up!", "PvP Clash ends soon!", "pvp_icon", &F::SendNotificationPvP_LastDay, &P::notificationPvpLastDayID,
         "n_id6749"},
        {"新的PvP冲突开始了！", "Claim your Prize for the previous one!", "pvp_icon", &F::SendNotificationPvP_Restart,
         &P::notificationPvpRestartID, "n_id6755"},
        {"Your weekly VIP Reward is ready!", "Claim your weekly VIP Pack reward!", "vip_icon",
         &F::SendNotificationVipPack_WeeklyReward, &P::notificationVipPackWeeklyID, "n_id6729"},
        {"新的每日任务可用！", "来吧新的任务等着你！", "checkmark_icon", &F::SendNotificationNewDailyMissionsAvailable,
         &P::notificationNewDailyMissionsID, "n_id6783"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.title);
        (n.front.*k.send)(at);
        const auto* e = n.Scheduled(*k.savedID);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->notification.title, k.title);
        EXPECT_EQ(e->notification.text, k.text);
        EXPECT_EQ(e->notification.smallIcon, k.icon);
        EXPECT_EQ(e->notification.largeIcon, "app_icon_large");
        EXPECT_TRUE(e->notification.showTimestamp);
        EXPECT_EQ(e->notification.fireTime, at);
        EXPECT_EQ(e->channelId, "channel_velkaron");
        // The id must reach the store as well as the static. The -1 is the fallback for a missing
        // key and cannot match here, because the entry was already found by its id.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(k.key, -1), *k.savedID);
    }
    n.front.SendNotificationPatrol(12);
    const auto* patrol = n.Scheduled(P::notificationPatrolID);
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->notification.title, "Patrol Complete!");
    EXPECT_EQ(patrol->notification.text, "Get your reward!");
    EXPECT_EQ(patrol->notification.smallIcon, "app_icon_small");
    // The patrol's fire time is worked out from now inside the send, so the distance is compared.
    // The tolerance of 1e-6 hours is 3.6 milliseconds.
    EXPECT_NEAR((patrol->notification.fireTime - DateTime::Now()).TotalHours(), 12.0, 1e-6);
    EXPECT_EQ(n.service->Entries().size(), 5u) << "five kinds, five notifications";
    EXPECT_TRUE(n.service->Cancellations().empty()) << "no kind cancels another";
}

TEST(NotificationController, ASecondSendOfAKindReplacesTheFirstAndItsID) {
    Notifications n;
    n.front.SendNotificationNewDailyMissionsAvailable(DateTime::Now().AddHours(27));
    n.front.SendNotificationVipPack_WeeklyReward(DateTime::Now().AddDays(7));
    // Both ids are copied now because the next send overwrites the static of its kind.
    const int first = P::notificationNewDailyMissionsID;
    const int vip = P::notificationVipPackWeeklyID;
    n.front.SendNotificationNewDailyMissionsAvailable(DateTime::Now().AddHours(51));
    // Comparing the whole list shows that the old mission id was cancelled once and that the VIP
    // id was not touched.
    EXPECT_EQ(n.service->Cancellations(), std::vector<int>{first});
    EXPECT_NE(P::notificationNewDailyMissionsID, first);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("n_id6783", -1), P::notificationNewDailyMissionsID);
    EXPECT_EQ(n.service->GetStatus(first), NotificationStatus::Unavailable);
    EXPECT_EQ(n.service->GetStatus(vip), NotificationStatus::Scheduled) << "the VIP one is another kind";
    EXPECT_EQ(n.service->Entries().size(), 2u);
}

TEST(NotificationController, AFireTimeInThePastNeitherCancelsNorSchedules) {
    Notifications n;
    n.front.SendNotificationPvP_LastDay(DateTime::Now().AddDays(2));
    const int kept = P::notificationPvpLastDayID;
    // One second late is enough to be dropped, and the drop comes before the cancel, so the
    // notification two days ahead survives. The restart kind below has no earlier one and simply
    // adds nothing.
    n.front.SendNotificationPvP_LastDay(DateTime::Now().AddSeconds(-1));
    n.front.SendNotificationPvP_Restart(DateTime::Now().AddHours(-12));
    EXPECT_EQ(P::notificationPvpLastDayID, kept);
    EXPECT_EQ(n.service->GetStatus(kept), NotificationStatus::Scheduled);
    EXPECT_TRUE(n.service->Cancellations().empty());
    EXPECT_EQ(n.service->Entries().size(), 1u);
    n.front.SendNotificationPvP_Restart(DateTime::Now());
    EXPECT_EQ(n.service->Entries().size(), 2u) << "a time equal to now is scheduled";
}

TEST(NotificationController, AServiceThatRefusesIsLoggedAndNeverStopsTheGame) {
    // A local service in which each flag makes one operation fail. With a flag off the call goes
    // through to the base class, so channels and entries are real ones.
    struct Refusing : LocalNotificationService {
        bool RegisterChannel(const engine::NotificationChannel& c) override {
            return !refuseChannel && LocalNotificationService::RegisterChannel(c);
        }
        // A refused cancel does not reach the base class, so the old notification stays in its
        // entries.
        bool Cancel(int id) override { return !refuseCancel && LocalNotificationService::Cancel(id); }
        int Send(const engine::LocalNotification& note, const std::string& channel) override {
            // A refused send is reported as -1, which the front must not save as an id.
            return refuseSend ? -1 : LocalNotificationService::Send(note, channel);
        }
        bool refuseChannel = false, refuseCancel = false, refuseSend = false;
    };
    {
        // Built by hand and not with Notifications, whose constructor would already have run Init
        // on a service that accepts the channel.
        TestScene scene;
        LogCapture log;
        engine::PlayerPrefs::OpenInMemory();
        auto service = std::make_shared<Refusing>();
        service->refuseChannel = true;
        engine::Services::SetNotifications(service);
        auto& front = scene.Add<game::NotificationController>();
        front.Init();
        EXPECT_FALSE(front.controller);
        EXPECT_EQ(log.Count("Notifications: the service could not be set up"), 1);
        // With no controller the send has to do nothing, without a crash and without an entry.
        front.SendNotificationPatrol(12);
        EXPECT_TRUE(service->Entries().empty());
    }
    Notifications n;
    LogCapture log;
    auto refusing = std::make_shared<Refusing>();
    engine::Services::SetNotifications(refusing);
    // The fixture's Init ran on its own service, so a second one is needed to set up the channel
    // on the new service. The flags are still off, so it succeeds.
    n.front.Init();
    n.front.SendNotificationPatrol(12);
    const int first = P::notificationPatrolID;
    // Switched on after the first send, so that the second one has an earlier notification to
    // cancel.
    refusing->refuseCancel = true;
    n.front.SendNotificationPatrol(12);
    EXPECT_EQ(log.Count("Notifications: the previous 'Patrol Complete!' could not be cancelled"), 1);
    EXPECT_NE(P::notificationPatrolID, first) << "the send goes on after a failed cancel";
    const int second = P::notificationPatrolID;
    // The cancel refusal stays on as well, which is why its log line was counted before this third
    // send.
    refusing->refuseSend = true;
    n.front.SendNotificationPatrol(12);
    EXPECT_EQ(log.Count("Notifications: 'Patrol Complete!' could not be scheduled"), 1);
    EXPECT_EQ(P::notificationPatrolID, second) << "a refused send keeps the id it had";
}
