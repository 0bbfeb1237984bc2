// The local notifications' stand-in: a schedule on registered channels that reports each
// notification once it falls due, and keeps the schedule in its file across restarts.
#include "engine/services/NotificationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"
#include "support/TestScene.h"

using namespace engine;

namespace {

// The title is built from the kind, so "patrol" gives "patrol title", which is the text the
// delivery line is checked for. The fire time is an absolute clock time, not a delay.
LocalNotification Note(const char* kind, DateTime at) {
    LocalNotification n;
    n.kind = kind;
    n.title = std::string(kind) + " title";
    n.text = "text";
    n.fireTime = at;
    return n;
}

const NotificationChannel kChannel{"main", "Main", "All of them", 4};

}  // namespace

TEST(LocalNotificationService, ScheduledUntilDueThenDeliveredWithOneLine) {
    TestScene scene;
    LogCapture log;
    DateTime::SetNow(DateTime(2024, 3, 1, 12));
    LocalNotificationService n;
    // No channel is registered yet, so this send is refused with -1. An accepted send returns an
    // id above zero.
    EXPECT_EQ(n.Send(Note("patrol", DateTime::Now()), "main"), -1) << "no channel yet";
    ASSERT_TRUE(n.RegisterChannel(kChannel));
    const int soon = n.Send(Note("patrol", DateTime::Now().AddSeconds(1)), "main");
    const int later = n.Send(Note("league", DateTime::Now().AddDays(1)), "main");
    ASSERT_GT(soon, 0);
    EXPECT_NE(soon, later);
    EXPECT_EQ(n.GetStatus(soon), NotificationStatus::Scheduled);
    // The clock still reads 12:00:00 and the nearest notification is due at 12:00:01, so this poll
    // must report nothing.
    n.Poll(DateTime::Now());
    EXPECT_EQ(log.Count("notification: "), 0);
    // The set clock runs on with the scene, so this brings it to 12:00:01.5, past the first due
    // time but far from the second. The first poll after it delivers; the second proves that a
    // delivered notification is not reported again.
    scene.StepSeconds(1.5f);
    n.Poll(DateTime::Now());
    n.Poll(DateTime::Now());
    EXPECT_EQ(n.GetStatus(soon), NotificationStatus::Delivered);
    EXPECT_EQ(log.Count("notification: patrol title text (patrol, due 2024-03-01T12:00:01)"), 1);
    EXPECT_TRUE(n.Cancel(later));
    // Cancelling an id that was never issued still succeeds and is still recorded in the list of
    // cancellations.
    EXPECT_TRUE(n.Cancel(999));
    EXPECT_EQ(n.GetStatus(later), NotificationStatus::Unavailable);
    EXPECT_EQ(n.Cancellations(), (std::vector<int>{later, 999}));
}

TEST(LocalNotificationService, TheFileKeepsTheScheduleAndItsIdsAcrossARestart) {
    TempDir dir;
    DateTime::SetNow(DateTime(2024, 3, 1, 12));
    const std::string file = dir.File("notifications.json");
    int kept = 0;
    {
        // The block ends the first service's life before the second opens the same file, which is
        // how the test plays a restart.
        LocalNotificationService first;
        first.UseFile(file);
        first.RegisterChannel(kChannel);
        const int gone = first.Send(Note("patrol", DateTime::Now().AddHours(1)), "main");
        kept = first.Send(Note("dm", DateTime::Now().AddHours(24)), "main");
        first.Send(Note("vip", DateTime::Now().AddHours(2)), "main");
        first.Cancel(gone);
    }
    DateTime::SetNow(DateTime(2024, 3, 1, 15));  // the vip one fell due while the game was closed
    LocalNotificationService second;
    second.UseFile(file);
    second.RegisterChannel(kChannel);
    ASSERT_EQ(second.Entries().size(), 2u);
    EXPECT_EQ(second.GetStatus(kept), NotificationStatus::Scheduled);
    // With the cancelled entry gone, the 24-hour one comes first: 12:00 on 1 March plus 24 hours
    // is 12:00 on 2 March.
    EXPECT_EQ(second.Entries()[0].notification.fireTime, DateTime(2024, 3, 2, 12));
    // The vip notification was due at 14:00 and the clock says 15:00, so it counts as displayed
    // although the second service was never polled. The one still scheduled has to survive the
    // call.
    EXPECT_TRUE(second.CancelAllDisplayed());
    ASSERT_EQ(second.Entries().size(), 1u) << "the delivered one is cleared";
    // Three sends before the restart used up the ids below 4. The new fire time, 15:00 plus 12
    // hours, is the 03:00 looked for in the file.
    const int next = second.Send(Note("patrol", DateTime::Now().AddHours(12)), "main");
    EXPECT_EQ(next, 4) << "an id is never handed out twice, the cancelled one's included";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"kind\": \"dm\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"fireTime\": \"2024-03-02T03:00:00\""), std::string::npos) << text;
}

TEST(LocalNotificationService, ADamagedFileIsMovedAsideAndTheScheduleStartsEmpty) {
    TempDir dir;
    LogCapture log;
    const std::string file = dir.File("notifications.json");
    // The damage differs each time: a cut-off object, an array at the top level, an entry with
    // nothing but an id, and a next id of 0.
    for (const char* text : {"{", "[]", R"({"nextId": 2, "notifications": [{"id": 1}]})",
                             R"({"nextId": 0, "notifications": []})"}) {
        SCOPED_TRACE(text);
        std::ofstream(file) << text;
        LocalNotificationService n;
        n.UseFile(file);
        EXPECT_TRUE(n.Entries().empty());
        EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
        EXPECT_FALSE(std::filesystem::exists(file));
        // Without this removal, the next round's check for the moved file could pass on a
        // leftover.
        std::filesystem::remove(file + ".damaged");
    }
    EXPECT_EQ(log.Count("is damaged; moved aside to"), 4);
}
