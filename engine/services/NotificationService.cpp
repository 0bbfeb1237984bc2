/*
 * Keeps a schedule of notifications in memory and mirrors it to a JSON file when a path is set.
 * UseFile loads the schedule; Send, Cancel, CancelAllDisplayed and Poll change it and rewrite the
 * whole file through Write. An entry counts as delivered once its fire time has come, even before
 * Poll has marked it. Channels and the list of cancellations live in memory only, so channels must
 * be registered again in each run before Send accepts them.
 */
#include "engine/services/NotificationService.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/json/JsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/SmallFile.h"

namespace engine {

namespace {

// The size limit handed to the reader: 1,048,576 bytes.
constexpr size_t kMaxFileBytes = 1 << 20;

// The file's date-time text: whole seconds of the local clock, as --clock writes them.
std::string TimeText(DateTime t) {
    std::string text = t.ToString();
    // Index 10 is the character right after a ten-character date such as 2030-01-02, so the text
    // from ToString must be longer than that.
    text[10] = 'T';
    return text;
}

// Fills `e` from one array element. On false, `e` may be half filled and must be thrown away.
bool ReadEntry(const nlohmann::json& j, LocalNotificationService::Entry& e) {
    if (!j.is_object()) return false;
    auto text = [&](const char* key, std::string& out) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    const auto id = j.find("id");
    if (id == j.end() || !id->is_number_integer() || id->get<int64_t>() < 1 || id->get<int64_t>() > INT32_MAX)
        return false;
    e.id = static_cast<int>(id->get<int64_t>());
    std::string fire;
    if (!text("kind", e.notification.kind) || !text("title", e.notification.title) ||
        !text("text", e.notification.text) || !text("channel", e.channelId) || !text("fireTime", fire))
        return false;
    const std::optional<DateTime> at = DateTime::Parse(fire);
    if (!at) return false;
    e.notification.fireTime = *at;
    // The icons are optional: the result is ignored, and a missing or non-string value leaves the
    // field empty.
    text("smallIcon", e.notification.smallIcon);
    text("largeIcon", e.notification.largeIcon);
    const auto delivered = j.find("delivered");
    // A missing flag means not delivered, but one of the wrong type rejects the entry.
    if (delivered != j.end()) {
        if (!delivered->is_boolean()) return false;
        e.delivered = delivered->get<bool>();
    }
    return true;
}

}  // namespace

void LocalNotificationService::UseFile(const std::string& file) {
    path = file;
    // Reset before loading, so a missing or damaged file leaves an empty schedule whose ids start
    // at 1. Registered channels are kept.
    entries.clear();
    nextId = 1;
    reportedWriteFailure = false;
    if (!path.empty()) Load();
}

void LocalNotificationService::Load() {
    std::error_code ec;
    // No file yet is a normal start and gives no warning.
    if (!std::filesystem::exists(path, ec)) return;
    std::string text, why;
    nlohmann::json doc;
    // Entries are gathered here first, so `entries` changes only once the whole file has proved
    // readable.
    std::vector<Entry> read;
    int next = 1;
    bool sound = SmallFile::Read(path, kMaxFileBytes, text, why) && JsonParser::Parse(text, doc) == JsonParser::Result::Ok &&
                 doc.is_object();
    if (sound) {
        const auto n = doc.find("nextId");
        const auto list = doc.find("notifications");
        sound = n != doc.end() && n->is_number_integer() && n->get<int64_t>() >= 1 && n->get<int64_t>() <= INT32_MAX &&
                list != doc.end() && list->is_array();
        // The stored value is only a lower bound: 3 in a file that holds id 7 becomes 8 in the
        // loop below.
        if (sound) next = static_cast<int>(n->get<int64_t>());
        // The first bad entry ends the loop and rejects the whole file, not just that entry.
        for (size_t i = 0; sound && i < list->size(); ++i) {
            Entry e;
            sound = ReadEntry((*list)[i], e);
            // Ids never come back: the next one stays above every id kept.
            if (sound && e.id >= next) next = e.id < INT32_MAX ? e.id + 1 : e.id;
            read.push_back(std::move(e));
        }
    }
    if (!sound) {
        const std::string aside = path + ".damaged";
        std::filesystem::rename(path, aside, ec);
        Log::Warning("notifications: " + path + " is damaged; moved aside to " + aside +
                     ", the schedule starts empty");
        return;
    }
    entries = std::move(read);
    nextId = next;
}

std::string LocalNotificationService::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : entries) {
        const LocalNotification& n = e.notification;
        list.push_back({{"id", e.id},
                        {"kind", n.kind},
                        {"title", n.title},
                        {"text", n.text},
                        {"fireTime", TimeText(n.fireTime)},
                        {"channel", e.channelId},
                        {"smallIcon", n.smallIcon},
                        {"largeIcon", n.largeIcon},
                        {"delivered", e.delivered}});
    }
    const nlohmann::json doc = {{"nextId", nextId}, {"notifications", std::move(list)}};
    return doc.dump(2) + "\n";
}

void LocalNotificationService::Write() {
    if (path.empty()) return;
    // Written whole beside it and moved over it, so a kill never leaves half a file.
    const std::string temp = path + ".tmp";
    bool ok = false;
    {
        // The inner scope closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(temp, std::ios::trunc);
        out << ToJson();
        ok = static_cast<bool>(out.flush());
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (ok && !ec) {
        // A success rearms the warning, so a run of failures logs one line and a later run logs
        // another.
        reportedWriteFailure = false;
        return;
    }
    // The file at `path` keeps its previous content, while the change stays in memory and goes out
    // with the next successful write.
    std::filesystem::remove(temp, ec);
    if (!reportedWriteFailure) Log::Warning("notifications: " + path + " could not be written");
    reportedWriteFailure = true;
}

// The pointer leads into `entries`, so it is good only until the list next changes.
const LocalNotificationService::Entry* LocalNotificationService::Find(int id) const {
    for (const Entry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

bool LocalNotificationService::CancelAllDisplayed() {
    const DateTime now = DateTime::Now();
    const size_t before = entries.size();
    // Also removes entries that are due but not yet marked; Poll then never logs them.
    std::erase_if(entries, [&](const Entry& e) { return e.delivered || e.notification.fireTime <= now; });
    if (entries.size() != before) Write();
    return true;
}

bool LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& c : channels)
        if (c.id == channel.id) {
            // Registering an id again replaces its details in place, so each id appears once.
            c = channel;
            return true;
        }
    channels.push_back(channel);
    return true;
}

NotificationStatus LocalNotificationService::GetStatus(int id) const {
    const Entry* e = Find(id);
    if (!e) return NotificationStatus::Unavailable;
    // With a fire time of 08:00:00, the answer at exactly 08:00:00 is already Delivered, whether
    // or not Poll has run.
    if (e->delivered || e->notification.fireTime <= DateTime::Now()) return NotificationStatus::Delivered;
    return NotificationStatus::Scheduled;
}

bool LocalNotificationService::Cancel(int id) {
    cancellations.push_back(id);
    const size_t before = entries.size();
    std::erase_if(entries, [&](const Entry& e) { return e.id == id; });
    if (entries.size() != before) Write();
    return true;
}

int LocalNotificationService::Send(const LocalNotification& notification, const std::string& channelId) {
    const bool known = std::any_of(channels.begin(), channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    // Stopping at INT32_MAX keeps the increment below from overflowing, so the highest id handed
    // out is one less. A refused call uses up no id.
    if (!known || nextId == INT32_MAX) return -1;
    const int id = nextId++;
    entries.push_back({id, channelId, notification, false});
    // This saves the raised `nextId` too, so an id cancelled later is not handed out again after a
    // restart. A failed write does not change the returned id.
    Write();
    return id;
}

void LocalNotificationService::Poll(DateTime now) {
    bool changed = false;
    for (Entry& e : entries) {
        // The flag is saved with the entry, so each one is logged once, even across restarts. One
        // that fell due while the program was closed is logged at the first Poll after loading.
        if (e.delivered || e.notification.fireTime > now) continue;
        e.delivered = true;
        changed = true;
        Log::Info("notification: " + e.notification.title + " " + e.notification.text + " (" + e.notification.kind +
                  ", due " + TimeText(e.notification.fireTime) + ")");
    }
    // One write covers everything that fell due in this pass, and a pass with nothing due leaves
    // the disk alone.
    if (changed) Write();
}

}  // namespace engine
