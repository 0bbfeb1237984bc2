#include "engine/services/Analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/platform/LineFile.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A JSON string's body: quotes, backslashes and control characters escaped, the rest as is.
void AppendJsonEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        } else {
            out.push_back(c);
        }
    }
}

// A JSON number as the readers of the log expect it: shortest round trip, a whole number with
// ".0", and null for what JSON cannot hold.
void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    const size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    if (out.find_first_of(".e", start) == std::string::npos) out.append(".0");
}

}  // namespace

void LocalAnalytics::Configure(std::string file) {
    path = std::move(file);
    memory.clear();
    spare.clear();
    parameterLines.clear();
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
    // Written into a line kept between events, so that an event logged in a fight (a body part
    // falling off) allocates nothing once the line has room for the longest one.
    line.assign(R"({"event":")");
    AppendJsonEscaped(line, eventName);
    line.append(R"(","time":)");
    AppendJsonNumber(line, Time::TimeSinceStartPrecise());
    line.push_back('}');
    if (!LineFile::Append(path, line) && !reportedFailure) {
        reportedFailure = true;
        Log::Warning("Analytics events cannot be written to " + path);
    }
}

void LocalAnalytics::LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters) {
    std::string out(R"({"event":")");
    AppendJsonEscaped(out, eventName);
    out.append(R"(","params":{)");
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out.push_back(',');
        out.push_back('"');
        AppendJsonEscaped(out, parameters[i].first);
        out.append("\":");
        if (const auto* text = std::get_if<std::string>(&parameters[i].second)) {
            out.push_back('"');
            AppendJsonEscaped(out, *text);
            out.push_back('"');
        } else {
            AppendJsonNumber(out, std::get<double>(parameters[i].second));
        }
    }
    out.push_back('}');
    if (path.empty()) {
        memory.emplace_back(eventName);
        out.push_back('}');
        parameterLines.push_back(std::move(out));
        return;
    }
    out.append(R"(,"time":)");
    AppendJsonNumber(out, Time::TimeSinceStartPrecise());
    out.push_back('}');
    if (!LineFile::Append(path, out) && !reportedFailure) {
        reportedFailure = true;
        Log::Warning("Analytics events cannot be written to " + path);
    }
}

}  // namespace engine
