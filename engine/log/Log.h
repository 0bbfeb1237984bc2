#pragma once
// Plain log lines to standard error. Tests capture them to check that a message was given.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    template <class... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }

    // While capturing, lines are kept (and still written unless `quiet`).
    static void StartCapture(bool quiet = true);
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static void ClearCaptured();
    // Not capturing, nothing kept.
    static void ResetStatics();
};

}  // namespace engine
