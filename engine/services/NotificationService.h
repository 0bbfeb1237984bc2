#pragma once
// Local notifications as a phone schedules them: on a registered channel, for a local date and
// time, each with the id the service hands back, which the caller keeps to ask its status or
// cancel it. Every call may fail on a device (a refused permission, a broken service): it says
// so through its result and never stops the caller.
//
// The local stand-in keeps what is scheduled in a JSON file of the data folder when given one
// (notifications.json: the next id and, per notification, its id, kind, title, text and fire
// time), so a restart finds them as a phone would; once a fire time has passed while the game
// runs, Poll prints one line for it and it counts as delivered. A damaged file is moved aside
// with one line, never overwritten. It records what it was asked, for tests and diagnostics.
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

// The values a phone reports for an id.
enum class NotificationStatus { Unavailable = -1, Undetermined = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  // 4: high
};

struct LocalNotification {
    std::string kind;  // the caller's name for what it is, kept with it
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool showTimestamp = false;
    DateTime fireTime;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Clears the notifications already shown; false when the service refused.
    virtual bool CancelAllDisplayed() = 0;
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationStatus GetStatus(int id) const = 0;
    // False when the service refused; an id it does not know is no failure.
    virtual bool Cancel(int id) = 0;
    // The new notification's id (above 0), or -1 when it could not be scheduled.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    // Delivers what has fallen due by `now`; called once a frame.
    virtual void Poll(DateTime now) { (void)now; }
};

class LocalNotificationService : public NotificationService {
public:
    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
        bool delivered = false;
    };

    // Keeps the schedule in `file` from now on, reading what it already holds; empty: in
    // memory only.
    void UseFile(const std::string& file);

    bool CancelAllDisplayed() override;
    bool RegisterChannel(const NotificationChannel& channel) override;
    NotificationStatus GetStatus(int id) const override;
    bool Cancel(int id) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void Poll(DateTime now) override;

    // Scheduled and delivered ones, in the order they were sent.
    const std::vector<Entry>& Entries() const { return entries; }
    const std::vector<NotificationChannel>& Channels() const { return channels; }
    // Ids in the order Cancel was called, unknown ids included.
    const std::vector<int>& Cancellations() const { return cancellations; }

    // The text of the file for the present schedule.
    std::string ToJson() const;

private:
    void Load();
    void Write();
    const Entry* Find(int id) const;

    std::string path;
    std::vector<Entry> entries;
    std::vector<NotificationChannel> channels;
    std::vector<int> cancellations;
    int nextId = 1;
    bool reportedWriteFailure = false;
};

}  // namespace engine
