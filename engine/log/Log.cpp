/*
 * Info, Warning and Error all go through Write, which decides for each line whether to keep it,
 * print it or both. Two flags and one list of lines are shared by the whole program. StopCapture
 * leaves the kept lines in place, so they can still be searched afterwards.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool capturing = false;
bool quietCapture = true;
// Built on first use, so a line logged while other globals are being constructed still finds a
// valid list.
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

void Write(std::string_view prefix, std::string_view line) {
    // Kept without the prefix: Contains("warning: ") does not match a line merely because it was a
    // warning.
    if (capturing) Lines().emplace_back(line);
    if (capturing && quietCapture) return;
    // A string_view need not end in a null, so the length is passed explicitly.
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                 static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Info(std::string_view line) {
    Write("", line);
}
void Log::Warning(std::string_view line) {
    Write("warning: ", line);
}
void Log::Error(std::string_view line) {
    Write("error: ", line);
}

void Log::StartCapture(bool quiet) {
    capturing = true;
    quietCapture = quiet;
    Lines().clear();
}
void Log::StopCapture() {
    capturing = false;
}
const std::vector<std::string>& Log::Captured() {
    return Lines();
}
bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const auto& l : Lines())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}
void Log::ClearCaptured() {
    Lines().clear();
}
void Log::ResetStatics() {
    capturing = false;
    quietCapture = true;
    Lines().clear();
}

}  // namespace engine
