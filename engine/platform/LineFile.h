#pragma once
// Appends one line of text to a log file, opening and closing it each time, so every line
// written has reached the file even when the process is killed right after.
#include <string>
#include <string_view>

namespace engine {

class LineFile {
public:
    // Appends `line` and a newline; false when the file cannot be written.
    static bool Append(const std::string& path, std::string_view line);
};

}  // namespace engine
