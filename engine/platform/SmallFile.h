#pragma once
// Reads a whole file the player may have put anywhere (a settings file named on the command
// line), only when it is a regular file of bounded size: a device, a pipe or a huge file is
// refused at once, never waited on or read without end.
#include <cstddef>
#include <string>

namespace engine {

class SmallFile {
public:
    // False, with `error` saying why, when `path` is not a regular file, cannot be read or
    // holds more than `maxBytes`.
    static bool Read(const std::string& path, size_t maxBytes, std::string& out, std::string& error);
};

}  // namespace engine
