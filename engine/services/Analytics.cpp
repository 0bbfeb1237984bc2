#include "engine/services/Analytics.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Analytics::Configure(std::string file) {
    path = std::move(file);
    memory.clear();
    reportedFailure = false;
}

void Analytics::LogEvent(std::string_view eventName) {
    if (path.empty()) {
        memory.emplace_back(eventName);
        return;
    }
    const nlohmann::json line = {{"event", eventName}, {"time", Time::TimeSinceStartPrecise()}};
    const std::string text = line.dump() + "\n";
    std::FILE* f = std::fopen(path.c_str(), "a");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) ok = (std::fclose(f) == 0) && ok;
    if (!ok && !reportedFailure) {
        reportedFailure = true;
        Log::Warning("Analytics events cannot be written to " + path);
    }
}

}  // namespace engine
