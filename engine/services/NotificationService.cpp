#include "engine/services/NotificationService.h"

namespace engine {

int LocalNotificationService::Schedule(const std::string& title, const std::string& text, DateTime fireTime) {
    const int id = nextId++;
    entries.push_back({id, title, text, fireTime, false});
    return id;
}

void LocalNotificationService::Cancel(int id) {
    cancellations.push_back(id);
    for (Entry& e : entries)
        if (e.id == id) e.cancelled = true;
}

NotificationStatus LocalNotificationService::GetStatus(int id) const {
    for (const Entry& e : entries) {
        if (e.id != id) continue;
        if (e.cancelled) return NotificationStatus::Unknown;
        return DateTime::Now() < e.fireTime ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
    }
    return NotificationStatus::Unknown;
}

}  // namespace engine
