#pragma once
// Local notifications: scheduled for a local date and time, cancelled by id. The local one
// journals both and reports a notification delivered once its time has come.
// The local one records what it was asked, for tests and diagnostics.
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Returns the new notification's id (above 0).
    virtual int Schedule(const std::string& title, const std::string& text, DateTime fireTime) = 0;
    virtual void Cancel(int id) = 0;
    virtual NotificationStatus GetStatus(int id) const = 0;
};

class LocalNotificationService : public NotificationService {
public:
    struct Entry {
        int id = 0;
        std::string title;
        std::string text;
        DateTime fireTime;
        bool cancelled = false;
    };
    int Schedule(const std::string& title, const std::string& text, DateTime fireTime) override;
    void Cancel(int id) override;
    NotificationStatus GetStatus(int id) const override;

    const std::vector<Entry>& Entries() const { return entries; }
    // Ids in the order Cancel was called, unknown ids included.
    const std::vector<int>& Cancellations() const { return cancellations; }

private:
    std::vector<Entry> entries;
    std::vector<int> cancellations;
    int nextId = 1;
};

}  // namespace engine
