#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/LineFile.h"
#include "engine/time/Time.h"

namespace engine {

void LocalAnalytics::Configure(std::string file) {
    path = std::move(file);
    memory.clear();
    spare.clear();
    reportedFailure = false;
}

void LocalAnalytics::ClearMemory() {
    spare.reserve(spare.size() + memory.size());
    for (std::string& event : memory)
        spare.push_back(std::move(event));
    memory.clear();
}

void LocalAnalytics::LogEvent(std::string_view eventName) {
    if (path.empty()) {
        if (spare.empty()) {
            memory.emplace_back(eventName);
        } else {
            memory.push_back(std::move(spare.back()));
            spare.pop_back();
            memory.back().assign(eventName);
        }
        return;
    }
    const nlohmann::json line = {{"event", eventName}, {"time", Time::TimeSinceStartPrecise()}};
    if (!LineFile::Append(path, line.dump()) && !reportedFailure) {
        reportedFailure = true;
        Log::Warning("Analytics events cannot be written to " + path);
    }
}

}  // namespace engine
